/*
 * Assembles calculation reports from a project held in memory. projectFullReport sets the cover
 * and the comparison table, then calls alternativeFullReport for each section's chosen alternative
 * and takes over the body blocks of the result. alternativeFullReport branches on the design
 * edition: the 2011 one goes to its own engine, any other first has its traffic survey rebuilt by
 * alternativeSurvey. Faults in the inputs travel back as a Message in the variant, while an index
 * out of range throws from at().
 */
#include "project/ProjectReport.h"

#include "datafile/AxleLoadTable.h"
#include "datafile/VehicleSurvey.h"
#include "project/Alternative2011.h"
#include "project/ProjectComparison.h"
#include "report/InlineMarkup.h"
#include "workbench/FullReportRequest.h"
#include "workbench/FullReportTexts.h"
#include "workbench/Jtg2011FullReport.h"
#include "workbench/SurveyView.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace korvane {
namespace {

// The report by JTG D40-2011 comes from that edition's own engine, as the
// 2011 window writes it: the inputs as typed, the design over the range.
std::variant<FullReport, Message> edition2011Report(const Project& project, const ProjectSection& section,
                                                    const ProjectAlternative& alternative,
                                                    const std::string& footerName) {
    jtg2011::FullReportRequest request;
    request.input = alternativeInput2011(alternative);
    request.range = alternative.range;
    request.cover = project.cover;
    // Set after the whole cover is copied, since the copy would otherwise overwrite the section's
    // station with the project's own cover text.
    request.cover.section = section.station;
    request.footerName = footerName;
    auto source = jtg2011::fullReportSource(request);
    if (auto* message = std::get_if<Message>(&source)) return std::move(*message);
    return jtg2011::buildFullReport(std::get<jtg2011::FullReportSource>(source));
}

std::string sectionHeading(const ProjectSection& section, const ProjectAlternative& alternative) {
    // The name, the station and the alternative's name are typed by the user, so each passes
    // through literalText before it joins the heading. An empty station drops its brackets too.
    std::string text = "路段 " + literalText(section.name);
    if (!section.station.empty()) text += "（" + literalText(section.station) + "）";
    return text + "：" + literalText(alternative.name);
}

// The comparison on an A4 page: the section with its alternative, marked
// when chosen, and Bx with its source share a column each.
SheetTable comparisonTable(const Project& project, std::optional<std::size_t> only) {
    using C = ComparisonColumn;
    // These seven columns carry one value each and are copied in this order for both header and
    // rows. The two shared columns are added by hand before and after them, which makes nine in
    // all.
    constexpr C ownColumns[] = {C::slabThickness, C::verdict, C::margin, C::thinnest, C::Ns, C::Ne, C::trafficClass};
    SheetTable table;
    table.header.push_back(std::string(comparisonColumnCaption(C::section)) + "／" +
                           std::string(comparisonColumnCaption(C::alternative)));
    for (const C column : ownColumns) table.header.emplace_back(comparisonColumnCaption(column));
    table.header.push_back(std::string(comparisonColumnCaption(C::bx)) + "（" +
                           std::string(comparisonColumnCaption(C::bxSource)) + "）");
    // Both lists run parallel to the header: one entry for the section with its alternative, seven
    // for ownColumns, one for Bx. A column added to or moved in ownColumns needs the same change
    // in both.
    table.columnWeights = {1.7, 0.8, 1.1, 1.1, 1.0, 0.9, 1.2, 0.9, 1.5};
    table.numericColumns = {false, true, false, true, true, true, true, false, false};
    table.compact = true;
    const auto cell = [](const ComparisonRow& row, C column) { return row.cells[static_cast<std::size_t>(column)]; };
    for (const ComparisonRow& row : compareProject(project).rows) {
        // The comparison is computed for the whole project and filtered here, so row.section is an
        // index into project.sections, just as `only` is.
        if (only && row.section != *only) continue;
        std::vector<std::string> cells;
        cells.push_back(literalText(cell(row, C::section) + "／" + cell(row, C::alternative) +
                                    (row.chosen ? "（" + std::string(comparisonColumnCaption(C::chosen)) + "）" : "")));
        for (const C column : ownColumns) cells.push_back(literalText(cell(row, column)));
        const std::string source = cell(row, C::bxSource);
        // The source goes in brackets only when the row has one; otherwise the cell shows the Bx
        // text alone.
        cells.push_back(literalText(cell(row, C::bx) + (row.bxSource ? "（" + source + "）" : "")));
        table.rows.push_back(std::move(cells));
    }
    return table;
}

}  // namespace

std::optional<TrafficSurvey> alternativeSurvey(const ProjectAlternative& alternative,
                                               const std::function<VehicleLibrary()>& library) {
    if (!alternative.nsFromSurvey || alternative.surveyRows.empty()) return std::nullopt;
    // Without rows by vehicle the library is never called, so an empty `library` does no harm on
    // this path.
    if (!hasVehicleRows(alternative.surveyRows)) return adoptedSurvey(surveyView(alternative.surveyRows));
    // Raised as a table error so that alternativeFullReport turns it into a Message like any other
    // survey fault; calling an empty std::function would throw std::bad_function_call, which it
    // does not catch.
    if (!library) throw AxleLoadTableError({{0, std::nullopt, "调查表中有按车型的行，但没有车型库可以展开它们"}});
    AxleLoadTableFile table{alternative.surveyRows, {}};
    // The expansion takes a line number for each row. The rows come from the project and not from
    // a file, so the numbers are made up as if they had: three rows get 2, 3 and 4.
    table.lines.resize(table.rows.size());
    std::iota(table.lines.begin(), table.lines.end(), std::size_t{2});  // after the header's line
    const VehicleSurveyRows expanded = expandVehicleRows(table, library(), alternative.rearAxleChoices);
    return adoptedSurvey(surveyView(expanded.table.rows));
}

std::variant<FullReport, Message> alternativeFullReport(const Project& project, std::size_t sectionIndex,
                                                        std::size_t alternativeIndex,
                                                        const std::function<VehicleLibrary()>& library,
                                                        const std::string& footerName) {
    const ProjectSection& section = project.sections.at(sectionIndex);
    const ProjectAlternative& alternative = section.alternatives.at(alternativeIndex);
    // Leaves before the survey is looked at, so a 2011 alternative never calls `library`.
    if (alternative.edition == DesignEdition::jtg2011)
        return edition2011Report(project, section, alternative, footerName);
    FullReportRequest request;
    request.input = alternative.input;
    request.range = alternative.range;
    request.bxReadings = alternative.bxReadings;
    // Only AxleLoadTableError becomes a Message here; other exceptions, including those thrown by
    // `library` itself, pass on to the caller.
    try {
        request.survey = alternativeSurvey(alternative, library);
    } catch (const AxleLoadTableError& error) {
        return Message{"轴载调查表有误：" + std::string(error.what()), std::string(fullReportTitle)};
    }
    request.cover = project.cover;
    request.cover.section = section.station;
    request.footerName = footerName;
    auto source = fullReportSource(request);
    if (auto* message = std::get_if<Message>(&source)) return std::move(*message);
    return buildFullReport(std::get<FullReportSource>(source));
}

std::variant<FullReport, Message> projectFullReport(const Project& project, const ProjectReportRequest& request) {
    FullReport report;
    report.title = "水泥混凝土路面厚度计算书";
    report.cover = project.cover;
    report.footerName = literalText(request.footerName);
    std::vector<std::size_t> sections;
    if (request.section) {
        sections.push_back(request.section.value());
        // at() checks the requested index before the comparison and the unchecked
        // project.sections[s] in the loop below rely on it. Without a requested section the
        // indices are generated from the size and need no check.
        report.cover.section = project.sections.at(*request.section).station;
    } else {
        sections.resize(project.sections.size());
        std::iota(sections.begin(), sections.end(), std::size_t{0});
    }
    // Runs after the station has been put on the cover, so that it is converted with the other
    // fields. The project's own cover stays as typed, and alternativeFullReport is given that one.
    for (const CoverField& field : coverBlockFields)
        report.cover.*field.member = literalText(report.cover.*field.member);
    report.subtitle = "共 " + std::to_string(sections.size()) + " 个路段";
    report.blocks.push_back(SheetHeading{"路段与方案比较"});
    report.blocks.push_back(comparisonTable(project, request.section));
    for (const std::size_t s : sections) {
        const ProjectSection& section = project.sections[s];
        const ProjectAlternative& chosen = section.alternatives.at(section.chosen);
        auto written = alternativeFullReport(project, s, section.chosen, request.library, request.footerName);
        if (auto* message = std::get_if<Message>(&written)) {
            // The first failure ends the whole report, and the blocks gathered so far are dropped.
            // The section and alternative are named because the inner message speaks of a single
            // design.
            message->text = "路段“" + section.name + "”（" + chosen.name + "）：" + message->text;
            return *message;
        }
        FullReport body = std::move(std::get<FullReport>(written));
        report.blocks.push_back(SheetHeading{sectionHeading(section, chosen)});
        // Of the single report only the subtitle and the blocks are kept; its title, cover and
        // footer name give way to those set above.
        report.blocks.push_back(SheetParagraph{body.subtitle});
        if (!section.note.empty()) report.blocks.push_back(SheetParagraph{"说明：" + literalText(section.note)});
        std::move(body.blocks.begin(), body.blocks.end(), std::back_inserter(report.blocks));
    }
    return report;
}

std::string projectReportBaseName(std::string_view projectFilePath) {
    if (projectFilePath.empty()) return "项目计算书";
    // With no slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is the
    // name.
    std::string name(projectFilePath.substr(projectFilePath.find_last_of('/') + 1));
    const std::size_t dot = name.find_last_of('.');
    // Only the last extension is cut: "/a/road.v2.kvproj" gives "road.v2 计算书". A dot in first
    // place is kept, since cutting there would leave an empty name.
    if (dot != std::string::npos && dot > 0) name.resize(dot);
    return name + " 计算书";
}

}  // namespace korvane
