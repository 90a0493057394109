#include "project/Project.h"

#include "input/DesignFields.h"

#include <algorithm>
#include <utility>

namespace korvane {

ProjectSection newProjectSection(std::string name) {
    ProjectSection section;
    section.name = std::move(name);
    ProjectAlternative alternative;
    alternative.name = "方案一";
    alternative.input = startupDesignInput();
    section.alternatives.push_back(std::move(alternative));
    return section;
}

const ProjectSection* findSection(const Project& project, std::string_view name) {
    const auto found = std::ranges::find(project.sections, name, &ProjectSection::name);
    return found == project.sections.end() ? nullptr : &*found;
}

ProjectSection* findSection(Project& project, std::string_view name) {
    const auto found = std::ranges::find(project.sections, name, &ProjectSection::name);
    return found == project.sections.end() ? nullptr : &*found;
}

}  // namespace korvane
