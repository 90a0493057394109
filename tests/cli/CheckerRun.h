#pragma once

// Runs korvane-check as a shell would, with its standard streams in files of
// a scratch folder that each test gets for itself.
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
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

using support::readFile;

// The text of a PDF as pdftotext reads it.
inline std::string pdfText(const fs::path& pdf) {
    const std::string command = "pdftotext " + shellQuoted(pdf.string()) + " -";
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string text;
    char chunk[4096];
    for (std::size_t n; pipe && (n = fread(chunk, 1, sizeof chunk, pipe.get())) > 0;) text.append(chunk, n);
    return text;
}

// Where the checker's standard streams go instead of the fixture's files,
// e.g. /dev/full, or a folder as standard input.
struct Redirects {
    std::string in = {};
    std::string out = {};
    std::string err = {};
};

class Checker : public ::testing::Test {
protected:
    // `environment`: what a shell takes before the command, as "HOME=/x" or "ulimit -f 1;".
    CheckerRun runRedirected(const std::vector<std::string>& args, const std::string& input, const Redirects& to,
                             const std::string& environment = "") {
        std::ofstream(dir_ / "stdin", std::ios::binary) << input;
        std::string command = environment + " " + shellQuoted(program_);
        for (const auto& arg : args) {
            command += ' ';
            command += shellQuoted(arg);
        }
        const std::pair<const char*, std::string> streams[] = {
            {" <", to.in.empty() ? (dir_ / "stdin").string() : to.in},
            {" >", to.out.empty() ? (dir_ / "stdout").string() : to.out},
            {" 2>", to.err.empty() ? (dir_ / "stderr").string() : to.err},
        };
        for (const auto& [redirect, file] : streams) {
            command += redirect;
            command += shellQuoted(file);
        }
        fs::remove(dir_ / "stdout");
        fs::remove(dir_ / "stderr");
        const int raw = std::system(command.c_str());
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, readFile(dir_ / "stdout"), readFile(dir_ / "stderr")};
    }
    CheckerRun run(const std::vector<std::string>& args, const std::string& input = "",
                   const std::string& environment = "") {
        return runRedirected(args, input, Redirects{}, environment);
    }

    support::ScratchFolder scratch_{"korvane-cli"};
    const fs::path dir_ = scratch_.path();
    std::string program_ = KORVANE_CHECK;
};

}  // namespace korvane
