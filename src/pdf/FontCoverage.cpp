#include "pdf/FontCoverage.h"

#include "report/DocumentWriter.h"
#include "text/HexDigits.h"
#include "text/Utf8Text.h"

#include <fontconfig/fontconfig.h>

#include <array>

namespace korvane {
namespace {

// The faces the PDF is set in (a Song and a Hei style), from Debian's
// fonts-noto-cjk.
constexpr std::array reportFamilies{"Noto Serif CJK SC", "Noto Sans CJK SC"};
constexpr std::string_view cjkFontPackage = "fonts-noto-cjk";
constexpr std::size_t charactersNamed = 6;

bool needsGlyph(char32_t c) {
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return false;
    if ((c >= 0x200B && c <= 0x200F) || (c >= 0x2028 && c <= 0x202E) || (c >= 0x2060 && c <= 0x2064)) return false;
    return c != 0xFEFF;
}

// Whether the font fontconfig gives for `family` is of that family (under
// any of its names), rather than a stand-in.
bool installedFamily(FcConfig* config, const char* family) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    bool same = false;
    FcChar8* found = nullptr;
    for (int i = 0; match && !same && FcPatternGetString(match, FC_FAMILY, i, &found) == FcResultMatch; ++i) {
        same = FcStrCmpIgnoreCase(found, reinterpret_cast<const FcChar8*>(family)) == 0;
    }
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return same;
}

// The reason for a refused PDF: what is missing, the package that draws it,
// and the Word form, which needs no fonts of ours.
std::string missingFontsText(const std::set<char32_t>& missing, bool anyFont, bool reportFontsInstalled) {
    const std::string install = "请安装 " + std::string(cjkFontPackage) + "（sudo apt install " +
                                std::string(cjkFontPackage) + "）后重新启动程序";
    const std::string wordForm = "；Word 文档（.doc 或 .rtf）不需要这些字体。";
    if (!anyFont) return "本机找不到任何字体，未写出 PDF。" + install + wordForm;
    std::string named;
    std::size_t count = 0;
    for (const char32_t c : missing) {
        if (count++ == charactersNamed) {
            named += "等";
            break;
        }
        if (!named.empty()) named += "、";
        named += "“";
        appendUtf8(named, c);
        named += "”(U+";
        int shift = 12;  // four digits at least, as U+ writes them
        while (c >> (shift + 4) != 0) shift += 4;
        for (; shift >= 0; shift -= 4) named += upperHexDigit(c >> shift);
        named += ")";
    }
    std::string text = "本机没有能显示" + named + "的字体，未写出 PDF。";
    // With the report's own faces there, the characters are the user's.
    text += reportFontsInstalled ? "请从封面或文件名中去掉这些字符" : install;
    return text + wordForm;
}

}  // namespace

struct FontCoverage::Fonts {
    FcCharSet* characters = nullptr;  // of every font pango may fall back on
    bool reportFontsInstalled = false;

    // Read once: pango keeps the configuration the process loaded, and sees
    // fonts installed since only after a restart, as this does.
    static const Fonts& installed() {
        static const Fonts fonts = [] {
            Fonts read;
            FcConfig* config = FcConfigGetCurrent();
            FcPattern* pattern = FcPatternCreate();
            FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(reportFamilies[0]));
            FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("zh-cn"));
            FcConfigSubstitute(config, pattern, FcMatchPattern);
            FcDefaultSubstitute(pattern);
            FcResult result = FcResultNoMatch;
            FcFontSet* sorted = FcFontSort(config, pattern, FcTrue, &read.characters, &result);
            if (sorted) FcFontSetDestroy(sorted);
            FcPatternDestroy(pattern);
            read.reportFontsInstalled = true;
            for (const char* family : reportFamilies) read.reportFontsInstalled &= installedFamily(config, family);
            return read;
        }();
        return fonts;
    }
};

FontCoverage::FontCoverage() : fonts_(&Fonts::installed()) {}

void FontCoverage::check(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const char32_t c = nextCodePoint(text, i);
        if (needsGlyph(c) && (!fonts_->characters || !FcCharSetHasChar(fonts_->characters, c))) missing_.insert(c);
    }
}

void FontCoverage::requireAll() const {
    if (missing_.empty()) return;
    const bool anyFont = fonts_->characters && FcCharSetCount(fonts_->characters) != 0;
    throw DocumentWriterError("PDF", missingFontsText(missing_, anyFont, fonts_->reportFontsInstalled));
}

void requireFontsFor(const FullReport& report) {
    FontCoverage fonts;
    fonts.check(report.title);
    fonts.check(report.subtitle);
    for (const auto& [caption, value] : coverFields(report.cover)) {
        fonts.check(caption);
        fonts.check(value);
    }
    // The page numbers are digits; the words around them are what counts.
    fonts.check(pageFooterText(report.footerName, 1, 1));
    const auto checkAll = [&fonts](const std::vector<std::string>& texts) {
        for (const std::string& text : texts) fonts.check(text);
    };
    for (const SheetBlock& block : report.blocks) {
        if (const auto* h = std::get_if<SheetHeading>(&block)) {
            fonts.check(h->text);
        } else if (const auto* p = std::get_if<SheetParagraph>(&block)) {
            fonts.check(p->text);
        } else if (const auto* f = std::get_if<SheetFormula>(&block)) {
            checkAll({f->symbol, f->formula, f->substituted, f->result, f->unit, f->clause});
        } else if (const auto* t = std::get_if<SheetTable>(&block)) {
            checkAll(t->header);
            for (const std::vector<std::string>& row : t->rows) checkAll(row);
        } else if (const auto* c = std::get_if<SheetChart>(&block)) {
            fonts.check(c->caption);
            for (const ChartShape& shape : c->model.shapes) {
                if (const auto* label = std::get_if<ChartLabel>(&shape)) fonts.check(label->text);
            }
        } else if (const auto* s = std::get_if<SheetStructure>(&block)) {
            fonts.check(s->caption);
            for (const SheetLayer& layer : s->layers) checkAll({layer.name, layer.thickness, layer.modulus});
        }
    }
    fonts.requireAll();
}

}  // namespace korvane
