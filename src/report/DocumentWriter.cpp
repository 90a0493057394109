/*
 * Composes the texts of a failed document operation, one for what() and one for a message box.
 */
#include "report/DocumentWriter.h"

namespace korvane {

// The base is initialised first, so the message is composed before both strings are moved into the
// members.
DocumentWriterError::DocumentWriterError(std::string operation, std::string writerText)
    : std::runtime_error("计算书写入失败（" + operation + "）：" + writerText),
      operation_(std::move(operation)),
      writerText_(std::move(writerText)) {}

std::string documentWriterErrorMessage(const DocumentWriterError& error) {
    return "计算已完成，但计算书未能生成。\r出错操作：" + error.operation() + "\r原因：" + error.writerText();
}

}  // namespace korvane
