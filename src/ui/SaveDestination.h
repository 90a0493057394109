#pragma once

#include "ui/Dialogs.h"

#include <optional>
#include <string>
#include <string_view>

namespace korvane {

// "design" saved through the filter "…|*.hd1" becomes "design.hd1", so that the
// file shows in the open dialog's filter; a name with any extension stays.
std::string withDefaultExtension(std::string path, std::string_view filter);

// Asks for the path to save to, adds the filter's extension and, when that
// names an existing file other than `currentFile`, asks before replacing it.
// Nullopt: the user cancelled either question.
std::optional<std::string> chooseSaveDestination(Dialogs& dialogs, const FileDialogRequest& request,
                                                 const std::string& currentFile = {});

}  // namespace korvane
