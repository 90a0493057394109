/*
 * Runs korvane-check --project on project files in a scratch folder and holds its answers against
 * other ways to the same numbers. roadProject() is the common input: a test changes it where
 * needed, the ProjectChecker fixture saves it, and run() gives back status, output and errors. The
 * JSON is compared with single checks of the same inputs and with compareProject(), for the 2002
 * and the 2011 edition. Further tests cover the exit status, unreadable files, editing sections
 * from a script, and the complete report, read back through pdftotext or as RTF source.
 */
#include "calc/Numbers.h"
#include "cli/CheckerRun.h"
#include "datafile/AxleLoadTable.h"
#include "datafile/DesignDataFile.h"
#include "jtg2011/InputFields.h"
#include "project/Alternative2011.h"
#include "project/ProjectComparison.h"
#include "project/ProjectFile.h"
#include "support/DesignCases.h"
#include "support/Jtg2011Examples.h"
#include "workbench/SurveyView.h"

#include <nlohmann/json.hpp>

namespace korvane {
namespace {

using Json = nlohmann::json;
using support::designWith;

// One row for each axle group, so a vehicle with two groups takes two rows with the same count.
// roadProject() stores these rows and the first test also writes them as a CSV; both must use the
// same rows for their Ns to agree.
const std::vector<AxleGroupText> surveyRows{
    {"解放CA10B", "单轴-单轮", "19.40", "320"},   {"解放CA10B", "单轴-双轮组", "60.85", "320"},
    {"黄河JN150", "单轴-单轮", "49.00", "260"},   {"黄河JN150", "单轴-双轮组", "101.60", "260"},
    {"交通SH361", "双轴-双轮组", "220.00", "90"},
};

ProjectAlternative alternative(std::string name, DesignInput input) {
    ProjectAlternative a;
    a.name = std::move(name);
    a.input = std::move(input);
    return a;
}

// Three sections: one whose Ns came from a survey, designed over a range
// with Bx readings; one of two alternatives, the steel-fibre one chosen; one
// plain section of the program's start-up inputs but its thickness.
Project roadProject() {
    Project project;
    project.cover.project = "某二级公路";
    project.cover.designer = "张工";

    ProjectSection surveyed;
    surveyed.name = "K0+000";
    surveyed.station = "K0+000～K3+200";
    ProjectAlternative a =
        alternative("方案一", designWith({{"slabThickness", "0.24"}, {"tempStressCoefficient", "0.63"}}));
    a.surveyRows = surveyRows;
    a.nsFromSurvey = true;
    // The Ns has to be the one converted from these rows, since nsFromSurvey claims that origin.
    // The dereference needs rows that surveyView() can convert.
    a.input.initialAxleLoads = *surveyView(surveyRows).initialAxleLoads;
    a.range = DesignRangeTexts{"0.20", "0.30", "0.01"};
    a.bxReadings = {{"0.20", "0.78"}, {"0.24", "0.63"}, {"0.30", "0.45"}};
    surveyed.alternatives.push_back(a);
    project.sections.push_back(surveyed);

    ProjectSection two;
    two.name = "K3+200";
    two.alternatives.push_back(alternative("普通混凝土", designWith({{"slabThickness", "0.22"}})));
    two.alternatives.push_back(alternative("钢纤维", designWith({{"slabThickness", "0.18"},
                                                                 {"steelFibre", "1"},
                                                                 {"fibreVolumeFraction", "0.8"},
                                                                 {"fibreLength", "35"},
                                                                 {"fibreDiameter", "0.5"}})));
    two.chosen = 1;
    project.sections.push_back(two);

    ProjectSection plain = newProjectSection("K8+000");
    plain.alternatives[0].input.slabThickness = "0.24";
    project.sections.push_back(plain);
    return project;
}

class ProjectChecker : public Checker {
protected:
    // Uses one fixed path, so a second call in a test replaces the project saved before.
    std::string write(const Project& project) {
        const std::string path = (dir_ / "道路.kvproj").string();
        writeProjectFile(path, project);
        return path;
    }
    std::string file(const std::string& name) { return (dir_ / name).string(); }
};

// Only a label for failure messages: the 0.16 given for an alternative without a range is not
// passed to a command.
std::string rangeOf(const ProjectAlternative& a) { return a.range ? a.range->from : "0.16"; }

TEST_F(ProjectChecker, GivesEachAlternativeTheNumbersDesignAndNsOfTheSingleCheck) {
    const Project project = roadProject();
    const CheckerRun r = run({"--project", write(project), "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    const Json answer = Json::parse(r.out);
    ASSERT_EQ(answer["sections"].size(), project.sections.size());
    const ProjectComparison comparison = compareProject(project);
    // compareProject() lists the alternatives section after section, so this counter runs on
    // across sections: in roadProject() row 0 is K0+000, rows 1 and 2 are K3+200 and row 3 is
    // K8+000.
    std::size_t row = 0;
    for (std::size_t s = 0; s < project.sections.size(); ++s) {
        const ProjectSection& section = project.sections[s];
        const Json& shown = answer["sections"][s];
        EXPECT_EQ(shown["name"], section.name);
        EXPECT_EQ(shown["station"], section.station);
        for (std::size_t i = 0; i < section.alternatives.size(); ++i, ++row) {
            const ProjectAlternative& a = section.alternatives[i];
            const Json& alt = shown["alternatives"][i];
            EXPECT_EQ(alt["chosen"], i == section.chosen);
            // The same file is overwritten for each alternative; both the plain check and the
            // --design run below read it before the next one comes.
            support::writeFile(file("single.hd1"), formatDesignDataFile(a.input));
            const Json single = Json::parse(run({file("single.hd1"), "--json"}).out);
            EXPECT_EQ(alt["input"], single["input"]);
            EXPECT_EQ(alt["result"], single["result"]);
            EXPECT_EQ(alt.contains("warnings"), single.contains("warnings"));
            std::vector<std::string> design{file("single.hd1"), "--design", "--json"};
            // Without a range no option is passed, so the project has to use the same default
            // range as the single --design run.
            if (a.range)
                design.insert(design.end(), {"--from", a.range->from, "--to", a.range->to, "--step", a.range->step});
            for (const BxReadingText& reading : a.bxReadings)
                design.insert(design.end(), {"--bx", reading.slabThickness + ":" + reading.tempStressCoefficient});
            EXPECT_EQ(alt["design"], Json::parse(run(design).out)["design"]) << rangeOf(a);
            // The comparison's cells are the core's, for the window and the page to show alike.
            for (std::size_t c = 0; c < comparisonColumnCount; ++c) {
                EXPECT_EQ(alt["comparison"][std::string(comparisonColumnKey(static_cast<ComparisonColumn>(c)))],
                          comparison.rows[row].cells[c]);
            }
        }
    }
    // The Ns adopted from the survey is the one the checker converts from the same table.
    writeAxleLoadTable(file("survey.csv"), surveyRows);
    const Json fromSurvey = Json::parse(run({"--axle-loads", file("survey.csv"), "--json"}).out);
    EXPECT_EQ(answer["sections"][0]["alternatives"][0]["input"]["initialAxleLoads"],
              fromSurvey["input"]["initialAxleLoads"]);
}

// Gives the single 2011 check each field of the table, so that no default of the checker stands in
// for a value. Callers append --design and the range.
std::vector<std::string> edition2011Arguments(const jtg2011::DesignInput& input) {
    std::vector<std::string> args{"--edition", "2011", "--json"};
    for (const jtg2011::InputField& field : jtg2011::inputFields())
        args.insert(args.end(), {"--set", std::string(field.key) + "=" + input.*field.member});
    return args;
}

// Alternatives of the 2011 edition beside 2002 ones: the single-layer and the
// two-layer worked examples, one over a range of its own and one over the
// default range, one chosen and one not.
TEST_F(ProjectChecker, GivesA2011AlternativeTheNumbersAndDesignOfThe2011Check) {
    Project project = roadProject();
    ProjectAlternative single;
    single.name = "2011 单层板";
    setAlternativeInput2011(single, support::exampleB1());
    single.range = DesignRangeTexts{"0.22", "0.30", "0.01"};
    project.sections[0].alternatives.push_back(single);
    // The 2011 alternative is at index 1 here and becomes the chosen one. Section 1 keeps its
    // chosen index 1, so the two-layer one appended there at index 2 is not chosen.
    project.sections[0].chosen = 1;
    ProjectAlternative twoLayer;
    twoLayer.name = "2011 双层板";
    setAlternativeInput2011(twoLayer, support::exampleB2());
    project.sections[1].alternatives.push_back(twoLayer);
    const CheckerRun r = run({"--project", write(project), "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    const Json answer = Json::parse(r.out);
    const ProjectComparison comparison = compareProject(project);
    for (const std::size_t s : {std::size_t{0}, std::size_t{1}}) {
        const ProjectAlternative& a = project.sections[s].alternatives.back();
        const Json& alt = answer["sections"][s]["alternatives"].back();
        const jtg2011::DesignInput input = alternativeInput2011(a);
        // Hides the ProjectAlternative of the same name above: inside the loop, single is the
        // answer of the single check.
        const Json single = Json::parse(run(edition2011Arguments(input)).out);
        // A number here, while the JSON of the single check gives the edition as text.
        EXPECT_EQ(alt["edition"], 2011);
        EXPECT_EQ(alt["input"], single["input"]) << a.name;
        EXPECT_EQ(alt["result"], single["result"]) << a.name;
        EXPECT_EQ(alt.contains("warnings"), single.contains("warnings"));
        std::vector<std::string> design = edition2011Arguments(input);
        design.push_back("--design");
        if (a.range)
            design.insert(design.end(), {"--from", a.range->from, "--to", a.range->to, "--step", a.range->step});
        const Json designed = Json::parse(run(design).out);
        EXPECT_EQ(alt["design"], designed["design"]) << a.name;

        // Section 0 has rows 0 and 1 and section 1 has rows 2 to 4, so the appended alternatives
        // are rows 1 and 4. Another alternative in roadProject() would shift them.
        const ComparisonRow& row = comparison.rows[s == 0 ? 1 : 4];
        const auto cellOf = [&row](ComparisonColumn c) { return row.cells[static_cast<std::size_t>(c)]; };
        EXPECT_EQ(alt["comparison"]["verdict"], cellOf(ComparisonColumn::verdict));
        EXPECT_EQ(cellOf(ComparisonColumn::slabThickness), formatNumber(std::stod(input.slabThickness)));
        EXPECT_EQ(cellOf(ComparisonColumn::Ne), formatNumber(single["result"]["Ne"].get<double>()));
        EXPECT_EQ(cellOf(ComparisonColumn::thinnest), designed["design"]["thinnestAdequate"].get<std::string>());
        EXPECT_EQ(cellOf(ComparisonColumn::trafficClass), input.trafficClass);
        EXPECT_EQ(cellOf(ComparisonColumn::bx), "—");
        EXPECT_EQ(cellOf(ComparisonColumn::verdict), "满足各极限状态");
        const double fr = std::stod(input.flexuralStrength);
        const Json& result = single["result"];
        // The margin is the smallest distance of a stress below its strength. Both slab stresses
        // are measured against fr; the base counts only where the result has a base stress, and
        // then against the base's own strength. Distances of 0.5, 0.3 and 0.4 give a margin of
        // 0.3.
        double margin =
            std::min(fr - result["fatigueStress"].get<double>(), fr - result["extremeStress"].get<double>());
        if (result.contains("baseStress"))
            margin = std::min(margin, std::stod(input.baseFlexuralStrength) - result["baseStress"].get<double>());
        EXPECT_EQ(cellOf(ComparisonColumn::margin), formatNumber(roundHalfEven(margin, 3)));
    }
}

// Makes the last section's chosen alternative the 2011 single-layer example at that thickness.
std::function<void(Project&)> chosen2011(std::string slabThickness) {
    // Captures the text by value, because the function runs after this call has returned. An empty
    // text leaves the design without a thickness, which serves as the case that does not compute.
    return [slabThickness](Project& p) {
        jtg2011::DesignInput input = support::exampleB1();
        input.slabThickness = slabThickness;
        setAlternativeInput2011(p.sections[2].alternatives[0], input);
    };
}

TEST_F(ProjectChecker, ExitsWithZeroOnlyWhenEveryChosenAlternativeIsAdequate) {
    // A chosen alternative that does not compute gives 2, an inadequate one gives 1; one that is
    // not chosen has no say in the status. Each case changes a fresh roadProject().
    const struct {
        const char* name;
        std::function<void(Project&)> change;
        int status;
    } cases[] = {
        {"all adequate", [](Project&) {}, 0},
        {"an alternative not chosen is inadequate",
         [](Project& p) { p.sections[1].alternatives[0].input.slabThickness = "0.12"; }, 0},
        {"a chosen one is inadequate", [](Project& p) { p.sections[2].alternatives[0].input.slabThickness = "0.20"; },
         1},
        {"a chosen one does not compute", [](Project& p) { p.sections[2].alternatives[0].input.subgradeModulus = ""; },
         2},
        {"a chosen one of the 2011 edition is adequate", chosen2011("0.23"), 0},
        {"a chosen one of the 2011 edition is inadequate", chosen2011("0.12"), 1},
        {"a chosen one of the 2011 edition does not compute", chosen2011(""), 2},
    };
    for (const auto& c : cases) {
        Project project = roadProject();
        c.change(project);
        const CheckerRun r = run({"--project", write(project)});
        EXPECT_EQ(r.status, c.status) << c.name << '\n' << r.out << r.err;
        EXPECT_NE(r.out.find("K3+200"), std::string::npos) << c.name;
    }
    // Only the section asked for counts.
    Project project = roadProject();
    project.sections[1].alternatives[1].input.slabThickness = "0.12";
    EXPECT_EQ(run({"--project", write(project), "--section", "K0+000"}).status, 0);
    const CheckerRun one = run({"--project", write(project), "--section", "K0+000", "--csv"});
    // The CSV of one section is the comparison of the whole project cut down to that section's
    // row, here row 0.
    EXPECT_EQ(one.out, formatComparisonCsv({{compareProject(project).rows[0]}, true}));
}

TEST_F(ProjectChecker, RefusesAProjectFileItCannotReadWithTheReason) {
    // The message counts sections and alternatives from 1, although "chosen" in the file counts
    // from 0.
    const struct {
        const char* bytes;
        const char* message;
    } cases[] = {
        {R"({"format":"korvane-project","version":9,"sections":[]})", "格式版本 9"},
        {R"({"format":"korvane-project","version":1,"sections":[{"name":"K0","chosen":0,"alternatives":[{}]}]})",
         "第 1 个路段“K0”的第 1 个方案的“name”缺失"},
        {"not json", "不是有效的 UTF-8 JSON"},
    };
    for (const auto& c : cases) {
        support::writeFile(file("bad.kvproj"), c.bytes);
        const CheckerRun r = run({"--project", file("bad.kvproj"), "--json"});
        EXPECT_EQ(r.status, 2);
        // Even with --json the reason goes to the error stream and standard output stays empty, so
        // a script gets no partial answer.
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
    EXPECT_EQ(run({"--project", file("missing.kvproj")}).status, 2);
    // Reading does not create the project; --add-section does, as the next test shows.
    EXPECT_FALSE(fs::exists(file("missing.kvproj")));
}

TEST_F(ProjectChecker, AddsRemovesAndExportsSectionsForAScript) {
    const std::string path = file("新.kvproj");
    const DesignInput input = designWith({{"slabThickness", "0.25"}, {"pavementWidth", "7.5"}});
    const std::string dataFile = formatDesignDataFile(input);
    support::writeFile(file("设计.hd1"), dataFile);

    CheckerRun r =
        run({"--project", path, "--add-section", "K0", "--station", "K0+000～K1+000", "--data-file", file("设计.hd1")});
    ASSERT_EQ(r.status, 0) << r.err;
    // --set is applied over the data file, so 0.28 replaces its 0.25.
    r = run({"--project", path, "--add-section", "K1", "--data-file", file("设计.hd1"), "--set", "slabThickness=0.28"});
    ASSERT_EQ(r.status, 0) << r.err;
    Project project = readProjectFile(path);
    ASSERT_EQ(project.sections.size(), 2U);
    EXPECT_EQ(project.sections[0].station, "K0+000～K1+000");
    EXPECT_EQ(project.sections[0].alternatives[0].input, input);
    EXPECT_EQ(project.sections[1].alternatives[0].input.slabThickness, "0.28");

    // A name taken, an unknown section or field: nothing changes.
    const std::string saved = support::readFile(path);
    for (const std::vector<std::string>& refused : {std::vector<std::string>{"--add-section", "K0"},
                                                    {"--remove-section", "K9"},
                                                    {"--add-section", "K2", "--set", "noSuchField=1"},
                                                    {"--export-section", "K9", file("x.hd1")}}) {
        std::vector<std::string> args{"--project", path};
        args.insert(args.end(), refused.begin(), refused.end());
        EXPECT_EQ(run(args).status, 2) << refused[0];
        EXPECT_EQ(support::readFile(path), saved);
    }

    // Over an older data file too, as the form's 另存为 replaces one.
    support::writeFile(file("导出.hd1"), formatDesignDataFile(startupDesignInput()));
    r = run({"--project", path, "--export-section", "K0", file("导出.hd1")});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(support::readFile(file("导出.hd1")), dataFile);
    // Never over the project it reads.
    EXPECT_EQ(run({"--project", path, "--export-section", "K0", path}).status, 2);
    EXPECT_EQ(support::readFile(path), saved);

    r = run({"--project", path, "--remove-section", "K0", "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Json::parse(r.out)["sections"].size(), 1U);
    EXPECT_EQ(readProjectFile(path).sections.at(0).name, "K1");
}

std::string pdfText(const std::string& pdf) {
    // A shell runs this line, hence the quoting. The closing "-" sends the text to standard
    // output, where the pipe reads it. pdftotext has to be installed.
    const std::string command = "pdftotext -enc UTF-8 " + shellQuoted(pdf) + " -";
    std::string text;
    FILE* pipe = ::popen(command.c_str(), "r");
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
    ::pclose(pipe);
    return text;
}

// Counts without overlap, as the search goes on behind each match: "aa" is found twice in "aaaa".
// The text looked for must not be empty, or the search would not move on.
std::size_t count(const std::string& text, std::string_view what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

TEST_F(ProjectChecker, WritesOneCompleteReportWithTheCoverOnceAndPagesNumberedThroughout) {
    const std::string path = write(roadProject());
    CheckerRun r = run({"--project", path, "--full-report", file("项目.pdf")});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string all = pdfText(file("项目.pdf"));
    EXPECT_EQ(count(all, "项目名称"), 1U);
    // Neither title contains the other, so a sum of 1 means that the comparison is there once,
    // under one of the two.
    EXPECT_EQ(count(all, "路与方案比较") + count(all, "路段与方案比较"), 1U);
    for (const char* heading : {"路段 K0+000（K0+000～K3+200）：方案一", "路段 K3+200：钢纤维", "路段 K8+000：方案一"})
        EXPECT_EQ(count(all, heading), 1U) << heading;
    // This chapter belongs to the part of each section, so three sections give three of them,
    // unlike the cover.
    EXPECT_EQ(count(all, "一、设计依据"), 3U);
    // The survey the first section's Ns came from is in its traffic analysis.
    EXPECT_EQ(count(all, "初期标准轴载由交通调查"), 1U);
    // pdftotext ends each page with a form feed, so their count is the number of pages. Finding it
    // both as page number and as total shows that the numbering runs on to the last page and does
    // not restart with a section.
    const std::size_t pages = count(all, "\f");
    EXPECT_NE(all.find("第 " + std::to_string(pages) + " 页 共 " + std::to_string(pages) + " 页"), std::string::npos);

    r = run({"--project", path, "--section", "K3+200", "--full-report", file("一段.rtf")});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string rtf = support::readFile(file("一段.rtf"));
    // RTF leaves the page numbers to the program that opens it, so the source holds fields in
    // place of numbers, and one of each is expected.
    EXPECT_EQ(count(rtf, "NUMPAGES"), 1U);
    EXPECT_EQ(count(rtf, "\\fldinst PAGE}"), 1U);
}

TEST_F(ProjectChecker, ExpandsASurveyByVehicleFromTheLibraryForTheReport) {
    const std::string survey = std::string(KORVANE_EXAMPLES) + "/vehicle-traffic-survey.csv";
    const Json single = Json::parse(run({"--axle-loads", survey, "--json"}).out);
    Project project;
    project.sections.push_back(newProjectSection("K0"));
    ProjectAlternative& a = project.sections[0].alternatives[0];
    a.surveyRows = parseAxleLoadTable(support::readFile(survey)).rows;
    a.nsFromSurvey = true;
    // Takes the Ns of the single check, which converted the same survey, so that the value agrees
    // with the rows stored beside it.
    a.input.initialAxleLoads = single["input"]["initialAxleLoads"];
    const CheckerRun r = run({"--project", write(project), "--full-report", file("车型.pdf")});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(count(pdfText(file("车型.pdf")), "初期标准轴载由交通调查"), 1U);
}

}  // namespace
}  // namespace korvane
