/*
 * Turns printf patterns into lines and writes them to the sink, or to stderr when there is none.
 * An atomic flag and a mutex guard the shared state, so threads can log at once.
 */
#include "engine/base/Log.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace engine {

namespace {

std::atomic<bool> verboseLogging = false;
std::mutex sinkMutex;
LogSink currentSink;

[[gnu::format(printf, 1, 0)]] std::string formatList(const char* pattern, std::va_list arguments) {
    // Measuring uses up an argument list, so it works on a copy and leaves the original for the
    // writing.
    std::va_list forMeasuring;
    va_copy(forMeasuring, arguments);
    const int length = std::vsnprintf(nullptr, 0, pattern, forMeasuring);
    va_end(forMeasuring);
    // A negative length means that formatting failed, and gives an empty text.
    std::string text(length > 0 ? length : 0, '\0');
    std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
    return text;
}

void write(LogLevel level, const std::string& line) {
    // Held while the sink runs, so lines arrive one at a time. A sink must therefore not log or
    // replace itself: it would wait for its own lock.
    const std::scoped_lock lock(sinkMutex);
    if (currentSink)
        currentSink(level, line);
    else
        std::fprintf(stderr, "%s%s\n", level == LogLevel::Error ? "error: " : "", line.c_str());
}

}

std::string format(const char* pattern, ...) {
    std::va_list arguments;
    va_start(arguments, pattern);
    std::string text = formatList(pattern, arguments);
    va_end(arguments);
    return text;
}

void logDebug(const char* pattern, ...) {
    if (!verboseLogging)
        return;
    std::va_list arguments;
    va_start(arguments, pattern);
    write(LogLevel::Debug, formatList(pattern, arguments));
    va_end(arguments);
}

void logError(const char* pattern, ...) {
    std::va_list arguments;
    va_start(arguments, pattern);
    write(LogLevel::Error, formatList(pattern, arguments));
    va_end(arguments);
}

void setVerboseLogging(bool verbose) {
    verboseLogging = verbose;
}

void setLogSink(LogSink sink) {
    const std::scoped_lock lock(sinkMutex);
    currentSink = std::move(sink);
}

}
