// Ns = Σ δi · Ni · (Pi / 100)^16 (JTG D40-2002, axle-load conversion for
// cement-concrete pavements), in double with nothing rounded on the way.
#include "calc/AxleLoadConversion.h"

#include "calc/CalculationError.h"
#include "calc/Numbers.h"
#include "text/Utf8Text.h"

#include <cmath>

namespace korvane {
namespace {

// Passed to parseNumberStrict as the operation; readNumberCell catches the resulting
// CalculationError and keeps only its kind.
constexpr std::string_view operationName = "convertAxleLoads";
constexpr double standardAxleKN = 100.0;
constexpr double loadExponent = 16.0;

// Rows count from 0 in the code and from 1 for the user: row 0 gives "第1行：".
std::string rowPrefix(std::size_t row) { return "第" + std::to_string(row + 1) + "行："; }

void addFault(std::vector<AxleLoadFault>& faults, AxleLoadFault::Kind kind, std::size_t row, AxleLoadColumn column,
              std::string message) {
    faults.push_back({kind, row, column, std::move(message)});
}

// The opening of a cell's message, caption and text in quotes; the caller appends what is wrong
// with it.
std::string shownCell(AxleLoadColumn column, std::string_view text) {
    return "“" + std::string(axleLoadColumnCaption(column)) + "”的值“" + visibleText(text) + "”";
}

// A typed load or count: one number, not negative.
std::optional<double> readNumberCell(AxleLoadColumn column, const std::string& text, std::size_t row,
                                     std::vector<AxleLoadFault>& faults) {
    double value = 0;
    try {
        value = parseNumberStrict(text, operationName);
    } catch (const CalculationError& error) {
        // The parser's own message is dropped for one that names the column. Only overflow is told
        // apart; each other kind counts as text that is not a number.
        const bool overflow = error.kind() == CalculationError::Kind::overflow;
        addFault(faults, overflow ? AxleLoadFault::Kind::overflow : AxleLoadFault::Kind::notANumber, row, column,
                 shownCell(column, text) + (overflow ? "超出了数值的范围" : "不是一个有效的数值"));
        return std::nullopt;
    }
    // A typed -0 passes, since -0.0 < 0 is false, and evaluateGroup then treats it as a zero load.
    if (value < 0) {
        addFault(faults, AxleLoadFault::Kind::negative, row, column, shownCell(column, text) + "不能为负数");
        return std::nullopt;
    }
    return value;
}

// A load or count of a group that came in as numbers.
bool checkNumberCell(AxleLoadColumn column, double value, std::size_t row, std::vector<AxleLoadFault>& faults) {
    // NaN has to be tested for by itself: NaN < 0 is false, so the test for negatives would let it
    // through.
    if (std::isnan(value)) {
        addFault(faults, AxleLoadFault::Kind::notANumber, row, column, shownCell(column, "NaN") + "不是一个有效的数值");
        return false;
    }
    // Comes before the sign test, so minus infinity is reported as out of range and not as
    // negative.
    if (std::isinf(value)) {
        addFault(faults, AxleLoadFault::Kind::overflow, row, column,
                 shownCell(column, formatNumber(value)) + "超出了数值的范围");
        return false;
    }
    if (value < 0) {
        addFault(faults, AxleLoadFault::Kind::negative, row, column,
                 shownCell(column, formatNumber(value)) + "不能为负数");
        return false;
    }
    return true;
}

// δ and the group's standard axles for a checked load and count. A zero load
// adds nothing, also where P^-0.43 would be infinite.
std::optional<AxleGroupResult> evaluateGroup(const AxleTypeInfo& type, double load, double count, std::size_t row,
                                             std::vector<AxleLoadFault>& faults) {
    AxleGroupResult result;
    if (load == 0) {
        // With exponent 0, P^0 is 1 and δ is the coefficient even at zero load. For the other
        // types delta stays empty, and standardAxles keeps its initial 0 either way.
        if (type.exponent == 0) result.delta = type.coefficient;
        return result;
    }
    const double delta = type.coefficient * std::pow(load, type.exponent);
    // Example for singleAxleDualWheels (δ = 1): 200 kN gives 2^16 = 65536, so 10 passes a day
    // count as 655360 standard axles.
    const double loadRatio = std::pow(load / standardAxleKN, loadExponent);
    result.delta = delta;
    result.standardAxles = delta * count * loadRatio;
    // Tests for finite rather than infinite because a zero count times an infinite load ratio is
    // NaN, which has to be a fault too.
    if (!std::isfinite(result.standardAxles)) {
        // Picks the cell to mark. Above 100 kN the 16th power enlarges the product, so the load is
        // blamed; at or below 100 kN the ratio is at most 1 and the count is blamed.
        const AxleLoadColumn column = loadRatio > 1 ? AxleLoadColumn::load : AxleLoadColumn::dailyCount;
        addFault(faults, AxleLoadFault::Kind::overflow, row, column, "该行的标准轴载作用次数超出了数值的范围");
        return std::nullopt;
    }
    return result;
}

// Sums the rows that have a result; a sum beyond a double is a fault of the
// row at which it overflowed.
std::optional<double> sumStandardAxles(const std::vector<std::optional<AxleGroupResult>>& rows,
                                       std::vector<AxleLoadFault>& faults) {
    double Ns = 0;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        // The row already has its fault in the list; skipping it lets the later rows still be
        // tested for overflow of the sum.
        if (!rows[row]) continue;
        Ns += rows[row]->standardAxles;
        // Each term is finite and not negative, so the sum can reach plus infinity but never NaN.
        // It stops at the first such row, since every later sum would be infinite as well.
        if (std::isinf(Ns)) {
            addFault(faults, AxleLoadFault::Kind::overflow, row, AxleLoadColumn::dailyCount,
                     "标准轴载作用次数之和超出了数值的范围");
            return std::nullopt;
        }
    }
    // Callers pass the list that already holds the faults of the rows, so a sum over only some of
    // the rows is never returned as a total. No rows at all give 0.
    return faults.empty() ? std::optional<double>(Ns) : std::nullopt;
}

// Checks the three cells of a typed row and evaluates it. `group` may be null when only the result
// is wanted; otherwise it is written once all three cells are good, and stays untouched if one is
// bad.
std::optional<AxleGroupResult> convertRow(const AxleGroupText& text, std::size_t row,
                                          std::vector<AxleLoadFault>& faults, AxleGroup* group) {
    const AxleTypeInfo* type = findAxleType(text.axleType);
    // No return here: load and count are still read, so one pass reports each bad cell of the row,
    // in column order.
    if (!type) {
        addFault(faults, AxleLoadFault::Kind::unknownAxleType, row, AxleLoadColumn::axleType,
                 "“轴型”的值“" + visibleText(text.axleType) + "”不是可用的轴型，应为" + std::string(axleTypeList()) +
                     "之一");
    }
    const std::optional<double> load = readNumberCell(AxleLoadColumn::load, text.load, row, faults);
    const std::optional<double> count = readNumberCell(AxleLoadColumn::dailyCount, text.dailyCount, row, faults);
    if (!type || !load || !count) return std::nullopt;
    // Filled before evaluateGroup, which can still add an overflow fault. A filled group therefore
    // does not prove the row good; the caller has to look at `faults`.
    if (group) *group = {text.vehicle, type->type, *load, *count};
    return evaluateGroup(*type, *load, *count, row, faults);
}

std::string firstFaultMessage(const std::vector<AxleLoadFault>& faults) {
    return faults.empty() ? std::string() : rowPrefix(faults.front().row) + faults.front().message;
}

}  // namespace

std::string_view axleLoadColumnCaption(AxleLoadColumn column) {
    switch (column) {
    case AxleLoadColumn::vehicle: return "车型";
    case AxleLoadColumn::axleType: return "轴型";
    case AxleLoadColumn::load: return "轴载(kN)";
    // Leaves the switch to share the return below it, which also gives a value outside the enum a
    // caption.
    case AxleLoadColumn::dailyCount: break;
    }
    return "日作用次数";
}

// The base class is initialised before faults_, so the message is built from the list before the
// list is moved away.
AxleLoadError::AxleLoadError(std::vector<AxleLoadFault> faults)
    : std::runtime_error(firstFaultMessage(faults)), faults_(std::move(faults)) {}

AxleLoadConversion convertAxleLoads(std::span<const AxleGroup> groups) {
    std::vector<AxleLoadFault> faults;
    std::vector<std::optional<AxleGroupResult>> rows;
    rows.reserve(groups.size());
    for (std::size_t row = 0; row < groups.size(); ++row) {
        const AxleGroup& group = groups[row];
        // Held in a variable so that both cells are checked. With loadValid on the left of the &&
        // below, a bad load would hide a bad count in the same row.
        const bool loadValid = checkNumberCell(AxleLoadColumn::load, group.loadKN, row, faults);
        if (checkNumberCell(AxleLoadColumn::dailyCount, group.dailyCount, row, faults) && loadValid) {
            rows.push_back(evaluateGroup(axleTypeInfo(group.axleType), group.loadKN, group.dailyCount, row, faults));
        } else {
            // An empty entry keeps the index in `rows` equal to the row number that
            // sumStandardAxles puts into its fault.
            rows.emplace_back();
        }
    }
    const std::optional<double> Ns = sumStandardAxles(rows, faults);
    // Ns is empty whenever there is a fault, and each empty row has added one. Past this point
    // every row has a result, which the dereference in the loop below relies on.
    if (!Ns) throw AxleLoadError(std::move(faults));
    AxleLoadConversion conversion;
    conversion.rows.reserve(rows.size());
    for (const auto& row : rows) conversion.rows.push_back(*row);
    conversion.Ns = *Ns;
    return conversion;
}

AxleLoadTableConversion convertAxleLoadTable(std::span<const AxleGroupText> rows) {
    AxleLoadTableConversion conversion;
    conversion.rows.reserve(rows.size());
    for (std::size_t row = 0; row < rows.size(); ++row) {
        // The rows and the sum add to the same fault list, which is how sumStandardAxles knows
        // that a row was bad.
        conversion.rows.push_back(convertRow(rows[row], row, conversion.faults, nullptr));
    }
    conversion.Ns = sumStandardAxles(conversion.rows, conversion.faults);
    return conversion;
}

AxleGroup axleGroupFromText(const AxleGroupText& text, std::size_t row) {
    std::vector<AxleLoadFault> faults;
    AxleGroup group;
    // The result is discarded, but its check counts: a row whose standard axles overflow throws
    // here even though its cells are good by themselves.
    convertRow(text, row, faults, &group);
    if (!faults.empty()) throw AxleLoadError(std::move(faults));
    return group;
}

// A half goes to the even neighbour: 1250.5 becomes 1250 and 1251.5 becomes 1252.
std::string initialAxleLoadsText(double Ns) { return formatNumber(roundHalfEven(Ns, 0)); }

}  // namespace korvane
