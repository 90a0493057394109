// One program over every core layer, built with g++, clang and emscripten
// (scripts/core-builds.sh): the cross build must link, throw and catch, and
// print the very lines the g++ build prints.

#include "calc/CalculateDesign.h"
#include "calc/CalculationError.h"
#include "calc/Numbers.h"
#include "calc/ResultFields.h"
#include "datafile/DesignDataFile.h"
#include "input/DesignFields.h"
#include "jtg2011/CalculateDesign.h"
#include "jtg2011/ResultFields.h"
#include "jtg2011/ThicknessDesign.h"
#include "report/RtfDocumentWriter.h"
#include "report2011/FullReportContent.h"
#include "support/Jtg2011Examples.h"
#include "text/HexDigits.h"
#include "text/TextEncoding.h"

#include <cstdio>
#include <string>

namespace {

// Two digits per byte, high half first. The loop variable is unsigned char, so a byte above 0x7F
// shifts down to 8 to 15 and not to a negative number. The second call passes the whole byte,
// which relies on hexDigit using the low four bits alone.
std::string hex(std::string_view bytes) {
    std::string out;
    for (unsigned char b : bytes) out += korvane::hexDigit(b >> 4), out += korvane::hexDigit(b);
    return out;
}

}  // namespace

// The exit status says nothing about the values: a wrong number shows only when the printed lines
// of two builds are compared.
int main() {
    using namespace korvane;
    DesignInput input = startupDesignInput();
    const DesignResult result = calculateDesign(input);
    for (const ResultFieldInfo& field : resultFields()) {
        // A string_view need not end in a null, so its length goes along as the precision, which
        // printf takes as an int.
        std::printf("%.*s %s\n", static_cast<int>(field.name.size()), field.name.data(),
                    renderResultField(result, field).c_str());
    }

    // Kept in a variable so that the bytes printed are the very bytes read back.
    const std::string bytes = formatDesignDataFile(input);
    std::printf("data file %s\n", hex(bytes).c_str());
    std::printf("read back %s\n", parseDesignDataFile(bytes) == input ? "same" : "different");
    // The emoji lies beyond the basic plane and takes four bytes in GB18030, the two Chinese
    // characters two each. A failed conversion prints as the hex of "-", 2D.
    std::printf("GB18030 %s\n", hex(gb18030FromUtf8("m² µm € 😀 路面").value_or("-")).c_str());

    std::string rtf;
    int fallbackLength = 1;
    appendRtfText(rtf, "计算书 σ € ²", fallbackLength);
    std::printf("RTF %s\n", rtf.c_str());

    // An ordinary number, one below the smallest normal double, one beyond the largest, and no
    // number at all.
    for (const char* text : {"0.1", "2.5e-310", "1e400", "x"}) {
        try {
            std::printf("%s reads as %s\n", text, formatNumber(parseNumberStrict(text, "smoke")).c_str());
        } catch (const CalculationError& error) {
            std::printf("%s: %s\n", text, error.what());
        }
    }

    // The 2011 check to 12 digits (the libm of the browser's build may differ in
    // a last bit), its design and its report's formula lines.
    for (const jtg2011::DesignInput& input2011 : {support::exampleB1(), support::exampleB2()}) {
        const jtg2011::DesignResult result2011 = jtg2011::calculateDesign(input2011);
        for (const jtg2011::ResultField& field : jtg2011::resultFields()) {
            // A field without a value for this example prints no line.
            if (const auto value = field.value(result2011)) {
                std::printf("2011 %.*s %.12g\n", static_cast<int>(field.key.size()), field.key.data(), *value);
            }
        }
        const jtg2011::ThicknessDesign design = jtg2011::designSlabThickness(input2011);
        // thinnestAdequate is an index into rows, present only when some thickness passes.
        std::printf("2011 thinnest %s\n",
                    design.thinnestAdequate ? design.rows[*design.thinnestAdequate].slabThickness.c_str() : "none");
        jtg2011::FullReportSource source{input2011, result2011, design, {}, {}, {}};
        for (const SheetBlock& block : jtg2011::buildFullReport(source).blocks) {
            if (const auto* f = std::get_if<SheetFormula>(&block)) {
                std::printf("2011 %s = %s = %s\n", f->symbol.c_str(), f->substituted.c_str(), f->result.c_str());
            }
        }
    }
    try {
        // The result is dropped, since only the message matters; without a throw no line is
        // printed.
        jtg2011::calculateDesign(jtg2011::DesignInput{});
    } catch (const CalculationError& error) {
        std::printf("2011 empty: %s\n", error.what());
    }
    return 0;
}
