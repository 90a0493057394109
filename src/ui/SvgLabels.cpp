// Hand-written: it reads only the flat <text> elements of the charts this
// program writes (attributes in double quotes, characters for content), and
// leaves anything else in the drawing for Qt SVG. A full XML parser would cost
// more than the texts it helps to draw.
#include "ui/SvgLabels.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace korvane {

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// An attribute of a start tag: where ` name="value"` stands in the tag,
// leading blank included, and its value.
struct Attribute {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::string_view value;
};

// Accepts `name` only after a blank and before `="`, so `x` is not found inside `dx` or
// `text-anchor`. In `<text x="5" y="7">`, `x` is met at 6; begin goes back to the blank at 5 and
// end is 11, just past the closing quote. The value is a view into `tag`, whose characters must
// outlive it.
std::optional<Attribute> findAttribute(std::string_view tag, std::string_view name) {
    for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        const std::size_t quote = at + name.size() + 1;
        if (at == 0 || !isSpace(tag[at - 1]) || tag.substr(at + name.size(), 2) != "=\"") continue;
        const std::size_t close = tag.find('"', quote + 1);
        if (close == std::string_view::npos) return std::nullopt;
        std::size_t begin = at;
        while (begin > 0 && isSpace(tag[begin - 1])) --begin;
        return Attribute{begin, close + 1, tag.substr(quote + 1, close - quote - 1)};
    }
    return std::nullopt;
}

// A length as the chart writes it: a number, perhaps in px.
std::optional<double> length(std::optional<Attribute> attribute) {
    if (!attribute) return std::nullopt;
    const std::string_view text = attribute->value;
    double value = 0;
    // from_chars takes no leading blank or plus sign and stops where the number ends, so `12px`
    // leaves `px` and passes, while `12pt` or `50%` gives nullopt.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    const std::string_view unit(end, static_cast<std::size_t>(text.data() + text.size() - end));
    if (error != std::errc() || !(unit.empty() || unit == "px")) return std::nullopt;
    return value;
}

// Counts the bytes that do not continue a UTF-8 character: 车型 is six bytes and counts as 2. An
// entity such as `&amp;` counts as the five characters written, which only widens the guess.
std::size_t characterCount(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// Writes the shortest digits that read back as the same double, with a point whatever the locale;
// they fit well within the buffer.
void appendNumber(std::string& out, double value) {
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

// What a text of this size and length may cover around its anchor: a full
// em for each character (a CJK character's width, more than any digit's), an
// ascent and a descent beyond the usual, and a quarter em of slack.
void guessExtent(SvgLabel& label, std::string_view tag, std::string_view content, double fontSize) {
    const double width = static_cast<double>(characterCount(content)) * fontSize;
    const double slack = fontSize / 4;
    const auto anchor = findAttribute(tag, "text-anchor");
    const std::string_view side = anchor ? anchor->value : "start";
    // Three characters at size 12 are 36 wide with 3 of slack: anchored in the middle they get 21
    // on each side, at the end 39 to the left and 3 to the right.
    const double before = side == "end" ? width : side == "middle" ? width / 2 : 0;
    label.left = before + slack;
    label.right = width - before + slack;
    label.above = fontSize * 1.25;
    label.below = fontSize / 2;
}

}  // namespace

SvgLabels takeOutLabels(std::string_view svg) {
    SvgLabels split;
    const std::size_t root = svg.find("<svg");
    const std::size_t rootEnd = root == std::string_view::npos ? root : svg.find('>', root);
    // Without a complete root tag there is no document to draw a label in, so the whole input
    // stays as the drawing.
    if (rootEnd == std::string_view::npos) {
        split.drawing = svg;
        return split;
    }
    split.rootTag = svg.substr(root, rootEnd + 1 - root);
    const double rootFontSize = length(findAttribute(split.rootTag, "font-size")).value_or(16);

    std::size_t copied = 0;
    for (std::size_t at = svg.find("<text", rootEnd); at != std::string_view::npos; at = svg.find("<text", at + 1)) {
        const std::size_t tagEnd = svg.find('>', at);
        if (tagEnd == std::string_view::npos) break;
        // Passes over longer names such as `<textPath`. `at + 5` is within `svg`, since the `>`
        // found lies there or beyond.
        if (!isSpace(svg[at + 5]) && svg[at + 5] != '>') continue;
        if (svg[tagEnd - 1] == '/') continue;
        const std::size_t close = svg.find("</text>", tagEnd);
        if (close == std::string_view::npos) break;
        const std::string_view content = svg.substr(tagEnd + 1, close - tagEnd - 1);
        // A text with an element inside, such as a tspan, stays in the drawing.
        if (content.find('<') != std::string_view::npos) continue;

        const std::string_view tag = svg.substr(at, tagEnd - at);
        const std::size_t elementEnd = close + 7;
        SvgLabel label;
        const auto x = findAttribute(tag, "x");
        const auto y = findAttribute(tag, "y");
        const auto xValue = length(x);
        const auto yValue = length(y);
        // A missing or unreadable x or y, `50%` for one, also leads to the other branch, where the
        // element keeps its attributes.
        if (xValue && yValue && !findAttribute(tag, "transform")) {
            label.placed = true;
            label.x = *xValue;
            label.y = *yValue;
            // Cuts out both attributes whichever is written first: `<text y="7" x="5"
            // fill="red">A</text>` becomes `<text fill="red">A</text>`. The element still begins
            // with `<text`, the five characters labelDocument skips when it puts a position back
            // in.
            const auto [first, second] = std::minmax(*x, *y, [](auto& a, auto& b) { return a.begin < b.begin; });
            label.element.append(svg.substr(at, first.begin));
            label.element.append(tag.substr(first.end, second.begin - first.end));
            label.element.append(svg.substr(at + second.end, elementEnd - at - second.end));
            guessExtent(label, tag, content, length(findAttribute(tag, "font-size")).value_or(rootFontSize));
        } else {
            label.element = svg.substr(at, elementEnd - at);
        }
        split.labels.push_back(std::move(label));
        split.drawing.append(svg.substr(copied, at - copied));
        copied = elementEnd;
        // The loop adds one, so the search goes on right after `</text>`; `copied` marks how far
        // the input has been dealt with.
        at = elementEnd - 1;
    }
    split.drawing.append(svg.substr(copied));
    return split;
}

std::string labelDocument(const SvgLabels& split, const SvgLabel& label, double x, double y) {
    std::string document = split.rootTag;
    document += '\n';
    if (label.placed) {
        document += "<text x=\"";
        appendNumber(document, x);
        document += "\" y=\"";
        appendNumber(document, y);
        document += '"';
        document.append(label.element, 5);
    } else {
        document += label.element;
    }
    document += "\n</svg>\n";
    return document;
}

std::string withInstalledFontFamily(std::string_view svg, const std::function<bool(std::string_view)>& installed) {
    std::string chosen(svg);
    const std::size_t root = svg.find("<svg");
    const std::size_t rootEnd = root == std::string_view::npos ? root : svg.find('>', root);
    if (rootEnd == std::string_view::npos) return chosen;
    const auto list = findAttribute(svg.substr(root, rootEnd - root), "font-family");
    if (!list) return chosen;
    for (std::string_view rest = list->value; !rest.empty();) {
        const std::size_t comma = rest.find(',');
        std::string_view family = rest.substr(0, comma);
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        while (!family.empty() && isSpace(family.front())) family.remove_prefix(1);
        while (!family.empty() && isSpace(family.back())) family.remove_suffix(1);
        if (family.size() >= 2 && (family.front() == '\'' || family.front() == '"') && family.back() == family.front())
            family = family.substr(1, family.size() - 2);
        if (family.empty() || !installed(family)) continue;
        // The value is a view into `svg`, so its distance from the start of `svg` is also its
        // place in the copy, which is still unchanged here. The name goes in without its quotes:
        // with only B C installed, `A, 'B C', D` becomes `B C`.
        chosen.replace(static_cast<std::size_t>(list->value.data() - svg.data()), list->value.size(), family);
        break;
    }
    return chosen;
}

}  // namespace korvane
