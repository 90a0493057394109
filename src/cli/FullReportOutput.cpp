#include "cli/FullReportOutput.h"

#include "calc/BxReadings.h"
#include "calc/CalculateDesign.h"
#include "calc/CalculationError.h"
#include "cli/OutputPath.h"
#include "pdf/FullReportFile.h"
#include "report/FullReportContent.h"
#include "text/Utf8Text.h"
#include "workbench/FullReportTexts.h"

#include <KorvaneVersion.h>

namespace korvane::cli {

bool writeFullReportFor(const FullReportRequest& request, const DesignInput& input,
                        const std::optional<AxleLoadSurvey>& survey, const DesignRequest* design,
                        std::ostream& progress) {
    FullReportSource source;
    source.input = input;
    if (design) {
        try {
            const BxReadings readings = design->bxReadings ? BxReadings::parse(*design->bxReadings) : BxReadings{};
            source.design = designSlabThickness(
                input, ThicknessRange(design->range.from, design->range.to, design->range.step), readings);
        } catch (const ThicknessRangeError&) {
            return false;
        } catch (const BxReadingError&) {
            return false;
        }
        if (source.design->thinnestAdequate) {
            source.input = designInputFor(input, source.design->rows[*source.design->thinnestAdequate]);
        }
    }
    try {
        source.result = calculateDesign(source.input);
    } catch (const CalculationError&) {
        return false;
    }
    if (survey) source.survey = TrafficSurvey{survey->table.rows, survey->conversion};
    source.cover = request.cover;
    const bool toStandardOutput = isStandardOutput(request.path);
    if (!toStandardOutput) source.footerName = request.path.substr(request.path.find_last_of('/') + 1);
    source.version = std::string(korvaneVersion);
    // Standard output has no extension to go by: it gets the PDF.
    writeFullReport(request.path, buildFullReport(source), saveCheckerOutput,
                    toStandardOutput ? std::optional(FullReportFormat::pdf) : std::nullopt);
    if (!toStandardOutput) progress << fullReportWritten(visibleText(request.path)) << '\n';
    return true;
}

}  // namespace korvane::cli
