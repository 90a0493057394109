#include "pdf/ChartPictures.h"

#include "report/DocumentWriter.h"

#include <librsvg/rsvg.h>

#include <cmath>
#include <memory>

namespace korvane {
namespace {

struct GObjectUnref {
    void operator()(void* object) const { g_object_unref(object); }
};

std::unique_ptr<RsvgHandle, GObjectUnref> loadSvg(const std::string& svg) {
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    if (!handle) {
        const std::string reason = error ? error->message : "";
        if (error) g_error_free(error);
        throw DocumentWriterError("chart", "图无法绘制：" + reason);
    }
    return std::unique_ptr<RsvgHandle, GObjectUnref>(handle);
}

}  // namespace

void drawChart(cairo_t* cr, const SheetChart& chart, double width, double height) {
    const auto handle = loadSvg(chart.svg);
    const RsvgRectangle viewport{0, 0, width, height};
    GError* error = nullptr;
    const gboolean drawn = rsvg_handle_render_document(handle.get(), cr, &viewport, &error);
    if (!drawn) {
        const std::string reason = error ? error->message : "";
        if (error) g_error_free(error);
        throw DocumentWriterError("chart", "图无法绘制：" + reason);
    }
}

ChartPicture renderChartPicture(const SheetChart& chart, double dpi) {
    const int width = static_cast<int>(std::lround(chart.widthPt / 72 * dpi));
    const int height = static_cast<int>(std::lround(chart.heightPt / 72 * dpi));
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    ChartPicture picture{{}, width, height};
    try {
        drawChart(cr, chart, width, height);
    } catch (...) {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
        throw;
    }
    cairo_destroy(cr);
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
