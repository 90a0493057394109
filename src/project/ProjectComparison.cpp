/*
 * Checks the alternatives of a project and lays the results out as rows of ready-made texts, then
 * as CSV. checkedRow() computes what depends on the alternative alone, and placeRow() adds the
 * names, indexes and choice that depend on its position. comparison() runs both over the whole
 * project, taking the first step as a parameter so that compareProject() can compute each row
 * afresh while ComparisonCache reuses earlier ones. That split is what makes a cached row valid
 * after a rename or a move.
 */
#include "project/ProjectComparison.h"

#include "project/Alternative2011.h"

#include "calc/CalculateDesign.h"
#include "calc/CalculationErrorMessage.h"
#include "calc/Numbers.h"
#include "calc/PlausibilityWarnings.h"
#include "calc/ResultFields.h"
#include "calc/StrengthMargin.h"
#include "calc/ThicknessDesign.h"
#include "fileio/CsvField.h"
#include "input/DesignFields.h"
#include "workbench/CheckViewTexts.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace korvane {
namespace {

struct ColumnInfo {
    std::string_view key;
    std::string_view caption;
};

// Indexed by the numeric value of ComparisonColumn, as the cells of a row are, so the order here
// must follow the enum's. An entry moved in one place alone would put captions over the wrong
// cells.
constexpr std::array<ColumnInfo, comparisonColumnCount> columns{{
    {"section", "路段"},
    {"alternative", "方案"},
    {"chosen", "选定"},
    {"slabThickness", "板厚 h (m)"},
    {"verdict", "结论"},
    {"margin", "富余 (MPa)"},
    {"thinnest", "最薄满足板厚 (m)"},
    {"Ns", "Ns (次/日)"},
    {"Ne", "Ne (次)"},
    {"trafficClass", "交通等级"},
    {"bx", "Bx"},
    {"bxSource", "Bx 来源"},
}};

constexpr std::string_view chosenMark = "√";
constexpr std::string_view notChosenMark = "";
constexpr std::string_view noThinnest = "无";

std::string& cell(ComparisonRow& row, ComparisonColumn column) { return row.cells[static_cast<std::size_t>(column)]; }

std::string renderedField(const DesignResult& result, std::string_view name) {
    const auto& fields = resultFields();
    // The name has to be one that resultFields() lists, since the entry found is used directly.
    const auto found =
        std::find_if(fields.begin(), fields.end(), [name](const ResultFieldInfo& field) { return field.name == name; });
    return renderResultField(result, *found);
}

// The readings of an alternative; none when they cannot be used.
std::optional<BxReadings> usableReadings(const ProjectAlternative& alternative) {
    // A faulty readings table costs the row its thinnest thickness and its Bx source, not the
    // check of the typed inputs.
    try {
        return BxReadings(readBxReadingTable(alternative.bxReadings).readings);
    } catch (const BxReadingError&) {
        return std::nullopt;
    }
}

// Where the form's Bx stands among the readings: the reading or the
// interpolation that gives the very same value for the trial thickness, else
// the value typed in the form. Readings that cannot be used give no Bx.
BxChoice formBxChoice(const ProjectAlternative& alternative, const std::optional<BxReadings>& readings) {
    const std::string& typed = alternative.input.tempStressCoefficient;
    // The answer for each case below in which the readings do not account for the typed value:
    // none given, an unreadable thickness, or a different Bx.
    BxChoice typedChoice{typed, BxSource::trial, {}, {}};
    if (!readings || readings->empty()) return typedChoice;
    const std::optional<PlainDecimal> h = readPlainDecimal(alternative.input.slabThickness).value;
    if (!h) return typedChoice;
    BxChoice choice = readings->at(*h, typed);
    // A merely nearest reading was not taken at this thickness nor interpolated for it, so it does
    // not count as the origin of the typed value even if the two are equal.
    if (choice.source == BxSource::nearest) return typedChoice;
    const std::optional<PlainDecimal> read = readPlainDecimal(choice.text).value;
    const std::optional<PlainDecimal> form = readPlainDecimal(typed).value;
    // Compared as decimals and not as text, so that a different spelling of the same number does
    // not hide the match.
    if (read && form && compare(*read, *form) == 0) return choice;
    return typedChoice;
}

std::string bxSourceText(const BxChoice& bx) {
    switch (bx.source) {
    case BxSource::reading: return "h = " + bx.lowerReading + " m 的读数";
    case BxSource::interpolated: return "由 h = " + bx.lowerReading + " m 与 " + bx.upperReading + " m 的读数插值";
    case BxSource::trial:
    case BxSource::nearest: break;
    }
    return "表单输入";
}

// The thinnest adequate thickness of the design over the range, the design
// table's row: none when the stages before the thickness fail (`independent`
// null), for then every row fails as they do.
std::string thinnestText(const ProjectAlternative& alternative, const std::optional<BxReadings>& readings,
                         const ThicknessIndependent* independent) {
    // A range or readings that cannot be swept have no thinnest row: the
    // design pane says why.
    if (!readings) return std::string(checkNoValue);
    // An alternative without a range of its own is swept over the default one.
    const DesignRangeTexts range = alternative.range.value_or(defaultDesignRange());
    try {
        const ThicknessRange thicknesses(range.from, range.to, range.step);
        const std::optional<std::size_t> thinnest =
            independent ? findThinnestAdequate(alternative.input, *independent, thicknesses, *readings) : std::nullopt;
        // Two different texts: noThinnest says that no thickness qualifies, which includes a
        // failure in the earlier stages, while checkNoValue says that the sweep could not be made
        // at all.
        return thinnest ? thicknesses.thicknessText(*thinnest) : std::string(noThinnest);
    } catch (const ThicknessRangeError&) {
        return std::string(checkNoValue);
    }
}

}  // namespace

std::string_view comparisonColumnCaption(ComparisonColumn column) {
    return columns[static_cast<std::size_t>(column)].caption;
}

std::string_view comparisonColumnKey(ComparisonColumn column) { return columns[static_cast<std::size_t>(column)].key; }

namespace {

// The cells of a row that follow from the alternative alone.
ComparisonRow checkedRow(const ProjectAlternative& alternative) {
    ComparisonRow row;
    // The 2011 edition has its own check, which fills the whole row; nothing below applies to it.
    if (alternative.edition == DesignEdition::jtg2011) return checkedRow2011(alternative);
    const DesignInput& input = alternative.input;
    cell(row, ComparisonColumn::slabThickness) = formatNumber(parseNumberPrefix(input.slabThickness));
    cell(row, ComparisonColumn::Ns) = formatNumber(parseNumberPrefix(input.initialAxleLoads));
    const std::optional<BxReadings> readings = usableReadings(alternative);
    const BxChoice bx = formBxChoice(alternative, readings);
    row.bxSource = bx.source;
    cell(row, ComparisonColumn::bx) = formatNumber(parseNumberPrefix(input.tempStressCoefficient));
    cell(row, ComparisonColumn::bxSource) = bxSourceText(bx);
    // Computed once and shared by the thickness sweep and the trial check. If it fails it stays
    // empty: the sweep then gets a null pointer, and the trial check falls back to
    // calculateDesign(), whose error fills in the row's message.
    std::optional<ThicknessIndependent> independent;
    try {
        independent = calculateThicknessIndependent(input);
    } catch (const CalculationError&) {
        // The trial's check below fails as these stages did, and says why.
    }
    cell(row, ComparisonColumn::thinnest) = thinnestText(alternative, readings, independent ? &*independent : nullptr);
    try {
        const DesignResult result = independent ? calculateAtThickness(input, *independent) : calculateDesign(input);
        const bool outside = isOutsideMethod(result);
        row.computed = true;
        // A result outside the method's scope does not count as adequate, even when its thickness
        // passes. The state and the verdict below test `outside` first for the same reason, so the
        // three agree.
        row.adequate = result.thicknessAdequate && !outside;
        row.state = outside                    ? RowState::outsideMethod
                    : result.thicknessAdequate ? RowState::adequate
                                               : RowState::inadequate;
        cell(row, ComparisonColumn::verdict) = outside ? "超出适用范围" : result.thicknessAdequate ? "满足" : "不满足";
        cell(row, ComparisonColumn::margin) = formatNumber(strengthMargin(result));
        cell(row, ComparisonColumn::Ne) = renderedField(result, "Ne");
        cell(row, ComparisonColumn::trafficClass) = result.trafficClass;
    } catch (const CalculationError& error) {
        // computed and adequate keep their default of false. The cells set before the try, such as
        // the thickness and the Bx, stay filled, so a failed row still shows what was typed.
        row.state = RowState::failed;
        row.error = calculationErrorMessage(error, input);
        cell(row, ComparisonColumn::verdict) = checkFailedVerdict;
        cell(row, ComparisonColumn::margin) = checkNoValue;
        cell(row, ComparisonColumn::Ne) = checkNoValue;
        cell(row, ComparisonColumn::trafficClass) = checkNoValue;
    }
    return row;
}

// Places the row in its project: which section and alternative it is, and
// whether it is chosen. In place, since a row is a dozen texts to move.
void placeRow(ComparisonRow& row, const Project& project, std::size_t sectionIndex, std::size_t alternativeIndex) {
    // at() throws std::out_of_range on a wrong index, which matters for comparisonRow(), whose
    // indexes come from its caller.
    const ProjectSection& section = project.sections.at(sectionIndex);
    row.section = sectionIndex;
    row.alternative = alternativeIndex;
    row.chosen = section.chosen == alternativeIndex;
    cell(row, ComparisonColumn::section) = section.name;
    cell(row, ComparisonColumn::alternative) = section.alternatives.at(alternativeIndex).name;
    cell(row, ComparisonColumn::chosen) = row.chosen ? chosenMark : notChosenMark;
}

// What a row is computed from, as one text: the edition, the 21 inputs, the
// range and the readings, each text after its length.
std::string checkKey(const ProjectAlternative& alternative) {
    // The alternative's name is left out, since placeRow() writes it afterwards. Whatever else
    // checkedRow() comes to depend on must be added to this key, or the cache would go on
    // returning a row computed from the old value.
    std::string key(1, static_cast<char>(alternative.edition == DesignEdition::jtg2011));
    const auto add = [&key](std::string_view text) {
        // The length keeps neighbouring texts apart: "12" and "3" give "2:121:3", while "1" and
        // "23" give "1:12:23". Joined bare, both would be "123" and share one row.
        key += std::to_string(text.size());
        key += ':';
        key += text;
    };
    for (const FieldInfo& field : designFields()) {
        // The field without a member is the steel fibre state, which is no text and is added on
        // its own below.
        if (field.member) add(alternative.input.*field.member);
    }
    for (const auto& [name, value] : alternative.inputs2011) {
        add(name);
        add(value);
    }
    key += static_cast<char>('0' + alternative.input.steelFibre);
    if (alternative.range) {
        add(alternative.range->from);
        add(alternative.range->to);
        add(alternative.range->step);
    }
    // Marks whether the texts before it include a range, so an alternative without one differs
    // from one whose range was typed.
    key += alternative.range ? "|" : "-";
    for (const BxReadingText& reading : alternative.bxReadings) {
        add(reading.slabThickness);
        add(reading.tempStressCoefficient);
    }
    return key;
}

template <typename RowOf>
ProjectComparison comparison(const Project& project, RowOf rowOf) {
    ProjectComparison comparison;
    // Starts true and is cleared by the first chosen row that is not adequate, so a project
    // without sections leaves it true. A chosen row that failed to compute clears it too.
    comparison.allChosenAdequate = true;
    std::size_t count = 0;
    for (const ProjectSection& section : project.sections) count += section.alternatives.size();
    comparison.rows.reserve(count);
    for (std::size_t s = 0; s < project.sections.size(); ++s) {
        for (std::size_t a = 0; a < project.sections[s].alternatives.size(); ++a) {
            // rowOf yields the part that depends on the alternative alone; the position is written
            // into the row once it sits in the vector, which was reserved for the full count
            // above.
            ComparisonRow& row = comparison.rows.emplace_back(rowOf(project.sections[s].alternatives[a]));
            placeRow(row, project, s, a);
            if (row.chosen && !row.adequate) comparison.allChosenAdequate = false;
        }
    }
    return comparison;
}

}  // namespace

ComparisonRow comparisonRow(const Project& project, std::size_t sectionIndex, std::size_t alternativeIndex) {
    ComparisonRow row = checkedRow(project.sections.at(sectionIndex).alternatives.at(alternativeIndex));
    placeRow(row, project, sectionIndex, alternativeIndex);
    return row;
}

ProjectComparison compareProject(const Project& project) { return comparison(project, checkedRow); }

ProjectComparison ComparisonCache::compare(const Project& project) {
    // Filled during this pass while rows_ is only read, so rows of deleted or changed alternatives
    // drop out at the swap below. If a check throws, the swap is not reached and the earlier rows
    // remain.
    std::unordered_map<std::string, ComparisonRow> kept;
    ProjectComparison result = comparison(project, [&](const ProjectAlternative& alternative) {
        std::string key = checkKey(alternative);
        const auto found = rows_.find(key);
        ComparisonRow row = found != rows_.end() ? found->second : checkedRow(alternative);
        // Stored before comparison() places the row, so the cached copy holds no section, name or
        // choice from this project state.
        kept.insert_or_assign(std::move(key), row);
        return row;
    });
    // Only what the project still holds is kept.
    rows_ = std::move(kept);
    return result;
}

std::string formatComparisonCsv(const ProjectComparison& comparison) {
    std::string out(utf8ByteOrderMark);
    // Generic because the captions are string views and the row cells are strings. Each cell goes
    // through appendCsvField(), and the comma goes before each cell but the first.
    const auto line = [&out](const auto& cells) {
        bool first = true;
        for (const auto& cell : cells) {
            if (!first) out += ',';
            first = false;
            appendCsvField(out, cell);
        }
        out += "\r\n";
    };
    std::array<std::string_view, comparisonColumnCount> captions;
    for (std::size_t c = 0; c < comparisonColumnCount; ++c) captions[c] = columns[c].caption;
    line(captions);
    for (const ComparisonRow& row : comparison.rows) line(row.cells);
    return out;
}

}  // namespace korvane
