/*
 * Passes frame times to the manager from a child node of the registered screen, so the countdowns
 * stop with that screen.
 */
#include "rewards/VrkUpdateNode.h"

#include "rewards/Vrkmanager.h"

namespace {
constexpr float EVERY_FRAME = 0;
}

bool VrkUpdateNode::init() {
    initUpdate();
    return true;
}

void VrkUpdateNode::initUpdate() {
    schedule(&VrkUpdateNode::Vrk_Update, EVERY_FRAME);
}

void VrkUpdateNode::Vrk_Update(float seconds) {
    Vrkmanager::getInstance()->VrkmanagerUpdate(seconds);
}
