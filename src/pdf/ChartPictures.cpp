#include "pdf/ChartPictures.h"

#include "pdf/CairoChart.h"
#include "report/DocumentWriter.h"

#include <png.h>

#include <bit>
#include <memory>
#include <new>
#include <string>

namespace korvane {
namespace {

struct PngSink {
    std::string bytes;
    bool outOfMemory = false;
};

void appendPng(png_structp png, png_bytep data, png_size_t length) {
    auto* sink = static_cast<PngSink*>(png_get_io_ptr(png));
    try {
        sink->bytes.append(reinterpret_cast<const char*>(data), length);
    } catch (const std::bad_alloc&) {
        sink->outOfMemory = true;
    }
    // Out of the handler first: libpng leaves by longjmp.
    if (sink->outOfMemory) png_error(png, "out of memory");
}

void flushPng(png_structp) {}

// The picture's pixels as PNG. A chart is mostly white page: unfiltered
// rows give deflate long runs, and its second level packs them smaller than
// cairo's own writer did with libpng's defaults (every filter tried, full
// compression), in a fraction of the time. libpng leaves by longjmp on an
// error, so nothing in this frame has a destructor.
bool encodePng(const unsigned char* pixels, int width, int height, int stride, PngSink* sink) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return false;
    }
    png_set_write_fn(png, sink, appendPng, flushPng);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 2);
    png_write_info(png, info);
    // cairo's RGB24 is a native 32-bit 0x00RRGGBB.
    if constexpr (std::endian::native == std::endian::little) {
        png_set_bgr(png);
        png_set_filler(png, 0, PNG_FILLER_AFTER);
    } else {
        png_set_filler(png, 0, PNG_FILLER_BEFORE);
    }
    for (int y = 0; y < height; ++y) png_write_row(png, pixels + static_cast<std::ptrdiff_t>(y) * stride);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

struct SurfaceDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};

}  // namespace

ChartPicture renderChartPicture(const SheetChart& chart) {
    const auto [width, height] = chartPictureSize(chart);
    const std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
    cairo_t* cr = cairo_create(surface.get());
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    CairoChart(cr, chart.model).paint(cr, width, height, GlyphSubsets{});
    const cairo_status_t drawn = cairo_status(cr);
    cairo_destroy(cr);
    if (drawn != CAIRO_STATUS_SUCCESS) {
        throw DocumentWriterError("chart", std::string("图无法绘制：") + cairo_status_to_string(drawn));
    }
    cairo_surface_flush(surface.get());
    PngSink sink;
    if (!encodePng(cairo_image_surface_get_data(surface.get()), width, height,
                   cairo_image_surface_get_stride(surface.get()), &sink)) {
        if (sink.outOfMemory) throw std::bad_alloc();
        throw DocumentWriterError("chart", "图无法写成 PNG");
    }
    return {std::move(sink.bytes), width, height};
}

std::vector<ChartPicture> chartPictures(const FullReport& report) {
    std::vector<ChartPicture> pictures;
    for (const SheetBlock& block : report.blocks) {
        if (const auto* chart = std::get_if<SheetChart>(&block)) pictures.push_back(renderChartPicture(*chart));
    }
    return pictures;
}

}  // namespace korvane
