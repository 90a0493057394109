#pragma once

#include <string_view>

namespace korvane {

// The file dialogs' filters of the design data file: the form's 打开 and the
// project's import read through the first, 另存为 and the project's export
// write through the second, so each reads the same in every dialog.
constexpr std::string_view designOpenFilter = "厚度计算数据文件(*.hd1)|*.hd1";
constexpr std::string_view designSaveFilter = "路面厚度计算(*.hd1)|*.hd1";

}  // namespace korvane
