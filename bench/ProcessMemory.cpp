/*
 * Takes its figures from the kernel's status file for the process. The peak of a piece of work is
 * measured in a forked child, which sends one number back through a pipe.
 */
#include "ProcessMemory.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <string>

namespace memory {

namespace {

constexpr double KILOBYTES_PER_MEGABYTE = 1024;
constexpr double UNMEASURED = std::numeric_limits<double>::quiet_NaN();

double readStatus(const std::string& field) {
    std::ifstream status("/proc/self/status");
    // A line "VmHWM: 20480 kB" gives 20: stod skips the blanks and stops before the unit. A field
    // that is absent gives 0.
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field + ":"))
            return std::stod(line.substr(field.size() + 1)) / KILOBYTES_PER_MEGABYTE;
    return 0;
}

}

double resident() {
    return readStatus("VmRSS");
}

double peak() {
    return readStatus("VmHWM");
}

double peakOf(const std::function<void()>& work) {
    int channel[2];
    if (pipe(channel) != 0) {
        std::fputs("A measurement of memory failed\n", stderr);
        return UNMEASURED;
    }
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        work();
        const double megabytes = peak();
        [[maybe_unused]] const auto written = write(channel[1], &megabytes, sizeof megabytes);
        // Neither the child's destructors nor the parent's buffers run twice.
        _exit(EXIT_SUCCESS);
    }
    // With the parent's writing end closed, a child that dies early ends the read instead of
    // leaving it blocked.
    close(channel[1]);
    double megabytes = UNMEASURED;
    if (child < 0 || read(channel[0], &megabytes, sizeof megabytes) != sizeof megabytes) {
        std::fputs("A measurement of memory failed\n", stderr);
        megabytes = UNMEASURED;
    }
    close(channel[0]);
    // Reaps the child, which would otherwise remain as a zombie.
    if (child > 0)
        waitpid(child, nullptr, 0);
    return megabytes;
}

}
