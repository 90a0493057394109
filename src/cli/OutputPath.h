#pragma once

#include <ostream>
#include <span>
#include <string>
#include <string_view>

namespace korvane::cli {

// Whether a path given to --csv, --chart or --report means the checker's
// standard output: "-", or another name of the pipe or file that standard
// output already is (/dev/stdout, /proc/self/fd/1), which a save must not
// rename over or interleave with. A terminal or /dev/null is written through
// as any device.
bool isStandardOutput(const std::string& path);

// Saves a table, chart or report under `path` (see saveOutputFile), or writes
// it to standard output for such a path. Throws FileSaveError.
void saveCheckerOutput(const std::string& path, std::string_view contents);

// Saves `what` (设计表, 设计图, 比较表) so, and tells `progress` where it lies
// or `err` why it could not be saved; true when it was.
bool saveNamedOutput(std::string_view what, const std::string& path, std::string_view contents, std::ostream& progress,
                     std::ostream& err);

// An output the run was asked for: the option and the path given to it.
struct NamedOutput {
    std::string_view option;
    std::string path;
};

// Throws UsageError when two outputs name one file, by any path (a link, a
// hard link, "./X"), as "-" twice does: the later would replace the earlier,
// or follow it into the same stream. A character device (/dev/null, a
// terminal) is written through and may take several.
void refuseSharedOutputs(std::span<const NamedOutput> outputs);

// Whether an argument after --report names the design rather than the
// report: a name ending in ".hd1" in any case, or an existing data file.
bool namesDataFile(const std::string& argument);

}  // namespace korvane::cli
