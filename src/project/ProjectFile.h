#pragma once

// The project file: one UTF-8 JSON document under a format name and a version.

#include "project/Project.h"

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace korvane {

inline constexpr std::string_view projectFileExtension = ".kvproj";
inline constexpr std::string_view projectFormatName = "korvane-project";
inline constexpr int projectFormatVersion = 1;

// Far above a road's sections, and small enough that a file always opens at once.
inline constexpr std::size_t projectFileByteLimit = std::size_t{32} << 20;
inline constexpr std::size_t projectSectionLimit = 1000;
inline constexpr std::size_t projectAlternativeLimit = 100;

// A project that could not be read or saved. what() is the Chinese message
// for the user; for a fault in the document it names the section, the
// alternative and the field.
class ProjectFileError : public std::runtime_error {
public:
    enum class Kind {
        open,      // the file cannot be read
        format,    // not a project file, or a fault in it
        version,   // written by a newer version of the program
        tooLarge,  // beyond the byte, section or alternative cap
        save,      // the save failed, or the project holds what the file cannot
    };
    ProjectFileError(Kind kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}
    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

// The whole document, or a ProjectFileError: nothing is kept of a file with a fault.
Project parseProjectFile(std::string_view bytes);

// The document, indented, ending with a newline; every text as typed.
// Throws ProjectFileError (save) for a text that is not valid UTF-8 or a
// chosen index beyond its alternatives.
std::string formatProjectFile(const Project& project);

// A regular file of at most projectFileByteLimit bytes, read as parseProjectFile reads it.
Project readProjectFile(const std::string& path);

// Written beside `path`, then renamed over it; never over a design data file.
void writeProjectFile(const std::string& path, const Project& project);

// Whether the path ends with projectFileExtension (in any case).
bool namesProjectFile(std::string_view path);

}  // namespace korvane
