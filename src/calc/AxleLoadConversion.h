#pragma once

// Converts a traffic survey to 100 kN standard axles per day (JTG D40-2002,
// axle-load conversion for cement-concrete pavements):
//   Ns = Σ δi · Ni · (Pi / 100)^16

#include "calc/AxleTypes.h"
#include "calc/FormulaForm.h"

#include <cstddef>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

// One axle group of the survey; a tandem or triple group carries its total load.
struct AxleGroup {
    std::string vehicle;
    AxleType axleType = AxleType::singleAxleDualWheels;
    double loadKN = 0;      // Pi
    double dailyCount = 0;  // Ni, passes per day
};

// One row as typed in a table or read from a file, before it is checked.
struct AxleGroupText {
    std::string vehicle;
    std::string axleType;
    std::string load;
    std::string dailyCount;
    bool operator==(const AxleGroupText&) const = default;
};

// The table's columns in their file order.
enum class AxleLoadColumn { vehicle, axleType, load, dailyCount };

// "车型", "轴型", "轴载(kN)", "日作用次数": the table's header captions.
std::string_view axleLoadColumnCaption(AxleLoadColumn column);

// One bad cell. `row` counts from 0; `message` is Chinese and names the
// column and the text but not the row, so a table can show it at the cell.
struct AxleLoadFault {
    enum class Kind { notANumber, negative, overflow, unknownAxleType };
    Kind kind;
    std::size_t row;
    AxleLoadColumn column;
    std::string message;
};

// A conversion that found bad cells; what() is the first one's message with
// its row, faults() lists them all.
class AxleLoadError : public std::runtime_error {
public:
    explicit AxleLoadError(std::vector<AxleLoadFault> faults);
    const std::vector<AxleLoadFault>& faults() const { return faults_; }

private:
    std::vector<AxleLoadFault> faults_;
};

// δi and the group's standard axles δi · Ni · (Pi / 100)^16 per day. delta is
// empty only where the formula has no value (a zero load under a negative
// power); such a group adds nothing.
struct AxleGroupResult {
    std::optional<double> delta;
    double standardAxles = 0;
};

struct AxleLoadConversion {
    std::vector<AxleGroupResult> rows;  // one per group, in order
    double Ns = 0;                      // standard axles per day, unrounded
};

// Throws AxleLoadError for a load or count that is negative or not finite, or
// a group or total beyond a double.
AxleLoadConversion convertAxleLoads(std::span<const AxleGroup> groups);
inline constexpr FormulaForm axleLoadConversionForm{"N_{s}", "Σδ_{i}N_{i}(P_{i}/100)^{16}", "次/日", ""};

// The conversion of a typed table that keeps going past a bad cell.
struct AxleLoadTableConversion {
    std::vector<std::optional<AxleGroupResult>> rows;  // one per row; empty for a row with a bad cell
    std::vector<AxleLoadFault> faults;                 // every bad cell, by row then column
    std::optional<double> Ns;                          // only when there is no fault
};

AxleLoadTableConversion convertAxleLoadTable(std::span<const AxleGroupText> rows);

// The row as a group; throws AxleLoadError with the row's bad cells.
AxleGroup axleGroupFromText(const AxleGroupText& text, std::size_t row);

// The text for initialAxleLoads: Ns rounded half to even to whole axles and
// rendered as the report renders a number.
std::string initialAxleLoadsText(double Ns);

}  // namespace korvane
