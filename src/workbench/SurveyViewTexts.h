#pragma once

#include "calc/AxleLoadConversion.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace korvane {

// What the traffic survey's table says, in the window and on the page alike.

inline constexpr std::string_view surveyViewTitle = "轴载换算";
inline constexpr std::string_view surveyNote =
    "各级轴载换算为 100 kN 标准轴载：Ns = Σ δi·Ni·(Pi/100)^16，δi 为轴-轮型系数，Pi 为轴载（kN），Ni 为日作用次数。";
// The computed columns, after the file's own (axleLoadColumnCaption).
inline constexpr std::string_view surveyDeltaCaption = "δi";
inline constexpr std::string_view surveyStandardAxlesCaption = "标准轴载(次/日)";
// δi of a row whose axle type has none.
inline constexpr std::string_view surveyNoDelta = "—";
// The Ns line while a new row is being typed and has a bad cell.
inline constexpr std::string_view surveyWaitsForNewRow = "Ns：新行填完后计算";

inline constexpr std::string_view addAxleRowCaption = "添加行";
inline constexpr std::string_view removeAxleRowCaption = "删除行";
inline constexpr std::string_view addVehicleRowsCaption = "按车型添加…";
inline constexpr std::string_view openSurveyCaption = "打开…";
inline constexpr std::string_view saveSurveyCaption = "保存…";
inline constexpr std::string_view adoptAxleLoadsCaption = "采用";
inline constexpr std::string_view openSurveyTitle = "打开轴载换算表";
inline constexpr std::string_view saveSurveyTitle = "保存轴载换算表";

// Ns with the initial axle loads it gives, that the table is empty, or how
// many of its cells are bad; `rows` is the number of rows converted.
std::string surveyTotal(const AxleLoadTableConversion& conversion, std::size_t rows);

}  // namespace korvane
