#pragma once

// The complete calculation sheet as a document: a cover block, then numbered
// sections of paragraphs, tables, formula lines and the design chart. Texts
// carry the inline markup of InlineMarkup.h; the writers (RTF here, PDF in
// its own layer) decide how it looks.

#include "report/ChartModel.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace korvane {

// What the engineer enters on the cover: each may be empty.
struct CoverBlock {
    std::string project;   // 项目名称
    std::string section;   // 路段/桩号
    std::string designer;  // 设计
    std::string checker;   // 复核
    std::string reviewer;  // 审核
    std::string date;      // 日期

    bool operator==(const CoverBlock&) const = default;
};

// A field of the cover: the key it is remembered under (the window's
// settings, the page's storage), its caption and where it is held.
struct CoverField {
    std::string_view key;
    std::string_view caption;
    std::string CoverBlock::*member;
};

// In the order a cover shows them.
inline constexpr CoverField coverBlockFields[] = {
    {"project", "项目名称", &CoverBlock::project}, {"section", "路段/桩号", &CoverBlock::section},
    {"designer", "设计", &CoverBlock::designer},   {"checker", "复核", &CoverBlock::checker},
    {"reviewer", "审核", &CoverBlock::reviewer},   {"date", "日期", &CoverBlock::date},
};

// What a cover field may hold, so that its row fits a page. The PDF's value
// column takes 21 full-width characters a line of its type, and a page has
// room for 29 such lines in one row. 100 characters on 5 lines are at most 9
// lines of Chinese, and stay within a page even in glyphs four times as wide;
// a project name or the chainages of two sections need far fewer. Characters
// are counted as code points, a line break as one (CR LF as two).
inline constexpr std::size_t coverFieldMaxCharacters = 100;
inline constexpr std::size_t coverFieldMaxLines = 5;

// The lines of a field: a CR LF, CR or LF starts the next.
std::size_t coverFieldLines(std::string_view text);
bool coverFieldFits(std::string_view text);
// The text's first coverFieldMaxLines lines and coverFieldMaxCharacters
// characters, for a dialog that shows what it kept of a remembered field.
std::string coverFieldCut(std::string_view text);
// The first field of `cover` that does not fit, or nullptr.
const CoverField* coverFieldBeyondCap(const CoverBlock& cover);

// The cover's captions with what was entered, in the order a cover shows them.
std::vector<std::pair<std::string_view, std::string>> coverFields(const CoverBlock& cover);

// The page footer: the file name, then "第 N 页 共 M 页".
std::string pageFooterText(const std::string& footerName, int page, int pages);

struct SheetHeading {
    std::string text;  // with its number, e.g. "一、设计依据"
};

struct SheetParagraph {
    std::string text;
    // Set lines are stretched to the margin; a line that holds a formula or
    // a quantity is not, so that "η = 0.39" keeps its spaces.
    bool justified = true;
    // Kept on the page of the block after it: a lead-in ("…计算：").
    bool keepWithNext = false;
};

// One step of a hand calculation: symbol = formula = the numbers put in =
// result unit, with the clause it follows. The substituted numbers and the
// result are the calculation's own values as formatNumber renders them.
struct SheetFormula {
    std::string symbol;       // e.g. "σ_{ps}"
    std::string formula;      // e.g. "0.077r^{0.6}h^{−2}"
    std::string substituted;  // e.g. "0.077×0.677^{0.6}×0.22^{−2}"; empty for a value taken from a table
    std::string result;       // e.g. "1.259"
    std::string unit;         // e.g. "MPa"; may be empty
    std::string clause;       // e.g. "式(B.1.3-1)"; may be empty
};

struct SheetTable {
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
    std::vector<double> columnWeights;  // relative widths, one per column
    std::vector<bool> numericColumns;   // right-aligned, and never broken inside a cell
    bool compact = false;               // many long numbers: a smaller type
    bool keepTogether = false;          // on one page, as a signature block must stand
    double minRowHeightPt = 0;          // body rows at least this tall: room to sign in
};

// The design chart as a model each writer paints, or takes a picture of.
struct SheetChart {
    ChartModel model;
    double widthPt = 0;  // the chart page's size in points
    double heightPt = 0;
    std::string caption;
};

// One layer of the trial structure, from the slab down, as typed: its name
// and material, its thickness in m (empty for the subgrade) and its modulus.
struct SheetLayer {
    std::string name;       // e.g. "基层：刚性和半刚性"
    std::string thickness;  // e.g. "0.18"
    std::string modulus;    // e.g. "E_{1} = 1300 MPa"
};

// The structure drawn as stacked layers, each as tall as its thickness
// makes it (layerHeights), the subgrade open at its foot.
struct SheetStructure {
    std::vector<SheetLayer> layers;
    std::string caption;
};

// The height of each layer for a drawing whose layers above the subgrade
// take `layersHeight` together, none less than `least`; the subgrade gets
// `subgrade`.
std::vector<double> layerHeights(const SheetStructure& structure, double layersHeight, double least, double subgrade);

using SheetBlock = std::variant<SheetHeading, SheetParagraph, SheetFormula, SheetTable, SheetChart, SheetStructure>;

struct FullReport {
    std::string title;
    std::string subtitle;
    CoverBlock cover;
    std::string footerName;  // the file name the footer shows
    std::vector<SheetBlock> blocks;
};

}  // namespace korvane
