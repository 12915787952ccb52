#include "engine/base/Ref.h"

#include <vector>

namespace engine {

namespace {
std::vector<Ref*> autoreleased;
std::size_t liveCount = 0;
DeletionWatch* innermostWatch = nullptr;
}

Ref::Ref() {
    ++liveCount;
}

Ref::~Ref() {
    expire();
    --liveCount;
    for (DeletionWatch* watch = innermostWatch; watch != nullptr; watch = watch->outer_)
        if (watch->object_ == this)
            watch->deleted_ = true;
}

void Ref::release() {
    if (--references_ > 0)
        return;
    // Before the destructors, so that none of them can reach a half-destroyed object through a weak handle.
    expire();
    delete this;
}

void Ref::autorelease() {
    autoreleased.push_back(this);
}

void Ref::releaseAutoreleased() {
    // By index, because destructors may add to the list.
    for (std::size_t index = 0; index < autoreleased.size(); ++index) // NOLINT(modernize-loop-convert)
        autoreleased[index]->release();
    autoreleased.clear();
}

std::size_t Ref::getLiveCount() {
    return liveCount;
}

std::shared_ptr<const bool> Ref::getAliveFlag() {
    if (!alive_)
        alive_ = std::make_shared<bool>(true);
    return alive_;
}

void Ref::expire() {
    if (alive_)
        *alive_ = false;
}

DeletionWatch::DeletionWatch(const Ref& object) : object_(&object), outer_(std::exchange(innermostWatch, this)) {}

DeletionWatch::~DeletionWatch() {
    innermostWatch = outer_;
}

}
