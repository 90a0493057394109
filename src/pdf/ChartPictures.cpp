#include "pdf/ChartPictures.h"

#include "pdf/CairoChart.h"
#include "report/DocumentWriter.h"

#include <cmath>

namespace korvane {

ChartPicture renderChartPicture(const SheetChart& chart, double dpi) {
    const int width = static_cast<int>(std::lround(chart.widthPt / 72 * dpi));
    const int height = static_cast<int>(std::lround(chart.heightPt / 72 * dpi));
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    ChartPicture picture{{}, width, height};
    CairoChart(cr, chart.model).paint(cr, width, height, GlyphSubsets{});
    const cairo_status_t drawn = cairo_status(cr);
    cairo_destroy(cr);
    if (drawn != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        throw DocumentWriterError("chart", std::string("图无法绘制：") + cairo_status_to_string(drawn));
    }
    const cairo_status_t status = cairo_surface_write_to_png_stream(
        surface,
        [](void* closure, const unsigned char* data, unsigned int length) {
            static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
            return CAIRO_STATUS_SUCCESS;
        },
        &picture.png);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) throw DocumentWriterError("chart", cairo_status_to_string(status));
    return picture;
}

std::vector<ChartPicture> chartPictures(const FullReport& report) {
    std::vector<ChartPicture> pictures;
    for (const SheetBlock& block : report.blocks) {
        if (const auto* chart = std::get_if<SheetChart>(&block)) pictures.push_back(renderChartPicture(*chart));
    }
    return pictures;
}

}  // namespace korvane
