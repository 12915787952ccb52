#pragma once

// Reference-counted objects, and the two handles that point at them. Main thread only.

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace engine {

/// An object that is freed with its last reference. It starts with one, which belongs to whoever said `new`.
class Ref {
public:
    Ref();
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain() { ++references_; }
    void release();
    /// Gives up one reference once the engine has finished with the current frame or input.
    void autorelease();

    static void releaseAutoreleased();
    static std::size_t getLiveCount();

private:
    template <class T>
    friend class Weak;
    friend class DeletionWatch;

    std::shared_ptr<const bool> getAliveFlag();
    void expire();

    int references_ = 1;
    std::shared_ptr<bool> alive_;
};

/// Tells whether one object is deleted while the watch lasts. Unlike a `Weak` it allocates nothing, so it suits a
/// check that is made for many objects every frame. Watches end in the reverse order of their start.
class DeletionWatch {
public:
    explicit DeletionWatch(const Ref& object);
    DeletionWatch(const DeletionWatch&) = delete;
    DeletionWatch& operator=(const DeletionWatch&) = delete;
    ~DeletionWatch();

    bool isDeleted() const { return deleted_; }

private:
    friend class Ref;

    const Ref* object_;
    DeletionWatch* outer_;
    bool deleted_ = false;
};

/// Keeps an object alive. A member of this type needs only a forward declaration of `T`.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : object_(object), counted_(object) { retain(); }
    template <std::derived_from<T> Derived>
    Handle(const Handle<Derived>& other) : Handle(other.get()) {}
    Handle(const Handle& other) : object_(other.object_), counted_(other.counted_) { retain(); }
    Handle(Handle&& other) noexcept { swap(other); }
    Handle& operator=(Handle other) noexcept {
        swap(other);
        return *this;
    }
    ~Handle() {
        if (counted_ != nullptr)
            counted_->release();
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    bool operator==(const Handle&) const = default;

private:
    void retain() {
        if (counted_ != nullptr)
            counted_->retain();
    }
    void swap(Handle& other) noexcept {
        std::swap(object_, other.object_);
        std::swap(counted_, other.counted_);
    }

    T* object_ = nullptr;
    Ref* counted_ = nullptr;
};

/// Points at an object without keeping it, and turns null when the object goes.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* object) : object_(object), alive_(object != nullptr ? object->getAliveFlag() : nullptr) {}

    T* get() const { return alive_ && *alive_ ? object_ : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* object_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

/// A new object that is freed after the current frame or input unless a parent or a handle has taken it.
template <std::derived_from<Ref> T, class... Arguments>
T* make(Arguments&&... arguments) {
    auto* object = new T(std::forward<Arguments>(arguments)...);
    object->autorelease();
    return object;
}

/// A new object that only the returned handle keeps.
template <std::derived_from<Ref> T, class... Arguments>
Handle<T> makeHandle(Arguments&&... arguments) {
    Handle<T> handle(new T(std::forward<Arguments>(arguments)...));
    handle->release();
    return handle;
}

}
