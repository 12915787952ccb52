/*
 * Turns a release of the Back key into one quit question. The handler is static and works on the
 * state of `Vrkmanager`, where `isQuitDialog` blocks a second question while one is open.
 */
#include "core/AndroidKeyController.h"

#include "engine/base/Log.h"
#include "rewards/Vrkmanager.h"

using namespace engine;

bool AndroidKeyController::init() {
    initKeyPad();
    return true;
}

void AndroidKeyController::initKeyPad() {
    // Calling this again must replace the listener; otherwise one release would be handled twice.
    removeKeyPad();
    listener_ = addInputListener({.keyReleased = onKeyReleased});
}

void AndroidKeyController::removeKeyPad() {
    if (listener_)
        listener_->remove();
}

void AndroidKeyController::onKeyReleased(Key key) {
    if (key != Key::Back)
        return;
    logDebug("Vrk--Quit-");
    Vrkmanager* manager = Vrkmanager::getInstance();
    if (manager->isQuitDialog) {
        logDebug("Vrk--Quit-1");
        return;
    }
    if (!manager->parentNode)
        return;

    logDebug("Vrk--Quit-2");
    if (manager->useNativeQuit) {
        logDebug("Vrk--Quit-3");
        // Set before the layer is built, so the question already counts as open.
        manager->isQuitDialog = true;
        manager->CreatEscLayer();
    } else {
        logDebug("Vrk--Quit-4");
        // A host that never got the question will never answer it.
        manager->isQuitDialog = Vrkmanager::VrkManagerCallJni(COMMAND_QUIT);
    }
}
