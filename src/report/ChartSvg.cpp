/*
 * Writes a chart model as the text of one SVG document, appended piece by piece to a single
 * string. renderChartSvg puts out the root element with the page's font, size and text colour,
 * then the title and the background, and hands the shapes in turn to SvgWriter, whose overloads
 * emit one element apiece. Labels state only what they set themselves, so the root's attributes
 * must be there for the rest to inherit. The title and the label texts pass through appendXmlText
 * on their way in.
 */
#include "report/ChartSvg.h"

#include "calc/DecimalText.h"
#include "report/InlineMarkup.h"

namespace korvane {
namespace {

// Coordinates with two decimals and a point whatever the C locale says.
std::string coordinate(double v) { return fixedDecimals(v, 2); }

// Widths, dashes, angles and font sizes: to a millionth, without trailing
// zeros, so that 2.2 reads "2.2" and 13 reads "13".
std::string shortest(double v) {
    std::string text = fixedDecimals(v, 6);
    // Erasing stops at the point, so the zeros of a whole number survive: 100 goes from
    // "100.000000" to "100." and then to "100".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    // A tiny negative that rounds away would otherwise leave a minus sign on zero.
    return text == "-0" ? "0" : text;
}

void appendStroke(std::string& out, const ChartStroke& stroke) {
    out += "stroke=\"" + stroke.colour + "\" stroke-width=\"" + shortest(stroke.width) + "\"";
    // No dashes means no attribute at all, which SVG draws as a solid line.
    if (stroke.dashes.empty()) return;
    out += " stroke-dasharray=\"";
    for (std::size_t i = 0; i < stroke.dashes.size(); ++i) {
        if (i) out += ' ';
        out += shortest(stroke.dashes[i]);
    }
    out += '"';
}

// Names with a blank in quotes; generic families such as sans-serif bare.
std::string fontFamilyList(const std::vector<std::string>& families) {
    std::string list;
    for (const std::string& family : families) {
        if (!list.empty()) list += ", ";
        list += family.find(' ') == std::string::npos ? family : "'" + family + "'";
    }
    return list;
}

// One overload for each alternative of ChartShape, so std::visit does not compile once a shape is
// added without its own.
class SvgWriter {
public:
    SvgWriter(std::string& out, const ChartPage& page) : out_(out), page_(page) {}

    void operator()(const ChartLine& line) {
        out_ += "<line x1=\"" + coordinate(line.x1) + "\" y1=\"" + coordinate(line.y1) + "\" x2=\"" +
                coordinate(line.x2) + "\" y2=\"" + coordinate(line.y2) + "\" ";
        appendStroke(out_, line.stroke);
        out_ += "/>\n";
    }
    void operator()(const ChartFrame& frame) {
        out_ += "<rect x=\"" + coordinate(frame.x) + "\" y=\"" + coordinate(frame.y) + "\" width=\"" +
                coordinate(frame.width) + "\" height=\"" + coordinate(frame.height) + "\" fill=\"none\" ";
        appendStroke(out_, frame.stroke);
        out_ += "/>\n";
    }
    void operator()(const ChartPolyline& polyline) {
        out_ += "<polyline points=\"";
        for (const ChartPoint& point : polyline.points) out_ += coordinate(point.x) + "," + coordinate(point.y) + " ";
        // Overwrites the blank after the last point with the closing quote, so the list needs at
        // least one point.
        out_.back() = '"';
        out_ += " fill=\"none\" ";
        appendStroke(out_, polyline.stroke);
        out_ += "/>\n";
    }
    void operator()(const ChartMarker& marker) {
        out_ += "<circle cx=\"" + coordinate(marker.x) + "\" cy=\"" + coordinate(marker.y) + "\" r=\"" +
                coordinate(marker.radius) + "\" fill=\"" + marker.fill.value_or("none") + "\"";
        if (marker.stroke) {
            out_ += ' ';
            appendStroke(out_, *marker.stroke);
        }
        out_ += "/>\n";
    }
    void operator()(const ChartLabel& label) {
        out_ += "<text";
        if (label.rotation != 0) {
            // The translation moves the origin to the label's point, so the rotation turns the
            // text about that point rather than about the page's corner.
            out_ += " transform=\"translate(" + shortest(label.x) + "," + coordinate(label.y) + ") rotate(" +
                    shortest(label.rotation) + ")\"";
        } else {
            out_ += " x=\"" + coordinate(label.x) + "\" y=\"" + coordinate(label.y) + "\"";
        }
        if (label.anchor) {
            // Indexed by the enumerator's value, so the order here has to follow TextAnchor.
            constexpr const char* anchors[] = {"start", "middle", "end"};
            out_ += std::string(" text-anchor=\"") + anchors[static_cast<int>(*label.anchor)] + "\"";
        }
        if (label.size) out_ += " font-size=\"" + shortest(*label.size) + "\"";
        if (label.colour) out_ += " fill=\"" + *label.colour + "\"";
        if (label.bold) out_ += " font-weight=\"bold\"";
        out_ += '>';
        // Worked out as a number because a script's size follows the label's own size or else the
        // page's: 13 gives 9.1.
        const std::string scriptSize = shortest(label.size.value_or(page_.fontSize) * chartScriptScale);
        for (const TextRun& run : textRuns(label.text)) {
            if (run.script == Script::normal) {
                appendXmlText(out_, run.text);
                continue;
            }
            out_ += std::string("<tspan baseline-shift=\"") + (run.script == Script::subscript ? "sub" : "super") +
                    "\" font-size=\"" + scriptSize + "\">";
            appendXmlText(out_, run.text);
            out_ += "</tspan>";
        }
        out_ += "</text>\n";
    }

private:
    // Both members refer to what renderChartSvg holds, so the writer must not outlive that call.
    std::string& out_;
    const ChartPage& page_;
};

}  // namespace

// Escaping goes byte by byte, which leaves UTF-8 intact because the bytes of its multi-byte
// characters all lie above the ASCII range.
void appendXmlText(std::string& out, std::string_view text) {
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        default: out += c;
        }
    }
}

std::string renderChartSvg(const ChartModel& chart) {
    const ChartPage& page = chart.page;
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    const std::string width = coordinate(page.width), height = coordinate(page.height);
    out += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + width + "\" height=\"" + height +
           "\" viewBox=\"0 0 " + width + " " + height + "\" font-family=\"";
    // Family names are the program's own and hold no markup; the quotes
    // around them stay as they are for the reader of the file.
    out += fontFamilyList(page.fontFamilies);
    out += "\" font-size=\"" + shortest(page.fontSize) + "\" fill=\"" + page.textColour + "\">\n<title>";
    appendXmlText(out, plainText(page.title));
    out += "</title>\n<rect width=\"100%\" height=\"100%\" fill=\"" + page.background + "\"/>\n";
    SvgWriter writer(out, page);
    for (const ChartShape& shape : chart.shapes) std::visit(writer, shape);
    out += "</svg>\n";
    return out;
}

}  // namespace korvane
