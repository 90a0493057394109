#include "report/DocumentWriter.h"

#include "fileio/SystemErrorReason.h"

#include <cerrno>
#include <unistd.h>

namespace korvane {

DocumentWriterError::DocumentWriterError(std::string operation, std::string writerText)
    : std::runtime_error("计算书写入失败（" + operation + "）：" + writerText),
      operation_(std::move(operation)),
      writerText_(std::move(writerText)) {}

std::string reportPath() {
    // The link's target can be longer than any fixed buffer; grow until it fits.
    std::string exe(256, '\0');
    for (;;) {
        const ssize_t n = readlink("/proc/self/exe", exe.data(), exe.size());
        if (n < 0) {
            throw DocumentWriterError("reportPath", "无法确定程序所在的文件夹：" + systemErrorReason(errno, FileAccess::read));
        }
        if (static_cast<std::size_t>(n) < exe.size()) {
            exe.resize(static_cast<std::size_t>(n));
            break;
        }
        exe.resize(exe.size() * 2);
    }
    return exe.substr(0, exe.rfind('/')) + "/计算书.Doc";
}

Message completionMessage(const std::string& path) {
    return {"程序计算书生成完毕！计算书位于" + path + "\r" + "请打开查看计算结果", "计算完毕"};
}

void writeReport(const ReportDocument& report, DocumentWriter& writer, MessageSink& messages,
                 const std::string& path) {
    writer.connect();
    writer.fileNewDefault();
    writer.fontSize(14);
    std::string text;
    for (const auto& block : report.blocks) {
        text.clear();
        for (const std::string& paragraph : block) {
            text += paragraph;
            text += '\r';
        }
        writer.insert(text);
    }
    writer.fileSaveAs(path);
    writer.fileClose();
    writer.disconnect();
    const Message done = completionMessage(path);
    messages.showMessage(done.text, done.title);
}

std::string documentWriterErrorMessage(const DocumentWriterError& error) {
    return "计算已完成，但计算书未能生成。\r出错操作：" + error.operation() + "\r原因：" + error.writerText();
}

}  // namespace korvane
