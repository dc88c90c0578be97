#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace testsupport {

// What a writer killed in the middle of its work left: the crash-safety tests fork it, let it
// run for a while, send it SIGKILL and read the numbers it reported through a pipe.
struct KilledChild {
    bool signalled = false;        // it died of the kill, not by itself
    int exitStatus = 0;            // its status when it stopped by itself
    std::vector<int64_t> reports;  // the numbers it wrote before it died, in order
};

// Forks a child that runs `work(reportFd)` (which is not meant to return: a return ends the
// child with status 0), kills it after `delayUs` microseconds and collects its reports. The
// caller's process must have no other threads when it forks.
template <class Work>
KilledChild killAfter(useconds_t delayUs, Work work) {
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
    const pid_t child = fork();
    if (child == -1) {
        close(fds[0]);
        close(fds[1]);
        throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
    }
    if (child == 0) {
        close(fds[0]);
        work(fds[1]);
        _exit(0);
    }
    close(fds[1]);
    fcntl(fds[0], F_SETFL, O_NONBLOCK);
    usleep(delayUs);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    KilledChild result;
    result.signalled = WIFSIGNALED(status);
    result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 0;
    int64_t n;
    while (read(fds[0], &n, sizeof n) == sizeof n) result.reports.push_back(n);
    close(fds[0]);
    return result;
}

}  // namespace testsupport
