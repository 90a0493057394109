// 文件 → 完整计算书…: the complete report of the inputs as they stand, with
// the design of the results view when it is open, as PDF or Word.
#include "ui/Form1.h"

#include "ui/AxleLoadDialog.h"
#include "ui/FullReportCommand.h"
#include "ui/ResultsView.h"
#include "workbench/FullReportRequest.h"

namespace korvane {

void Form1::writeFullReport() {
    FullReportRequest request;
    request.input = readDesignInput(*this);
    if (resultsView_ && resultsView_->isVisible()) {
        request.range = resultsView_->range();
        request.bxReadings = resultsView_->bxReadingRows();
    }
    if (axleLoadDialog_) request.survey = axleLoadDialog_->adopted();
    runFullReportCommand(dialogs_, lastDataFile_, request);
}

}  // namespace korvane
