// Arguments as a terminal of another locale sends them: texts read in the
// locale's encoding, paths opened by their bytes and shown as it reads them.
#include "CheckerRun.h"

#include "cli/ArgumentText.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace korvane {
namespace {

namespace fs = std::filesystem;
using cli::ArgumentEncoding;

// Written as escapes because the source itself is UTF-8; each pair of bytes is one character.
const std::string gbkProject = "\xC4\xB3\xB9\xAB\xC2\xB7";  // 某公路
const std::string gbkName = "\xC9\xE8\xBC\xC6";             // 设计

TEST(ArgumentText, ReadsTheLocalesCodeset) {
    const struct {
        const char* codeset;
        ArgumentEncoding encoding;
        const char* name;
    } cases[] = {
        {"UTF-8", ArgumentEncoding::utf8, "UTF-8"},        {"utf8", ArgumentEncoding::utf8, "UTF-8"},
        {"GBK", ArgumentEncoding::gb18030, "GBK"},         {"gb2312", ArgumentEncoding::gb18030, "gb2312"},
        {"GB18030", ArgumentEncoding::gb18030, "GB18030"}, {"ANSI_X3.4-1968", ArgumentEncoding::utf8, "UTF-8"},
        {"ISO-8859-1", ArgumentEncoding::utf8, "UTF-8"},   {"", ArgumentEncoding::utf8, "UTF-8"},
    };
    // The name is checked as well because messages print it. GB names stay as the locale spells
    // them, while codesets without a reading of their own fall back to UTF-8 in both encoding and
    // name.
    for (const auto& c : cases) {
        const cli::LocaleEncoding encoding = cli::encodingOfCodeset(c.codeset);
        EXPECT_EQ(encoding.encoding, c.encoding) << c.codeset;
        EXPECT_EQ(encoding.name, c.name) << c.codeset;
    }
    EXPECT_EQ(cli::argumentText(gbkProject, ArgumentEncoding::gb18030), "某公路");
    EXPECT_EQ(cli::argumentText("某公路", ArgumentEncoding::utf8), "某公路");
    // Bytes that do not decode give no text at all, not a text with replacement characters.
    EXPECT_EQ(cli::argumentText(gbkProject, ArgumentEncoding::utf8), std::nullopt);
    EXPECT_EQ(cli::argumentText("\xFF\xFF", ArgumentEncoding::gb18030), std::nullopt);
}

TEST_F(Checker, ReadsTextArgumentsInTheLocalesEncodingAndOpensPathsByTheirBytes) {
    const fs::path pdf = dir_ / (gbkName + ".pdf");
    const std::string gbkLocale = "LC_ALL=zh_CN.GBK";
    const CheckerRun gbk = run({"--full-report", pdf.string(), "--project", gbkProject}, "", gbkLocale);
    // Status 1 is a finished run whose design fails its check; 2 is a refusal.
    EXPECT_EQ(gbk.status, 1) << gbk.err;
    // The file on disk keeps its GBK bytes, while the message shows the decoded name in UTF-8.
    EXPECT_NE(gbk.out.find("完整计算书已写到" + dir_.string() + "/设计.pdf"), std::string::npos) << gbk.out;
    const std::string text = pdfText(pdf);
    EXPECT_NE(text.find("某公路"), std::string::npos) << "the project cell";
    EXPECT_NE(text.find("设计.pdf"), std::string::npos) << "the footer";

    const CheckerRun data = run({"--write-data-file", (dir_ / (gbkName + ".hd1")).string()}, "", gbkLocale);
    EXPECT_EQ(data.status, 1) << data.err;
    // Reading the file back proves that the write used the same bytes for the name.
    EXPECT_EQ(run({(dir_ / (gbkName + ".hd1")).string()}, "", gbkLocale).status, 1) << "read back by its bytes";

    // The same bytes under UTF-8: no text, but still a file name.
    const std::string utf8Locale = "LC_ALL=C.UTF-8";
    // Removed so that its absence after the refused run shows nothing was written.
    fs::remove(pdf);
    const CheckerRun refused = run({"--full-report", pdf.string(), "--project", gbkProject}, "", utf8Locale);
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.err,
              "korvane-check：--project 的参数“\\xc4\\xb3\\xb9\\xab\\xc2\\xb7”无法按本机的字符编码 UTF-8 读取\n");
    EXPECT_FALSE(fs::exists(pdf));
    // Without --project the same path is accepted: a path needs no decoding to be opened, so its
    // unreadable bytes are merely shown as escapes.
    const CheckerRun bytes = run({"--full-report", pdf.string()}, "", utf8Locale);
    EXPECT_EQ(bytes.status, 1) << bytes.err;
    EXPECT_NE(pdfText(pdf).find("\\xc9\\xe8\\xbc\\xc6.pdf"), std::string::npos) << "the footer shows the bytes";
    // The byte 0xFF begins no GBK character, and the message names the locale's own codeset.
    EXPECT_EQ(run({"--set", "slabThickness=\xFF"}, "", gbkLocale).err,
              "korvane-check：--set 的参数“slabThickness=\\xff”无法按本机的字符编码 GBK 读取\n");
}

}  // namespace
}  // namespace korvane
