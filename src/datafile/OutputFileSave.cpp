/*
 * Puts refusals in front of replaceFileContents: each save hands it a check that receives the
 * target's name and throws FileSaveError to stop the replacement.
 */
#include "datafile/OutputFileSave.h"

#include "datafile/DataFileHeader.h"
#include "fileio/FileReplacement.h"
#include "fileio/RegularFileRead.h"

namespace korvane {

namespace {

void refuseDesignDataFile(const std::string& target) {
    if (isDesignDataFile(target)) throw FileSaveError("不会覆盖“" + target + "”：它是设计数据文件，请另选一个文件名");
}

}  // namespace

void refuseInputOfThisRun(const std::string& target) {
    if (isKeptInput(target)) {
        throw FileSaveError("不会覆盖“" + target + "”：它是本次读入的轴载表、车型库或数据文件，请另选一个文件名");
    }
}

void saveOutputFile(const std::string& path, std::string_view contents) {
    replaceFileContents(path, contents, [](const std::string& target) {
        // Comes first, so a design data file that this run also read is reported as an input.
        refuseInputOfThisRun(target);
        refuseDesignDataFile(target);
    });
}

void saveEditedInputFile(const std::string& path, std::string_view contents) {
    replaceFileContents(path, contents, refuseDesignDataFile);
}

}  // namespace korvane
