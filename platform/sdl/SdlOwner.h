#pragma once

#include <memory>

namespace engine {

/// Owns one of SDL's objects, which `destroy` frees.
template <class T, void (*destroy)(T*)>
struct SdlDeleter {
    void operator()(T* object) const { destroy(object); }
};

template <class T, void (*destroy)(T*)>
using SdlOwner = std::unique_ptr<T, SdlDeleter<T, destroy>>;

}
