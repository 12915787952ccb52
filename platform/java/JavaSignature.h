#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace engine {

/// The types that can cross the bridge.
enum class JavaType { Void, Boolean, Int, Float, String };

/// A method's JNI signature, taken apart.
struct JavaSignature {
    std::vector<JavaType> parameters;
    JavaType result = JavaType::Void;

    /// Nothing when it is malformed, or has a type that cannot cross.
    static std::optional<JavaSignature> parse(std::string_view text);
};

}
