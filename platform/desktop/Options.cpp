/*
 * Turns command-line arguments into Options. parseOptions handles the two plain flags itself and
 * passes any other name with the argument after it to setValue, which finds the setter in a table.
 * A setter only says whether the value is good; setValue logs the error, and parsing ends at the
 * first one.
 */
#include "platform/desktop/Options.h"

#include "engine/base/Log.h"

#include <array>
#include <charconv>
#include <string_view>

namespace engine {
namespace {

// The table's text for --size repeats this number, and its text for --language repeats the tags
// below; change them together.
constexpr int LONGEST_SIDE = 16384;
constexpr std::array<std::string_view, 5> LANGUAGES{"ja", "en", "zh-Hans", "zh-Hant", "ko"};

std::optional<float> parseSide(std::string_view text) {
    int side = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), side);
    // from_chars stops at the first character that is no digit, so the end is checked too: "540px"
    // is refused, as are "0", "16385" and an empty text.
    if (error != std::errc() || end != text.end() || side < 1 || side > LONGEST_SIDE)
        return std::nullopt;
    return side;
}

bool setSize(Options& options, std::string_view text) {
    // Splits at the first cross only: "540x960x2" leaves "960x2" as the height, which parseSide
    // refuses.
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos)
        return false;
    const auto width = parseSide(text.substr(0, cross));
    const auto height = parseSide(text.substr(cross + 1));
    if (width && height)
        options.size = Size{*width, *height};
    return width && height;
}

bool setDataFolder(Options& options, std::string_view text) {
    options.dataFolder = text;
    return !text.empty();
}

bool setLanguage(Options& options, std::string_view text) {
    // Stored before it is checked, which is harmless because a refusal makes parseOptions discard
    // all the options.
    options.language = text;
    return std::ranges::find(LANGUAGES, text) != LANGUAGES.end();
}

struct ValueOption {
    std::string_view name;
    const char* expected;
    bool (*set)(Options&, std::string_view);
};

constexpr std::array VALUE_OPTIONS{
    ValueOption{"--size", "a width and a height from 1 to 16384, such as 540x960", setSize},
    ValueOption{"--data", "a folder", setDataFolder},
    ValueOption{"--language", "one of ja, en, zh-Hans, zh-Hant and ko", setLanguage},
};

bool setValue(Options& options, const std::string& name, const std::string& value) {
    const auto option = std::ranges::find(VALUE_OPTIONS, name, &ValueOption::name);
    if (option == VALUE_OPTIONS.end()) {
        logError("Unknown option \"%s\"; --help lists the options", name.c_str());
        return false;
    }
    if (!option->set(options, value)) {
        logError("%s needs %s, not \"%s\"", name.c_str(), option->expected, value.c_str());
        return false;
    }
    return true;
}

}

std::optional<Options> parseOptions(std::span<const std::string> arguments) {
    Options options;
    // A value is taken whatever it looks like, so "--size --verbose" fails on the size
    // "--verbose". A missing value becomes an empty text, which each setter refuses. When an
    // option is repeated, the last one counts.
    for (std::size_t next = 0; next < arguments.size();) {
        const std::string& name = arguments[next++];
        if (name == "--verbose")
            options.verbose = true;
        else if (name == "--help")
            options.help = true;
        else if (!setValue(options, name, next < arguments.size() ? arguments[next++] : ""))
            return std::nullopt;
    }
    return options;
}

const char* getUsage() {
    return R"(Usage: vellomiria [options]

  --size WxH       the device's frame (default: a portrait window that fits the screen)
  --data DIR       the folder for saved games (default: vellomiria in your data directory)
  --language TAG   ja, en, zh-Hans, zh-Hant or ko; it is remembered
  --verbose        print the debug log
  --help           print this text

The left mouse button is a finger, and Escape is the Back key.
)";
}

}
