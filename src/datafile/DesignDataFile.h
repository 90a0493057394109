#pragma once

#include "datafile/DataFileHeader.h"
#include "input/DesignFields.h"
#include "input/DesignInput.h"
#include "input/DesignInputControls.h"

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace korvane {

// The message boxes of the save and open commands: one OK button, no icon.
inline constexpr std::string_view saveErrorText = "保存过程中发现未知的错误，请与作者联系！";
inline constexpr std::string_view saveErrorTitle = "发现错误！";
inline constexpr std::string_view openErrorText = "数据文件可能存在错误，请将数据文件发给软件作者解决。";
inline constexpr std::string_view openErrorTitle = "错误！";

// The most a value may take in a data file, for the reader and the writer
// alike, so that the program never writes a file it would refuse to open. A
// real value is a few bytes; this is far above anything typed.
inline constexpr std::size_t dataFileValueLimit = std::size_t{64} * 1024;

// A failed save or open. The message box shows userMessage() under
// userTitle(); what() says exactly what was wrong: the system's reason, or
// the line, the field and the value.
class DataFileError : public std::runtime_error {
public:
    enum class Kind { save, open };
    DataFileError(Kind kind, const std::string& detail) : std::runtime_error(detail), kind_(kind) {}
    DataFileError(Kind kind, const std::string& detail, int line, std::optional<DesignField> field)
        : std::runtime_error(detail), kind_(kind), line_(line), field_(field) {}

    Kind kind() const { return kind_; }
    // The file's line at which an open failed; 0 when no line is to blame.
    int line() const { return line_; }
    // The field that was being read or written, if any.
    std::optional<DesignField> field() const { return field_; }

    std::string_view userMessage() const { return kind_ == Kind::save ? saveErrorText : openErrorText; }
    std::string_view userTitle() const { return kind_ == Kind::save ? saveErrorTitle : openErrorTitle; }

private:
    Kind kind_;
    int line_ = 0;
    std::optional<DesignField> field_;
};

// The file's bytes: 22 lines in GB18030, each ending in CR LF. A text that
// holds a comma or begins with a blank is written in double quotes, so that it
// reads back unchanged. Throws DataFileError (save) for a text that the format
// cannot hold (a double quote, CR or LF, invalid UTF-8, beyond
// dataFileValueLimit) or a check state outside 0..2.
std::string formatDesignDataFile(const DesignInput& input);

// Reads and checks a whole file held in memory, in GB18030, or in UTF-8 when
// valueEncoding() says so. Throws DataFileError (open).
DesignInput parseDesignDataFile(std::string_view bytes);

// The same on the first part of a file: empty when the 22 values may reach
// beyond `bytes`. Any answer it gives is the one the whole file gives.
std::optional<DesignInput> parseDesignDataFileStart(std::string_view bytes);

// Puts the 21 values into the controls through setDesignInputField in file
// order, so the steel-fibre switch is set, and the fibre inputs enabled or
// disabled, before their texts arrive.
void setDesignInputFields(DesignInputControls& controls, const DesignInput& input);

// Writes the 22 lines beside `path`, then renames over it. Throws DataFileError (save).
void writeDesignDataFile(const std::string& path, const DesignInput& input);

// Reads and checks the whole file, then puts the 21 values into the controls
// in file order. Only a regular file is read: a FIFO, a device or a socket is
// refused before anything is read from it. A failed open (DataFileError,
// open) changes no control.
void readDesignDataFile(const std::string& path, DesignInputControls& controls);

}  // namespace korvane
