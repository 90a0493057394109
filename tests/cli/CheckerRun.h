#pragma once

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace korvane {

struct CheckerRun {
    int status;
    std::string out;
    std::string err;
};

inline std::string quoted(const std::string& arg) {
    std::string q = "'";
    for (char c : arg) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

inline std::string slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Where the checker's standard streams go instead of the fixture's files,
// e.g. /dev/full, or a folder as standard input.
struct Redirects {
    std::string in = {};
    std::string out = {};
    std::string err = {};
};

// Runs korvane-check in a shell, in a folder of its own for each test.
class Checker : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("korvane-cli-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    CheckerRun run(const std::vector<std::string>& args, const std::string& input = "", const Redirects& to = {}) {
        std::ofstream(dir_ / "stdin", std::ios::binary) << input;
        std::string command = KORVANE_CHECK;
        for (const auto& arg : args) {
            command += ' ';
            command += quoted(arg);
        }
        const std::pair<const char*, std::string> streams[] = {
            {" <", to.in.empty() ? (dir_ / "stdin").string() : to.in},
            {" >", to.out.empty() ? (dir_ / "stdout").string() : to.out},
            {" 2>", to.err.empty() ? (dir_ / "stderr").string() : to.err},
        };
        for (const auto& [redirect, file] : streams) {
            command += redirect;
            command += quoted(file);
        }
        std::filesystem::remove(dir_ / "stdout");
        std::filesystem::remove(dir_ / "stderr");
        const int raw = std::system(command.c_str());
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp(dir_ / "stdout"), slurp(dir_ / "stderr")};
    }

    std::filesystem::path dir_;
};

}  // namespace korvane
