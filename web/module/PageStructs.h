/*
 * Defines the data that crosses between the C++ module and the page's JavaScript, and how each
 * piece is turned into the other side's form. A JsStruct specialisation pairs property names with
 * member pointers, so a single list describes a struct for toJs and fromJs alike and nested
 * structs follow from their own lists. Values that are no such struct go through the overloads of
 * jsText, jsScalar and jsScalarFrom: enums as words or numbers, file contents as a Uint8Array, a
 * DesignInput as an object keyed by its field table. Property names are a contract with the page's
 * TypeScript, so a rename has to be made on both sides.
 */
#pragma once

// The structs the page's module hands the page and takes from it, each with
// the name of its TypeScript declaration in web/src/engine.ts and its members;
// a member of a C++ struct left out stays on this side.
#include "JsMapping.h"
#include "calc/AxleLoadConversion.h"
#include "calc/BxReadings.h"
#include "datafile/VehicleSurvey.h"
#include "input/DesignFields.h"
#include "input/DesignInput.h"
#include "project/Project.h"
#include "project/ProjectComparison.h"
#include "report/ChartModel.h"
#include "report/FullReport.h"
#include "report/ThicknessChartModel.h"
#include "text/MessageSink.h"
#include "workbench/CheckView.h"
#include "workbench/DesignView.h"
#include "workbench/FormFields.h"
#include "workbench/FormLayout.h"
#include "workbench/RowState.h"
#include "workbench/StatePalette.h"
#include "workbench/SurveyView.h"

#include <emscripten/val.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

// Takes the length from the view, so zero bytes inside a file pass through and empty contents give
// an empty array. The view is used up within this one expression; keeping it would be wrong, as
// growth of the module's memory detaches such views.
inline val bytesToJs(std::string_view bytes) {
    // The memory view points into the module's heap; the copy outlives it.
    return val::global("Uint8Array")
        .new_(emscripten::typed_memory_view(bytes.size(), reinterpret_cast<const unsigned char*>(bytes.data())));
}

// The reverse of bytesToJs: the string is first made as long as the array, then JavaScript's own
// `set` writes straight into its buffer. `array` must have a numeric `length`, as a Uint8Array
// does.
inline std::string bytesFromJs(const val& array) {
    std::string bytes(array["length"].as<std::size_t>(), '\0');
    // The view is taken only after the string has its final size, because a later resize could
    // move the buffer and leave the view pointing at freed memory. `set` throws if the source is
    // longer than the view, hence the length read from the same array.
    val(emscripten::typed_memory_view(bytes.size(), reinterpret_cast<unsigned char*>(bytes.data())))
        .call<void>("set", array);
    return bytes;
}

// These words are the same as the property names of AxleGroupText below, so a column's name is
// also the key of its cell in a row: AxleLoadColumn::load gives "load", and row["load"] is that
// cell. Change the two together.
inline std::string_view columnKey(AxleLoadColumn column) {
    switch (column) {
    case AxleLoadColumn::vehicle: return "vehicle";
    case AxleLoadColumn::axleType: return "axleType";
    case AxleLoadColumn::load: return "load";
    case AxleLoadColumn::dailyCount: return "dailyCount";
    }
    // Reached only by a value outside the four cases. Without a `default`, a compiler that warns
    // about unhandled enumerators can point out a column added to the enum and forgotten here.
    return "";
}

// Returns string literals, which live as long as the program, so the result can be kept in a
// string_view such as PageControl::command without a copy.
inline std::string_view commandName(FormCommand command) {
    switch (command) {
    case FormCommand::calculate: return "calculate";
    case FormCommand::save: return "save";
    case FormCommand::open: return "open";
    case FormCommand::about: return "about";
    // Any command but the four above has no name for the page and gives the empty string. A new
    // command therefore compiles without a word here, and stays nameless until it gets its own
    // case.
    default: return "";
    }
}

// The words are literals, so PageControl and PageField can hold them as string_views. The page
// sees only these words and not the enum's numbers, so reordering ControlKind changes nothing for
// it.
inline std::string_view kindName(ControlKind kind) {
    switch (kind) {
    case ControlKind::frame: return "frame";
    case ControlKind::label: return "label";
    case ControlKind::textBox: return "textBox";
    case ControlKind::dropDown: return "dropDown";
    case ControlKind::checkBox: return "checkBox";
    case ControlKind::button: return "button";
    case ControlKind::creditLabel: return "creditLabel";
    }
    // For a value that matches no enumerator; the switch has no `default`, so that a missing case
    // can still draw a compiler warning.
    return "";
}

// Walks the table of designFields() and not the object's own properties: properties the table does
// not name are ignored, and a field the object lacks still gets a definite value. No error is
// raised for a wrong type, so an object with no usable property yields empty texts and a
// steelFibre of 0.
inline DesignInput inputFromJs(const val& object) {
    DesignInput input;
    for (const FieldInfo& field : designFields()) {
        const val value = object[std::string(field.name)];
        // `member` points to a string member of DesignInput. A property that is missing, null or a
        // number becomes an empty string; a number is not turned into its digits, so the page has
        // to send 25 as "25".
        if (field.member) {
            input.*field.member = value.isString() ? value.as<std::string>() : std::string();
        } else {
            // A null `member` stands for steelFibre, the one field that is an int. A second field
            // without a string member would also land here and overwrite it, so such a field needs
            // a branch of its own in this function and in inputToJs.
            input.steelFibre = value.isNumber() ? value.as<int>() : 0;
        }
    }
    return input;
}

// Uses the same table and names as inputFromJs, so an input sent to the page and handed back comes
// out with the same values.
inline val inputToJs(const DesignInput& input) {
    val object = val::object();
    for (const FieldInfo& field : designFields()) {
        if (field.member) {
            object.set(std::string(field.name), text(input.*field.member));
        } else {
            // Sent as a JavaScript number, because inputFromJs reads anything but a number as 0;
            // sent as text, the choice would be lost on the way back.
            object.set(std::string(field.name), input.steelFibre);
        }
    }
    return object;
}

// The words are the values of SVG's text-anchor attribute.
inline std::string_view anchorName(TextAnchor anchor) {
    switch (anchor) {
    case TextAnchor::start: return "start";
    case TextAnchor::middle: return "middle";
    case TextAnchor::end: return "end";
    }
    // Unlike the other name functions, this one falls back to a usable word and not to the empty
    // string, so a value outside the enum still gives a valid anchor.
    return "start";
}

// File contents: a Uint8Array on the page.
struct Bytes {
    // A std::string used as a byte buffer, not as text. The wrapper type is what lets overloads
    // tell the two apart: Bytes picks the Uint8Array conversions below, which a bare std::string
    // would not.
    std::string data;
};

// The scalars of this side, for toJs and fromJs.
inline std::string_view jsText(RowState state) { return rowStateName(state); }
inline std::string_view jsText(AxleLoadColumn column) { return columnKey(column); }
// A field crosses under its name in the field table, never as the enum's number, so the order of
// DesignField can change without the page noticing.
inline std::string_view jsText(DesignField field) { return fieldInfo(field).name; }
inline std::string_view jsText(TextAnchor anchor) { return anchorName(anchor); }
inline val jsScalar(const Bytes& bytes) { return bytesToJs(bytes.data); }
inline val jsScalar(const DesignInput& input) { return inputToJs(input); }
// C++ cannot overload on the return type alone, so the empty std::type_identity argument names the
// type wanted. It carries no data; each jsScalarFrom overload differs from the others only by this
// tag.
inline Bytes jsScalarFrom(const val& value, std::type_identity<Bytes>) { return {bytesFromJs(value)}; }

// The property names differ from the members here: `text` goes out as boxText and `title` as
// boxTitle. These are the names the result structs below use for their own boxes, so a message
// looks the same to the page wherever it comes from.
template <>
struct JsStruct<Message> {
    static constexpr const char* name = "MessageBox";
    static constexpr auto fields = std::tuple{field("boxText", &Message::text), field("boxTitle", &Message::title)};
};

template <>
struct JsStruct<CheckLine> {
    static constexpr const char* name = "CheckLine";
    static constexpr auto fields =
        std::tuple{field("field", &CheckLine::field),     field("caption", &CheckLine::caption),
                   field("meaning", &CheckLine::meaning), field("symbol", &CheckLine::symbol),
                   field("unit", &CheckLine::unit),       field("key", &CheckLine::key)};
};

template <>
struct JsStruct<ShownValue> {
    static constexpr const char* name = "ShownValue";
    static constexpr auto fields = std::tuple{field("shown", &ShownValue::shown), field("full", &ShownValue::full)};
};

// The list is a std::tuple and not an array because the member pointers of one struct can have
// different types, and each keeps its own type for the conversion.
template <>
struct JsStruct<CheckView> {
    static constexpr const char* name = "CheckView";
    static constexpr auto fields = std::tuple{field("computed", &CheckView::computed),
                                              field("values", &CheckView::values),
                                              field("verdict", &CheckView::verdict),
                                              field("adequate", &CheckView::adequate),
                                              field("verdictState", &CheckView::verdictState),
                                              field("marginLine", &CheckView::marginLine),
                                              field("error", &CheckView::error),
                                              field("errorBox", &CheckView::errorBox),
                                              field("warnings", &CheckView::warnings),
                                              field("noWarnings", &CheckView::noWarnings)};
};

// Crosses in both directions: PageStartup sends it out as defaultRange, and PageReportRequest
// brings it back as `range`. The property names therefore serve reading as well as writing.
template <>
struct JsStruct<DesignRangeTexts> {
    static constexpr const char* name = "DesignRangeTexts";
    static constexpr auto fields =
        std::tuple{field("from", &DesignRangeTexts::from), field("to", &DesignRangeTexts::to),
                   field("step", &DesignRangeTexts::step)};
};

// Read from the page as part of PageReportRequest, where any number of readings, or none, can come
// in the list.
template <>
struct JsStruct<BxReadingText> {
    static constexpr const char* name = "BxReadingText";
    static constexpr auto fields = std::tuple{field("slabThickness", &BxReadingText::slabThickness),
                                              field("tempStressCoefficient", &BxReadingText::tempStressCoefficient)};
};

template <>
struct JsStruct<Adoption> {
    static constexpr const char* name = "Adoption";
    static constexpr auto fields = std::tuple{field("slabThickness", &Adoption::slabThickness),
                                              field("tempStressCoefficient", &Adoption::tempStressCoefficient),
                                              field("readingRequest", &Adoption::readingRequest)};
};

template <>
struct JsStruct<DesignRowView> {
    static constexpr const char* name = "DesignRowView";
    static constexpr auto fields =
        std::tuple{field("cells", &DesignRowView::cells),         field("state", &DesignRowView::state),
                   field("bxAssumed", &DesignRowView::bxAssumed), field("tip", &DesignRowView::tip),
                   field("lOverRTip", &DesignRowView::lOverRTip), field("bxTip", &DesignRowView::bxTip)};
};

template <>
struct JsStruct<DesignView> {
    static constexpr const char* name = "DesignView";
    static constexpr auto fields = std::tuple{field("shown", &DesignView::shown),
                                              field("rangeError", &DesignView::rangeError),
                                              field("bxProblem", &DesignView::bxProblem),
                                              field("bxProblemState", &DesignView::bxProblemState),
                                              field("summary", &DesignView::summary),
                                              field("bxSummary", &DesignView::bxSummary),
                                              field("bxSummaryAssumed", &DesignView::bxSummaryAssumed),
                                              field("rows", &DesignView::rows),
                                              field("thinnest", &DesignView::thinnest),
                                              field("adoption", &DesignView::adoption)};
};

// Goes out with the rows of PageSurveySlice and comes in as the survey of PageReportRequest. The
// four names must stay equal to the words of columnKey.
template <>
struct JsStruct<AxleGroupText> {
    static constexpr const char* name = "AxleGroupText";
    static constexpr auto fields =
        std::tuple{field("vehicle", &AxleGroupText::vehicle), field("axleType", &AxleGroupText::axleType),
                   field("load", &AxleGroupText::load), field("dailyCount", &AxleGroupText::dailyCount)};
};

template <>
struct JsStruct<SurveyRowView> {
    static constexpr const char* name = "SurveyRowView";
    static constexpr auto fields =
        std::tuple{field("delta", &SurveyRowView::delta), field("deltaTip", &SurveyRowView::deltaTip),
                   field("standardAxles", &SurveyRowView::standardAxles),
                   field("standardAxlesTip", &SurveyRowView::standardAxlesTip)};
};

template <>
struct JsStruct<SurveyCellFault> {
    static constexpr const char* name = "SurveyCellFault";
    static constexpr auto fields =
        std::tuple{field("row", &SurveyCellFault::row), field("column", &SurveyCellFault::column),
                   field("message", &SurveyCellFault::message)};
};

template <>
struct JsStruct<SurveyView> {
    static constexpr const char* name = "SurveyView";
    static constexpr auto fields =
        std::tuple{field("rows", &SurveyView::rows), field("faults", &SurveyView::faults),
                   field("total", &SurveyView::total), field("initialAxleLoads", &SurveyView::initialAxleLoads)};
};

// One survey row converted on its own, for a page that keeps a long table's
// rows converted and adds Ns up itself. The faults' `row` is the row's place
// in the list converted.
struct PageSurveyRow {
    SurveyRowView shown;
    std::vector<SurveyCellFault> faults;
    // A number apart from the shown texts, so that the page can add rows up without parsing a
    // displayed figure. None is different from 0: a row that could not be converted has no value,
    // while 0 is a value like any other.
    std::optional<double> standardAxles;  // none for a row with a bad cell
};

template <>
struct JsStruct<PageSurveyRow> {
    static constexpr const char* name = "SurveyRowConversion";
    static constexpr auto fields =
        std::tuple{field("shown", &PageSurveyRow::shown), field("faults", &PageSurveyRow::faults),
                   field("standardAxles", &PageSurveyRow::standardAxles)};
};

// Rows of a survey file read, with each one's conversion.
struct PageSurveySlice {
    // The two lists run side by side: conversions[i] belongs to rows[i]. Whoever fills the slice
    // must add to both in the same order, as nothing in the struct ties them together.
    std::vector<AxleGroupText> rows;
    std::vector<PageSurveyRow> conversions;
};

template <>
struct JsStruct<PageSurveySlice> {
    static constexpr const char* name = "SurveySlice";
    static constexpr auto fields =
        std::tuple{field("rows", &PageSurveySlice::rows), field("conversions", &PageSurveySlice::conversions)};
};

// The Ns line of a table whose rows were converted one by one.
struct PageSurveyTotal {
    std::string total;
    // Optional on its own, so the text of the total can go out without it.
    std::optional<std::string> initialAxleLoads;
};

template <>
struct JsStruct<PageSurveyTotal> {
    static constexpr const char* name = "SurveyTotal";
    static constexpr auto fields = std::tuple{field("total", &PageSurveyTotal::total),
                                              field("initialAxleLoads", &PageSurveyTotal::initialAxleLoads)};
};

// Not a shape itself but a part of others: it has a name and no `kind`, and it is nested under
// `stroke` in the shapes that are drawn with a line.
template <>
struct JsStruct<ChartStroke> {
    static constexpr const char* name = "ChartStroke";
    static constexpr auto fields =
        std::tuple{field("colour", &ChartStroke::colour), field("width", &ChartStroke::width),
                   field("dashes", &ChartStroke::dashes)};
};

// `kind` is the word that tells one shape from another once they are JavaScript objects and their
// C++ type is gone. The line, frame, polyline, marker and label have one. It matters here because
// the property names alone do not settle it: a frame and a marker both have x, y and stroke.
template <>
struct JsStruct<ChartLine> {
    static constexpr const char* name = "ChartLine";
    static constexpr const char* kind = "line";
    static constexpr auto fields =
        std::tuple{field("x1", &ChartLine::x1), field("y1", &ChartLine::y1), field("x2", &ChartLine::x2),
                   field("y2", &ChartLine::y2), field("stroke", &ChartLine::stroke)};
};

template <>
struct JsStruct<ChartFrame> {
    static constexpr const char* name = "ChartFrame";
    static constexpr const char* kind = "frame";
    static constexpr auto fields =
        std::tuple{field("x", &ChartFrame::x), field("y", &ChartFrame::y), field("width", &ChartFrame::width),
                   field("height", &ChartFrame::height), field("stroke", &ChartFrame::stroke)};
};

// Has no `kind`, as a point is only a part of a polyline and is never told apart from other
// shapes.
template <>
struct JsStruct<ChartPoint> {
    static constexpr const char* name = "ChartPoint";
    static constexpr auto fields = std::tuple{field("x", &ChartPoint::x), field("y", &ChartPoint::y)};
};

// Keeps its points as a list of {x, y} objects under one stroke, so the order of the list is the
// order in which the line runs.
template <>
struct JsStruct<ChartPolyline> {
    static constexpr const char* name = "ChartPolyline";
    static constexpr const char* kind = "polyline";
    static constexpr auto fields =
        std::tuple{field("points", &ChartPolyline::points), field("stroke", &ChartPolyline::stroke)};
};

template <>
struct JsStruct<ChartMarker> {
    static constexpr const char* name = "ChartMarker";
    static constexpr const char* kind = "marker";
    static constexpr auto fields =
        std::tuple{field("x", &ChartMarker::x), field("y", &ChartMarker::y), field("radius", &ChartMarker::radius),
                   field("fill", &ChartMarker::fill), field("stroke", &ChartMarker::stroke)};
};

// A label has a colour of its own and no stroke, unlike the other four shapes.
template <>
struct JsStruct<ChartLabel> {
    static constexpr const char* name = "ChartLabel";
    static constexpr const char* kind = "label";
    static constexpr auto fields =
        std::tuple{field("x", &ChartLabel::x),       field("y", &ChartLabel::y),
                   field("text", &ChartLabel::text), field("anchor", &ChartLabel::anchor),
                   field("size", &ChartLabel::size), field("colour", &ChartLabel::colour),
                   field("bold", &ChartLabel::bold), field("rotation", &ChartLabel::rotation)};
};

template <>
struct JsStruct<ChartPage> {
    static constexpr const char* name = "ChartPage";
    static constexpr auto fields = std::tuple{field("width", &ChartPage::width),
                                              field("height", &ChartPage::height),
                                              field("title", &ChartPage::title),
                                              field("background", &ChartPage::background),
                                              field("fontFamilies", &ChartPage::fontFamilies),
                                              field("fontSize", &ChartPage::fontSize),
                                              field("textColour", &ChartPage::textColour)};
};

// The root of a drawing: `page` holds what applies to the whole of it, such as size, background
// and fonts, and `shapes` the things to paint.
template <>
struct JsStruct<ChartModel> {
    static constexpr const char* name = "ChartModel";
    static constexpr auto fields = std::tuple{field("page", &ChartModel::page), field("shapes", &ChartModel::shapes)};
};

// The design view with its chart's model, which the page paints beside the
// table; the SVG text is made only for an export or the enlarged chart.
struct PageDesign {
    DesignView view;
    // None where there is no chart to paint; the view still goes out, so the page must not take
    // the chart for granted.
    std::optional<ChartModel> chart;
};

template <>
struct JsStruct<PageDesign> {
    static constexpr const char* name = "PageDesign";
    static constexpr auto fields = std::tuple{field("view", &PageDesign::view), field("chart", &PageDesign::chart)};
};

// The box the page shows the design chart in, in CSS pixels: the chart is
// laid out for it as the window lays it out for its widget, so that its text
// keeps its own size.
struct PageChartSize {
    // Doubles, because a box measured in CSS pixels can have a fraction, such as 412.5, which an
    // int would drop before the layout.
    double width = 0;
    double height = 0;
};

// Has to stand before chartPageFor: that function uses fromJs<PageChartSize>, and C++ requires a
// specialisation to be declared before the first use that would instantiate the template.
template <>
struct JsStruct<PageChartSize> {
    static constexpr const char* name = "ChartSize";
    static constexpr auto fields =
        std::tuple{field("width", &PageChartSize::width), field("height", &PageChartSize::height)};
};

// The chart laid out for the page's box of `size`, as the window lays it out
// for its widget; the printed page where none is given.
inline ThicknessChartPage chartPageFor(const val& size) {
    // An argument the page omits arrives as undefined, one passed on purpose as null; both mean
    // the printed page. The test comes first because reading `width` from either would throw in
    // JavaScript.
    if (size.isUndefined() || size.isNull()) return printedThicknessChart;
    const auto box = fromJs<PageChartSize>(size);
    // A box of 640 by 400 gives {640, 400, false}. The values fill ThicknessChartPage by position,
    // so a change in the order of its members would change their meaning here. The box is passed
    // on as it is, a size of 0 included.
    return {box.width, box.height, false};
}

template <>
struct JsStruct<FormFieldView> {
    static constexpr const char* name = "FormFieldView";
    static constexpr auto fields =
        std::tuple{field("field", &FormFieldView::field), field("tip", &FormFieldView::tip),
                   field("readingNote", &FormFieldView::readingNote), field("enabled", &FormFieldView::enabled)};
};

// The window's controls in their designed places, each text box, list and
// label with its field, in the order of the layout table.
struct PageField {
    // Five of the members are views that own no text, as are the entries of `choices`. Whatever
    // they point into must live until the object has been converted for the page; constant tables
    // do, a temporary std::string does not.
    std::string_view key;
    std::string_view kind;
    std::string_view caption;
    std::string_view unit;
    std::string_view startupValue;
    std::vector<std::string_view> choices;
};

// The page's FieldInfo is this struct, not the C++ FieldInfo that inputFromJs walks. The two share
// a name but not their members.
template <>
struct JsStruct<PageField> {
    static constexpr const char* name = "FieldInfo";
    static constexpr auto fields = std::tuple{field("key", &PageField::key),
                                              field("kind", &PageField::kind),
                                              field("caption", &PageField::caption),
                                              field("unit", &PageField::unit),
                                              field("startupValue", &PageField::startupValue),
                                              field("choices", &PageField::choices)};
};

// One entry of the form. It is filled by position or member by member, and the integers have no
// default, so each has to be given a value before the struct is converted. `name` owns its text
// while the views next to it do not, so it may be put together at run time.
struct PageControl {
    std::string name;
    std::string_view kind;
    std::string_view caption;
    std::string_view frame;
    int left, top, width, height, tabIndex;
    std::optional<std::string_view> command;
    // None for a control that has no field of the form, such as a frame.
    std::optional<PageField> field;
};

template <>
struct JsStruct<PageControl> {
    static constexpr const char* name = "ControlInfo";
    static constexpr auto fields =
        std::tuple{field("name", &PageControl::name),         field("kind", &PageControl::kind),
                   field("caption", &PageControl::caption),   field("frame", &PageControl::frame),
                   field("left", &PageControl::left),         field("top", &PageControl::top),
                   field("width", &PageControl::width),       field("height", &PageControl::height),
                   field("tabIndex", &PageControl::tabIndex), field("command", &PageControl::command),
                   field("field", &PageControl::field)};
};

// The list keeps the order of the controls, and the two sizes have no default, so they must be set
// together with it.
struct PageForm {
    std::vector<PageControl> controls;
    int clientWidth;
    int clientHeight;
};

template <>
struct JsStruct<PageForm> {
    static constexpr const char* name = "FormTable";
    static constexpr auto fields =
        std::tuple{field("controls", &PageForm::controls), field("clientWidth", &PageForm::clientWidth),
                   field("clientHeight", &PageForm::clientHeight)};
};

// A model of the vehicle library as 按车型添加 lists it, with, for rear axles
// of unknown spacing, the question which way to take them.
struct PageVehicle {
    // The views must point to text that outlives the conversion, while `groups` and the two
    // optional texts own theirs and can be composed for the call. `confirmed` has no default and
    // must be set.
    std::string_view name;
    std::string_view status;
    bool confirmed;
    std::string groups;
    std::string_view sources;
    std::optional<std::string> unspaced;
    std::optional<std::string> spacingQuestion;
};

template <>
struct JsStruct<PageVehicle> {
    static constexpr const char* name = "VehicleInfo";
    static constexpr auto fields = std::tuple{field("name", &PageVehicle::name),
                                              field("status", &PageVehicle::status),
                                              field("confirmed", &PageVehicle::confirmed),
                                              field("groups", &PageVehicle::groups),
                                              field("sources", &PageVehicle::sources),
                                              field("unspaced", &PageVehicle::unspaced),
                                              field("spacingQuestion", &PageVehicle::spacingQuestion)};
};

// A survey file read: its rows stay in the module for surveyFileRows.
struct PageSurveyFile {
    // A std::optional separates a file with 0 rows from one that gave no count at all. The members
    // are all optional, so a result carries just what applies to its outcome.
    std::optional<std::size_t> rowCount;
    std::optional<std::vector<std::string>> askSpacing;
    std::optional<std::string> error;
};

template <>
struct JsStruct<PageSurveyFile> {
    static constexpr const char* name = "SurveyFile";
    static constexpr auto fields =
        std::tuple{field("rowCount", &PageSurveyFile::rowCount), field("askSpacing", &PageSurveyFile::askSpacing),
                   field("error", &PageSurveyFile::error)};
};

// A data file saved or opened, or the window's message box for its error.
struct PageFileResult {
    // `bytes` reaches the page as a Uint8Array and `input` as an object keyed by field names,
    // through jsScalar in both cases. An input that is present but has empty texts is therefore
    // not the same as none.
    std::optional<Bytes> bytes;
    std::optional<DesignInput> input;
    std::optional<std::string> boxText;
    std::optional<std::string> boxTitle;
    std::optional<std::string> detail;
};

template <>
struct JsStruct<PageFileResult> {
    static constexpr const char* name = "FileResult";
    static constexpr auto fields =
        std::tuple{field("bytes", &PageFileResult::bytes), field("input", &PageFileResult::input),
                   field("boxText", &PageFileResult::boxText), field("boxTitle", &PageFileResult::boxTitle),
                   field("detail", &PageFileResult::detail)};
};

// A calculation that failed: its kind, stage and message, and its message box.
struct PageFault {
    // `kind` and `boxTitle` are views and need text that outlives the conversion, such as
    // literals. The other three own their text, so they can be taken from an exception that is
    // gone by the time the struct is converted.
    std::string_view kind;
    std::string stage;
    std::string message;
    std::string boxText;
    std::string_view boxTitle;
};

template <>
struct JsStruct<PageFault> {
    static constexpr const char* name = "CalculationFault";
    static constexpr auto fields = std::tuple{
        field("kind", &PageFault::kind), field("stage", &PageFault::stage), field("message", &PageFault::message),
        field("boxText", &PageFault::boxText), field("boxTitle", &PageFault::boxTitle)};
};

// A report as a file for the page to store, with its message box, or the fault in its place. All
// members are optional, as a failed calculation has no bytes or file name to give. `fileName` is a
// view, so it must refer to constant text and not to a name built for the call.
struct PageReport {
    std::optional<Bytes> bytes;
    std::optional<std::string_view> fileName;
    std::optional<std::string> boxText;
    std::optional<std::string> boxTitle;
    std::optional<PageFault> error;
};

template <>
struct JsStruct<PageReport> {
    static constexpr const char* name = "Report";
    static constexpr auto fields =
        std::tuple{field("bytes", &PageReport::bytes), field("fileName", &PageReport::fileName),
                   field("boxText", &PageReport::boxText), field("boxTitle", &PageReport::boxTitle),
                   field("error", &PageReport::error)};
};

// The complete report's chart for the browser to draw, at its printed size.
struct ChartToDraw {
    // pageFullReport fills this with the SVG of the first chart in the report and its size in
    // pixels. The page draws the SVG and sends the result back as a PagePicture, with which the
    // report is asked for a second time.
    std::string svg;
    int width;
    int height;
};

template <>
struct JsStruct<ChartToDraw> {
    static constexpr const char* name = "ChartToDraw";
    static constexpr auto fields = std::tuple{field("svg", &ChartToDraw::svg), field("width", &ChartToDraw::width),
                                              field("height", &ChartToDraw::height)};
};

// The chart as the browser drew it.
struct PagePicture {
    // Read through bytesFromJs, so the page must send a Uint8Array. pageFullReport moves these
    // bytes on into the ChartPicture it embeds, which leaves this struct's copy spent.
    Bytes png;
    int width;
    int height;
};

// ChartPicture is the page's name for PagePicture. The C++ type called ChartPicture is the one the
// RTF is built from, and pageFullReport converts the first into the second.
template <>
struct JsStruct<PagePicture> {
    static constexpr const char* name = "ChartPicture";
    static constexpr auto fields = std::tuple{field("png", &PagePicture::png), field("width", &PagePicture::width),
                                              field("height", &PagePicture::height)};
};

// The answer to either of two calls. Asked with a null picture, pageFullReport sets only `chart`
// if the report has one, and the page draws it and calls again; with a picture, or for a report
// without a chart, it sets `bytes`, `boxText` and `boxTitle`. The page must therefore look for
// `chart` before it expects bytes.
struct PageFullReport {
    std::optional<Bytes> bytes;
    std::optional<std::string> html;
    std::optional<ChartToDraw> chart;
    std::optional<Message> error;
    std::optional<std::string> boxText;
    std::optional<std::string> boxTitle;
};

template <>
struct JsStruct<PageFullReport> {
    static constexpr const char* name = "FullReport";
    static constexpr auto fields =
        std::tuple{field("bytes", &PageFullReport::bytes),     field("html", &PageFullReport::html),
                   field("chart", &PageFullReport::chart),     field("error", &PageFullReport::error),
                   field("boxText", &PageFullReport::boxText), field("boxTitle", &PageFullReport::boxTitle)};
};

// The page's request of a complete report: the survey adopted as its rows,
// the inputs as the form names them.
struct PageReportRequest {
    // None and an empty list are different things in this struct: `range` and `survey` may be
    // absent altogether, while `bxReadings` is always a list and can only be empty.
    std::optional<DesignRangeTexts> range;
    std::vector<BxReadingText> bxReadings;
    std::optional<std::vector<AxleGroupText>> survey;
    std::string footerName;
    std::optional<std::string> where;  // where the file went, for the message; the footer's name if not given
};

template <>
struct JsStruct<PageReportRequest> {
    static constexpr const char* name = "ReportRequest";
    static constexpr auto fields =
        std::tuple{field("range", &PageReportRequest::range), field("bxReadings", &PageReportRequest::bxReadings),
                   field("survey", &PageReportRequest::survey), field("footerName", &PageReportRequest::footerName),
                   field("where", &PageReportRequest::where)};
};

// A project crosses whole: the page keeps it between calls, as the window's
// project panel does.
inline DesignInput jsScalarFrom(const val& value, std::type_identity<DesignInput>) { return inputFromJs(value); }

// The word for `apart` is tested and anything else is written as "close", so a third enumerator
// would also go out as "close" until it is given a word here.
inline val jsScalar(RearAxleSpacing spacing) { return text(spacing == RearAxleSpacing::apart ? "apart" : "close"); }
inline RearAxleSpacing jsScalarFrom(const val& value, std::type_identity<RearAxleSpacing>) {
    // Reads anything but the exact text "apart" as close, a missing value, a number or "Apart"
    // included. isString comes first because converting a value that is not a string would fail.
    return value.isString() && value.as<std::string>() == "apart" ? RearAxleSpacing::apart : RearAxleSpacing::close;
}
// Goes out as the enumerator's own number. The reading below compares with 2011, so jtg2011 must
// keep that value, or an edition sent to the page would come back as jtg2002.
inline val jsScalar(DesignEdition edition) { return val(static_cast<int>(edition)); }
inline DesignEdition jsScalarFrom(const val& value, std::type_identity<DesignEdition>) {
    // Only the number 2011 gives the newer edition. The text "2011", a missing property or any
    // other number gives jtg2002, without an error.
    return value.isNumber() && value.as<int>() == 2011 ? DesignEdition::jtg2011 : DesignEdition::jtg2002;
}

// A cover inside a project is mapped by this list, while coverFromJs reads a cover by the keys of
// coverBlockFields. A new member of the cover has to be added to both, or it is lost on one of the
// two ways.
template <>
struct JsStruct<CoverBlock> {
    static constexpr const char* name = "CoverBlock";
    static constexpr auto fields =
        std::tuple{field("project", &CoverBlock::project),   field("section", &CoverBlock::section),
                   field("designer", &CoverBlock::designer), field("checker", &CoverBlock::checker),
                   field("reviewer", &CoverBlock::reviewer), field("date", &CoverBlock::date)};
};

// Since the page holds the project between calls, what is not listed here does not come back: a
// member added to ProjectAlternative but left out of `fields` would return with its default value.
// The same holds for the section, the cover and the project.
template <>
struct JsStruct<ProjectAlternative> {
    static constexpr const char* name = "ProjectAlternative";
    static constexpr auto fields = std::tuple{field("name", &ProjectAlternative::name),
                                              field("edition", &ProjectAlternative::edition),
                                              field("input", &ProjectAlternative::input),
                                              field("range", &ProjectAlternative::range),
                                              field("bxReadings", &ProjectAlternative::bxReadings),
                                              field("surveyRows", &ProjectAlternative::surveyRows),
                                              field("rearAxleChoices", &ProjectAlternative::rearAxleChoices),
                                              field("nsFromSurvey", &ProjectAlternative::nsFromSurvey),
                                              field("inputs2011", &ProjectAlternative::inputs2011)};
};

// The middle level of a project: its alternatives are nested under it and are converted along with
// it, each by its own list.
template <>
struct JsStruct<ProjectSection> {
    static constexpr const char* name = "ProjectSection";
    static constexpr auto fields =
        std::tuple{field("name", &ProjectSection::name), field("station", &ProjectSection::station),
                   field("note", &ProjectSection::note), field("alternatives", &ProjectSection::alternatives),
                   field("chosen", &ProjectSection::chosen)};
};

// The root of the nesting. Converting a Project takes its cover and all its sections with it, so
// each call that passes one copies the whole tree.
template <>
struct JsStruct<Project> {
    static constexpr const char* name = "Project";
    static constexpr auto fields = std::tuple{field("cover", &Project::cover), field("sections", &Project::sections)};
};

// A project file read or written: the project or its bytes, else the message box.
struct PageProjectFile {
    std::optional<Bytes> bytes;
    std::optional<Project> project;
    std::optional<std::string> boxText;
    std::optional<std::string> boxTitle;
};

template <>
struct JsStruct<PageProjectFile> {
    static constexpr const char* name = "ProjectFileResult";
    static constexpr auto fields =
        std::tuple{field("bytes", &PageProjectFile::bytes), field("project", &PageProjectFile::project),
                   field("boxText", &PageProjectFile::boxText), field("boxTitle", &PageProjectFile::boxTitle)};
};

// The comparison as the page shows it: the checker's column titles and cells.
struct PageComparisonRow {
    // Numbers and not names, since two sections or alternatives may bear the same name and the row
    // must still lead back to one of them.
    std::size_t section = 0;
    std::size_t alternative = 0;
    bool chosen = false;
    // A row whose state is never set goes out as failed, so an omission cannot show up as a passed
    // check.
    RowState state = RowState::failed;  // what the verdict stands for
    // In the order of PageComparison::columns, one cell to a column, as the page has nothing but
    // the position to match them by.
    std::vector<std::string> cells;
};

template <>
struct JsStruct<PageComparisonRow> {
    static constexpr const char* name = "ComparisonRowCells";
    static constexpr auto fields =
        std::tuple{field("section", &PageComparisonRow::section), field("alternative", &PageComparisonRow::alternative),
                   field("chosen", &PageComparisonRow::chosen), field("state", &PageComparisonRow::state),
                   field("cells", &PageComparisonRow::cells)};
};

// verdictColumn is an index from 0 into `columns` and likewise into the cells of each row: with a
// value of 4, the fifth cell of a row takes the colour of that row's own state.
struct PageComparison {
    std::vector<std::string> columns;
    std::size_t verdictColumn = 0;  // painted in the colour of its row's state
    std::vector<PageComparisonRow> rows;
};

template <>
struct JsStruct<PageComparison> {
    static constexpr const char* name = "ProjectComparison";
    static constexpr auto fields =
        std::tuple{field("columns", &PageComparison::columns), field("verdictColumn", &PageComparison::verdictColumn),
                   field("rows", &PageComparison::rows)};
};

// The counterpart of PageFullReport for a whole project, with a list of charts where that one has
// a single chart, and no HTML form. The list is optional, so that no charts asked for and an empty
// list stay distinct.
struct PageProjectReport {
    std::optional<Bytes> bytes;
    std::optional<std::vector<ChartToDraw>> charts;
    std::optional<Message> error;
    std::optional<std::string> boxText;
    std::optional<std::string> boxTitle;
};

template <>
struct JsStruct<PageProjectReport> {
    static constexpr const char* name = "ProjectReport";
    static constexpr auto fields =
        std::tuple{field("bytes", &PageProjectReport::bytes), field("charts", &PageProjectReport::charts),
                   field("error", &PageProjectReport::error), field("boxText", &PageProjectReport::boxText),
                   field("boxTitle", &PageProjectReport::boxTitle)};
};

// A pair of colours for one state, sent as the values of PageStartup's palette.
template <>
struct JsStruct<StateColours> {
    static constexpr const char* name = "StateColours";
    static constexpr auto fields =
        std::tuple{field("text", &StateColours::text), field("background", &StateColours::background)};
};

// A field of the report's cover as the cover dialog takes it: its cap, and
// what is said of a text beyond it.
struct PageCoverField {
    // The two views need text that outlives the conversion. `capText` and `cutText` own theirs,
    // which allows the wording to be put together with the cap's number. `maxLength` has no
    // default and must be set for each field.
    std::string_view key;
    std::string_view caption;
    std::size_t maxLength;
    std::string capText;
    std::string cutText;
};

template <>
struct JsStruct<PageCoverField> {
    static constexpr const char* name = "CoverField";
    static constexpr auto fields =
        std::tuple{field("key", &PageCoverField::key), field("caption", &PageCoverField::caption),
                   field("maxLength", &PageCoverField::maxLength), field("capText", &PageCoverField::capText),
                   field("cutText", &PageCoverField::cutText)};
};

// What the page reads once, before it can show the form.
struct PageStartup {
    // Gathers the tables in one object, so that the page needs a single call for them. They hold
    // no state of a calculation.
    PageForm form;
    std::vector<CheckLine> checkLines;
    DesignRangeTexts defaultRange;
    // States cross as the words of rowStateName, so those words have to be the keys here if a
    // row's state is to find its colours.
    std::map<std::string, StateColours> palette;
    std::vector<std::string_view> axleTypes;
    std::vector<std::string_view> surveyColumns;
    // Has no default, unlike the containers around it, which start empty; it must be set before
    // the tables are converted.
    std::size_t fieldLengthLimit;
    // In this map and the next the keys are owned but the texts are views. They suit constants;
    // text built for the call would have to be kept alive until the conversion is done.
    std::map<std::string, std::string_view> texts;
    std::map<std::string, std::vector<std::string_view>> lists;
    std::vector<PageCoverField> coverFields;
};

template <>
struct JsStruct<PageStartup> {
    static constexpr const char* name = "StartupTables";
    static constexpr auto fields = std::tuple{field("form", &PageStartup::form),
                                              field("checkLines", &PageStartup::checkLines),
                                              field("defaultRange", &PageStartup::defaultRange),
                                              field("palette", &PageStartup::palette),
                                              field("axleTypes", &PageStartup::axleTypes),
                                              field("surveyColumns", &PageStartup::surveyColumns),
                                              field("fieldLengthLimit", &PageStartup::fieldLengthLimit),
                                              field("texts", &PageStartup::texts),
                                              field("lists", &PageStartup::lists),
                                              field("coverFields", &PageStartup::coverFields)};
};

}  // namespace korvane
