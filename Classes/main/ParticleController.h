#pragma once

// The game's particle effects by name. Each plays at a point of a layer and removes itself when it is over.

#include "engine/base/Geometry.h"

#include <functional>

namespace engine {
class Button;
class Node;
}

namespace ParticleController {

void evolution(engine::Node* layer, engine::Vec2 point);
void expCount(engine::Node* layer, engine::Vec2 point);
void tapIcon(engine::Node* layer, engine::Vec2 point);
void tapChara(engine::Node* layer, engine::Vec2 point);

// These two last until they are ended.
void bonus(engine::Node* layer, engine::Vec2 point);
void endBonus(engine::Node* layer);
void angelring(engine::Node* layer, engine::Vec2 point);
void endAngel(engine::Node* layer);

}

/// As `onTap`, with the `tapIcon` effect on the button's parent between the sound and the action.
void onTapWithSparks(engine::Button* button, std::function<void()> action);
