/*
 * Turns a full report into the bytes of a PDF or RTF file and saves them. The format is the
 * caller's choice or follows from the file name. The whole file is built in memory before the save
 * is called, so a report that cannot be formatted never reaches the target file.
 */
#include "pdf/FullReportFile.h"

#include "datafile/OutputFileSave.h"
#include "fileio/FileReplacement.h"
#include "pdf/ChartPictures.h"
#include "pdf/FullReportPdf.h"
#include "report/DocumentWriter.h"
#include "report/FullReportRtf.h"

namespace korvane {
namespace {

// The suffix must be in lower case, since only the text is folded. Only A to Z change, so the
// bytes of a Chinese file name stay as they are.
bool endsWithNoCase(std::string_view text, std::string_view suffix) {
    if (text.size() < suffix.size()) return false;
    const std::string_view tail = text.substr(text.size() - suffix.size());
    for (std::size_t i = 0; i < suffix.size(); ++i) {
        char c = tail[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != suffix[i]) return false;
    }
    return true;
}

}  // namespace

std::optional<FullReportFormat> fullReportFormat(std::string_view path) {
    if (endsWithNoCase(path, ".pdf")) return FullReportFormat::pdf;
    if (endsWithNoCase(path, ".doc") || endsWithNoCase(path, ".rtf")) return FullReportFormat::rtf;
    return std::nullopt;
}

std::string formatFullReport(const FullReport& report, FullReportFormat format) {
    if (format == FullReportFormat::pdf) return formatFullReportPdf(report);
    return formatFullReportRtf(report, chartPictures(report));
}

void writeFullReport(const std::string& path, const FullReport& report, const SaveFullReport& save,
                     std::optional<FullReportFormat> format) {
    // A format given by the caller wins over the extension, and the path is then not checked.
    if (!format) format = fullReportFormat(path);
    if (!format) {
        throw DocumentWriterError(std::string(documentOperation::fileSaveAs),
                                  "计算书的文件名应以 .pdf、.doc 或 .rtf 结尾：" + path);
    }
    const std::string bytes = formatFullReport(report, *format);
    try {
        if (save) {
            save(path, bytes);
        } else {
            saveOutputFile(path, bytes);
        }
    } catch (const FileSaveError& error) {
        // Only a FileSaveError is turned into a DocumentWriterError; other exceptions pass through
        // unchanged.
        throw DocumentWriterError(std::string(documentOperation::fileSaveAs), error.what());
    }
}

}  // namespace korvane
