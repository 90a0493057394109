/*
 * Starts soffice as a child process, waits for it with a time limit and fails the current test if
 * it cannot start, hangs or exits with an error. Its output goes to a log in the given folder,
 * which is quoted in the failure message.
 */
#pragma once

// Runs LibreOffice headless over documents the program wrote, as a reader's
// word processor opens them.
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace korvane::support {

// One run over `files` into `folder`/out, in a fresh profile under `folder`,
// killed as a whole process group if it hangs. Fails the test on a failure.
inline void convertWithLibreOffice(const std::filesystem::path& folder, const std::string& filter,
                                   const std::vector<std::filesystem::path>& files) {
    // The name is the filter up to its first colon, or all of it without one.
    const std::filesystem::path profile = folder / ("profile-" + filter.substr(0, filter.find(':')));
    const std::filesystem::path log = folder / "soffice.log";
    std::vector<std::string> args{"soffice",
                                  "--headless",
                                  "--norestore",
                                  "--nolockcheck",
                                  "-env:UserInstallation=file://" + profile.string(),
                                  "--convert-to",
                                  filter,
                                  "--outdir",
                                  (folder / "out").string()};
    for (const std::filesystem::path& file : files) args.push_back(file.string());
    // These pointers lead into the strings of args, so args must not change or grow until the
    // process has been spawned.
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    // Must come after standard output is opened on the log, since it copies that descriptor.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    // Zero makes the child leader of a new group whose number is its own pid. Killing -pid then
    // reaches its helpers but not the test program.
    posix_spawnattr_setpgroup(&attributes, 0);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, "soffice", &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    // The assertions here return from this function only; a caller continues unless it checks for
    // a fatal failure itself.
    ASSERT_EQ(spawned, 0) << "soffice not found: install libreoffice-writer-nogui";

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(240);
    int status = 0;
    // With WNOHANG the result is 0 as long as the child runs.
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(-pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            FAIL() << "soffice did not finish within 240 s:\n" << readFile(log);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ::kill(-pid, SIGKILL);  // whatever it left running in its group
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << readFile(log);
}

}  // namespace korvane::support
