// Feeds arbitrary bytes to the data-file reader. Beyond not crashing, it checks
// that the start of a file never answers otherwise than the whole file, and
// that whatever opens either is refused by the save for a text the format
// cannot hold, or is saved and opens again to the same inputs, in GB18030 as
// the program writes it and in UTF-8 as an editor may resave it.
#include "datafile/DesignDataFile.h"
#include "text/TextEncoding.h"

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

bool unstorableCharacters(const std::string& text) { return text.find_first_of("\"\r\n") != std::string::npos; }

// Texts that the save may refuse: what the format cannot hold, and what may
// grow beyond the limit of a value in GB18030 and its quotes.
bool refusable(const std::string& text) {
    const std::optional<std::string> bytes = korvane::gb18030FromUtf8(text);
    return unstorableCharacters(text) || !bytes || bytes->size() + 2 > korvane::dataFileValueLimit;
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
    bool mayRefuse = false;
    bool mustRefuse = false;
    for (const korvane::FieldInfo& info : korvane::designFields()) {
        if (!info.member) continue;
        mayRefuse = mayRefuse || refusable(korvane::fieldText(*whole.input, info.field));
        mustRefuse = mustRefuse || unstorableCharacters(korvane::fieldText(*whole.input, info.field));
    }
    std::string saved;
    try {
        saved = korvane::formatDesignDataFile(*whole.input);
    } catch (const DataFileError& e) {
        if (e.kind() != DataFileError::Kind::save || !mayRefuse) std::abort();
        return 0;
    }
    if (mustRefuse) std::abort();
    expectOpensAs(saved, *whole.input);
    // UTF-8 takes at most half as much again as GB18030: within the fuzzer's
    // lengths no value outgrows the limit.
    const std::optional<std::string> utf8 = korvane::utf8FromGb18030(saved);
    if (!utf8) std::abort();
    expectOpensAs(*utf8, *whole.input);
    expectOpensAs("\xEF\xBB\xBF" + *utf8, *whole.input);
    return 0;
}
