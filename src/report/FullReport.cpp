/*
 * Measures and trims cover fields against the line and character limits, pairs them with their
 * captions, and works out layer heights and footer text for a page. coverFieldBeyondCap and
 * coverFields both walk coverBlockFields, so a field added there reaches them without a change
 * here.
 */
#include "report/FullReport.h"

#include "calc/Numbers.h"
#include "text/Utf8Text.h"

#include <algorithm>

namespace korvane {

std::size_t coverFieldLines(std::string_view text) {
    std::size_t lines = 1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Steps onto the LF of a CR LF pair first, so that the pair counts as one line break.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        if (text[i] == '\r' || text[i] == '\n') ++lines;
    }
    return lines;
}

bool coverFieldFits(std::string_view text) {
    return characterCount(text) <= coverFieldMaxCharacters && coverFieldLines(text) <= coverFieldMaxLines;
}

std::string coverFieldCut(std::string_view text) {
    std::size_t characters = 0;
    std::size_t lines = 1;
    std::size_t i = 0;
    while (i < text.size() && characters < coverFieldMaxCharacters) {
        // Remembered before the character is read, so a break that would start a line too many is
        // left out of the cut text.
        const std::size_t lineEnd = i;
        const char32_t c = nextCodePoint(text, i);
        const bool crlf = c == '\r' && i < text.size() && text[i] == '\n';
        if ((c == '\r' || c == '\n') && ++lines > coverFieldMaxLines) return std::string(text.substr(0, lineEnd));
        if (crlf) {
            // A CR LF counts as two characters and is kept or dropped whole: at 99 characters the
            // cut falls before it.
            if (characters + 2 > coverFieldMaxCharacters) return std::string(text.substr(0, lineEnd));
            ++i;
            ++characters;
        }
        ++characters;
    }
    return std::string(text.substr(0, i));
}

const CoverField* coverFieldBeyondCap(const CoverBlock& cover) {
    for (const CoverField& field : coverBlockFields) {
        if (!coverFieldFits(cover.*field.member)) return &field;
    }
    return nullptr;
}

std::vector<std::pair<std::string_view, std::string>> coverFields(const CoverBlock& cover) {
    std::vector<std::pair<std::string_view, std::string>> fields;
    for (const CoverField& field : coverBlockFields) fields.emplace_back(field.caption, cover.*field.member);
    return fields;
}

std::vector<double> layerHeights(const SheetStructure& structure, double layersHeight, double least, double subgrade) {
    double total = 0;
    for (const SheetLayer& layer : structure.layers) total += std::max(0.0, parseNumberPrefix(layer.thickness));
    std::vector<double> heights;
    for (const SheetLayer& layer : structure.layers) {
        if (layer.thickness.empty()) {
            heights.push_back(subgrade);
            continue;
        }
        // Thicknesses 0.22, 0.18 and 0.20 in a height of 120 give 44, 36 and 40. A negative
        // thickness counts as zero, and a total of zero skips the division.
        const double share = total > 0 ? std::max(0.0, parseNumberPrefix(layer.thickness)) / total : 0;
        heights.push_back(std::max(least, share * layersHeight));
    }
    return heights;
}

std::string pageFooterText(const std::string& footerName, int page, int pages) {
    std::string text = footerName;
    if (!text.empty()) text += "    ";
    return text + "第 " + std::to_string(page) + " 页 共 " + std::to_string(pages) + " 页";
}

}  // namespace korvane
