/*
 * Moves the inputs of one alternative between a project and a design data file, either as bytes in
 * memory or through a path. Reading builds a fresh section and overwrites its startup inputs; both
 * ways of writing first refuse an alternative of another edition than 2002.
 */
#include "project/ProjectDataFile.h"

#include "datafile/DesignDataFile.h"
#include "input/InMemoryDesignControls.h"

#include <utility>

namespace korvane {

ProjectSection sectionFromDataFile(std::string name, std::string_view bytes) {
    ProjectSection section = newProjectSection(std::move(name));
    section.alternatives.front().input = parseDesignDataFile(bytes);
    return section;
}

ProjectSection importDataFile(std::string name, const std::string& path) {
    InMemoryDesignControls controls;
    // The reader fills a set of in-memory controls in place of a form, and the inputs are then
    // collected from those.
    readDesignDataFile(path, controls);
    ProjectSection section = newProjectSection(std::move(name));
    section.alternatives.front().input = readDesignInput(controls);
    return section;
}

namespace {

void refuseEdition2011(const ProjectAlternative& alternative) {
    if (alternative.edition != DesignEdition::jtg2002)
        throw DataFileError(
            DataFileError::Kind::save,
            "方案“" + alternative.name + "”按 JTG D40-2011 计算，设计数据文件只保存按 JTG D40-2002 计算的设计");
}

}  // namespace

std::string dataFileOfAlternative(const ProjectAlternative& alternative) {
    refuseEdition2011(alternative);
    return formatDesignDataFile(alternative.input);
}

void exportAlternative(const std::string& path, const ProjectAlternative& alternative) {
    // Checked before the path is used, so a refused export writes nothing.
    refuseEdition2011(alternative);
    writeDesignDataFile(path, alternative.input);
}

}  // namespace korvane
