// The checker against hostile inputs: special files and huge files as the
// survey, memory limits, interrupts during a save, outputs aimed at the run's
// own inputs, control characters in cells and oversized batch lines.
#include "CheckerRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace korvane {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const std::string header = "车型,轴型,轴载(kN),日作用次数\n";

std::string surveyOfRows(std::size_t rows, std::size_t vehicleLength = 10) {
    std::string text = header;
    const std::string vehicle(vehicleLength, 'V');
    for (std::size_t i = 0; i < rows; ++i) text += vehicle + std::to_string(i) + ",单轴-双轮组,100,1\n";
    return text;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool addressSanitizer = true;
#else
constexpr bool addressSanitizer = false;
#endif

bool hasTemporaryFile(const fs::path& folder) {
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().ends_with(".tmp")) return true;
    }
    return false;
}

TEST_F(Checker, TheSurveyIsReadOnlyFromASmallRegularFile) {
    ASSERT_EQ(mkfifo((dir_ / "pipe.csv").c_str(), 0600), 0);
    fs::create_directory(dir_ / "folder.csv");
    const int sock = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = (dir_ / "s.csv").string();
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    socketPath.copy(address.sun_path, socketPath.size());
    ASSERT_EQ(bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // Sparse: a size far past the cap without the disk space.
    std::ofstream(dir_ / "huge.csv") << header;
    fs::resize_file(dir_ / "huge.csv", std::uintmax_t{200} << 20);
    support::writeFile(dir_ / "rows.csv", surveyOfRows(100001));

    const struct {
        const char* name;
        std::string path;
        std::string reason;
    } cases[] = {
        {"a FIFO would wait for a writer", (dir_ / "pipe.csv").string(), "它是命名管道（FIFO），不是轴载表"},
        {"a device never ends", "/dev/zero", "它是设备，不是轴载表"},
        {"a folder", (dir_ / "folder.csv").string(), "这是一个文件夹"},
        {"a socket", socketPath, "它是套接字，不是轴载表"},
        {"beyond the size cap", (dir_ / "huge.csv").string(), "文件大于轴载表 16 MiB 的上限"},
        {"beyond the row cap", (dir_ / "rows.csv").string(), "第100002行：轴载表超过了 100000 行的上限"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CheckerRun r = run({"--axle-loads", c.path}, "", "timeout 20");
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
    close(sock);
    support::writeFile(dir_ / "rows.csv", surveyOfRows(100000));
    EXPECT_EQ(run({"--axle-loads", (dir_ / "rows.csv").string(), "--json"}).status, 1) << "the cap itself is read";
}

TEST_F(Checker, RunningOutOfMemoryIsAMessageAndStatus2) {
    if (addressSanitizer) GTEST_SKIP() << "AddressSanitizer reserves more address space than any limit allows";
    // The least address space in which the checker starts, found by halving
    // the interval: its libraries decide it, not this test.
    const auto limit = [](long long kib) { return "ulimit -v " + std::to_string(kib) + ";"; };
    long long fails = 1000, starts = 16000000;
    ASSERT_EQ(run({"--version"}, "", limit(starts)).status, 0);
    while (starts - fails > 1000) {
        const long long middle = (fails + starts) / 2;
        (run({"--version"}, "", limit(middle)).status == 0 ? starts : fails) = middle;
    }
    // 100,000 rows of long cells within the caps, in 24 MB more than that:
    // the file alone is 14 MB.
    const fs::path survey = dir_ / "long.csv";
    support::writeFile(survey, surveyOfRows(100000, 120));
    const CheckerRun r = run({"--axle-loads", survey.string()}, "", limit(starts + 24000));
    EXPECT_EQ(r.status, 2) << r.err;
    EXPECT_NE(r.err.find("korvane-check：内存不足，未能完成"), std::string::npos) << r.err;
}

// Each signal at random moments of a run whose saves take a while: the run
// either ends by the signal or completes, never leaves a temporary file, and
// every file it leaves is the whole output.
TEST_F(Checker, AnInterruptedSaveLeavesNothingBehind) {
    const std::vector<std::string> args = {"--design", "--from", "0.1",   "--to",    "1.0999", "--step",
                                           "0.0001",   "--csv",  "t.csv", "--chart", "t.svg"};
    const fs::path work = dir_ / "work";
    const auto start = [&] {
        fs::create_directory(work);
        const pid_t child = fork();
        if (child == 0) {
            if (chdir(work.c_str()) != 0) _exit(99);
            freopen("/dev/null", "w", stdout);
            std::vector<char*> argv{program_.data()};
            for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
            argv.push_back(nullptr);
            execv(program_.c_str(), argv.data());
            _exit(98);
        }
        return child;
    };
    const auto started = std::chrono::steady_clock::now();
    int status = 0;
    waitpid(start(), &status, 0);
    const auto duration = std::chrono::steady_clock::now() - started;
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const std::string table = readFile(work / "t.csv"), chart = readFile(work / "t.svg");
    ASSERT_GT(table.size(), 100000u);

    std::mt19937 random(20261222);
    const long long firstRun = std::chrono::duration_cast<std::chrono::microseconds>(duration).count();
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        int interrupted = 0;
        // The moments are drawn from a span a little longer than the first run.
        // A run that completes before its signal shows the machine now runs the
        // checker faster than that (the first run may have been slowed by a
        // busy machine or a cold cache): the span shrinks, so that some runs are
        // cut short however the machine's speed changes.
        long long span = firstRun * 6 / 5;
        // The sanitized checker runs ten times slower: fewer runs keep the suite short.
        for (int run = 0; run < (addressSanitizer ? 8 : 30); ++run) {
            fs::remove_all(work);
            const pid_t child = start();
            std::this_thread::sleep_for(
                std::chrono::microseconds(std::uniform_int_distribution<long long>(0, span)(random)));
            kill(child, signal);
            waitpid(child, &status, 0);
            SCOPED_TRACE(std::to_string(signal) + " run " + std::to_string(run));
            if (WIFSIGNALED(status)) {
                EXPECT_EQ(WTERMSIG(status), signal) << "ends with the signal's usual status";
                ++interrupted;
            } else {
                EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
                span = span * 2 / 3;
            }
            EXPECT_FALSE(hasTemporaryFile(work));
            for (const auto& [name, whole] : {std::pair{"t.csv", &table}, std::pair{"t.svg", &chart}}) {
                if (fs::exists(work / name)) {
                    EXPECT_EQ(readFile(work / name), *whole) << name << " is never torn";
                }
            }
        }
        EXPECT_GT(interrupted, 0) << "some runs must be cut short for the test to mean anything";
    }
}

TEST_F(Checker, NoOutputReplacesAnInputOfTheSameRun) {
    const std::string survey = (dir_ / "s.csv").string(), design = (dir_ / "d.hd1").string();
    support::writeFile(survey, surveyOfRows(3));
    ASSERT_EQ(run({"--write-data-file", design}).status, 1);
    fs::create_hard_link(survey, dir_ / "same-survey.csv");
    fs::create_symlink(design, dir_ / "link-to-design");
    const std::string surveyBytes = readFile(survey), designBytes = readFile(design);

    const struct {
        const char* name;
        std::vector<std::string> args;
    } cases[] = {
        {"table over the survey", {"--axle-loads", survey, "--design", "--csv", survey}},
        {"chart over the survey by another name",
         {"--axle-loads", survey, "--design", "--chart", (dir_ / "same-survey.csv").string()}},
        {"report over the survey", {"--axle-loads", survey, "--report", survey}},
        {"data file over the survey", {"--axle-loads", survey, "--write-data-file", survey}},
        {"data file over the data file read", {design, "--write-data-file", (dir_ / "link-to-design").string()}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CheckerRun r = run(c.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find("它是本次读入的轴载表或数据文件"), std::string::npos) << r.err;
        EXPECT_EQ(readFile(survey), surveyBytes);
        EXPECT_EQ(readFile(design), designBytes);
    }
}

TEST_F(Checker, SurveyTextsReachTheTerminalEscaped) {
    const std::string survey = (dir_ / "s.csv").string();
    support::writeFile(survey, header + "\"A\x1b[2J\rB\",单轴-双轮组,100,1\n");
    const CheckerRun table = run({"--axle-loads", survey});
    EXPECT_NE(table.status, 2) << table.err;
    EXPECT_NE(table.out.find("A\\x1b[2J\\rB"), std::string::npos) << table.out;
    EXPECT_EQ(table.out.find('\x1b'), std::string::npos);

    support::writeFile(survey, header + "前轴,单轴-双轮组,1" + '\0' + "00,1\n");
    const CheckerRun bad = run({"--axle-loads", survey});
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.err.find("第2行：“轴载(kN)”的值“1\\000”不是一个有效的数值"), std::string::npos)
        << "the message goes on past the NUL: " << bad.err;

    const std::string report = (dir_ / "a\nb.Doc").string();
    const CheckerRun done = run({"--report", report});
    EXPECT_TRUE(fs::exists(report));
    EXPECT_NE(done.out.find((dir_ / "a\\nb.Doc").string()), std::string::npos) << done.out;
}

TEST_F(Checker, BatchRefusesSingleDesignOptionsAndCapsItsLines) {
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--batch", "--report"},
                                                 {"--batch", "--report", (dir_ / "r.Doc").string()},
                                                 {"--batch", "--write-data-file", (dir_ / "d.hd1").string()}}) {
        const CheckerRun r = run(args, "{}\n");
        EXPECT_EQ(r.status, 2) << args[1];
        EXPECT_NE(r.err.find("不能与 --batch 同用"), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }

    const std::string longLine = "{\"slabThickness\": \"" + std::string(std::size_t{3} << 20, '2') + "\"}";
    const CheckerRun r = run({"--batch"}, "{}\n" + longLine + "\n{\"steelFibre\":18446744073709551615}\n{}",
                             addressSanitizer ? "" : "ulimit -v 200000;");
    EXPECT_EQ(r.status, 2);
    std::istringstream lines(r.out);
    std::vector<json> answers;
    for (std::string line; std::getline(lines, line);) answers.push_back(json::parse(line));
    ASSERT_EQ(answers.size(), 4u) << "the batch goes on after a long line";
    EXPECT_TRUE(answers[0].contains("result"));
    EXPECT_NE(answers[1]["error"]["message"].get<std::string>().find("超过了 1 MiB 的长度上限"), std::string::npos)
        << answers[1];
    EXPECT_NE(answers[2]["error"]["message"].get<std::string>().find("18446744073709551615"), std::string::npos)
        << answers[2];
    EXPECT_TRUE(answers[3].contains("result"));
}

}  // namespace
}  // namespace korvane
