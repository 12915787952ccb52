/*
 * Sends a post with a picture through SNSModule, and passes the outcome on if somebody waits for
 * it. `postTwitter` notes the wish in `_bTwitterCallbeck`, and `relayResult` hears the module's
 * event and clears the flag as it reads it. The shadow is independent of this: a layer on the
 * running scene, found again by its tag.
 */
#include "rewards/sharing/SNSCustom.h"

#include "config/Events.h"
#include "core/ParamLoader.h"
#include "engine/Services.h"
#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "framework/QXUI.h"
#include "rewards/sharing/SNSModule.h"

#include <utility>

using namespace engine;

namespace {

constexpr int TAG_SHADOW = 111111;
constexpr int Z_SHADOW = 9999;

struct Instance {
    Handle<SNSCustom> module = makeHandle<SNSCustom>();
};

}

SNSCustom& SNSCustom::sharedModule() {
    return *perRun<Instance>().module;
}

SNSCustom::SNSCustom() {
    events().listen(EVENT_SNS_MODULE_TWITTER_COMPLETED, this, &SNSCustom::relayResult);
}

void SNSCustom::postTwitter(bool awaitResult, int pictureNumber) {
    // Set before the launch, so that an early outcome is not lost. The first use also creates the
    // module, and with it the listener.
    sharedModule()._bTwitterCallbeck = awaitResult;
    // The number is padded to two digits: 3 gives "sns03".
    SNSModule::launchTwitterURI(makeText(pictureNumber), format("sns%02d", pictureNumber));
}

std::string SNSCustom::makeText(int /*number*/) {
    return text(Text::SharePost);
}

void SNSCustom::showShadow() {
    Scene* scene = director().getRunningScene();
    // A second call adds no second layer, so one `hideShadow` is enough.
    if (scene->getChildByTag(TAG_SHADOW) == nullptr)
        scene->addChild(QXUI::createColorLayerFull(COLOR_POPUP_SHADE), Z_SHADOW, TAG_SHADOW);
}

void SNSCustom::hideShadow() {
    director().getRunningScene()->removeChildByTag(TAG_SHADOW);
}

void SNSCustom::relayResult(const Value& posted) {
    if (std::exchange(_bTwitterCallbeck, false))
        events().post(EVENT_SNS_CUSTOM_TWITTER_COMPLETED, posted);
}
