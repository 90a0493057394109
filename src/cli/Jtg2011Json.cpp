/*
 * Writes inputs, results and designs as JSON onto the end of a caller's string, and reads batch
 * lines back into an input. Members follow the order of the field tables; nlohmann::json only
 * parses lines and formats numbers. appendInput leaves the outer object open, so its caller must
 * close it on success and on error alike. The batch functions return the problem as text, empty
 * when there is none.
 */
#include "cli/Jtg2011Json.h"

#include "cli/DesignJson.h"
#include "jtg2011/CalculateDesign.h"
#include "jtg2011/InputFields.h"
#include "jtg2011/PlausibilityWarnings.h"
#include "jtg2011/ResultFields.h"
#include "text/Utf8Text.h"

#include <nlohmann/json.hpp>

namespace korvane::cli {
namespace {

constexpr std::string_view editionKey = "edition";

void appendKey(std::string& out, std::string_view name) {
    out += '"';
    out += name;  // keys are plain ASCII identifiers
    out += "\":";
}

// The shortest JSON number that reads back as the same double, whatever the locale.
void appendNumber(std::string& out, double value) { out += nlohmann::json(value).dump(); }

void appendInput(std::string& out, const jtg2011::DesignInput& input) {
    out += "{\"edition\":\"2011\",\"input\":{";
    bool first = true;
    for (const jtg2011::InputField& field : jtg2011::inputFields()) {
        if (!first) out += ',';
        first = false;
        appendKey(out, field.key);
        appendJsonString(out, input.*field.member);
    }
    out += '}';
}

void appendResult(std::string& out, const jtg2011::DesignResult& result) {
    out += '{';
    bool first = true;
    for (const jtg2011::ResultField& field : jtg2011::resultFields()) {
        const auto value = field.value(result);
        // A value the result does not have is left out, not written as null. first changes only
        // after this test, so a skipped field leaves no stray comma.
        if (!value) continue;
        if (!first) out += ',';
        first = false;
        appendKey(out, field.key);
        appendNumber(out, *value);
    }
    for (const jtg2011::VerdictField& field : jtg2011::verdictFields()) {
        const auto verdict = field.value(result);
        if (!verdict) continue;
        // Needs no first flag as long as at least one number has been written above.
        out += ',';
        appendKey(out, field.key);
        out += *verdict ? "true" : "false";
    }
    out += '}';
}

}  // namespace

CheckOutcome appendCheckJson2011(std::string& out, const jtg2011::DesignInput& input) {
    appendInput(out, input);
    try {
        // Calculated before "result" is written: if it throws, out ends after the input and
        // "error" can follow directly.
        const jtg2011::DesignResult result = jtg2011::calculateDesign(input);
        out += ",\"result\":";
        appendResult(out, result);
        appendWarningsJson(out, jtg2011::plausibilityWarnings(result));
        out += '}';
        return result.thicknessAdequate ? CheckOutcome::adequate : CheckOutcome::inadequate;
    } catch (const CalculationError& error) {
        out += ",\"error\":";
        appendCalculationErrorJson(out, error);
        out += '}';
        return CheckOutcome::calculationError;
    }
}

void appendDesignJson2011(std::string& out, const DesignRangeTexts& range, const jtg2011::DesignInput& input,
                          const jtg2011::ThicknessDesign& design) {
    appendInput(out, input);
    appendDesignRangeJson(out, range);
    // Writes nothing for a failed row, because appendDesignRowsJson adds the error itself.
    appendDesignRowsJson(out, design, [&](const jtg2011::ThicknessRow& row) {
        if (const jtg2011::DesignResult* result = row.result()) {
            out += ",\"result\":";
            appendResult(out, *result);
        }
    });
    out += '}';
}

std::optional<std::string> batchLineEdition(std::string_view line) {
    // A cheap search that spares most of the work for lines without the word. A hit may lie inside
    // a value, so the parsed object decides.
    if (line.find("\"edition\"") == std::string_view::npos) return std::nullopt;
    // With false as the last argument a malformed line gives a value that is no object instead of
    // an exception.
    const nlohmann::json object = nlohmann::json::parse(line, nullptr, false);
    if (!object.is_object()) return std::nullopt;
    const auto edition = object.find(editionKey);
    if (edition == object.end()) return std::nullopt;
    // An unquoted 2002 comes back as "2002" too.
    return edition->is_string() ? edition->get<std::string>() : edition->dump();
}

// Fills input as it goes, so after a problem it may be half changed; keys the line does not name
// keep their values.
std::string applyBatchLine2011(std::string_view line, jtg2011::DesignInput& input) {
    // The parser takes a NUL for the end of its input and would ignore whatever follows it.
    if (line.find('\0') != std::string_view::npos) return "这一行含有 NUL 字符（\\0），不是一个 JSON 对象";
    const nlohmann::json object = nlohmann::json::parse(line, nullptr, false);
    if (!object.is_object()) return "这一行不是一个 JSON 对象";
    for (const auto& [key, value] : object.items()) {
        if (!value.is_string()) return "输入项“" + visibleText(key) + "”的值必须是文字";
        if (key == editionKey) {
            if (value.get<std::string>() != "2011") {
                return "这一行的 edition 应为 2011 或 2002，而不是“" + visibleText(value.get<std::string>()) + "”";
            }
            continue;
        }
        const jtg2011::InputField* field = jtg2011::findInputField(key);
        if (!field) return "没有名为“" + visibleText(key) + "”的 JTG D40-2011 输入项";
        input.*field->member = value.get<std::string>();
    }
    return {};
}

// base is a copy, so each line starts again from the --set values.
std::string appendBatchLineJson2011(std::string& out, std::string_view line, jtg2011::DesignInput base) {
    std::string problem = applyBatchLine2011(line, base);
    if (problem.empty()) appendCheckJson2011(out, base);
    return problem;
}

}  // namespace korvane::cli
