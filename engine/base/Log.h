#pragma once

// The log, in printf style. Debug lines show only when asked for; errors always reach stderr. Any thread may log.

#include <functional>
#include <string>

namespace engine {

enum class LogLevel { Debug, Error };
using LogSink = std::function<void(LogLevel, const std::string& line)>;

[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);
[[gnu::format(printf, 1, 2)]] void logDebug(const char* pattern, ...);
[[gnu::format(printf, 1, 2)]] void logError(const char* pattern, ...);

void setVerboseLogging(bool verbose);
/// Sends the lines to `sink` in place of stderr, until an empty sink is set.
void setLogSink(LogSink sink);

}
