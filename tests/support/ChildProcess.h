#pragma once

#include <functional>
#include <string>

/// Runs `report` in a child process, such as one that lowers its own limits or rights, and gives what it said. The
/// test fails when the child cannot be made, or does not end well.
std::string reportOfChild(const std::function<std::string()>& report);
