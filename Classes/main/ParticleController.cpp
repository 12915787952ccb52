/*
 * Ties each effect name to a particle file and a tag, and leaves the playing and removal to
 * QXParticle. The brief effects share one tag, while the bonus and the ring have their own, by
 * which endBonus and endAngel remove them from the layer they are given. That has to be the layer
 * the effect was started on.
 */
#include "main/ParticleController.h"

#include "framework/QXParticle.h"
#include "framework/QXUI.h"

using namespace engine;

namespace ParticleController {

namespace {
constexpr int TAG_BRIEF = 999999;
constexpr int TAG_BONUS = 3000;
constexpr int TAG_ANGEL_RING = 3010;
}

void evolution(Node* layer, Vec2 point) {
    QXParticle::showOnce("par_evolution01.plist", layer, point, TAG_BRIEF);
}

void expCount(Node* layer, Vec2 point) {
    QXParticle::showOnce("par_ExCounter2.plist", layer, point, TAG_BRIEF);
}

void tapIcon(Node* layer, Vec2 point) {
    QXParticle::showOnce("par_tapIcon.plist", layer, point, TAG_BRIEF);
}

void tapChara(Node* layer, Vec2 point) {
    QXParticle::showOnce("par_tapChara.plist", layer, point, TAG_BRIEF);
}

void bonus(Node* layer, Vec2 point) {
    QXParticle::showOnce("par_bonus.plist", layer, point, TAG_BONUS);
}

void endBonus(Node* layer) {
    QXParticle::removeParticle(layer, TAG_BONUS);
}

void angelring(Node* layer, Vec2 point) {
    QXParticle::showOnce("par_angelring.plist", layer, point, TAG_ANGEL_RING);
}

void endAngel(Node* layer) {
    QXParticle::removeParticle(layer, TAG_ANGEL_RING);
}

}

void onTapWithSparks(Button* button, std::function<void()> action) {
    onTap(button, [button, action = std::move(action)] {
        // The button's position is measured in its parent, so the effect goes there and not on the
        // button itself.
        ParticleController::tapIcon(button->getParent(), button->getPosition());
        action();
    });
}
