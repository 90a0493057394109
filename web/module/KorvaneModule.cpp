// The engine's API for the page. Nothing here touches a file system: files
// come in as bytes (a Uint8Array) and go out as bytes, and the page decides
// where they are saved. Texts cross as UTF-8 strings; file contents never do,
// since a data file is GB18030. The workbench's view models cross as plain
// objects, each struct declared once below (JsStruct) and mapped both ways by
// the same table; the page's TypeScript declares each once too, and a test
// compares the two through structFields().
#include "calc/AxleLoadConversion.h"
#include "calc/AxleTypes.h"
#include "calc/CalculateDesign.h"
#include "calc/CalculationErrorMessage.h"
#include "datafile/AxleLoadTable.h"
#include "datafile/DesignDataFile.h"
#include "datafile/VehicleSurvey.h"
#include "input/DesignFields.h"
#include "report/FullReportRtf.h"
#include "report/ReportContent.h"
#include "report/RtfDocumentWriter.h"
#include "report/ThicknessChart.h"
#include "report/ThicknessChartModel.h"
#include "report/ThicknessTable.h"
#include "report/WriteReport.h"
#include "text/TextEncoding.h"
#include "web/module/ShippedVehicles.h"
#include "workbench/AboutBox.h"
#include "workbench/CheckView.h"
#include "workbench/DesignView.h"
#include "workbench/FormFields.h"
#include "workbench/FormLayout.h"
#include "workbench/FullReportRequest.h"
#include "workbench/FullReportTexts.h"
#include "workbench/StatePalette.h"
#include "workbench/SurveyView.h"
#include "workbench/VehicleFilter.h"
#include "workbench/VehiclePickerTexts.h"
#include "workbench/WorkbenchTexts.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace korvane {
namespace {

using emscripten::val;

// The name the page saves the report under, as the window names it.
constexpr std::string_view reportFileName = "计算书.Doc";

val text(std::string_view s) { return val(std::string(s)); }

val bytesToJs(std::string_view bytes) {
    // The memory view points into the module's heap; the copy outlives it.
    return val::global("Uint8Array")
        .new_(emscripten::typed_memory_view(bytes.size(), reinterpret_cast<const unsigned char*>(bytes.data())));
}

std::string bytesFromJs(const val& array) {
    std::string bytes(array["length"].as<std::size_t>(), '\0');
    val(emscripten::typed_memory_view(bytes.size(), reinterpret_cast<unsigned char*>(bytes.data())))
        .call<void>("set", array);
    return bytes;
}

val jsArray() { return val::array(); }

std::string_view columnKey(AxleLoadColumn column) {
    switch (column) {
    case AxleLoadColumn::vehicle: return "vehicle";
    case AxleLoadColumn::axleType: return "axleType";
    case AxleLoadColumn::load: return "load";
    case AxleLoadColumn::dailyCount: return "dailyCount";
    }
    return "";
}

std::string_view commandName(FormCommand command) {
    switch (command) {
    case FormCommand::calculate: return "calculate";
    case FormCommand::save: return "save";
    case FormCommand::open: return "open";
    case FormCommand::about: return "about";
    default: return "";
    }
}

std::string_view kindName(ControlKind kind) {
    switch (kind) {
    case ControlKind::frame: return "frame";
    case ControlKind::label: return "label";
    case ControlKind::textBox: return "textBox";
    case ControlKind::dropDown: return "dropDown";
    case ControlKind::checkBox: return "checkBox";
    case ControlKind::button: return "button";
    case ControlKind::creditLabel: return "creditLabel";
    }
    return "";
}

DesignInput inputFromJs(const val& object) {
    DesignInput input;
    for (const FieldInfo& field : designFields()) {
        const val value = object[std::string(field.name)];
        if (field.member) {
            input.*field.member = value.isString() ? value.as<std::string>() : std::string();
        } else {
            input.steelFibre = value.isNumber() ? value.as<int>() : 0;
        }
    }
    return input;
}

val inputToJs(const DesignInput& input) {
    val object = val::object();
    for (const FieldInfo& field : designFields()) {
        if (field.member) {
            object.set(std::string(field.name), text(input.*field.member));
        } else {
            object.set(std::string(field.name), input.steelFibre);
        }
    }
    return object;
}

// File contents: a Uint8Array on the page.
struct Bytes {
    std::string data;
};

// One member of a struct as the page names it.
template <class Struct, class Member>
struct JsField {
    const char* name;
    Member Struct::*member;
};

template <class Struct, class Member>
constexpr JsField<Struct, Member> field(const char* name, Member Struct::*member) {
    return {name, member};
}

// The structs that cross, each with the name of its TypeScript declaration
// and its members; a member of the C++ struct left out stays on this side.
template <class T>
struct JsStruct;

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

template <>
struct JsStruct<DesignRangeTexts> {
    static constexpr const char* name = "DesignRangeTexts";
    static constexpr auto fields =
        std::tuple{field("from", &DesignRangeTexts::from), field("to", &DesignRangeTexts::to),
                   field("step", &DesignRangeTexts::step)};
};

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

template <>
struct JsStruct<ChartStroke> {
    static constexpr const char* name = "ChartStroke";
    static constexpr auto fields =
        std::tuple{field("colour", &ChartStroke::colour), field("width", &ChartStroke::width),
                   field("dashes", &ChartStroke::dashes)};
};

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

template <>
struct JsStruct<ChartPoint> {
    static constexpr const char* name = "ChartPoint";
    static constexpr auto fields = std::tuple{field("x", &ChartPoint::x), field("y", &ChartPoint::y)};
};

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

template <>
struct JsStruct<ChartModel> {
    static constexpr const char* name = "ChartModel";
    static constexpr auto fields = std::tuple{field("page", &ChartModel::page), field("shapes", &ChartModel::shapes)};
};

// The design view with its chart's model, which the page paints beside the
// table; the SVG text is made only for an export or the enlarged chart.
struct PageDesign {
    DesignView view;
    std::optional<ChartModel> chart;
};

template <>
struct JsStruct<PageDesign> {
    static constexpr const char* name = "PageDesign";
    static constexpr auto fields = std::tuple{field("view", &PageDesign::view), field("chart", &PageDesign::chart)};
};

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
    std::string_view key;
    std::string_view kind;
    std::string_view caption;
    std::string_view unit;
    std::string_view startupValue;
    std::vector<std::string_view> choices;
};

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

struct PageControl {
    std::string name;
    std::string_view kind;
    std::string_view caption;
    std::string_view frame;
    int left, top, width, height, tabIndex;
    std::optional<std::string_view> command;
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

struct PageSurveyFile {
    std::optional<std::vector<AxleGroupText>> rows;
    std::optional<std::vector<std::string>> askSpacing;
    std::optional<std::string> error;
};

template <>
struct JsStruct<PageSurveyFile> {
    static constexpr const char* name = "SurveyFile";
    static constexpr auto fields =
        std::tuple{field("rows", &PageSurveyFile::rows), field("askSpacing", &PageSurveyFile::askSpacing),
                   field("error", &PageSurveyFile::error)};
};

// A data file saved or opened, or the window's message box for its error.
struct PageFileResult {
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
    Bytes png;
    int width;
    int height;
};

template <>
struct JsStruct<PagePicture> {
    static constexpr const char* name = "ChartPicture";
    static constexpr auto fields = std::tuple{field("png", &PagePicture::png), field("width", &PagePicture::width),
                                              field("height", &PagePicture::height)};
};

struct PageFullReport {
    std::optional<Bytes> bytes;
    std::optional<ChartToDraw> chart;
    std::optional<Message> error;
    std::optional<std::string> boxText;
    std::optional<std::string> boxTitle;
};

template <>
struct JsStruct<PageFullReport> {
    static constexpr const char* name = "FullReport";
    static constexpr auto fields =
        std::tuple{field("bytes", &PageFullReport::bytes), field("chart", &PageFullReport::chart),
                   field("error", &PageFullReport::error), field("boxText", &PageFullReport::boxText),
                   field("boxTitle", &PageFullReport::boxTitle)};
};

// The page's request of a complete report: the survey adopted as its rows,
// the inputs as the form names them.
struct PageReportRequest {
    std::optional<DesignRangeTexts> range;
    std::vector<BxReadingText> bxReadings;
    std::optional<std::vector<AxleGroupText>> survey;
    std::string footerName;
};

template <>
struct JsStruct<PageReportRequest> {
    static constexpr const char* name = "ReportRequest";
    static constexpr auto fields =
        std::tuple{field("range", &PageReportRequest::range), field("bxReadings", &PageReportRequest::bxReadings),
                   field("survey", &PageReportRequest::survey), field("footerName", &PageReportRequest::footerName)};
};

template <class T>
concept Mapped = requires {
    JsStruct<T>::fields;
};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

template <class T>
struct IsVariant : std::false_type {};
template <class... T>
struct IsVariant<std::variant<T...>> : std::true_type {};

std::string_view anchorName(TextAnchor anchor) {
    switch (anchor) {
    case TextAnchor::start: return "start";
    case TextAnchor::middle: return "middle";
    case TextAnchor::end: return "end";
    }
    return "start";
}

template <class T>
val toJs(const T& value) {
    if constexpr (Mapped<T>) {
        val object = val::object();
        std::apply(
            [&](const auto&... f) {
                (
                    [&] {
                        const auto& member = value.*f.member;
                        using M = std::decay_t<decltype(member)>;
                        if constexpr (IsOptional<M>::value) {
                            // An absent member is left out, as the declaration's `?` says.
                            if (member) object.set(f.name, toJs(*member));
                        } else {
                            object.set(f.name, toJs(member));
                        }
                    }(),
                    ...);
            },
            JsStruct<T>::fields);
        return object;
    } else if constexpr (IsVariant<T>::value) {
        // The alternative held, marked with its kind.
        return std::visit(
            [](const auto& alternative) {
                val object = toJs(alternative);
                object.set("kind", JsStruct<std::decay_t<decltype(alternative)>>::kind);
                return object;
            },
            value);
    } else if constexpr (IsVector<T>::value) {
        val array = jsArray();
        for (const auto& item : value) array.call<void>("push", toJs(item));
        return array;
    } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>) {
        return text(value);
    } else if constexpr (std::is_same_v<T, RowState>) {
        return text(rowStateName(value));
    } else if constexpr (std::is_same_v<T, AxleLoadColumn>) {
        return text(columnKey(value));
    } else if constexpr (std::is_same_v<T, DesignField>) {
        return text(fieldInfo(value).name);
    } else if constexpr (std::is_same_v<T, Bytes>) {
        return bytesToJs(value.data);
    } else if constexpr (std::is_same_v<T, DesignInput>) {
        return inputToJs(value);
    } else if constexpr (std::is_same_v<T, TextAnchor>) {
        return text(anchorName(value));
    } else if constexpr (std::is_same_v<T, std::size_t>) {
        return val(static_cast<double>(value));
    } else {
        return val(value);
    }
}

template <class T>
T fromJs(const val& value) {
    if constexpr (Mapped<T>) {
        T out{};
        std::apply(
            [&](const auto&... f) {
                (
                    [&] {
                        using M = std::decay_t<decltype(out.*f.member)>;
                        const val member = value[f.name];
                        if constexpr (IsOptional<M>::value) {
                            if (!member.isUndefined() && !member.isNull()) {
                                out.*f.member = fromJs<typename M::value_type>(member);
                            }
                        } else {
                            out.*f.member = fromJs<M>(member);
                        }
                    }(),
                    ...);
            },
            JsStruct<T>::fields);
        return out;
    } else if constexpr (IsVector<T>::value) {
        T out;
        for (std::size_t i = 0, n = value["length"].as<std::size_t>(); i < n; ++i) {
            out.push_back(fromJs<typename T::value_type>(value[i]));
        }
        return out;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return value.isString() ? value.as<std::string>() : std::string();
    } else if constexpr (std::is_same_v<T, Bytes>) {
        return Bytes{bytesFromJs(value)};
    } else {
        return value.as<T>();
    }
}

// Each member's name, and whether it may be absent.
template <class T>
val membersOf() {
    val members = jsArray();
    std::apply(
        [&](const auto&... f) {
            (
                [&] {
                    using M = std::decay_t<decltype(std::declval<T>().*f.member)>;
                    val m = val::object();
                    m.set("name", text(f.name));
                    m.set("optional", IsOptional<M>::value);
                    members.call<void>("push", m);
                }(),
                ...);
        },
        JsStruct<T>::fields);
    return members;
}

// Every struct that crosses, by the name of its declaration.
template <class... T>
val structTable() {
    val table = val::object();
    (table.set(JsStruct<T>::name, membersOf<T>()), ...);
    return table;
}

val structFields() {
    return structTable<Message, CheckLine, ShownValue, CheckView, DesignRangeTexts, BxReadingText, Adoption,
                       DesignRowView, DesignView, AxleGroupText, SurveyRowView, SurveyCellFault, SurveyView,
                       PageReportRequest, ChartStroke, ChartLine, ChartFrame, ChartPoint, ChartPolyline, ChartMarker,
                       ChartLabel, ChartPage, ChartModel, PageDesign, FormFieldView, PageField, PageControl, PageForm,
                       PageVehicle, PageSurveyFile, PageFileResult, PageFault, PageReport, ChartToDraw, PagePicture,
                       PageFullReport>();
}

std::string_view fieldKindName(FieldKind kind) {
    switch (kind) {
    case FieldKind::text: return "text";
    case FieldKind::choice: return "choice";
    case FieldKind::checkState: return "checkState";
    }
    return "";
}

val formTable() {
    PageForm form{{}, clientWidthTwips, clientHeightTwips};
    for (const ControlLayout& c : formLayout()) {
        if (c.command == FormCommand::exit) continue;  // a page is closed with its tab
        PageControl control{controlName(c), kindName(c.kind), c.caption,  c.frame,      c.left,      c.top,
                            c.width,        c.height,         c.tabIndex, std::nullopt, std::nullopt};
        if (c.command) control.command = commandName(*c.command);
        if (c.field) {
            const FieldInfo& f = fieldInfo(*c.field);
            control.field = PageField{f.name, fieldKindName(f.kind), f.caption,
                                      f.unit, f.startupValue,        {f.choices.begin(), f.choices.end()}};
        }
        form.controls.push_back(std::move(control));
    }
    return toJs(form);
}

PageFault faultOf(const CalculationError& error, const DesignInput& input) {
    return {kindName(error.kind()), error.operation(), error.what(), calculationErrorMessage(error, input),
            calculationErrorTitle};
}

// What the form shows of each input besides its value: its tip, a reading
// that differs from how the box looks, whether it takes input.
val fieldViews(const val& object) { return toJs(formFieldViews(inputFromJs(object))); }

// The live check of the inputs as they stand.
val check(const val& object) { return toJs(checkView(inputFromJs(object))); }

// The thickness design over the range as typed, with Bx from the readings
// table's rows as typed, and what 采用此厚度 does with the row selected (by
// its thickness; "" for none).
val design(const val& object, const val& range, const val& readingRows, const std::string& selected) {
    const DesignInput input = inputFromJs(object);
    PageDesign page{
        designView(input, fromJs<DesignRangeTexts>(range), fromJs<std::vector<BxReadingText>>(readingRows), selected),
        std::nullopt};
    if (page.view.shown) page.chart = thicknessChartModel(page.view.design, input.slabThickness);
    return toJs(page);
}

// The design's chart (SVG) and table (CSV), made only when they are asked
// for: to be exported, or the chart shown enlarged.
ThicknessDesign designFor(const val& object, const val& range, const val& readingRows) {
    return designView(inputFromJs(object), fromJs<DesignRangeTexts>(range),
                      fromJs<std::vector<BxReadingText>>(readingRows))
        .design;
}

std::string designChart(const val& object, const val& range, const val& readingRows) {
    return renderThicknessChart(designFor(object, range, readingRows), inputFromJs(object).slabThickness);
}

val designCsv(const val& object, const val& range, const val& readingRows) {
    return bytesToJs(formatThicknessTableCsv(designFor(object, range, readingRows)));
}

std::vector<AxleGroupText> surveyRowsFromJs(const val& rows) { return fromJs<std::vector<AxleGroupText>>(rows); }

val surveyRowsToJs(const std::vector<AxleGroupText>& rows) { return toJs(rows); }

val newRow() { return toJs(newSurveyRow()); }

// δi and standard axles per row as shown, every bad cell, and the Ns line.
val convertSurvey(const val& rows) { return toJs(surveyView(surveyRowsFromJs(rows))); }

val axleTypeTable() {
    val out = jsArray();
    for (const AxleTypeInfo& type : axleTypes()) out.call<void>("push", text(type.name));
    return out;
}

val surveyColumns() {
    val out = jsArray();
    for (AxleLoadColumn c :
         {AxleLoadColumn::vehicle, AxleLoadColumn::axleType, AxleLoadColumn::load, AxleLoadColumn::dailyCount}) {
        out.call<void>("push", text(axleLoadColumnCaption(c)));
    }
    return out;
}

// The shipped vehicle library, read once: it is compiled into the module.
const VehicleLibrary& vehicleLibrary() {
    static const VehicleLibrary library = parseVehicleLibrary(shippedVehicles, "vehicles.csv");
    return library;
}

std::optional<RearAxleSpacing> spacingFromJs(const val& spacing) {
    if (!spacing.isString()) return std::nullopt;
    return spacing.as<std::string>() == "apart" ? RearAxleSpacing::apart : RearAxleSpacing::close;
}

// The library for 按车型添加.
val vehicleTable() {
    std::vector<PageVehicle> out;
    for (const VehicleModel& model : vehicleLibrary().models()) {
        PageVehicle& m =
            out.emplace_back(PageVehicle{model.name, model.status, model.status == vehicleConfirmed,
                                         vehicleGroupsCell(model), model.sources, std::nullopt, std::nullopt});
        if (model.unspaced) {
            m.unspaced = unspacedRearAxlesText(*model.unspaced);
            m.spacingQuestion = rearAxleSpacingQuestion(model);
        }
    }
    return toJs(out);
}

// The model's groups as survey rows with `dailyCount`; `spacing` ("close" or
// "apart") for a model whose rear axles' spacing is not stated.
val vehicleRows(const std::string& name, const val& spacing, const std::string& dailyCount) {
    const VehicleModel* model = vehicleLibrary().find(name);
    std::vector<AxleGroupText> rows;
    if (model) {
        for (const VehicleGroup& group : vehicleGroups(*model, spacingFromJs(spacing))) {
            rows.push_back({model->name, std::string(axleTypeInfo(group.type).name), group.load, dailyCount});
        }
    }
    return surveyRowsToJs(rows);
}

// A survey file's rows, those by vehicle turned into their models' groups.
// `spacings` ({model: "close" | "apart"}) answers for models whose rear axles'
// spacing is not stated; while one is missing, the answer names them
// (`askSpacing`) so that the page can ask and read the file again.
val readSurvey(const val& bytes, const val& spacings) {
    PageSurveyFile out;
    try {
        const AxleLoadTableFile table = parseAxleLoadTable(bytesFromJs(bytes));
        if (!hasVehicleRows(table.rows)) {
            out.rows = table.rows;
            return toJs(out);
        }
        RearAxleChoices choices;
        std::vector<std::string> ask;
        for (const AxleGroupText& row : table.rows) {
            const VehicleModel* model = isVehicleRow(row) ? vehicleLibrary().find(row.vehicle) : nullptr;
            if (!model || !model->unspaced || choices.contains(model->name)) continue;
            if (const std::optional<RearAxleSpacing> spacing = spacingFromJs(spacings[model->name])) {
                choices.emplace(model->name, *spacing);
            } else if (std::find(ask.begin(), ask.end(), model->name) == ask.end()) {
                ask.push_back(model->name);
            }
        }
        if (!ask.empty()) {
            out.askSpacing = std::move(ask);
            return toJs(out);
        }
        out.rows = expandVehicleRows(table, vehicleLibrary(), choices).table.rows;
    } catch (const AxleLoadTableError& error) {
        out.error = error.what();
    }
    return toJs(out);
}

// The table as the window saves it (UTF-8 with a byte order mark), or in
// GB18030 for a spreadsheet that expects the Chinese code page.
val writeSurvey(const val& rows, bool gbk) {
    std::string bytes = formatAxleLoadTable(surveyRowsFromJs(rows));
    if (!gbk) return bytesToJs(bytes);
    constexpr std::string_view bom = "\xEF\xBB\xBF";
    if (bytes.starts_with(bom)) bytes.erase(0, bom.size());
    const std::optional<std::string> converted = gb18030FromUtf8(bytes);
    return converted ? bytesToJs(*converted) : val::null();
}

// The file result `run` sets, or the window's message box for the data
// file's error: a save or an open is all or nothing.
template <class Run>
val dataFileResult(Run run) {
    PageFileResult out;
    try {
        run(out);
    } catch (const DataFileError& error) {
        out.boxText = error.userMessage();
        out.boxTitle = error.userTitle();
        out.detail = error.what();
    }
    return toJs(out);
}

val writeDataFile(const val& object) {
    return dataFileResult([&](PageFileResult& out) { out.bytes = Bytes{formatDesignDataFile(inputFromJs(object))}; });
}

val readDataFile(const val& bytes) {
    return dataFileResult([&](PageFileResult& out) { out.input = parseDesignDataFile(bytesFromJs(bytes)); });
}

// The report of the design as the window writes it, with the completion
// message naming the file it is saved as; or the calculation's message box.
val report(const val& object) {
    const DesignInput input = inputFromJs(object);
    PageReport out;
    try {
        const DesignResult result = calculateDesign(input);
        std::string contents;
        RtfDocumentWriter writer([&contents](const std::string&, std::string_view c) { contents = c; });
        struct Capture : MessageSink {
            Message message;
            void showMessage(const std::string& t, const std::string& title) override { message = {t, title}; }
        } done;
        writeReport(buildReport(input, result), writer, done, std::string(reportFileName));
        out.bytes = Bytes{contents};
        out.fileName = reportFileName;
        out.boxText = done.message.text;
        out.boxTitle = done.message.title;
    } catch (const CalculationError& error) {
        out.error = faultOf(error, input);
    }
    return toJs(out);
}

// The complete report as Word (RTF) of the inputs, with the cover as entered
// and `request` (ReportRequest): the design shown, the survey adopted and the
// file's name. Its chart needs a picture, which the browser draws: without
// `picture` ({png, width, height}) the answer is the chart to draw ({svg,
// width, height}, at the printed size and 150 dpi as the desktop draws it), to
// be asked again with the picture. The calculation's message box when the
// inputs do not compute.
val fullReport(const val& object, const val& cover, const val& request, const val& picture) {
    const PageReportRequest page = fromJs<PageReportRequest>(request);
    FullReportRequest asked;
    asked.input = inputFromJs(object);
    asked.range = page.range;
    asked.bxReadings = page.bxReadings;
    if (page.survey) asked.survey = adoptedSurvey(surveyView(*page.survey));
    for (const CoverField& field : coverBlockFields) {
        asked.cover.*field.member = cover[std::string(field.key)].as<std::string>();
    }
    asked.footerName = page.footerName;
    std::variant<FullReportSource, Message> source = fullReportSource(asked);
    PageFullReport out;
    if (const Message* refused = std::get_if<Message>(&source)) {
        out.error = *refused;
        return toJs(out);
    }
    const FullReport report = buildFullReport(std::get<FullReportSource>(source));
    std::vector<ChartPicture> pictures;
    if (!picture.isNull()) {
        PagePicture drawn = fromJs<PagePicture>(picture);
        pictures.push_back({std::move(drawn.png.data), drawn.width, drawn.height});
    } else {
        for (const SheetBlock& block : report.blocks) {
            const auto* chart = std::get_if<SheetChart>(&block);
            if (!chart) continue;
            constexpr double dpi = 150;
            out.chart =
                ChartToDraw{renderChartSvg(chart->model), static_cast<int>(std::lround(chart->widthPt / 72 * dpi)),
                            static_cast<int>(std::lround(chart->heightPt / 72 * dpi))};
            return toJs(out);
        }
    }
    out.bytes = Bytes{formatFullReportRtf(report, pictures)};
    out.boxText = fullReportWritten(page.footerName);
    out.boxTitle = fullReportTitle;
    return toJs(out);
}

// The report's name without extension, after the data file saved or opened ("" for none).
std::string fullReportName(const std::string& dataFile) { return fullReportBaseName(dataFile); }

// The cover remembered, dated today when it has none.
val coverWithToday(const val& cover) {
    CoverBlock block;
    for (const CoverField& field : coverBlockFields) {
        const val value = cover[std::string(field.key)];
        block.*field.member = value.isString() ? value.as<std::string>() : std::string();
    }
    block = coverWithDefaultDate(block, localToday());
    val out = val::object();
    for (const CoverField& field : coverBlockFields) out.set(std::string(field.key), text(block.*field.member));
    return out;
}

// Which models 按车型添加 lists under the filter as typed, in the library's order.
val vehicleFilter(const std::string& filter) {
    val out = jsArray();
    for (const VehicleModel& model : vehicleLibrary().models()) {
        out.call<void>("push", vehicleListed(model.name, filter));
    }
    return out;
}

val textList(std::span<const std::string_view> texts) {
    val out = jsArray();
    for (std::string_view t : texts) out.call<void>("push", text(t));
    return out;
}

// The workbench's fixed texts by their names in the core, its lists of
// captions, the cover's fields, the check's lines, the default range and the
// colours of each state.
val workbenchTextTable() {
    val texts = val::object();
    for (const NamedText& named : workbenchTexts()) texts.set(std::string(named.key), text(named.text));
    val lists = val::object();
    for (const NamedTextList& list : workbenchTextLists()) lists.set(std::string(list.key), textList(list.texts));
    val out = val::object();
    out.set("texts", texts);
    out.set("lists", lists);
    val cover = jsArray();
    for (const CoverField& field : coverBlockFields) {
        val f = val::object();
        f.set("key", text(field.key));
        f.set("caption", text(field.caption));
        cover.call<void>("push", f);
    }
    out.set("coverFields", cover);
    return out;
}

val checkLineTable() { return toJs(std::vector<CheckLine>(checkLines().begin(), checkLines().end())); }

val defaultRange() { return toJs(defaultDesignRange()); }

// The colours of each row state, and of the survey's cells, by the names the
// page's style sheet takes them under (--NAME-text, --NAME-background).
val palette() {
    val out = val::object();
    auto add = [&](std::string_view name, StateColours colours) {
        val c = val::object();
        c.set("text", text(colours.text));
        c.set("background", text(colours.background));
        out.set(std::string(name), c);
    };
    for (RowState state : rowStates) add(rowStateName(state), stateColours(state));
    for (const NamedColours& cell : cellColours) add(cell.name, cell.colours);
    return out;
}

val about() { return toJs(Message{aboutText(), std::string(aboutTitle)}); }

// Microseconds per calculateDesign of `object`, timed inside the module so
// that the figure is the engine's and not the crossing into JavaScript.
volatile float timingSink = 0;

double timeCalculateDesign(const val& object, int runs) {
    const DesignInput input = inputFromJs(object);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < runs; ++i) timingSink = calculateDesign(input).combinedStress;
    const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
    return spent.count() / runs;
}

// A fault the API does not answer with a value reaches the page as an Error
// with its message, not as an opaque WebAssembly exception.
template <auto function>
struct Guarded;

template <class Result, class... Args, Result (*function)(Args...)>
struct Guarded<function> {
    static Result call(Args... args) {
        try {
            return function(args...);
        } catch (const std::exception& error) {
            val::global("Error").new_(std::string(error.what())).throw_();
        }
        __builtin_unreachable();
    }
};

}  // namespace
}  // namespace korvane

EMSCRIPTEN_BINDINGS(korvane) {
    using namespace korvane;
    emscripten::function("formTable", &formTable);
    emscripten::function("structFields", &structFields);
    emscripten::function("checkLines", &checkLineTable);
    emscripten::function("defaultRange", &defaultRange);
    emscripten::function("palette", &palette);
    emscripten::function("fieldViews", &Guarded<&fieldViews>::call);
    emscripten::function("check", &Guarded<&check>::call);
    emscripten::function("design", &Guarded<&design>::call);
    emscripten::function("designChart", &Guarded<&designChart>::call);
    emscripten::function("designCsv", &Guarded<&designCsv>::call);
    emscripten::function("axleTypeTable", &axleTypeTable);
    emscripten::function("surveyColumns", &surveyColumns);
    emscripten::function("convertSurvey", &Guarded<&convertSurvey>::call);
    emscripten::function("newSurveyRow", &newRow);
    emscripten::function("readSurvey", &Guarded<&readSurvey>::call);
    emscripten::function("vehicleTable", &Guarded<&vehicleTable>::call);
    emscripten::function("vehicleRows", &Guarded<&vehicleRows>::call);
    emscripten::function("writeSurvey", &Guarded<&writeSurvey>::call);
    emscripten::function("writeDataFile", &Guarded<&writeDataFile>::call);
    emscripten::function("readDataFile", &Guarded<&readDataFile>::call);
    emscripten::function("report", &Guarded<&report>::call);
    emscripten::function("fullReport", &Guarded<&fullReport>::call);
    emscripten::function("about", &about);
    emscripten::function("workbenchTexts", &workbenchTextTable);
    emscripten::function("fullReportName", &fullReportName);
    emscripten::function("coverWithToday", &coverWithToday);
    emscripten::function("vehicleFilter", &Guarded<&vehicleFilter>::call);
    emscripten::function("timeCalculateDesign", &Guarded<&timeCalculateDesign>::call);
}
