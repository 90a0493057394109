#include "cli/CheckerJson.h"

#include "calc/CalculateDesign.h"
#include "calc/CalculationError.h"
#include "calc/ResultFields.h"
#include "input/DesignFields.h"

namespace korvane::cli {
namespace {

constexpr std::string_view replacementCharacter = "\xEF\xBF\xBD";

// Length of the well-formed UTF-8 sequence at text[i], or 0.
std::size_t utf8SequenceLength(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length;
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (i + length > text.size()) return 0;
    if (byte(i + 1) < low || byte(i + 1) > high) return 0;
    for (std::size_t k = 2; k < length; ++k) {
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
    }
    return length;
}

void appendKey(std::string& out, std::string_view name) {
    out += '"';
    out += name;  // field names are plain ASCII identifiers
    out += "\":";
}

}  // namespace

void appendJsonString(std::string& out, std::string_view text) {
    static constexpr char hex[] = "0123456789abcdef";
    out += '"';
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            const std::size_t length = utf8SequenceLength(text, i);
            if (length == 0) {
                out += replacementCharacter;
                ++i;
            } else {
                out.append(text, i, length);
                i += length;
            }
            continue;
        }
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20) {
                out += "\\u00";
                out += hex[c >> 4];
                out += hex[c & 0xF];
            } else {
                out += static_cast<char>(c);
            }
        }
        ++i;
    }
    out += '"';
}

void appendInputJson(std::string& out, const DesignInput& input) {
    out += '{';
    bool first = true;
    for (const FieldInfo& field : designFields()) {
        if (!first) out += ',';
        first = false;
        appendKey(out, field.name);
        if (field.member) {
            appendJsonString(out, input.*field.member);
        } else {
            out += std::to_string(input.steelFibre);
        }
    }
    out += '}';
}

void appendCalculationErrorJson(std::string& out, const CalculationError& error) {
    out += "{\"kind\":";
    appendJsonString(out, kindName(error.kind()));
    out += ",\"stage\":";
    appendJsonString(out, error.operation());
    out += ",\"message\":";
    appendJsonString(out, error.what());
    out += '}';
}

CheckOutcome appendCheckJson(std::string& out, const DesignInput& input) {
    out += "{\"input\":";
    appendInputJson(out, input);
    out += ',';
    try {
        const DesignResult result = calculateDesign(input);
        out += "\"result\":{";
        bool first = true;
        for (const ResultFieldInfo& field : resultFields()) {
            if (!first) out += ',';
            first = false;
            appendKey(out, field.name);
            if (std::holds_alternative<bool DesignResult::*>(field.member)) {
                out += renderResultField(result, field);  // true or false, as a JSON boolean
            } else {
                appendJsonString(out, renderResultField(result, field));
            }
        }
        out += "}}";
        return result.thicknessAdequate ? CheckOutcome::adequate : CheckOutcome::inadequate;
    } catch (const CalculationError& error) {
        out += "\"error\":";
        appendCalculationErrorJson(out, error);
        out += '}';
        return CheckOutcome::calculationError;
    }
}

void appendInputErrorJson(std::string& out, std::string_view message) {
    out += "{\"error\":{\"kind\":\"input\",\"message\":";
    appendJsonString(out, message);
    out += "}}";
}

}  // namespace korvane::cli
