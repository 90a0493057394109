#pragma once

// The complete report as the page gets it, of either edition: the RTF once
// the browser has drawn the chart, else the chart for it to draw.
#include "PageStructs.h"
#include "report/ChartSvg.h"
#include "report/FullReport.h"
#include "report/FullReportRtf.h"
#include "workbench/FullReportTexts.h"

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace korvane {

inline CoverBlock coverFromJs(const val& cover) {
    CoverBlock block;
    for (const CoverField& field : coverBlockFields) {
        block.*field.member = cover[std::string(field.key)].as<std::string>();
    }
    return block;
}

// The report's RTF with `picture` (a ChartPicture the browser drew, or null):
// without one, the report's chart as SVG at its printed size, to be asked
// again with the picture.
inline PageFullReport pageFullReport(const FullReport& report, const val& picture, const std::string& footerName) {
    PageFullReport out;
    std::vector<ChartPicture> pictures;
    if (!picture.isNull()) {
        PagePicture drawn = fromJs<PagePicture>(picture);
        pictures.push_back({std::move(drawn.png.data), drawn.width, drawn.height});
    } else {
        for (const SheetBlock& block : report.blocks) {
            const auto* chart = std::get_if<SheetChart>(&block);
            if (!chart) continue;
            const PictureSize size = chartPictureSize(*chart);
            out.chart = ChartToDraw{renderChartSvg(chart->model), size.widthPx, size.heightPx};
            return out;
        }
    }
    out.bytes = Bytes{formatFullReportRtf(report, pictures)};
    out.boxText = fullReportWritten(footerName);
    out.boxTitle = fullReportTitle;
    return out;
}

}  // namespace korvane
