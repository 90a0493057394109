#include "datafile/OutputFileSave.h"

#include "datafile/DataFileHeader.h"
#include "fileio/FileReplacement.h"

namespace korvane {

void saveOutputFile(const std::string& path, std::string_view contents) {
    replaceFileContents(path, contents, [](const std::string& target) {
        if (isDesignDataFile(target)) {
            throw FileSaveError("不会覆盖“" + target + "”：它是设计数据文件，请另选一个文件名");
        }
    });
}

}  // namespace korvane
