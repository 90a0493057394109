/*
 * Gathers what the complete report needs, or the message that explains why it cannot be made. The
 * calculation runs first, so its error wins over a cover field beyond its cap. The helpers supply
 * the survey still in force, the default file name and the cover date.
 */
#include "workbench/FullReportRequest.h"

#include "calc/CalculateDesign.h"
#include "calc/CalculationErrorMessage.h"
#include "calc/Numbers.h"
#include "workbench/FullReportTexts.h"

#include <KorvaneVersion.h>

#include <ctime>

namespace korvane {

std::variant<FullReportSource, Message> fullReportSource(const FullReportRequest& request) {
    FullReportSource source;
    source.input = request.input;
    try {
        source.result = calculateDesign(request.input);
    } catch (const CalculationError& error) {
        return Message{calculationErrorMessage(error, request.input), std::string(calculationErrorTitle)};
    }
    if (request.range) {
        DesignView design = designView(request.input, *request.range, request.bxReadings);
        // The design is computed afresh from the range and readings. When either cannot be used
        // there are no rows, and the report goes on without a design.
        if (!design.design.rows.empty()) source.design = std::move(design.design);
    }
    // The front ends cap what is typed; a cover from anywhere else is refused, never cut.
    if (const CoverField* field = coverFieldBeyondCap(request.cover)) {
        return Message{coverFieldCapText(field->caption), std::string(fullReportTitle)};
    }
    source.survey = surveyShown(request.survey, request.input);
    source.cover = request.cover;
    source.footerName = request.footerName;
    source.version = std::string(korvaneVersion);
    return source;
}

std::optional<TrafficSurvey> surveyShown(const std::optional<TrafficSurvey>& adopted, const DesignInput& input) {
    // Compares text, so the survey is dropped as soon as the box differs from the rendered Ns,
    // even if the number is equal.
    if (!adopted || input.initialAxleLoads != initialAxleLoadsText(adopted->conversion.Ns)) return std::nullopt;
    return adopted;
}

std::string fullReportBaseName(std::string_view dataFilePath) {
    if (dataFilePath.empty()) return "计算书";
    // Without a slash, npos + 1 wraps to 0 and the whole path is the name.
    std::string name(dataFilePath.substr(dataFilePath.find_last_of('/') + 1));
    // A file named just ".hd1" keeps its name, as removing the extension would leave nothing. The
    // extension matches in either case, so "A.HD1" gives "A 计算书".
    if (name.size() > 4) {
        std::string ext = name.substr(name.size() - 4);
        for (char& c : ext) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        if (ext == ".hd1") name.resize(name.size() - 4);
    }
    return name + " 计算书";
}

CoverBlock coverWithDefaultDate(CoverBlock cover, const std::tm& today) {
    if (!cover.date.empty()) return cover;
    char date[32];
    cover.date.assign(date, std::strftime(date, sizeof date, "%Y-%m-%d", &today));
    return cover;
}

std::tm localToday() {
    const std::time_t now = std::time(nullptr);
    std::tm today{};
    // Fills the caller's own tm, where localtime would return a shared static one.
    localtime_r(&now, &today);
    return today;
}

}  // namespace korvane
