#pragma once

// Runs korvane-check as a shell would, with its standard streams in files of
// a scratch folder that each test gets for itself.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace korvane {

namespace fs = std::filesystem;

struct CheckerRun {
    int status;
    std::string out;
    std::string err;
};

inline std::string shellQuoted(const std::string& arg) {
    std::string q = "'";
    for (char c : arg) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

inline std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class Checker : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("korvane-cli-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // `environment`: assignments put before the command, as a shell takes them.
    CheckerRun run(const std::vector<std::string>& args, const std::string& input = "",
                   const std::string& environment = "") {
        std::ofstream(dir_ / "stdin", std::ios::binary) << input;
        std::string command = environment + " " + shellQuoted(program_);
        for (const auto& arg : args) {
            command += ' ';
            command += shellQuoted(arg);
        }
        for (const auto& [redirect, file] : {std::pair{" <", "stdin"}, {" >", "stdout"}, {" 2>", "stderr"}}) {
            command += redirect;
            command += shellQuoted((dir_ / file).string());
        }
        const int raw = std::system(command.c_str());
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp(dir_ / "stdout"), slurp(dir_ / "stderr")};
    }

    fs::path dir_;
    std::string program_ = KORVANE_CHECK;
};

}  // namespace korvane
