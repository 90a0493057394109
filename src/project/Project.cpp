/*
 * Creates sections that start with one filled-in alternative, and looks sections up by exact name,
 * giving the first match in project order.
 */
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

// Emscripten's libc++ has no std::ranges algorithms yet.
const ProjectSection* findSection(const Project& project, std::string_view name) {
    const auto found = std::find_if(project.sections.begin(), project.sections.end(),
                                    [name](const ProjectSection& section) { return section.name == name; });
    return found == project.sections.end() ? nullptr : &*found;
}

ProjectSection* findSection(Project& project, std::string_view name) {
    // std::as_const selects the const overload; without it this function would call itself
    // forever. Casting const away is allowed because the project came in non-const.
    return const_cast<ProjectSection*>(findSection(std::as_const(project), name));
}

}  // namespace korvane
