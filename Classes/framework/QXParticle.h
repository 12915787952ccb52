#pragma once

// Shows particle effects in front of everything else on a layer, and takes them away.

#include "engine/base/Geometry.h"

#include <string>

namespace engine {
class Node;
}

namespace QXParticle {

/// The effect removes itself when it is over.
void showOnce(const std::string& file, engine::Node* layer, engine::Vec2 position, int tag);
void showForever(const std::string& file, engine::Node* layer, engine::Vec2 position, int tag);

// Without a layer, or an effect of that tag, these do nothing.
void removeParticle(engine::Node* layer, int tag);
void removeParticleAll(engine::Node* layer, int tag);

}
