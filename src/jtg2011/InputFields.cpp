/*
 * Turns the typed texts into numbers within their domains, and decides from the other inputs
 * whether a field is read at all. A text is trimmed, parsed and held against the domain in its
 * table row, and the first failure is thrown as a CalculationError whose message names the field.
 * An empty or unreadable text is a conversion fault, a number outside its domain an invalid
 * operation. inputProblem runs the same readers and returns the message instead, so a form and the
 * calculation judge a text alike.
 */
#include "jtg2011/InputFields.h"

#include "calc/CalculationError.h"
#include "calc/Numbers.h"

#include <fast_float/fast_float.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <system_error>

namespace korvane::jtg2011 {
namespace {

using R = Requirement;
using D = Domain;

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// The result is a view into the caller's text and must not outlive it. A text of blanks alone
// gives an empty view, which the callers treat as not filled in.
std::string_view trimmed(std::string_view text) {
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && isBlank(text[first])) ++first;
    while (last > first && isBlank(text[last - 1])) --last;
    return text.substr(first, last - first);
}

[[noreturn]] void fail(CalculationError::Kind kind, const std::string& message) {
    throw CalculationError(kind, std::string(readOperation), message);
}

std::string layerPartCaption(const InputField& field, std::string_view what) {
    return fieldCaption(field) + "中的" + std::string(what);
}

// The whole text as one number, as parseNumberStrict reads it, by fast_float
// first: a check reads some thirty numbers, and the caption that names the
// field in the message is made only for a text that does not read.
template <typename Caption, typename... Parts>
double strictNumber(std::string_view text, Caption caption, const Parts&... parts) {
    double value = 0;
    const auto [end, error] = fast_float::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that is no part of a number, so "0.25m" leaves end
    // short of the text, and it also accepts "inf" and "nan". Such texts go on to
    // parseNumberStrict, which has the last word.
    if (error == std::errc() && end == text.data() + text.size() && std::isfinite(value)) return value;
    return parseNumberStrict(text, readOperation, caption(parts...));
}

[[noreturn]] void outOfDomain(const InputField& field, std::string_view text, std::string_view rule) {
    fail(CalculationError::Kind::invalidOperation,
         fieldCaption(field) + std::string(rule) + "（现为“" + std::string(trimmed(text)) + "”）");
}

// Reads one half of a layer, with `what` naming thickness or modulus in the message, so the user
// learns which half of the list entry is at fault.
double positivePart(const InputField& field, std::string_view part, std::string_view what) {
    const std::string_view text = trimmed(part);
    if (text.empty())
        fail(CalculationError::Kind::conversion, fieldCaption(field) + "中有未填写的" + std::string(what));
    const double value = strictNumber(text, layerPartCaption, field, what);
    if (!(value > 0)) outOfDomain(field, part, "中的" + std::string(what) + "须大于 0");
    return value;
}

// The next piece up to one of two separators (an ASCII one and its
// full-width form); `rest` is left after the separator, or empty when there
// was none.
std::string_view nextPiece(std::string_view& rest, std::string_view ascii, std::string_view wide, bool& separated) {
    const auto a = rest.find(ascii);
    const auto w = rest.find(wide);
    // npos is the largest size_t, so min picks the separator that comes first, or npos when
    // neither occurs.
    const auto at = std::min(a, w);
    const std::string_view piece = rest.substr(0, at);
    // An empty rest alone is ambiguous: it follows both a trailing separator and a last piece.
    // This flag tells them apart.
    separated = at != std::string_view::npos;
    // The full-width separator takes more bytes than the ASCII one, so the skip must match the one
    // found.
    rest = separated ? rest.substr(at + (at == a ? ascii.size() : wide.size())) : std::string_view{};
    return piece;
}

const InputField& layersField() { return inputFieldTable[fieldIndex("granularLayers")]; }

}  // namespace

bool isTwoLayer(const DesignInput& input) { return trimmed(input.slabModel) == twoLayerSlab; }
bool hasSeparationLayer(const DesignInput& input) { return trimmed(input.separationLayer) == "1"; }
bool neTyped(const DesignInput& input) { return !trimmed(input.cumulativeAxleLoads).empty(); }
// A strength left over in the field after switching to a single slab is ignored.
bool baseChecked(const DesignInput& input) { return isTwoLayer(input) && !trimmed(input.baseFlexuralStrength).empty(); }

std::span<const InputField> inputFields() { return inputFieldTable; }

// The pointer leads into the constant table, so it stays valid for the whole run and is not the
// caller's to free.
const InputField* findInputField(std::string_view key) {
    const auto it =
        std::find_if(inputFieldTable.begin(), inputFieldTable.end(), [&](const InputField& f) { return f.key == key; });
    return it == inputFieldTable.end() ? nullptr : &*it;
}

bool isRead(const DesignInput& input, const InputField& field) {
    switch (field.requirement) {
    case R::always: return true;
    case R::computedNe: return !neTyped(input);
    // Being read only when typed, an empty Ne is not reported as missing; the traffic fields are
    // asked for in its place.
    case R::typedNe: return neTyped(input);
    case R::twoLayer: return isTwoLayer(input);
    case R::baseCheck: return baseChecked(input);
    case R::never: return false;
    }
    return false;
}

std::string fieldCaption(const InputField& field) {
    std::string caption(field.name);
    if (!field.symbol.empty()) caption.append(" ").append(field.symbol);
    return caption;
}

// The caption is built only on failure. Domains without a case here, such as any, accept every
// number that parses.
double readNumber(const InputField& field, std::string_view text) {
    const std::string_view number = trimmed(text);
    if (number.empty()) fail(CalculationError::Kind::conversion, "未填写" + fieldCaption(field));
    const double value = strictNumber(number, fieldCaption, field);
    switch (field.domain) {
    case D::positive:
        if (!(value > 0)) outOfDomain(field, text, "须大于 0");
        break;
    case D::nonNegative:
        if (!(value >= 0)) outOfDomain(field, text, "不能小于 0");
        break;
    case D::poisson:
        // Zero is allowed but 0.5 is refused.
        if (!(value >= 0 && value < 0.5)) outOfDomain(field, text, "须不小于 0 且小于 0.5");
        break;
    case D::fraction:
        if (!(value > 0 && value <= 1)) outOfDomain(field, text, "须大于 0 且不大于 1");
        break;
    default: break;
    }
    return value;
}

std::vector<GranularLayer> readGranularLayers(std::string_view text) {
    const InputField& field = layersField();
    if (trimmed(text).empty()) fail(CalculationError::Kind::conversion, "未填写" + fieldCaption(field));
    std::vector<GranularLayer> layers;
    std::string_view rest = text;
    // The loop runs once more after every comma. "0.2:300,0.15:200" gives two layers, while
    // "0.2:300," gives a second, empty piece that is refused below instead of being dropped.
    for (bool more = true; more;) {
        std::string_view layer = nextPiece(rest, ",", "，", more);
        bool hasModulus = false;
        const std::string_view h = nextPiece(layer, ":", "：", hasModulus);
        // Only a piece without a colon counts as an empty layer; ":300" goes on to positivePart,
        // which reports the missing thickness.
        if (trimmed(h).empty() && !hasModulus) {
            fail(CalculationError::Kind::conversion, fieldCaption(field) + "中有一层是空的（多了一个逗号？）");
        }
        if (!hasModulus) {
            fail(CalculationError::Kind::conversion,
                 fieldCaption(field) + "的每一层须写作“厚度:模量”（现有“" + std::string(trimmed(h)) + "”）");
        }
        // The braces evaluate left to right, so a bad thickness is reported before a bad modulus.
        // Whatever follows the first colon is taken as the modulus, further colons included.
        layers.push_back({positivePart(field, h, "厚度"), positivePart(field, layer, "模量")});
    }
    return layers;
}

std::optional<std::string> inputProblem(const DesignInput& input, const InputField& field) {
    // A field that is not read has no problem, whatever its text: a faulty base thickness does not
    // block a single slab.
    if (!isRead(input, field)) return std::nullopt;
    const std::string& text = input.*field.member;
    try {
        switch (field.domain) {
        case D::slabModel:
            if (trimmed(text) != singleSlab && trimmed(text) != twoLayerSlab) {
                outOfDomain(field, text, "须为 single（单层板）或 twoLayer（双层板）");
            }
            break;
        case D::flag:
            if (trimmed(text) != "0" && trimmed(text) != "1") outOfDomain(field, text, "须为 0（无）或 1（有）");
            break;
        case D::layers: readGranularLayers(text); break;
        case D::text: break;
        // Covers the numeric domains. The value is dropped, as only the throw matters here.
        default: readNumber(field, text); break;
        }
    } catch (const CalculationError& error) {
        return error.what();
    }
    return std::nullopt;
}

}  // namespace korvane::jtg2011
