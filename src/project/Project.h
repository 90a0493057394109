#pragma once

// A project: a road's sections, each designed in a few alternatives (方案),
// with everything the engineer typed for each, and one cover for its report.

#include "calc/AxleLoadConversion.h"
#include "calc/BxReadings.h"
#include "datafile/VehicleSurvey.h"
#include "input/DesignInput.h"
#include "report/FullReport.h"
#include "workbench/DesignView.h"

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace korvane {

// The edition of JTG D40 an alternative is checked by, as the year it names.
enum class DesignEdition { jtg2002 = 2002, jtg2011 = 2011 };

// One way of building a section, as the form held it.
struct ProjectAlternative {
    std::string name;
    DesignEdition edition = DesignEdition::jtg2002;
    DesignInput input;  // the 21 inputs as typed (edition 2002; left empty for 2011, and not saved)
    std::optional<DesignRangeTexts> range;
    std::vector<BxReadingText> bxReadings;  // the readings table's rows as typed
    // The survey's table in its order: a row by axle (车型, 轴型, 轴载, 日作用次数),
    // or a row by vehicle (车型 and 日作用次数 alone), which the vehicle
    // library expands; `rearAxleChoices` says how the models without stated
    // rear-axle spacing were grouped.
    std::vector<AxleGroupText> surveyRows;
    RearAxleChoices rearAxleChoices;
    bool nsFromSurvey = false;  // the initial axle loads were adopted from the survey
    // Edition 2011: its inputs by the checker's keys (slabModel, slabThickness, ...), as typed.
    std::map<std::string, std::string, std::less<>> inputs2011;

    bool operator==(const ProjectAlternative&) const = default;
};

struct ProjectSection {
    std::string name;
    std::string station;  // 路段/桩号
    std::string note;
    std::vector<ProjectAlternative> alternatives;  // at least one
    std::size_t chosen = 0;                        // the alternative built

    bool operator==(const ProjectSection&) const = default;
};

struct Project {
    // 项目名称, 设计, 复核, 审核, 日期; each section's 路段/桩号 is its own
    // `station`, so `cover.section` stays empty.
    CoverBlock cover;
    std::vector<ProjectSection> sections;

    bool operator==(const Project&) const = default;
};

// A new section named `name`, with one alternative "方案一" of the program's
// initial inputs.
ProjectSection newProjectSection(std::string name);

// The section of that name, or nullptr.
const ProjectSection* findSection(const Project& project, std::string_view name);
ProjectSection* findSection(Project& project, std::string_view name);

}  // namespace korvane
