/*
 * Calculates and saves the complete report of one input. A design, if asked for, runs first and
 * may replace the thickness; the slab is then calculated, and the report is built from both. Bad
 * readings, a bad range or a failed calculation return false before saving starts, while a failure
 * to save leaves as an exception.
 */
#include "cli/FullReportOutput.h"

#include "calc/BxReadings.h"
#include "calc/CalculateDesign.h"
#include "calc/CalculationError.h"
#include "cli/ArgumentText.h"
#include "cli/OutputPath.h"
#include "pdf/FullReportFile.h"
#include "report/FullReportContent.h"
#include "text/Utf8Text.h"
#include "workbench/FullReportTexts.h"

#include <KorvaneVersion.h>

#include <ostream>
#include <string_view>

namespace korvane::cli {

namespace {

// Why a report was not written; the check before it has said what went wrong.
bool notWritten(std::ostream& err, std::string_view why) {
    err << "korvane-check：" << why << "，未写出完整计算书\n";
    return false;
}

}  // namespace

std::string footerNameFor(const std::string& path) {
    return isStandardOutput(path) ? std::string() : footerFileName(path);
}

void saveFullReport(const std::string& path, const FullReport& report, std::ostream& progress) {
    const bool toStandardOutput = isStandardOutput(path);
    writeFullReport(path, report, saveCheckerOutput,
                    toStandardOutput ? std::optional(FullReportFormat::pdf) : std::nullopt);
    // Standard output has no file whose place could be told.
    if (!toStandardOutput) progress << fullReportWritten(shownPath(path)) << '\n';
}

bool writeFullReportFor(const FullReportRequest& request, const DesignInput& input,
                        const std::optional<AxleLoadSurvey>& survey, const DesignRequest* design,
                        std::ostream& progress, std::ostream& err) {
    FullReportSource source;
    source.input = input;
    if (design) {
        try {
            // Parsed inside the try so that bad readings reach their own message below; without
            // --bx the set is empty.
            const BxReadings readings = design->bxReadings ? BxReadings::parse(*design->bxReadings) : BxReadings{};
            source.design = designSlabThickness(
                input, ThicknessRange(design->range.from, design->range.to, design->range.step), readings);
        } catch (const ThicknessRangeError&) {
            return notWritten(err, "板厚设计的厚度范围有误");
        } catch (const BxReadingError&) {
            return notWritten(err, "温度应力系数读数有误");
        }
        if (source.design->thinnestAdequate) {
            // The report's input becomes the chosen row's, and typedInput keeps what the user
            // entered. When no thickness is adequate, neither is touched.
            source.input = designInputFor(input, source.design->rows[*source.design->thinnestAdequate]);
            source.typedInput = input;
        }
    }
    try {
        // Uses source.input, not input, so that the result matches the thickness chosen by the
        // design.
        source.result = calculateDesign(source.input);
    } catch (const CalculationError&) {
        return notWritten(err, "计算未能完成");
    }
    // Only carried into the report; the calculation above does not read it.
    if (survey) source.survey = TrafficSurvey{survey->table.rows, survey->conversion};
    source.cover = request.cover;
    source.footerName = footerNameFor(request.path);
    source.version = std::string(korvaneVersion);
    saveFullReport(request.path, buildFullReport(source), progress);
    return true;
}

}  // namespace korvane::cli
