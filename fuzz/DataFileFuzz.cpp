// Feeds arbitrary bytes to the data-file reader. Beyond not crashing, it checks
// that the start of a file never answers otherwise than the whole file, and
// that whatever opens either is refused by the save for a text the format
// cannot hold, or is saved and opens again to the same inputs, in GB18030 as
// the program writes it and in UTF-8 as an editor may resave it.
#include "datafile/DesignDataFile.h"
#include "datafile/TextEncoding.h"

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

// Texts that the format cannot hold: the save must refuse them.
bool storable(const std::string& text) {
    return text.find_first_of("\"\r\n") == std::string::npos && text.size() + 2 <= korvane::dataFileValueLimit;
}

void expectOpensAs(const std::string& bytes, const DesignInput& input) {
    if (parseWhole(bytes).input != input) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const Outcome whole = parseWhole(bytes);

    for (std::size_t length : {size / 3, size / 2, size > 0 ? size - 1 : 0}) checkStart(bytes, length, whole);

    if (!whole.input) return 0;
    bool canSave = true;
    for (const korvane::FieldInfo& info : korvane::designFields()) {
        if (info.member) canSave = canSave && storable(korvane::fieldText(*whole.input, info.field));
    }
    std::string saved;
    try {
        saved = korvane::formatDesignDataFile(*whole.input);
    } catch (const DataFileError& e) {
        if (e.kind() != DataFileError::Kind::save || canSave) std::abort();
        return 0;
    }
    if (!canSave) std::abort();
    expectOpensAs(saved, *whole.input);
    const std::optional<std::string> utf8 = korvane::utf8FromGb18030(saved);
    if (!utf8) std::abort();
    expectOpensAs(*utf8, *whole.input);
    expectOpensAs("\xEF\xBB\xBF" + *utf8, *whole.input);
    return 0;
}
