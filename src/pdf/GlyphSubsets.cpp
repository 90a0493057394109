#include "pdf/GlyphSubsets.h"

#include "report/DocumentWriter.h"

#include <cairo-ft.h>
#include <hb-subset.h>
#include <hb.h>
#include <pango/pangofc-font.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

namespace korvane {
namespace {

// One FreeType library for the process: cairo may drop a font face, and so
// free its FreeType face, long after the document that made it.
std::mutex freetypeMutex;

FT_Library freetype() {
    static FT_Library library = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l) != 0) throw DocumentWriterError("PDF", "字体库无法启动");
        return l;
    }();
    return library;
}

template <class T, auto destroy>
struct Destroy {
    void operator()(T* object) const { destroy(object); }
};
template <class T, auto destroy>
using Owned = std::unique_ptr<T, Destroy<T, destroy>>;

struct FaceBytes {
    FT_Face face;
    hb_blob_t* blob;
};

const cairo_user_data_key_t faceBytesKey{};

void releaseFaceBytes(void* data) {
    auto* bytes = static_cast<FaceBytes*>(data);
    {
        const std::lock_guard lock(freetypeMutex);
        FT_Done_Face(bytes->face);
    }
    hb_blob_destroy(bytes->blob);
    delete bytes;
}

// The font file behind a run, when its glyphs come from the file unchanged:
// no synthetic emboldening or slant, no instance of a variable font.
std::optional<std::pair<std::string, int>> fontFileOf(PangoFont* font) {
    if (!font || !PANGO_IS_FC_FONT(font)) return std::nullopt;
    FcPattern* pattern = pango_fc_font_get_pattern(PANGO_FC_FONT(font));
    FcChar8* file = nullptr;
    int index = 0;
    if (FcPatternGetString(pattern, FC_FILE, 0, &file) != FcResultMatch) return std::nullopt;
    FcPatternGetInteger(pattern, FC_INDEX, 0, &index);
    FcBool embolden = FcFalse;
    if (FcPatternGetBool(pattern, FC_EMBOLDEN, 0, &embolden) == FcResultMatch && embolden) return std::nullopt;
    FcMatrix* matrix = nullptr;
    if (FcPatternGetMatrix(pattern, FC_MATRIX, 0, &matrix) == FcResultMatch &&
        (matrix->xx != 1 || matrix->xy != 0 || matrix->yx != 0 || matrix->yy != 1))
        return std::nullopt;
    if (index >> 16 != 0) return std::nullopt;
    return std::pair{std::string(reinterpret_cast<const char*>(file)), index};
}

template <class F>
void forEachRun(PangoLayout* layout, F&& f) {
    PangoLayoutIter* iter = pango_layout_get_iter(layout);
    do {
        if (PangoLayoutRun* run = pango_layout_iter_get_run_readonly(iter)) f(run);
    } while (pango_layout_iter_next_run(iter));
    pango_layout_iter_free(iter);
}

bool drawable(PangoGlyph glyph) { return glyph != PANGO_GLYPH_EMPTY && !(glyph & PANGO_GLYPH_UNKNOWN_FLAG); }

// Layout tables serve shaping, which pango has done with the whole font;
// vertical metrics serve vertical writing, which the report has none of;
// the character map, below.
constexpr hb_tag_t unusedTables[] = {HB_TAG('G', 'S', 'U', 'B'), HB_TAG('G', 'P', 'O', 'S'), HB_TAG('G', 'D', 'E', 'F'),
                                     HB_TAG('B', 'A', 'S', 'E'), HB_TAG('J', 'S', 'T', 'F'), HB_TAG('M', 'A', 'T', 'H'),
                                     HB_TAG('V', 'O', 'R', 'G'), HB_TAG('v', 'h', 'e', 'a'), HB_TAG('v', 'm', 't', 'x'),
                                     HB_TAG('c', 'm', 'a', 'p')};

// The face as HarfBuzz sees it, less its character map: given glyphs,
// HarfBuzz would read the whole map (tens of thousands of characters in a
// CJK face) to keep the characters that reach them. The PDF takes the
// characters from the text drawn, so the cut font needs no map.
hb_face_t* withoutCharacterMap(hb_face_t* face) {
    hb_face_t* lean = hb_face_create_for_tables(
        [](hb_face_t*, hb_tag_t tag, void* whole) {
            return tag == HB_TAG('c', 'm', 'a', 'p') ? hb_blob_get_empty()
                                                     : hb_face_reference_table(static_cast<hb_face_t*>(whole), tag);
        },
        hb_face_reference(face), [](void* whole) { hb_face_destroy(static_cast<hb_face_t*>(whole)); });
    hb_face_set_upem(lean, hb_face_get_upem(face));
    hb_face_set_glyph_count(lean, hb_face_get_glyph_count(face));
    return lean;
}

// A font cut down to some of its glyphs, as cairo draws it.
struct CutFont {
    std::set<PangoGlyph> glyphs;
    std::unordered_map<PangoGlyph, unsigned> newGlyph;
    cairo_font_face_t* face = nullptr;

    CutFont() = default;
    CutFont(const CutFont&) = delete;
    CutFont& operator=(const CutFont&) = delete;
    ~CutFont() {
        if (face) cairo_font_face_destroy(face);
    }

    // Leaves `face` null when HarfBuzz cannot cut this font: its runs are
    // then drawn by pango.
    void cut(const std::string& path, int index) {
        const Owned<hb_blob_t, hb_blob_destroy> file(hb_blob_create_from_file_or_fail(path.c_str()));
        if (!file) return;
        const Owned<hb_face_t, hb_face_destroy> inFile(hb_face_create(file.get(), static_cast<unsigned>(index)));
        const Owned<hb_face_t, hb_face_destroy> whole(withoutCharacterMap(inFile.get()));
        const Owned<hb_subset_input_t, hb_subset_input_destroy> input(hb_subset_input_create_or_fail());
        if (!input) throw std::bad_alloc();
        hb_set_t* kept = hb_subset_input_glyph_set(input.get());
        for (PangoGlyph glyph : glyphs) hb_set_add(kept, glyph);
        hb_set_t* dropped = hb_subset_input_set(input.get(), HB_SUBSET_SETS_DROP_TABLE_TAG);
        for (hb_tag_t tag : unusedTables) hb_set_add(dropped, tag);
        const Owned<hb_subset_plan_t, hb_subset_plan_destroy> plan(
            hb_subset_plan_create_or_fail(whole.get(), input.get()));
        if (!plan) return;
        const Owned<hb_face_t, hb_face_destroy> cutFace(hb_subset_plan_execute_or_fail(plan.get()));
        if (!cutFace) return;
        Owned<hb_blob_t, hb_blob_destroy> bytes(hb_face_reference_blob(cutFace.get()));
        unsigned length = 0;
        const char* data = hb_blob_get_data(bytes.get(), &length);
        if (length == 0) return;
        const hb_map_t* mapping = hb_subset_plan_old_to_new_glyph_mapping(plan.get());
        for (PangoGlyph glyph : glyphs) {
            const hb_codepoint_t mapped = hb_map_get(mapping, glyph);
            if (mapped != HB_MAP_VALUE_INVALID) newGlyph.emplace(glyph, mapped);
        }
        FT_Face ftFace = nullptr;
        {
            const std::lock_guard lock(freetypeMutex);
            if (FT_New_Memory_Face(freetype(), reinterpret_cast<const FT_Byte*>(data), static_cast<FT_Long>(length), 0,
                                   &ftFace) != 0)
                return;
        }
        // The face's bytes go with the cairo face, whenever cairo lets it go.
        auto keep = std::make_unique<FaceBytes>(FaceBytes{ftFace, bytes.release()});
        cairo_font_face_t* cairoFace = cairo_ft_font_face_create_for_ft_face(ftFace, 0);
        FaceBytes* held = keep.release();
        if (cairo_font_face_set_user_data(cairoFace, &faceBytesKey, held, releaseFaceBytes) != CAIRO_STATUS_SUCCESS) {
            cairo_font_face_destroy(cairoFace);
            releaseFaceBytes(held);
            throw std::bad_alloc();
        }
        face = cairoFace;
    }
};

// The fonts cut so far, for the process: a document whose glyphs the last
// cut of a font holds draws with it as it is, and cairo keeps the glyphs it
// has measured in it. A document that needs more cuts the font anew, with
// the glyphs of both, so that the fonts settle on what the reports use.
std::mutex cutFontsMutex;
std::map<std::pair<std::string, int>, std::shared_ptr<const CutFont>> cutFonts;

std::shared_ptr<const CutFont> cutFontFor(const std::pair<std::string, int>& file, const std::set<PangoGlyph>& glyphs) {
    const std::lock_guard lock(cutFontsMutex);
    std::shared_ptr<const CutFont>& cached = cutFonts[file];
    if (cached && std::includes(cached->glyphs.begin(), cached->glyphs.end(), glyphs.begin(), glyphs.end()))
        return cached;
    auto font = std::make_shared<CutFont>();
    font->glyphs = glyphs;
    if (cached) font->glyphs.insert(cached->glyphs.begin(), cached->glyphs.end());
    font->cut(file.first, file.second);
    cached = font;
    return cached;
}

}  // namespace

struct GlyphSubsets::Subset {
    std::set<PangoGlyph> used;
    std::shared_ptr<const CutFont> font;
};

GlyphSubsets::GlyphSubsets() = default;
GlyphSubsets::~GlyphSubsets() = default;

void GlyphSubsets::collect(PangoLayout* layout) {
    forEachRun(layout, [this](PangoLayoutRun* run) {
        const auto file = fontFileOf(run->item->analysis.font);
        if (!file) return;
        std::unique_ptr<Subset>& subset = subsets_[*file];
        if (!subset) subset = std::make_unique<Subset>();
        for (int i = 0; i < run->glyphs->num_glyphs; ++i) {
            const PangoGlyph glyph = run->glyphs->glyphs[i].glyph;
            if (drawable(glyph)) subset->used.insert(glyph);
        }
    });
}

void GlyphSubsets::subsetFonts() {
    for (auto& [file, subset] : subsets_) subset->font = cutFontFor(file, subset->used);
}

const GlyphSubsets::Subset* GlyphSubsets::subsetOf(PangoFont* font) const {
    const auto file = fontFileOf(font);
    if (!file) return nullptr;
    const auto found = subsets_.find(*file);
    return found == subsets_.end() || !found->second->font || !found->second->font->face ? nullptr
                                                                                         : found->second.get();
}

void GlyphSubsets::showLayout(cairo_t* cr, PangoLayout* layout, double x, double top) const {
    const char* text = pango_layout_get_text(layout);
    PangoLayoutIter* iter = pango_layout_get_iter(layout);
    while (showRuns(cr, text, iter, x, top, 0, 0)) {}
    pango_layout_iter_free(iter);
}

void GlyphSubsets::showLine(cairo_t* cr, PangoLayout* layout, int line, double x, double baseline) const {
    PangoLayoutIter* iter = pango_layout_get_iter(layout);
    for (int i = 0; i < line; ++i) pango_layout_iter_next_line(iter);
    PangoRectangle logical;
    pango_layout_iter_get_line_extents(iter, nullptr, &logical);
    showRuns(cr, pango_layout_get_text(layout), iter, x, baseline, logical.x, pango_layout_iter_get_baseline(iter));
    pango_layout_iter_free(iter);
}

// The runs of the iterator's line, with the line's start and baseline (in
// pango's units) at (x, y), the sums taken in pango's order so that each
// glyph lands on the same fraction of a point as pango's own drawing puts
// it. Leaves the iterator on the next line, if there is one.
bool GlyphSubsets::showRuns(cairo_t* cr, const char* text, PangoLayoutIter* iter, double x, double y, int lineX,
                            int lineBaseline) const {
    PangoLayoutLine* line = pango_layout_iter_get_line_readonly(iter);
    const double lineLeft = x + static_cast<double>(lineX) / PANGO_SCALE;
    do {
        PangoLayoutRun* run = pango_layout_iter_get_run_readonly(iter);
        if (!run) continue;
        PangoRectangle logical;
        pango_layout_iter_get_run_extents(iter, nullptr, &logical);
        const double runX = lineLeft + static_cast<double>(logical.x - lineX) / PANGO_SCALE;
        const double runY =
            y + static_cast<double>(pango_layout_iter_get_run_baseline(iter) - lineBaseline) / PANGO_SCALE;
        showRun(cr, text, run, runX, runY);
    } while (pango_layout_iter_next_run(iter) && pango_layout_iter_get_line_readonly(iter) == line);
    return pango_layout_iter_get_line_readonly(iter) != line;
}

// The cut that holds every glyph of the run, if its font was cut: a run with
// a character no font has (pango's box for it) is left to pango.
const GlyphSubsets::Subset* GlyphSubsets::cutFor(const PangoLayoutRun* run) const {
    const Subset* subset = subsetOf(run->item->analysis.font);
    if (!subset) return nullptr;
    const PangoGlyphString* glyphs = run->glyphs;
    for (int i = 0; i < glyphs->num_glyphs; ++i) {
        const PangoGlyph glyph = glyphs->glyphs[i].glyph;
        if (glyph & PANGO_GLYPH_UNKNOWN_FLAG) return nullptr;
        if (drawable(glyph) && !subset->font->newGlyph.contains(glyph)) return nullptr;
    }
    return subset;
}

// Places the glyphs as pango's cairo renderer does, and hands cairo the
// run's text in clusters, so that the PDF's text can be selected and found.
void GlyphSubsets::showRun(cairo_t* cr, const char* text, PangoLayoutRun* run, double x, double y) const {
    const Subset* subset = cutFor(run);
    if (!subset) {
        cairo_move_to(cr, x, y);
        pango_cairo_show_glyph_item(cr, text, run);
        return;
    }
    PangoFont* font = run->item->analysis.font;
    const PangoGlyphString* glyphs = run->glyphs;
    std::vector<cairo_glyph_t> placed;
    placed.reserve(static_cast<std::size_t>(glyphs->num_glyphs));
    int advance = 0;
    for (int i = 0; i < glyphs->num_glyphs; ++i) {
        const PangoGlyphInfo& info = glyphs->glyphs[i];
        if (drawable(info.glyph)) {
            placed.push_back({subset->font->newGlyph.at(info.glyph),
                              x + static_cast<double>(advance + info.geometry.x_offset) / PANGO_SCALE,
                              y + static_cast<double>(info.geometry.y_offset) / PANGO_SCALE});
        }
        advance += info.geometry.width;
    }
    const bool backward = run->item->analysis.level % 2 != 0;
    std::vector<cairo_text_cluster_t> clusters;
    PangoGlyphItemIter cluster;
    for (gboolean more = pango_glyph_item_iter_init_start(&cluster, run, text); more;
         more = pango_glyph_item_iter_next_cluster(&cluster)) {
        int count = backward ? cluster.start_glyph - cluster.end_glyph : cluster.end_glyph - cluster.start_glyph;
        const int from = std::min(cluster.start_glyph, cluster.end_glyph + 1);
        const int to = std::max(cluster.start_glyph + 1, cluster.end_glyph);
        for (int i = from; i < to; ++i) count -= !drawable(glyphs->glyphs[i].glyph);
        clusters.push_back({cluster.end_index - cluster.start_index, count});
    }
    cairo_scaled_font_t* scaled = pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font));
    cairo_matrix_t matrix;
    cairo_scaled_font_get_font_matrix(scaled, &matrix);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_scaled_font_get_font_options(scaled, options);
    cairo_set_font_face(cr, subset->font->face);
    cairo_set_font_matrix(cr, &matrix);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
    cairo_show_text_glyphs(cr, text + run->item->offset, run->item->length, placed.data(),
                           static_cast<int>(placed.size()), clusters.data(), static_cast<int>(clusters.size()),
                           backward ? CAIRO_TEXT_CLUSTER_FLAG_BACKWARD : cairo_text_cluster_flags_t{});
}

}  // namespace korvane
