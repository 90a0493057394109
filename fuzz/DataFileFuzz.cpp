// Feeds arbitrary bytes to the data-file reader. Beyond not crashing, it checks
// that the start of a file never answers otherwise than the whole file, and
// that whatever opens can be saved and opens again to the same inputs.
#include "datafile/DesignDataFile.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

using korvane::DataFileError;
using korvane::DesignInput;

struct Outcome {
    std::optional<DesignInput> input;
    std::string error;
    bool operator==(const Outcome&) const = default;
};

Outcome parseWhole(std::string_view bytes) {
    try {
        return {korvane::parseDesignDataFile(bytes), {}};
    } catch (const DataFileError& e) {
        if (e.kind() != DataFileError::Kind::open) std::abort();
        return {std::nullopt, e.what()};
    }
}

void checkStart(std::string_view bytes, std::size_t length, const Outcome& whole) {
    try {
        if (std::optional<DesignInput> input = korvane::parseDesignDataFileStart(bytes.substr(0, length))) {
            if (whole.input != input) std::abort();
        }
    } catch (const DataFileError& e) {
        if (whole.error != e.what()) std::abort();
    }
}

// Texts that the sequential reader gives back as written.
bool readsBackUnchanged(const std::string& text) {
    if (text.find_first_of(",\r\n") != std::string::npos) return false;
    return text.empty() || (text.front() != ' ' && text.front() != '\t' && text.front() != '"');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const Outcome whole = parseWhole(bytes);

    for (std::size_t length : {size / 3, size / 2, size > 0 ? size - 1 : 0}) checkStart(bytes, length, whole);

    if (!whole.input) return 0;
    const std::string saved = korvane::formatDesignDataFile(*whole.input);
    bool plain = true;
    for (const korvane::FieldInfo& info : korvane::designFields()) {
        if (info.member) plain = plain && readsBackUnchanged(korvane::fieldText(*whole.input, info.field));
    }
    if (plain && korvane::parseDesignDataFile(saved) != *whole.input) std::abort();
    return 0;
}
