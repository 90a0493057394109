#pragma once

#include "report/DocumentWriter.h"
#include "report/ReportDocument.h"
#include "text/MessageSink.h"

#include <string>

namespace korvane {

// The message that tells the user where the report at `path` lies.
Message completionMessage(const std::string& path);

// Runs the document operations in order, stopping at the first
// DocumentWriterError (which propagates), then shows the completion message.
void writeReport(const ReportDocument& report, DocumentWriter& writer, MessageSink& messages, const std::string& path);

}  // namespace korvane
