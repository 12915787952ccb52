/*
 * Puts particle effects on a layer under a tag that the caller chooses, and finds them again by
 * that tag to remove them. Both show functions use the same builder and differ only in whether the
 * effect removes itself.
 */
#include "framework/QXParticle.h"

#include "engine/scene/ParticleSystem.h"

using namespace engine;

namespace QXParticle {

namespace {
constexpr int Z_EFFECTS = 1000;

ParticleSystem* show(const std::string& file, Node* layer, Vec2 position, int tag) {
    auto* effect = make<ParticleSystem>(file);
    effect->setPosition(position);
    layer->addChild(effect, Z_EFFECTS, tag);
    return effect;
}

ParticleSystem* find(const Node* layer, int tag) {
    return layer ? layer->getChildByTag<ParticleSystem>(tag) : nullptr;
}
}

void showOnce(const std::string& file, Node* layer, Vec2 position, int tag) {
    show(file, layer, position, tag)->setRemovesItself(true);
}

void showForever(const std::string& file, Node* layer, Vec2 position, int tag) {
    show(file, layer, position, tag);
}

void removeParticle(Node* layer, int tag) {
    if (ParticleSystem* effect = find(layer, tag)) {
        effect->stopEmitting();
        effect->removeFromParent();
    }
}

// Several effects may share a tag. Each pass removes one of them, and the loop ends once find
// gives null, which it also does for a null layer.
void removeParticleAll(Node* layer, int tag) {
    while (find(layer, tag))
        removeParticle(layer, tag);
}

}
