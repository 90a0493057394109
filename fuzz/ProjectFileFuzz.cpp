// Feeds arbitrary bytes to the project file's reader. Beyond not crashing, it
// checks that a fault is only ever a ProjectFileError of a reading kind, and
// that whatever opens saves, opens again to the same project, and saves to
// the same bytes; and that its comparison has one row per alternative.
#include "project/ProjectComparison.h"
#include "project/ProjectFile.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using korvane::ProjectFileError;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::optional<korvane::Project> project;
    try {
        project = korvane::parseProjectFile(bytes);
    } catch (const ProjectFileError& e) {
        if (e.kind() == ProjectFileError::Kind::save || e.kind() == ProjectFileError::Kind::open) std::abort();
        return 0;
    }
    const std::string saved = korvane::formatProjectFile(*project);
    const korvane::Project reopened = korvane::parseProjectFile(saved);
    if (reopened != *project || korvane::formatProjectFile(reopened) != saved) std::abort();
    std::size_t alternatives = 0;
    for (const korvane::ProjectSection& section : project->sections) alternatives += section.alternatives.size();
    if (korvane::compareProject(*project).rows.size() != alternatives) std::abort();
    return 0;
}
