/*
 * A listener hears input only while it has a running node.
 */
#include "engine/input/Listeners.h"

#include "engine/scene/Node.h"

namespace engine {

bool InputListener::isListening() const {
    return node_ != nullptr && node_->isRunning();
}

}
