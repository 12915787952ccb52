#pragma once

// What a player sees in the running scene. Only nodes that are showing, with their centre on screen, count.

#include "engine/scene/Node.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class Sprite;
}

namespace screen {

/// In drawing order.
std::vector<engine::Node*> nodes();

template <class T>
std::vector<T*> findAll() {
    std::vector<T*> found;
    for (engine::Node* node : nodes())
        if (auto* match = dynamic_cast<T*>(node))
            found.push_back(match);
    return found;
}

/// The frontmost, or null; likewise below.
template <class T>
T* find() {
    const std::vector<T*> found = findAll<T>();
    return found.empty() ? nullptr : found.back();
}

engine::Sprite* findPicture(const std::string& name);
/// By its title, or by the picture that it shows.
engine::Button* findButton(const std::string& titleOrPicture);

std::vector<std::string> texts();
bool showsText(const std::string& text);
inline bool showsPicture(const std::string& name) {
    return findPicture(name) != nullptr;
}

engine::Vec2 centerOf(const engine::Node& node);
/// The test fails when no label shows the text.
engine::Vec2 centerOfText(const std::string& text);

}
