/*
 * Turns the save dialog's answer into a final path: the filter's extension is added first, so the
 * replace question is about the completed name, not the one typed.
 */
#include "ui/SaveDestination.h"

#include <filesystem>
#include <system_error>

namespace korvane {
namespace {

bool sameFile(const std::string& a, const std::string& b) {
    // With an error code, equivalent() returns false instead of throwing, so a comparison that
    // fails counts as a different file and the user is asked.
    std::error_code error;
    return !a.empty() && !b.empty() && std::filesystem::equivalent(a, b, error);
}

}  // namespace

std::string withDefaultExtension(std::string path, std::string_view filter) {
    // The first pattern of the filter, "*.hd1" after its description.
    const std::size_t bar = filter.find('|');
    if (bar == std::string_view::npos) return path;
    std::string_view pattern = filter.substr(bar + 1);
    // Keeps the first of several patterns: "*.hd1;*.txt" is cut to "*.hd1", and line end or a
    // further bar ends it too.
    pattern = pattern.substr(0, pattern.find_first_of("; |"));
    if (!pattern.starts_with("*.") || pattern.size() < 3) return path;
    const std::string name = std::filesystem::path(path).filename().string();
    // A dot anywhere in the name counts as an extension, so "road.v2" stays as typed.
    if (name.empty() || name.find('.') != std::string::npos) return path;
    path += pattern.substr(1);
    return path;
}

std::optional<std::string> chooseSaveDestination(Dialogs& dialogs, const FileDialogRequest& request,
                                                 const std::string& currentFile) {
    std::optional<std::string> path = dialogs.savePath(request);
    if (!path) return std::nullopt;
    *path = withDefaultExtension(std::move(*path), request.filter);
    std::error_code error;
    // Saving over the current file asks nothing; an empty currentFile matches no path.
    if (std::filesystem::exists(*path, error) && !sameFile(*path, currentFile)) {
        if (!dialogs.confirmReplace(*path + " 已存在。\r要替换它吗？", request.title)) return std::nullopt;
    }
    return path;
}

}  // namespace korvane
