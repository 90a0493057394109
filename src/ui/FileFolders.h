#pragma once

#include <string>
#include <string_view>

namespace korvane {

// The kinds of file the window's dialogs choose, each remembered apart: the
// engineer keeps designs, reports and surveys in folders of their own.
enum class FileKind { design, fullReport, designTable, designChart, survey };

// The folder a file of `kind` was last chosen in, in this run or an earlier
// one; empty before the first, or when that folder is gone.
std::string lastFolder(FileKind kind);
void rememberFolder(FileKind kind, const std::string& chosenPath);

// Where a dialog for `kind` opens: `name` (or the folder alone) in the kind's
// last folder, else `fallback`.
std::string startPath(FileKind kind, std::string_view name, const std::string& fallback = {});

}  // namespace korvane
