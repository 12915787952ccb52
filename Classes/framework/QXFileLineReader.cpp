#include "framework/QXFileLineReader.h"

#include "engine/Services.h"
#include "engine/io/Files.h"

#include <sstream>

namespace {
constexpr std::string_view ESCAPED_BREAK = "\\n";

// Copied into a new string rather than replaced in place: GCC 12 at -O2 takes the inlined copy of `replace` for one
// beyond any object's size (-Wstringop-overflow), which it cannot be, as each escape lies within the line.
std::string decode(std::string_view line) {
    if (line.ends_with('\r') && !line.ends_with("\r\r"))
        line.remove_suffix(1);
    std::string decoded;
    decoded.reserve(line.size());
    for (std::size_t start = 0;;) {
        const std::size_t found = line.find(ESCAPED_BREAK, start);
        decoded += line.substr(start, found - start);
        if (found == std::string_view::npos)
            return decoded;
        decoded += '\n';
        start = found + ESCAPED_BREAK.size();
    }
}
}

std::vector<std::string> QXFileLineReader(const std::string& name) {
    std::istringstream content(engine::files().read(name).value_or(""));
    std::vector<std::string> lines;
    for (std::string line; std::getline(content, line);)
        lines.push_back(decode(line));
    return lines;
}
