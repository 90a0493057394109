/*
 * Turns the typed thickness range and Bx readings into the state of the design table shown beside
 * the form. designView parses the two inputs separately, so a problem in each can be reported at
 * once, and runs the design when both are usable. Each computed row then becomes cells, tips and a
 * state, while the computed design stays in the view. The row to adopt is looked up last, and what
 * adopting it sets or asks follows from where its Bx came from.
 */
#include "workbench/DesignView.h"

#include "calc/Numbers.h"
#include "report/ThicknessTable.h"
#include "workbench/DesignViewTexts.h"

#include <algorithm>

namespace korvane {
namespace {

std::string trimmed(std::string_view text) {
    // Strips spaces and tabs alone: for " 0.24\t" first is 1 and the last kept index is 4, so 4
    // characters remain. Blank text gives an empty string.
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
}

DesignRowView rowView(const ThicknessRow& row, bool thinnest, std::string_view slabLength) {
    DesignRowView shown;
    // All eight cells exist from the start, so a failed row keeps empty strings in its L/r and
    // stress columns.
    shown.cells.resize(designColumns.size());
    shown.cells[0] = row.slabThickness;
    shown.cells[designBxColumn] = row.bx.text;
    shown.bxTip = bxSourceTip(row);
    shown.bxAssumed = row.bxAssumed();
    const ThicknessCheck* check = row.check();
    if (!check) {
        shown.cells[designVerdictColumn] = failedRowVerdict;
        shown.tip = failureText(row);
        shown.state = RowState::failed;
        return shown;
    }
    shown.cells[designLOverRColumn] = lOverRText(*check);
    shown.lOverRTip = lOverRTip(*check, slabLength);
    shown.cells[3] = formatNumber(check->sigmaPr);
    shown.cells[4] = formatNumber(check->sigmaTr);
    shown.cells[5] = formatNumber(check->combinedStress);
    shown.cells[6] = formatNumber(check->fr);
    shown.cells[designVerdictColumn] = verdictText(row);
    if (row.outsideMethod) {
        shown.tip = outsideMethodRowTip;
        shown.state = RowState::outsideMethod;
    } else {
        shown.state = check->thicknessAdequate ? RowState::adequate : RowState::inadequate;
    }
    // Must follow the block above, because it replaces the verdict, tip and state set there.
    if (thinnest) {
        shown.cells[designVerdictColumn] = thinnestVerdict(row);
        shown.tip = thinnestRowTip;
        shown.state = RowState::thinnest;
    }
    // A mark cut short by the column's width reads in full over it.
    if (shown.bxAssumed) shown.tip += (shown.tip.empty() ? "" : "\n") + shown.bxTip;
    return shown;
}

}  // namespace

DesignRangeTexts defaultDesignRange() {
    return {std::string(ThicknessRange::defaultFrom), std::string(ThicknessRange::defaultTo),
            std::string(ThicknessRange::defaultStep)};
}

BxReadingTable readBxReadingTable(const std::vector<BxReadingText>& rows) {
    BxReadingTable table;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::string h = trimmed(rows[i].slabThickness), bx = trimmed(rows[i].tempStressCoefficient);
        // Skipped rows still advance i, so the numbers reported match the table: a full row, a
        // blank one and a half-filled one give one reading and unfinished {3}.
        if (h.empty() && bx.empty()) continue;
        if (h.empty() || bx.empty()) {
            table.unfinished.push_back(static_cast<int>(i) + 1);
            continue;
        }
        table.readings.push_back({std::move(h), std::move(bx)});
    }
    return table;
}

DesignView designView(const DesignInput& input, const DesignRangeTexts& rangeTexts,
                      const std::vector<BxReadingText>& readingRows, std::string_view selectedThickness) {
    DesignView view;
    // Held as an optional so that it can be built inside the try and still be used after it; empty
    // means the range was refused.
    std::optional<ThicknessRange> range;
    try {
        range.emplace(rangeTexts.from, rangeTexts.to, rangeTexts.step);
    } catch (const ThicknessRangeError& error) {
        view.rangeError = error.what();
    }
    const BxReadingTable table = readBxReadingTable(readingRows);
    std::optional<BxReadings> readings;
    try {
        readings.emplace(table.readings);
        // Reached once the complete rows were accepted, so a bad reading takes precedence over the
        // note on unfinished rows. Unfinished rows do not stop the design.
        if (!table.unfinished.empty()) {
            view.bxProblem = unfinishedBxReadings(table.unfinished);
            view.bxProblemState = RowState::assumed;
        }
    } catch (const BxReadingError& error) {
        view.bxProblem = error.what();
        view.bxProblemState = RowState::failed;
    }
    view.shown = range && readings;
    if (!view.shown) return view;

    view.design = designSlabThickness(input, *range, *readings);
    const ThicknessDesign& design = view.design;
    view.thinnest = design.thinnestAdequate;
    view.summary = designSummary(design);
    view.bxSummary = bxAssumption(design) + bxCheckRequest(design);
    view.bxSummaryAssumed =
        std::any_of(design.rows.begin(), design.rows.end(), [](const ThicknessRow& row) { return row.bxAssumed(); });
    const std::string slabLength = formatNumber(parseNumberPrefix(input.slabLength));
    for (std::size_t i = 0; i < design.rows.size(); ++i) {
        // An empty thinnestAdequate compares unequal to any index, so no row is then marked as
        // thinnest.
        view.rows.push_back(rowView(design.rows[i], design.thinnestAdequate == i, slabLength));
    }
    if (const ThicknessRow* row = rowToAdopt(design, selectedThickness)) view.adoption = adoption(*row);
    return view;
}

// The selection is matched as exact text, so "0.240" does not find "0.24"; a selection no longer
// in the range falls back to the thinnest adequate row. The pointer refers into design.rows and
// lasts only as long as they do.
const ThicknessRow* rowToAdopt(const ThicknessDesign& design, std::string_view selectedThickness) {
    if (!selectedThickness.empty()) {
        const auto selected = std::find_if(design.rows.begin(), design.rows.end(), [&](const ThicknessRow& row) {
            return row.slabThickness == selectedThickness;
        });
        if (selected != design.rows.end()) return &*selected;
    }
    return design.thinnestAdequate ? &design.rows[*design.thinnestAdequate] : nullptr;
}

Adoption adoption(const ThicknessRow& row) {
    Adoption adopted{row.slabThickness, std::nullopt, std::nullopt};
    // A read or interpolated Bx goes along with the thickness. An assumed one is not copied, and a
    // request for a reading is returned in its place.
    if (row.bx.source == BxSource::reading || row.bx.source == BxSource::interpolated) {
        adopted.tempStressCoefficient = row.bx.text;
    } else if (row.bxAssumed()) {
        adopted.readingRequest = Message{bxReadingRequest(row), std::string(adoptThicknessCaption)};
    }
    return adopted;
}

}  // namespace korvane
