#pragma once

// The complete report of a project: its cover once, the comparison of its
// sections and alternatives, then each section's chosen alternative as the
// complete report of a single design writes it, in one document, so that
// the writers number the pages across all of it.

#include "calc/AxleLoadConversion.h"
#include "datafile/VehicleLibrary.h"
#include "project/Project.h"
#include "report/FullReport.h"
#include "report/FullReportContent.h"
#include "text/MessageSink.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <variant>

namespace korvane {

// The survey an alternative's Ns was adopted from, converted as the survey
// table converts it; rows by vehicle are expanded from `library`, asked for
// only when there are such rows. None when Ns was not adopted or the table
// has no Ns to give. Throws AxleLoadTableError for rows that cannot be expanded.
std::optional<TrafficSurvey> alternativeSurvey(const ProjectAlternative& alternative,
                                               const std::function<VehicleLibrary()>& library);

// The complete report of one alternative by its own edition's method, with
// the project's cover and the section's 路段/桩号; or the message box that
// says why it cannot be written (its inputs do not compute, a cover field
// beyond its cap, a survey that cannot be read).
std::variant<FullReport, Message> alternativeFullReport(const Project& project, std::size_t section,
                                                        std::size_t alternative,
                                                        const std::function<VehicleLibrary()>& library,
                                                        const std::string& footerName);

struct ProjectReportRequest {
    std::optional<std::size_t> section;  // one section alone; every section when none
    std::string footerName;              // the name of the file it is written to
    std::function<VehicleLibrary()> library;
};

// The document, or the message of the first section whose chosen
// alternative cannot be written, naming the section.
std::variant<FullReport, Message> projectFullReport(const Project& project, const ProjectReportRequest& request);

// "<project file's name without its extension> 计算书", or "项目计算书".
std::string projectReportBaseName(std::string_view projectFilePath);

}  // namespace korvane
