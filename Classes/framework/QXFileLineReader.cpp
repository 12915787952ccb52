#include "framework/QXFileLineReader.h"

#include "engine/Services.h"
#include "engine/io/Files.h"

#include <sstream>

namespace {
constexpr std::string_view ESCAPED_BREAK = "\\n";

std::string decode(std::string line) {
    if (line.ends_with('\r') && !line.ends_with("\r\r"))
        line.pop_back();
    for (auto found = line.find(ESCAPED_BREAK); found != std::string::npos; found = line.find(ESCAPED_BREAK, found))
        line.replace(found, ESCAPED_BREAK.size(), "\n");
    return line;
}
}

std::vector<std::string> QXFileLineReader(const std::string& name) {
    std::istringstream content(engine::files().read(name).value_or(""));
    std::vector<std::string> lines;
    for (std::string line; std::getline(content, line);)
        lines.push_back(decode(line));
    return lines;
}
