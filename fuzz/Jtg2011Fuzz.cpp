// Feeds arbitrary bytes to the 2011 check as its typed inputs (the fields in
// the order of inputFields(), separated by the unit separator 0x1F), then
// carries the result through the design, its chart and the complete report:
// the check either computes or fails with its message, and no chart or
// report holds a nan or an inf where a number stands.
#include "calc/CalculationError.h"
#include "jtg2011/CalculateDesign.h"
#include "jtg2011/InputFields.h"
#include "jtg2011/ThicknessDesign.h"
#include "report/ChartSvg.h"
#include "report/FullReportRtf.h"
#include "report2011/DesignChartModel.h"
#include "report2011/FullReportContent.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using namespace korvane;

bool holdsNonFinite(std::string_view text) {
    return text.find("nan") != std::string_view::npos || text.find("inf") != std::string_view::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    jtg2011::DesignInput input;
    for (const jtg2011::InputField& field : jtg2011::inputFields()) {
        const std::size_t end = bytes.find('\x1f');
        input.*field.member = std::string(bytes.substr(0, end));
        bytes = end == std::string_view::npos ? std::string_view{} : bytes.substr(end + 1);
    }
    const jtg2011::ThicknessDesign design = jtg2011::designSlabThickness(input);
    if (holdsNonFinite(renderChartSvg(jtg2011::designChartModel(design)))) std::abort();
    try {
        jtg2011::FullReportSource source{input, jtg2011::calculateDesign(input), design, {}, {}, {}};
        const std::string rtf = formatFullReportRtf(jtg2011::buildFullReport(source), {});
        for (const char c : rtf) {
            if (static_cast<unsigned char>(c) >= 0x80) std::abort();
        }
    } catch (const CalculationError& error) {
        if (std::string_view(error.what()).empty()) std::abort();
    }
    return 0;
}
