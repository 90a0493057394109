#pragma once

#include "cli/CheckerJson.h"
#include "jtg2011/DesignInput.h"
#include "jtg2011/ThicknessDesign.h"
#include "workbench/DesignView.h"

#include <optional>
#include <string>
#include <string_view>

namespace korvane::cli {

// {"edition": "2011", "input": {KEY: TEXT, ...}, "result": {KEY: NUMBER, ..., VERDICT: BOOL, ...}}
// with "warnings" after "result" when there are any, or {"edition": "2011",
// "input": {...}, "error": {"kind", "stage", "message"}}. Numbers are JSON
// numbers that read back as the same double; a result field that the slab
// model does not use is left out.
CheckOutcome appendCheckJson2011(std::string& out, const jtg2011::DesignInput& input);

// {"edition": "2011", "input": {...}, "design": {"from", "to", "step", "rows": [{"slabThickness": TEXT,
// "result": {...}[, "outsideMethod": true]} or {"slabThickness", "error": {...}}], "thinnestAdequate": TEXT or null}}
void appendDesignJson2011(std::string& out, const DesignRangeTexts& range, const jtg2011::DesignInput& input,
                          const jtg2011::ThicknessDesign& design);

// The edition a batch line asks for by its "edition" key ("2011", "2002"),
// or nothing when it names none. Only a line that holds the key's name is
// parsed for it, so that a batch of 2002 lines is read once.
std::optional<std::string> batchLineEdition(std::string_view line);

// Sets the inputs of one 2011 batch line, a JSON object of texts by the input
// keys, with "edition": "2011" allowed. Returns an empty text on success,
// else what is wrong with the line.
std::string applyBatchLine2011(std::string_view line, jtg2011::DesignInput& input);

// A 2011 batch line's answer, its inputs set on `base`: the check's JSON, or
// nothing and what is wrong with the line.
std::string appendBatchLineJson2011(std::string& out, std::string_view line, jtg2011::DesignInput base = {});

}  // namespace korvane::cli
