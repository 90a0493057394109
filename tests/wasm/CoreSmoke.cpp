// One program over every core layer, built with g++, clang and emscripten
// (scripts/core-builds.sh): the cross build must link, throw and catch, and
// print the very lines the g++ build prints.

#include "calc/CalculateDesign.h"
#include "calc/CalculationError.h"
#include "calc/Numbers.h"
#include "calc/ResultFields.h"
#include "datafile/DesignDataFile.h"
#include "input/DesignFields.h"
#include "report/RtfDocumentWriter.h"
#include "text/HexDigits.h"
#include "text/TextEncoding.h"

#include <cstdio>
#include <string>

namespace {

// Runs one startup design through calculation, the data file and back, then tries text encoding,
// RTF and strict number parsing on fixed samples, printing each outcome as text to compare;
// encoded bytes go through hex.
std::string hex(std::string_view bytes) {
    std::string out;
    // The unsigned type keeps the shift from going negative: 0xE8 gives 0xE, where a signed char
    // would give -2.
    for (unsigned char b : bytes) out += korvane::hexDigit(b >> 4), out += korvane::hexDigit(b);
    return out;
}

}  // namespace

int main() {
    using namespace korvane;
    DesignInput input = startupDesignInput();
    const DesignResult result = calculateDesign(input);
    for (const ResultFieldInfo& field : resultFields()) {
        // A string_view need not end in a null, so the precision, which printf takes as an int,
        // bounds the read.
        std::printf("%.*s %s\n", static_cast<int>(field.name.size()), field.name.data(),
                    renderResultField(result, field).c_str());
    }

    const std::string bytes = formatDesignDataFile(input);
    std::printf("data file %s\n", hex(bytes).c_str());
    std::printf("read back %s\n", parseDesignDataFile(bytes) == input ? "same" : "different");
    std::printf("GB18030 %s\n", hex(gb18030FromUtf8("m² µm € 😀 路面").value_or("-")).c_str());

    std::string rtf;
    int fallbackLength = 1;
    appendRtfText(rtf, "计算书 σ € ²", fallbackLength);
    std::printf("RTF %s\n", rtf.c_str());

    // An ordinary decimal, one below the smallest normal double (about 2.2e-308), one above the
    // largest (about 1.8e308), and no number.
    for (const char* text : {"0.1", "2.5e-310", "1e400", "x"}) {
        // Caught inside the loop, so one rejected text does not stop the rest.
        try {
            std::printf("%s reads as %s\n", text, formatNumber(parseNumberStrict(text, "smoke")).c_str());
        } catch (const CalculationError& error) {
            std::printf("%s: %s\n", text, error.what());
        }
    }
    return 0;
}
