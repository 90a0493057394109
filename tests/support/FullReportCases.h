#pragma once

#include "calc/CalculateDesign.h"
#include "input/DesignFields.h"
#include "report/FullReportContent.h"

namespace korvane::support {

// The start-up design with its thickness design over the default range and a
// filled cover: the complete report at its longest usual form.
inline FullReportSource designedFullReportSource() {
    FullReportSource source;
    source.input = startupDesignInput();
    source.result = calculateDesign(source.input);
    source.design = designSlabThickness(source.input);
    source.cover = {"某公路改建工程", "K12+300～K15+000", "张工", "李工", "王工", "2026-12-22"};
    source.footerName = "路段 计算书";
    source.version = "0.9";
    return source;
}

}  // namespace korvane::support
