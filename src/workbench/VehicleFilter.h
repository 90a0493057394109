#pragma once

#include <string_view>

namespace korvane {

// Whether 按车型添加 lists a model under the filter as typed: the filter,
// without the blanks around it, is a part of the model's name, Latin letters
// in either case ("ca10" finds "解放CA10B"). An empty filter lists every model;
// the first model listed is the one taken.
bool vehicleListed(std::string_view name, std::string_view filter);

}  // namespace korvane
