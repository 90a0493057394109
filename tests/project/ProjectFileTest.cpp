/*
 * Checks how a project becomes the bytes of a project file and comes back, using random projects,
 * small documents with one fault put in, and real files in a scratch folder. The random builders
 * nest: texts fill alternatives, alternatives fill sections and sections fill a project, all
 * drawing on one generator. For the faults, alternativeJson writes an alternative, document wraps
 * the sections in the outer object, and the exception is judged by its kind and, in the table of
 * faults, by a part of its message. The last test sends data file bytes through sections,
 * alternatives and a saved project and expects the same bytes out each time.
 */
#include "project/ProjectFile.h"

#include "datafile/DesignDataFile.h"
#include "input/DesignFields.h"
#include "project/ProjectDataFile.h"
#include "support/DesignCases.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace korvane {
namespace {

using support::designWith;

// Texts as an engineer may type them, and what a JSON writer must escape.
std::string randomText(std::mt19937& random) {
    // The pieces are joined without separators, so a text can mix quotes, backslashes, control
    // characters, both kinds of line break and characters of two to four UTF-8 bytes. New pieces
    // must be valid UTF-8, since saving refuses a text that is not.
    static const std::vector<std::string> pieces{
        "0.24", "K12+300～K15+800", "方案", "\"", "\\", "\n", "\r\n", "\t", "/", "\x01", "^{2}", "Ⅱ", " ", "", "中湿",
        "1e3",  "\xF0\x9F\x9A\x9A"};
    std::string text;
    // Both bounds are inclusive: zero to four pieces are drawn, so a text may be empty, either
    // from no piece at all or from the empty piece alone.
    for (int n = std::uniform_int_distribution(0, 4)(random); n > 0; --n)
        text += pieces[std::uniform_int_distribution<std::size_t>(0, pieces.size() - 1)(random)];
    return text;
}

ProjectAlternative randomAlternative(std::mt19937& random) {
    ProjectAlternative alternative;
    alternative.name = randomText(random);
    const auto chance = [&] { return std::bernoulli_distribution(0.5)(random); };
    if (std::bernoulli_distribution(0.2)(random)) {
        // About one alternative in five is of the 2011 edition. Its input stays at the default and
        // its values go into inputs2011, whose keys must be known input names: the faults below
        // include one misspelt key that is refused.
        alternative.edition = DesignEdition::jtg2011;
        alternative.inputs2011 = {{"slabModel", "twoLayer"}, {"slabThickness", randomText(random)}};
    } else {
        for (const FieldInfo& field : designFields()) {
            // A field without a member pointer is not held as text and is skipped here. The steel
            // fibre choice is an integer and is drawn below from 0 to 2, the values the parser
            // accepts.
            if (field.member) alternative.input.*field.member = randomText(random);
        }
        alternative.input.steelFibre = std::uniform_int_distribution(0, 2)(random);
    }
    if (chance()) alternative.range = DesignRangeTexts{randomText(random), randomText(random), randomText(random)};
    for (int n = std::uniform_int_distribution(0, 3)(random); n > 0; --n)
        alternative.bxReadings.push_back({randomText(random), randomText(random)});
    for (int n = std::uniform_int_distribution(0, 3)(random); n > 0; --n)
        alternative.surveyRows.push_back(
            {randomText(random), randomText(random), randomText(random), randomText(random)});
    if (chance()) alternative.rearAxleChoices.emplace(randomText(random), RearAxleSpacing::apart);
    alternative.nsFromSurvey = chance();
    return alternative;
}

Project randomProject(std::mt19937& random) {
    Project project;
    project.cover = {randomText(random), "", randomText(random), randomText(random), randomText(random),
                     randomText(random)};
    for (int s = std::uniform_int_distribution(0, 5)(random); s > 0; --s) {
        ProjectSection section;
        // Section names must be unique and not empty, or saving throws. The size before the push
        // runs from 0 to 4, always one digit, so two names differ at that digit whatever random
        // text follows: a section numbered 1 cannot collide with one numbered 2.
        section.name = "路段" + std::to_string(project.sections.size()) + randomText(random);
        section.station = randomText(random);
        section.note = randomText(random);
        for (int a = std::uniform_int_distribution(1, 3)(random); a > 0; --a)
            section.alternatives.push_back(randomAlternative(random));
        // At least one alternative was added above, so size() - 1 does not wrap below zero and the
        // choice is always a valid index.
        section.chosen = std::uniform_int_distribution<std::size_t>(0, section.alternatives.size() - 1)(random);
        project.sections.push_back(std::move(section));
    }
    return project;
}

TEST(ProjectFile, RandomProjectsComeBackAsTheyWereSavedAndSaveToTheSameBytes) {
    // The fixed seed repeats the same projects on each run, so a failure can be reproduced.
    std::mt19937 random(20270102);
    for (int i = 0; i < 300; ++i) {
        const Project project = randomProject(random);
        const std::string saved = formatProjectFile(project);
        const Project opened = parseProjectFile(saved);
        ASSERT_EQ(opened, project) << saved;
        // Equal projects could still be written differently, for instance in another key order, so
        // the bytes are compared as well.
        ASSERT_EQ(formatProjectFile(opened), saved);
    }
}

// A small valid document, for the faults to be put into.
std::string document(std::string_view sections, std::string_view version = "1") {
    // The version is inserted as raw JSON and not as a quoted text, which lets the callers pass 2,
    // a quoted "1" or 1E400.
    return R"({"format":"korvane-project","version":)" + std::string(version) + R"(,"sections":)" +
           std::string(sections) + "}";
}

// Writes the design fields in turn, "1" for a text field and 0 for one without a member pointer. A
// change is appended after them, so it must begin with a comma, and it repeats a key already
// written: with ,"steelFibre":3 the object holds steelFibre twice, and the test expects the later
// value to be the one judged.
std::string alternativeJson(std::string_view inputChange = {}) {
    std::string input = "{";
    for (const FieldInfo& field : designFields()) {
        // The size is above 1 once something follows the opening brace, so the first field gets no
        // comma.
        if (input.size() > 1) input += ',';
        input += '"' + std::string(field.name) + "\":";
        input += field.member ? "\"1\"" : "0";
    }
    input += std::string(inputChange) + "}";
    return R"({"name":"方案一","edition":2002,"input":)" + input + "}";
}

TEST(ProjectFile, ReadsTheOptionalPartsAsEmpty) {
    const Project project =
        parseProjectFile(document(R"([{"name":"A","chosen":0,"alternatives":[)" + alternativeJson() + "]}]"));
    ASSERT_EQ(project.sections.size(), 1U);
    const ProjectAlternative& alternative = project.sections[0].alternatives.at(0);
    EXPECT_EQ(alternative.input.slabThickness, "1");
    EXPECT_FALSE(alternative.range);
    EXPECT_TRUE(alternative.bxReadings.empty());
    EXPECT_FALSE(alternative.nsFromSurvey);
    // The document has no cover at all, which must read as a default one and not as a fault.
    EXPECT_EQ(project.cover, CoverBlock{});
}

TEST(ProjectFile, RefusesAFaultyDocumentNamingTheSectionAndTheField) {
    const std::string good = alternativeJson();
    const struct {
        std::string bytes;
        ProjectFileError::Kind kind;
        std::string message;  // a part of what it says
    } cases[] = {
        {"{\"format\":", ProjectFileError::Kind::format, "不是有效的 UTF-8 JSON"},
        {"[1]", ProjectFileError::Kind::format, "不是 Korvane 的项目文件"},
        {R"({"format":"other","version":1,"sections":[]})", ProjectFileError::Kind::format, "不是 Korvane"},
        {document("[]", "2"), ProjectFileError::Kind::version, "格式版本 2"},
        {document("[]", "\"1\""), ProjectFileError::Kind::format, "“version”应为整数"},
        {document(R"([{"name":"K0","chosen":0,"alternatives":[)" + alternativeJson(R"(,"slabThickness":0.24)") + "]}]"),
         ProjectFileError::Kind::format, "第 1 个路段“K0”的第 1 个方案“方案一”的“input”的“板块厚度"},
        {document(R"([{"name":"K0","chosen":0,"alternatives":[)" + good +
                  "]},{\"name\":\"K1\",\"chosen\":1,"
                  "\"alternatives\":[" +
                  good + "]}]"),
         ProjectFileError::Kind::format, "第 2 个路段“K1”的“chosen”不是它的一个方案"},
        {document(R"([{"name":"K0","chosen":0,"alternatives":[]}])"), ProjectFileError::Kind::format, "没有方案"},
        {document(R"([{"name":"K0","chosen":0,"alternatives":[{"name":"乙","edition":2011,)"
                  R"("inputs2011":{"slabThickness":"0.26","slabThicknes":"0.26"}}]}])"),
         ProjectFileError::Kind::format,
         "第 1 个路段“K0”的第 1 个方案“乙”的“inputs2011”的“slabThicknes”不是 JTG D40-2011 的输入项"},
        {document(R"([{"name":"K0","chosen":0,"alternatives":[)" + alternativeJson(R"(,"steelFibre":3)") + "]}]"),
         ProjectFileError::Kind::format, "应为 0、1 或 2"},
        {document(R"([{"name":"K0","chosen":0,"alternatives":[)" + good +
                  "]},{\"name\":\"K0\",\"chosen\":0,"
                  "\"alternatives\":[" +
                  good + "]}]"),
         ProjectFileError::Kind::format, "第 2 个路段“K0”与前面的路段同名"},
        {document(std::string(100, '[') + std::string(100, ']')), ProjectFileError::Kind::format, "嵌套过深"},
        {document("[\"\xC3\x28\"]"), ProjectFileError::Kind::format, "UTF-8"},
        {document("[]", "1E400"), ProjectFileError::Kind::format, "超出范围的数"},
    };
    // Reaching the line after the parse means that nothing was thrown, which is itself a failure.
    // The loop goes on after a failed expectation, so one run reports all the rows that are wrong.
    for (const auto& c : cases) {
        try {
            parseProjectFile(c.bytes);
            ADD_FAILURE() << c.bytes;
        } catch (const ProjectFileError& error) {
            EXPECT_EQ(error.kind(), c.kind) << c.bytes;
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

TEST(ProjectFile, RefusesMoreSectionsOrBytesThanItsCaps) {
    std::string sections = "[";
    // The loop includes the limit, so it writes one section too many. The sections also lack
    // alternatives, which alone would be a format fault, so the expected kind shows that the count
    // is reported first.
    for (std::size_t i = 0; i <= projectSectionLimit; ++i) {
        if (i) sections += ',';
        sections += R"({"name":"S)" + std::to_string(i) + R"(","chosen":0,"alternatives":[]})";
    }
    sections += "]";
    try {
        parseProjectFile(document(sections));
        FAIL();
    } catch (const ProjectFileError& error) {
        EXPECT_EQ(error.kind(), ProjectFileError::Kind::tooLarge);
    }
    // Blanks after a JSON document are allowed, so the only fault is the size: the limit plus the
    // length of the short document.
    const std::string tooLarge = document("[]") + std::string(projectFileByteLimit, ' ');
    try {
        parseProjectFile(tooLarge);
        FAIL();
    } catch (const ProjectFileError& error) {
        EXPECT_EQ(error.kind(), ProjectFileError::Kind::tooLarge);
    }
}

TEST(ProjectFile, RefusesToSaveWhatItCouldNotOpenAgain) {
    // Starts from two valid sections, applies one change and tells whether saving was refused with
    // the save kind. An exception of another kind gives false, as a successful save does.
    const auto refused = [](const std::function<void(Project&)>& change) {
        Project project;
        project.sections = {newProjectSection("K0"), newProjectSection("K1")};
        change(project);
        try {
            formatProjectFile(project);
        } catch (const ProjectFileError& error) {
            return error.kind() == ProjectFileError::Kind::save;
        }
        return false;
    };
    EXPECT_TRUE(refused([](Project& p) { p.sections[1].name = "K0"; }));
    EXPECT_TRUE(refused([](Project& p) { p.sections[0].name.clear(); }));
    // A new section has a single alternative, so index 1 is just past its end.
    EXPECT_TRUE(refused([](Project& p) { p.sections[0].chosen = 1; }));
    // The byte 0xFF occurs nowhere in valid UTF-8, so this text could not be written as JSON that
    // opens again.
    EXPECT_TRUE(refused([](Project& p) { p.sections[0].alternatives[0].input.slabThickness = "0.2\xFF"; }));
    // The control: without a change the project saves, so the refusals above come from the changes
    // and not from the starting project.
    EXPECT_FALSE(refused([](Project&) {}));
}

TEST(ProjectFile, IsSavedBesideAndReadBackFromDisk) {
    const support::ScratchFolder folder;
    const std::string path = (folder / "道路.kvproj").string();
    Project project;
    project.cover.project = "某高速公路";
    project.sections.push_back(newProjectSection("K0+000～K5+000"));
    writeProjectFile(path, project);
    EXPECT_EQ(readProjectFile(path), project);
    EXPECT_EQ(support::readFile(path), formatProjectFile(project));
    // One entry in the folder means that saving left no temporary file beside the project.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);

    // A data file is never replaced by a project.
    const std::string dataFile = (folder / "a.kvproj").string();
    // The file has the project extension but holds a data file, so the refusal must rest on its
    // contents. The read afterwards shows that it was not truncated before the exception.
    support::writeFile(dataFile, formatDesignDataFile(startupDesignInput()));
    EXPECT_THROW(writeProjectFile(dataFile, project), ProjectFileError);
    EXPECT_EQ(support::readFile(dataFile), formatDesignDataFile(startupDesignInput()));
}

TEST(ProjectFile, NamesAProjectFileByItsExtensionInAnyCase) {
    EXPECT_TRUE(namesProjectFile("a/路段.kvproj"));
    EXPECT_TRUE(namesProjectFile("B.KVPROJ"));
    EXPECT_FALSE(namesProjectFile("b.hd1"));
    // Without a dot the whole name is the stem, not an extension.
    EXPECT_FALSE(namesProjectFile("kvproj"));
}

TEST(ProjectDataFile, ADataFileImportedAndExportedIsByteIdentical) {
    const support::ScratchFolder folder;
    // A value with a comma and one with a leading blank are quoted in the file.
    for (const DesignInput& input :
         {startupDesignInput(), designWith({{"slabThickness", " 0.26"}, {"pavementWidth", "7,5"}, {"steelFibre", "2"}}),
          designWith({{"steelFibre", "1"}, {"fibreVolumeFraction", "0.8"}})}) {
        const std::string bytes = formatDesignDataFile(input);
        const std::string path = (folder / "设计.hd1").string();
        support::writeFile(path, bytes);
        const ProjectSection section = importDataFile("K0", path);
        EXPECT_EQ(dataFileOfAlternative(section.alternatives.at(0)), bytes);
        exportAlternative((folder / "导出.hd1").string(), section.alternatives.at(0));
        EXPECT_EQ(support::readFile(folder / "导出.hd1"), bytes);
        EXPECT_EQ(dataFileOfAlternative(sectionFromDataFile("K0", bytes).alternatives.at(0)), bytes);
        // And through a saved project.
        Project project;
        project.sections.push_back(section);
        const Project reopened = parseProjectFile(formatProjectFile(project));
        EXPECT_EQ(dataFileOfAlternative(reopened.sections[0].alternatives[0]), bytes);
    }
    ProjectAlternative edition2011;
    edition2011.edition = DesignEdition::jtg2011;
    EXPECT_THROW(dataFileOfAlternative(edition2011), DataFileError);
    EXPECT_THROW(exportAlternative((folder / "2011.hd1").string(), edition2011), DataFileError);
    // The refusal has to come before the file is opened for writing, or an empty export would be
    // left behind.
    EXPECT_FALSE(std::filesystem::exists(folder / "2011.hd1"));
}

}  // namespace
}  // namespace korvane
