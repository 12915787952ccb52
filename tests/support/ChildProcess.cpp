/*
 * Forks a child that sends its report through a pipe, while the parent reads to the end and then
 * checks the exit status.
 */
#include "support/ChildProcess.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>

namespace {

/// What the child reports is read in pieces of this size.
constexpr std::size_t REPORT_PIECE = 256;

}

std::string reportOfChild(const std::function<std::string()>& report) {
    std::array<int, 2> pipe{};
    EXPECT_EQ(::pipe(pipe.data()), 0);
    const pid_t child = fork();
    EXPECT_GE(child, 0);
    if (child == 0) {
        close(pipe[0]);
        const std::string said = report();
        const bool written = write(pipe[1], said.data(), said.size()) == static_cast<ssize_t>(said.size());
        // _exit skips the exit handlers and the unflushed output that the child inherited from the
        // test program.
        _exit(written ? 0 : 1);
    }
    // read reports the end only once this copy of the write end is closed too.
    close(pipe[1]);
    std::string said;
    std::array<char, REPORT_PIECE> bytes{};
    // Reading comes before waitpid, since a child whose report overfills the pipe cannot exit
    // until it is read.
    for (ssize_t count; (count = read(pipe[0], bytes.data(), bytes.size())) > 0;)
        said.append(bytes.data(), static_cast<std::size_t>(count));
    close(pipe[0]);
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    EXPECT_EQ(status, 0);
    return said;
}
