#include "report/WriteReport.h"

#include "text/Utf8Text.h"

namespace korvane {

Message completionMessage(const std::string& path) {
    // The CR is the message's own line break; one in the path is shown as an escape.
    return {"程序计算书生成完毕！计算书位于" + visibleText(path) + "\r" + "请打开查看计算结果", "计算完毕"};
}

void writeReport(const ReportDocument& report, DocumentWriter& writer, MessageSink& messages, const std::string& path) {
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

}  // namespace korvane
