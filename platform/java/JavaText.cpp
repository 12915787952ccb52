/*
 * Converts text both ways through one iconv routine, convert, which works on raw bytes and learns
 * the unit size and the bytes of U+FFFD from an Encoding. Java's side passes through a byte string
 * that holds jchar units.
 */
#include "platform/java/JavaText.h"

#include <iconv.h>

#include <bit>

namespace engine {
namespace {

struct Encoding {
    const char* name;
    std::size_t unitSize;
    std::string_view replacementCharacter;
};

// The bytes of a jchar are read as UTF-16LE, which is right only on a little-endian machine.
static_assert(std::endian::native == std::endian::little);
constexpr Encoding UTF8{"UTF-8", 1, "\xEF\xBF\xBD"};
constexpr Encoding UTF16{"UTF-16LE", sizeof(jchar), "\xFD\xFF"};
/// No text grows more than a stray byte does when it is replaced.
constexpr std::size_t GREATEST_GROWTH = 2;

std::string convert(std::string bytes, const Encoding& from, const Encoding& to) {
    std::string converted(bytes.size() * GREATEST_GROWTH, '\0');
    char* input = bytes.data();
    char* output = converted.data();
    std::size_t inputLeft = bytes.size();
    std::size_t outputLeft = converted.size();
    const iconv_t converter = iconv_open(to.name, from.name);
    // iconv stops at malformed input with its pointers just past what it converted. One unit is
    // skipped, U+FFFD takes its place, and the conversion goes on from there: a stray 0xFF byte
    // costs one byte of input and two of UTF-16 output.
    while (iconv(converter, &input, &inputLeft, &output, &outputLeft) == static_cast<std::size_t>(-1)) {
        input += from.unitSize;
        inputLeft -= from.unitSize;
        const std::size_t written = to.replacementCharacter.copy(output, outputLeft);
        output += written;
        outputLeft -= written;
        if (inputLeft == 0)
            break;
    }
    iconv_close(converter);
    converted.resize(converted.size() - outputLeft);
    return converted;
}

}

jstring toJavaText(JNIEnv& env, std::string_view text) {
    const std::string units = convert(std::string(text), UTF8, UTF16);
    return env.NewString(reinterpret_cast<const jchar*>(units.data()),
                         static_cast<jsize>(units.size() / sizeof(jchar)));
}

std::string fromJavaText(JNIEnv& env, jstring text) {
    if (text == nullptr)
        return {};
    const jsize length = env.GetStringLength(text);
    std::string units(length * sizeof(jchar), '\0');
    env.GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
    return convert(std::move(units), UTF16, UTF8);
}

}
