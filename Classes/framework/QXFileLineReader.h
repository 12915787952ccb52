#pragma once

#include <string>
#include <vector>

/// The lines of a text file among the resources, with either kind of line end. A backslash and an "n" stand for a line
/// break within a line. A file that cannot be read has no lines.
std::vector<std::string> QXFileLineReader(const std::string& name);
