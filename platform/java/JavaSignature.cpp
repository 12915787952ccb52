/*
 * Parses a JNI signature from left to right: take and takeType cut what they recognise off the
 * front of the view, so what remains is what is still to be read.
 */
#include "platform/java/JavaSignature.h"

#include <array>

namespace engine {
namespace {

struct Spelling {
    std::string_view text;
    JavaType type;
};

constexpr std::array SPELLINGS{Spelling{"V", JavaType::Void}, Spelling{"Z", JavaType::Boolean},
                               Spelling{"I", JavaType::Int}, Spelling{"F", JavaType::Float},
                               Spelling{"Ljava/lang/String;", JavaType::String}};

bool take(std::string_view& text, std::string_view prefix) {
    const bool found = text.starts_with(prefix);
    if (found)
        text.remove_prefix(prefix.size());
    return found;
}

std::optional<JavaType> takeType(std::string_view& text) {
    for (const Spelling& spelling : SPELLINGS) {
        if (take(text, spelling.text))
            return spelling.type;
    }
    return std::nullopt;
}

}

std::optional<JavaSignature> JavaSignature::parse(std::string_view text) {
    if (!take(text, "("))
        return std::nullopt;
    std::vector<JavaType> parameters;
    // Stops at the first text that is no known type, normally the closing bracket: "(IF)V" gives
    // Int and Float, then Void as the result.
    while (const auto type = takeType(text))
        parameters.push_back(*type);
    const auto result = take(text, ")") ? takeType(text) : std::nullopt;
    // Leftover text fails too, so "()VI" is refused.
    if (!result || !text.empty())
        return std::nullopt;
    return JavaSignature{std::move(parameters), *result};
}

}
