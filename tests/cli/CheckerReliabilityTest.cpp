// The checker against hostile inputs: special files and huge files as the
// survey, memory limits, interrupts during a save, outputs aimed at the run's
// own inputs or at one file twice, a reader that closes the pipe, control
// characters in cells, oversized batch lines, and a machine without the
// complete report's fonts.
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

// The row index ends each vehicle name, which keeps the names distinct. vehicleLength sets the
// file's size independently of its row count, so each cap can be approached without meeting the
// other.
std::string surveyOfRows(std::size_t rows, std::size_t vehicleLength = 10) {
    std::string text = header;
    const std::string vehicle(vehicleLength, 'V');
    for (std::size_t i = 0; i < rows; ++i) text += vehicle + std::to_string(i) + ",单轴-双轮组,100,1\n";
    return text;
}

#if defined(__SANITIZE_ADDRESS__)
// A constant rather than more conditional compilation, so both branches of each test are compiled
// in every build.
constexpr bool addressSanitizer = true;
#else
constexpr bool addressSanitizer = false;
#endif

// Looks at the folder's direct entries, which is enough here because the runs write straight into
// it.
bool hasTemporaryFile(const fs::path& folder) {
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().ends_with(".tmp")) return true;
    }
    return false;
}

TEST_F(Checker, TheSurveyIsReadOnlyFromASmallRegularFile) {
    // No process ever opens the FIFO for writing, so a plain open for reading would block for
    // good.
    ASSERT_EQ(mkfifo((dir_ / "pipe.csv").c_str(), 0600), 0);
    fs::create_directory(dir_ / "folder.csv");
    const int sock = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = (dir_ / "s.csv").string();
    // sun_path is a short fixed array. The strict comparison leaves room for the closing zero,
    // which the zero-initialised address already holds; a long temporary folder fails here and is
    // not cut off.
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    socketPath.copy(address.sun_path, socketPath.size());
    // Binding creates the socket's file; nothing needs to listen on it.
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
        // The timeout turns a run that hangs on the FIFO or reads the device forever into a failed
        // status instead of a stuck suite.
        const CheckerRun r = run({"--axle-loads", c.path}, "", "timeout 20");
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
    close(sock);
    // One row fewer, exactly at the cap, has to be accepted: status 1 comes from the design's
    // check, not from a refusal.
    support::writeFile(dir_ / "rows.csv", surveyOfRows(100000));
    EXPECT_EQ(run({"--axle-loads", (dir_ / "rows.csv").string(), "--json"}).status, 1) << "the cap itself is read";
}

TEST_F(Checker, RunningOutOfMemoryIsAMessageAndStatus2) {
    if (addressSanitizer) GTEST_SKIP() << "AddressSanitizer reserves more address space than any limit allows";
    // The least address space in which the checker starts, found by halving
    // the interval: its libraries decide it, not this test.
    const auto limit = [](long long kib) { return "ulimit -v " + std::to_string(kib) + ";"; };
    // In KiB, as ulimit -v counts. The search keeps a limit that is too small in one variable and
    // one that suffices in the other; the upper end is confirmed first, because a checker that
    // cannot start there would make the result meaningless.
    long long fails = 1000, starts = 16000000;
    ASSERT_EQ(run({"--version"}, "", limit(starts)).status, 0);
    // Stops at a gap of 1000 KiB, which takes 14 runs from these ends; finer precision would cost
    // runs without mattering beside the 24000 KiB added below.
    while (starts - fails > 1000) {
        const long long middle = (fails + starts) / 2;
        (run({"--version"}, "", limit(middle)).status == 0 ? starts : fails) = middle;
    }
    // 100,000 rows of long cells within the caps, in 24 MB more than that:
    // the file alone is 14 MB.
    const fs::path survey = dir_ / "long.csv";
    // At about 149 bytes a row this is some 14.9 MB, under the 16 MiB cap and exactly at the row
    // cap, so neither cap can refuse it before memory runs out.
    support::writeFile(survey, surveyOfRows(100000, 120));
    const CheckerRun r = run({"--axle-loads", survey.string()}, "", limit(starts + 24000));
    // An ordinary exit status shows that the failed allocation was handled and did not end the
    // process by a signal.
    EXPECT_EQ(r.status, 2) << r.err;
    EXPECT_NE(r.err.find("korvane-check：内存不足，未能完成"), std::string::npos) << r.err;
}

// Each signal at random moments of a run whose saves take a while: the run
// either ends by the signal or completes, never leaves a temporary file, and
// every file it leaves is the whole output.
TEST_F(Checker, AnInterruptedSaveLeavesNothingBehind) {
    // From 0.1 to 1.0999 by 0.0001 is 10000 thicknesses, the most a range allows, which makes the
    // saves as long as they can be. The output names are relative and land in the child's working
    // folder.
    const std::vector<std::string> args = {"--design", "--from", "0.1",   "--to",    "1.0999", "--step",
                                           "0.0001",   "--csv",  "t.csv", "--chart", "t.svg"};
    const fs::path work = dir_ / "work";
    // Starts the checker in the work folder and returns without waiting, so the caller can time
    // the signal. Each child must be waited for before the folder is removed.
    const auto start = [&] {
        fs::create_directory(work);
        const pid_t child = fork();
        if (child == 0) {
            // _exit ends the forked copy without running the test program's exit handlers or
            // flushing its buffers a second time. The codes 99 and 98 tell a failed chdir or exec
            // from the checker's own status.
            if (chdir(work.c_str()) != 0) _exit(99);
            freopen("/dev/null", "w", stdout);
            std::vector<char*> argv{program_.data()};
            for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
            // execv finds the end of the arguments by this null.
            argv.push_back(nullptr);
            execv(program_.c_str(), argv.data());
            _exit(98);
        }
        return child;
    };
    const auto started = std::chrono::steady_clock::now();
    int status = 0;
    // The first run is left undisturbed: it supplies both the time span for the signals and the
    // complete files that later ones are compared with.
    waitpid(start(), &status, 0);
    const auto duration = std::chrono::steady_clock::now() - started;
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const std::string table = readFile(work / "t.csv"), chart = readFile(work / "t.svg");
    // A table this large takes a while to write, so a signal has a chance of arriving during the
    // save.
    ASSERT_GT(table.size(), 100000u);

    // A fixed seed repeats the same draws in each test run; where a signal lands in the checker
    // still depends on the machine.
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
            // Clears the previous run's files, so anything found afterwards was left by this
            // child.
            fs::remove_all(work);
            const pid_t child = start();
            std::this_thread::sleep_for(
                std::chrono::microseconds(std::uniform_int_distribution<long long>(0, span)(random)));
            // The child may have finished already. Until waitpid collects it, its process number
            // cannot be reused, so the signal reaches no other process.
            kill(child, signal);
            waitpid(child, &status, 0);
            SCOPED_TRACE(std::to_string(signal) + " run " + std::to_string(run));
            // Ending by the signal itself, not by an exit code, is what lets a calling shell see
            // an interruption.
            if (WIFSIGNALED(status)) {
                EXPECT_EQ(WTERMSIG(status), signal) << "ends with the signal's usual status";
                ++interrupted;
            } else {
                EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
                // Example: a span of 120 ms becomes 80 ms, then 53 ms, so repeated completions
                // soon bring the signals inside the run.
                span = span * 2 / 3;
            }
            EXPECT_FALSE(hasTemporaryFile(work));
            for (const auto& [name, whole] : {std::pair{"t.csv", &table}, std::pair{"t.svg", &chart}}) {
                // A file may be missing, as the signal can come before it is put in place, but one
                // that exists must match the undisturbed run byte for byte.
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
    // A hard link shares the file but not the name, and a symbolic link has a path of its own.
    // Comparing path texts would miss both.
    fs::create_hard_link(survey, dir_ / "same-survey.csv");
    fs::create_symlink(design, dir_ / "link-to-design");
    // Read before the loop, so that each refused run is checked against the original bytes and not
    // merely against the file's presence.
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
        EXPECT_NE(r.err.find("它是本次读入的轴载表、车型库或数据文件"), std::string::npos) << r.err;
        EXPECT_EQ(readFile(survey), surveyBytes);
        EXPECT_EQ(readFile(design), designBytes);
    }
}

TEST_F(Checker, NoOutputReplacesTheVehicleLibraryTheRunRead) {
    // The library is never named on the command line; the run finds it through XDG_DATA_HOME, and
    // it must be protected all the same.
    const fs::path library = dir_ / "data/korvane/vehicles.csv";
    fs::create_directories(library.parent_path());
    support::writeFile(library, "车型,轴组,来源,状态\n自定车,单轴-单轮 20 + 单轴-双轮组 64,,自定义\n");
    fs::create_symlink(library, dir_ / "library.pdf");
    const std::string survey = (dir_ / "s.csv").string(), libraryBytes = readFile(library);
    // The survey gives a vehicle and a count but no axle loads. The loads have to come from the
    // library, which makes it an input of the run.
    support::writeFile(survey, "车型,日作用次数\n自定车,100\n");
    const std::string environment = "XDG_DATA_HOME=" + shellQuoted((dir_ / "data").string());
    const struct {
        const char* name;
        std::vector<std::string> args;
    } cases[] = {
        {"the design table", {"--design", "--csv", library.string()}},
        {"the complete report through a link", {"--full-report", (dir_ / "library.pdf").string()}},
        {"the data file", {"--write-data-file", library.string()}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args{"--axle-loads", survey};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const CheckerRun r = run(args, "", environment);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find("它是本次读入的轴载表、车型库或数据文件"), std::string::npos) << r.err;
        EXPECT_EQ(readFile(library), libraryBytes);
    }
}

TEST_F(Checker, TwoOutputsNamingOneFileAreRefusedBeforeAnyIsWritten) {
    // This report file never exists, so two names for it must be recognised from the paths alone;
    // the existing PDF covers names that meet through links.
    const std::string report = (dir_ / "r.doc").string(), existing = (dir_ / "e.pdf").string();
    const std::string design = (dir_ / "d.hd1").string();
    support::writeFile(existing, "kept");
    fs::create_symlink(existing, dir_ / "link.pdf");
    fs::create_hard_link(existing, dir_ / "hard.csv");
    const struct {
        const char* name;
        std::vector<std::string> args;
    } cases[] = {
        {"a table and the complete report", {"--design", "--csv", report, "--full-report", report}},
        {"both reports", {"--report", report, "--full-report", report}},
        {"by another spelling", {"--design", "--csv", report, "--chart", (dir_ / "." / "r.doc").string()}},
        {"through a link", {"--report", existing, "--full-report", (dir_ / "link.pdf").string()}},
        {"through a hard link", {"--design", "--csv", (dir_ / "hard.csv").string(), "--full-report", existing}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case also asks for a data file under a name that clashes with nothing. Its absence
        // afterwards proves that all outputs are compared before the first is written.
        std::vector<std::string> args{"--write-data-file", design};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const CheckerRun r = run(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find("指向同一个文件"), std::string::npos) << r.err;
        EXPECT_FALSE(fs::exists(report));
        EXPECT_FALSE(fs::exists(design)) << "nothing is written, the data file neither";
        EXPECT_EQ(readFile(existing), "kept");
    }
    // Standard output is refused for two files because their contents would run together; the
    // device below may take both, as nothing is kept there.
    const CheckerRun twice = run({"--design", "--csv", "-", "--chart", "-"});
    EXPECT_EQ(twice.status, 2);
    EXPECT_NE(twice.err.find("只能有一个写到标准输出"), std::string::npos) << "one stream holds one file";
    EXPECT_EQ(twice.out, "");
    EXPECT_EQ(run({"--design", "--csv", "/dev/null", "--chart", "/dev/null"}).status, 0) << "a device takes both";
}

// A cover field holds what a page can: one beyond the cap is a usage error
// naming the option and the cap, before anything is written; at the cap, and
// with markup characters, the report is written as typed.
TEST_F(Checker, ACoverFieldBeyondItsCapIsRefusedAndOneWithinPrintsAsTyped) {
    const std::string report = (dir_ / "r.rtf").string();
    // Each of these characters takes three bytes in UTF-8, so the 300 bytes pass only if the cap
    // counts characters.
    std::string hundred;
    for (int i = 0; i < 100; ++i) hundred += "国";
    const struct {
        const char* option;
        std::string text;
    } beyond[] = {{"--project-name", hundred + "x"}, {"--section", "1\n2\n3\n4\n5\n6"}, {"--date", hundred + "\r\n"}};
    // The texts exceed the cap in different ways: 101 characters, six lines, and 100 characters
    // followed by a line break. The last has too few lines to break the line cap, so the break
    // counts as characters.
    for (const auto& c : beyond) {
        SCOPED_TRACE(c.option);
        const CheckerRun r = run({c.option, c.text, "--full-report", report});
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find(std::string(c.option) + " 至多 100 个字符、5 行"), std::string::npos) << r.err;
        EXPECT_FALSE(fs::exists(report));
    }
    const CheckerRun within =
        run({"--project-name", hundred, "--section", "A^{2}B_{x}C\\}\n2\n3\n4\n5", "--full-report", report});
    EXPECT_EQ(within.status, 1) << within.err;
    const std::string rtf = readFile(report);
    // Braces and backslashes are RTF syntax and have to be escaped to print as typed, and each
    // line break becomes \line. Left alone, the brace in the text would close a group of the
    // document.
    EXPECT_NE(rtf.find("A^\\{2\\}B_\\{x\\}C\\\\\\}\\line 2\\line 3\\line 4\\line 5\\cell"), std::string::npos);
}

TEST_F(Checker, AReaderThatClosesThePipeEarlyEndsTheRunWith2AndTheReason) {
    std::string lines;
    for (int i = 0; i < 2000; ++i) lines += "{\"slabThickness\": \"0.24\"}\n";
    support::writeFile(dir_ / "stdin", lines);
    // The reader ends without reading: past the pipe's buffer, a write fails.
    const std::string command = "{ " + shellQuoted(program_) + " --batch <" + shellQuoted((dir_ / "stdin").string()) +
                                " 2>" + shellQuoted((dir_ / "stderr").string()) + "; echo $? >" +
                                shellQuoted((dir_ / "status").string()) + "; } | :";
    // A pipeline's status is that of its last command, here the reader, so 0 says nothing about
    // the checker. Its own status goes through a file.
    ASSERT_EQ(std::system(command.c_str()), 0);
    // Had the closed pipe killed the checker by SIGPIPE, the shell would have recorded 141; 2
    // means the failed write was noticed and reported.
    EXPECT_EQ(readFile(dir_ / "status"), "2\n");
    EXPECT_EQ(readFile(dir_ / "stderr"), "korvane-check：标准输出未能全部写出，输出不完整：管道的读取端已关闭\n");
}

TEST_F(Checker, SurveyTextsReachTheTerminalEscaped) {
    const std::string survey = (dir_ / "s.csv").string();
    // The cell is quoted and holds an escape sequence that clears a terminal, then a carriage
    // return that would let later text overwrite the line.
    support::writeFile(survey, header + "\"A\x1b[2J\rB\",单轴-双轮组,100,1\n");
    const CheckerRun table = run({"--axle-loads", survey});
    EXPECT_NE(table.status, 2) << table.err;
    EXPECT_NE(table.out.find("A\\x1b[2J\\rB"), std::string::npos) << table.out;
    // The visible escape alone is not enough: no raw escape byte may remain anywhere in the
    // output.
    EXPECT_EQ(table.out.find('\x1b'), std::string::npos);

    // The NUL is appended as a character because a string literal would end at it when converted.
    support::writeFile(survey, header + "前轴,单轴-双轮组,1" + '\0' + "00,1\n");
    const CheckerRun bad = run({"--axle-loads", survey});
    EXPECT_EQ(bad.status, 2);
    // The value reads as 1, then the NUL written as \0, then the cell's own two zeros. A message
    // handled as a C string would have stopped after the 1.
    EXPECT_NE(bad.err.find("第2行：“轴载(kN)”的值“1\\000”不是一个有效的数值"), std::string::npos)
        << "the message goes on past the NUL: " << bad.err;

    // A real line break in the file name: the file is created under that name, while the message
    // prints it as \n and stays on one line.
    const std::string report = (dir_ / "a\nb.Doc").string();
    const CheckerRun done = run({"--report", report});
    EXPECT_TRUE(fs::exists(report));
    EXPECT_NE(done.out.find((dir_ / "a\\nb.Doc").string()), std::string::npos) << done.out;
}

// Pango draws a character no font has as a box, and with no font at all it
// crashes: the PDF is refused first, with the package that draws it. The
// Word form needs no fonts of ours and is written as before.
TEST_F(Checker, APdfThatTheFontsCannotDrawIsRefusedBeforeAnythingIsWritten) {
    const std::string pdf = (dir_ / "report.pdf").string(), word = (dir_ / "report.rtf").string();
    const struct {
        const char* name;
        std::string environment;
        std::vector<std::string> extra;
        const char* why;
    } cases[] = {
        {"no font at all", std::string("FONTCONFIG_FILE=") + KORVANE_FONTS_NONE, {}, "本机找不到任何字体"},
        {"Latin fonts only", std::string("FONTCONFIG_FILE=") + KORVANE_FONTS_LATIN, {}, "“一”(U+4E00)"},
        // A private-use character of plane 16, which no font draws.
        {"a cover character no font has", "", {"--project-name", "某公路\U0010FFFD"}, "(U+10FFFD)的字体"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args{"--full-report", pdf};
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        const CheckerRun r = run(args, "", c.environment);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find(c.why), std::string::npos) << r.err;
        // The advice depends on the cause: missing fonts can be installed, whereas a character
        // that no font draws has to be taken out of the cover.
        EXPECT_NE(r.err.find(c.extra.empty() ? "请安装 fonts-noto-cjk" : "请从封面或文件名中去掉这些字符"),
                  std::string::npos)
            << r.err;
        EXPECT_FALSE(fs::exists(pdf));
        // The same environment and no usable fonts, yet the RTF is written, so the refusal belongs
        // to the PDF form and not to the complete report as such.
        EXPECT_EQ(run({"--full-report", word}, "", c.environment).status, 1) << "the check's own status: 5.001 > 5";
        // rfind with position 0 can match only at the start, so this tests a prefix.
        EXPECT_EQ(readFile(word).rfind("{\\rtf1", 0), 0u);
    }
}

TEST_F(Checker, BatchRefusesSingleDesignOptionsAndCapsItsLines) {
    // --report is tried with and without a path, since its value is optional and the refusal must
    // not depend on one.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--batch", "--report"},
                                                 {"--batch", "--report", (dir_ / "r.Doc").string()},
                                                 {"--batch", "--write-data-file", (dir_ / "d.hd1").string()}}) {
        const CheckerRun r = run(args, "{}\n");
        EXPECT_EQ(r.status, 2) << args[1];
        EXPECT_NE(r.err.find("不能与 --batch 同用"), std::string::npos) << r.err;
        // Even the valid input line gets no answer: the options are refused before the batch
        // begins.
        EXPECT_EQ(r.out, "");
    }

    // Three MiB of digits, three times the length cap of a line.
    const std::string longLine = "{\"slabThickness\": \"" + std::string(std::size_t{3} << 20, '2') + "\"}";
    const CheckerRun r = run({"--batch"}, "{}\n" + longLine + "\n{\"steelFibre\":18446744073709551615}\n{}",
                             addressSanitizer ? "" : "ulimit -v 200000;");
    // One failed line is enough for status 2, although the other lines are answered as usual.
    EXPECT_EQ(r.status, 2);
    std::istringstream lines(r.out);
    std::vector<json> answers;
    for (std::string line; std::getline(lines, line);) answers.push_back(json::parse(line));
    // One answer for each input line, including the last, which has no line break. Asserted
    // because the answers are then taken by index.
    ASSERT_EQ(answers.size(), 4u) << "the batch goes on after a long line";
    EXPECT_TRUE(answers[0].contains("result"));
    EXPECT_NE(answers[1]["error"]["message"].get<std::string>().find("超过了 1 MiB 的长度上限"), std::string::npos)
        << answers[1];
    // This is 2^64 - 1, too large for a signed 64-bit integer. The message must quote it digit for
    // digit, not as -1 or a rounded number.
    EXPECT_NE(answers[2]["error"]["message"].get<std::string>().find("18446744073709551615"), std::string::npos)
        << answers[2];
    EXPECT_TRUE(answers[3].contains("result"));
}

}  // namespace
}  // namespace korvane
