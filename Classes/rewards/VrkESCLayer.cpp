/*
 * Shows a quit question with two picture buttons over a layer that blocks touches. Both answers
 * remove the layer, and its destructor clears the manager's dialog flag.
 */
#include "rewards/VrkESCLayer.h"

#include "rewards/Vrkmanager.h"

using namespace engine;

namespace {
constexpr Vec2 YES_PLACE{-90, -180};
constexpr Vec2 NO_PLACE{-90, -100};
}

VrkESCLayer::~VrkESCLayer() {
    Vrkmanager::getInstance()->isQuitDialog = false;
}

bool VrkESCLayer::init() {
    initVrkESCLayer();
    return true;
}

void VrkESCLayer::initVrkESCLayer() {
    initLayer();
    initTouch();
    initBack("Vrkres/VrkESCLayerBG.png");
    initbtn();
}

void VrkESCLayer::initbtn() {
    addButton("Vrkres/VrkYESCoff.png", "Vrkres/VrkYESCon.png", YES_PLACE, [this] {
        Vrkmanager::quit();
        // Last, because removal can destroy the layer that this action belongs to.
        removeFromParent();
    });
    addButton("Vrkres/VrkNESCoff.png", "Vrkres/VrkNESCon.png", NO_PLACE, [this] { removeFromParent(); });
}
