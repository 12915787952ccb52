#pragma once

// The services of the engine that is running. Include the header of each one that you use.

#include "engine/base/Geometry.h"

#include <memory>
#include <typeindex>

namespace engine {

class Application;
class Audio;
class Director;
class EventDispatcher;
class Files;
class KeyValueStore;
class MainThread;
class Platform;
class Scheduler;
class SpriteFrameCache;
class TextureCache;

Application& application();
Audio& audio();
Director& director();
EventDispatcher& events();
Files& files();
KeyValueStore& keyValueStore();
MainThread& mainThread();
Platform& platform();
Scheduler& scheduler();
SpriteFrameCache& spriteFrames();
TextureCache& textures();

Size visibleSize();
/// The point that lies `offset` from the centre of the visible area.
inline Vec2 fromCenter(Vec2 offset = {}) {
    return visibleSize().center() + offset;
}

void* findOrMakePerRun(std::type_index type, std::shared_ptr<void> (*makeOne)());

/// The one `T` of this run: made on first use, and destroyed after the scenes when the engine ends. Singletons and
/// caches live here rather than in statics, so that one process can run the application many times.
template <class T>
T& perRun() {
    return *static_cast<T*>(
        findOrMakePerRun(typeid(T), []() -> std::shared_ptr<void> { return std::make_shared<T>(); }));
}

}
