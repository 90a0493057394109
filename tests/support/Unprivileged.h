#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace korvane::support {

// Runs `attempt` in a child that has given up root, where permissions hold
// (root reads and writes past them), and returns what it reported.
inline std::string asUnprivileged(const std::function<std::string()>& attempt) {
    int channel[2];
    if (pipe(channel) != 0) return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        std::string report = "could not give up root";
        if (geteuid() != 0 || (setgid(65534) == 0 && setuid(65534) == 0)) report = attempt();
        if (write(channel[1], report.data(), report.size()) < 0) _exit(1);
        _exit(0);
    }
    close(channel[1]);
    std::string report;
    char buffer[512];
    for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, static_cast<std::size_t>(n));
    close(channel[0]);
    waitpid(child, nullptr, 0);
    return report;
}

}  // namespace korvane::support
