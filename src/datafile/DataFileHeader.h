#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korvane {

// The first line of every data file. Its comma is the full-width U+FF0C, so
// that the header reads back as one value.
inline constexpr std::string_view dataFileHeader = "######厚度计算文件，请不要修改######";

enum class DataFileEncoding { gb18030, utf8 };

// The encoding in which the file's first line (before the first CR or LF, a
// UTF-8 byte-order mark aside) is the header; empty when it is the header in
// neither. `fileStart` holds at least the whole first line, or the whole file.
std::optional<DataFileEncoding> headerEncoding(std::string_view fileStart);

// How the values of a file are read. A UTF-8 byte-order mark, or the header in
// UTF-8, marks a file that a modern editor saved; every other file is read as
// the program has always written it, without a look at its first line.
DataFileEncoding valueEncoding(std::string_view fileStart);

// Whether `path` is an existing regular file whose first line is the header:
// a design data file, whatever its name.
bool isDesignDataFile(const std::string& path);

}  // namespace korvane
