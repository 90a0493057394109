// The engine's API for the page. Nothing here touches a file system: files
// come in as bytes (a Uint8Array) and go out as bytes, and the page decides
// where they are saved. Texts cross as UTF-8 strings; file contents never do,
// since a data file is GB18030.
#include "calc/AxleLoadConversion.h"
#include "calc/AxleTypes.h"
#include "calc/CalculateDesign.h"
#include "calc/CalculationErrorMessage.h"
#include "calc/Numbers.h"
#include "calc/PlausibilityWarnings.h"
#include "calc/ResultFields.h"
#include "calc/StrengthMargin.h"
#include "calc/ThicknessDesign.h"
#include "datafile/AxleLoadTable.h"
#include "datafile/DesignDataFile.h"
#include "datafile/VehicleSurvey.h"
#include "input/DesignFields.h"
#include "report/FullReportContent.h"
#include "report/FullReportRtf.h"
#include "report/ReportContent.h"
#include "report/RtfDocumentWriter.h"
#include "report/ThicknessChart.h"
#include "report/ThicknessTable.h"
#include "report/WriteReport.h"
#include "text/TextEncoding.h"
#include "web/module/ShippedVehicles.h"
#include "workbench/AboutBox.h"
#include "workbench/CheckViewTexts.h"
#include "workbench/DesignViewTexts.h"
#include "workbench/FormLayout.h"
#include "workbench/FullReportTexts.h"
#include "workbench/SurveyViewTexts.h"
#include "workbench/VehiclePickerTexts.h"

#include <KorvaneVersion.h>
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <chrono>
#include <cmath>
#include <span>
#include <string>
#include <utility>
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

val fieldToJs(const FieldInfo& field) {
    val f = val::object();
    f.set("key", text(field.name));
    f.set("kind", text(field.kind == FieldKind::text     ? "text"
                       : field.kind == FieldKind::choice ? "choice"
                                                         : "checkState"));
    f.set("caption", text(field.caption));
    f.set("unit", text(field.unit));
    f.set("startupValue", text(field.startupValue));
    val choices = jsArray();
    for (std::string_view choice : field.choices) choices.call<void>("push", text(choice));
    f.set("choices", choices);
    return f;
}

// The window's controls in its designed places, each text box, list and
// label with its field, in the order of the layout table.
val formTable() {
    val controls = jsArray();
    for (const ControlLayout& c : formLayout()) {
        if (c.command == FormCommand::exit) continue;  // a page is closed with its tab
        val control = val::object();
        control.set("name", text(controlName(c)));
        control.set("kind", text(kindName(c.kind)));
        control.set("caption", text(c.caption));
        control.set("frame", text(c.frame));
        control.set("left", c.left);
        control.set("top", c.top);
        control.set("width", c.width);
        control.set("height", c.height);
        control.set("tabIndex", c.tabIndex);
        if (c.command) control.set("command", text(commandName(*c.command)));
        if (c.field) control.set("field", fieldToJs(fieldInfo(*c.field)));
        controls.call<void>("push", control);
    }
    val form = val::object();
    form.set("controls", controls);
    form.set("clientWidth", clientWidthTwips);
    form.set("clientHeight", clientHeightTwips);
    return form;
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

val errorToJs(const CalculationError& error, const DesignInput& input) {
    val e = val::object();
    e.set("kind", text(kindName(error.kind())));
    e.set("stage", text(error.operation()));
    e.set("message", text(error.what()));
    e.set("boxText", text(calculationErrorMessage(error, input)));
    e.set("boxTitle", text(calculationErrorTitle));
    return e;
}

// Every result field as the checker renders it, the verdict, the margin and
// the warnings; or the calculation's error.
val check(const val& object) {
    const DesignInput input = inputFromJs(object);
    val out = val::object();
    try {
        const DesignResult result = calculateDesign(input);
        val fields = val::object();
        for (const ResultFieldInfo& field : resultFields()) {
            if (std::holds_alternative<bool DesignResult::*>(field.member)) {
                fields.set(std::string(field.name), result.*std::get<bool DesignResult::*>(field.member));
            } else {
                fields.set(std::string(field.name), text(renderResultField(result, field)));
            }
        }
        out.set("result", fields);
        const std::string margin = formatNumber(strengthMargin(result));
        out.set("margin", text(margin));
        out.set("marginLine", text(checkMarginLine(margin)));
        out.set("outsideMethod", isOutsideMethod(result));
        out.set("verdict", text(checkVerdict(result.thicknessAdequate, isOutsideMethod(result))));
        val warnings = jsArray();
        for (const PlausibilityWarning& warning : plausibilityWarnings(input, result)) {
            val w = val::object();
            w.set("subject", text(warning.subject));
            w.set("message", text(warning.message));
            w.set("alwaysWarns", warning.alwaysWarns);
            warnings.call<void>("push", w);
        }
        out.set("warnings", warnings);
    } catch (const CalculationError& error) {
        out.set("error", errorToJs(error, input));
    }
    return out;
}

val resultFieldTable() {
    val fields = jsArray();
    for (const ResultFieldInfo& field : resultFields()) {
        val f = val::object();
        f.set("key", text(field.name));
        f.set("meaning", text(field.meaning));
        f.set("unit", text(field.unit));
        fields.call<void>("push", f);
    }
    return fields;
}

// The thickness design over the range as typed, with Bx from the readings
// `bx` ([{slabThickness, tempStressCoefficient}]): its rows, the thinnest
// adequate one, the design's Bx note, what the view says of each row, the
// chart and the CSV; or why the range or the readings cannot be used.
val design(const val& object, const std::string& from, const std::string& to, const std::string& step, const val& bx) {
    val out = val::object();
    std::optional<ThicknessRange> range;
    try {
        range.emplace(from, to, step);
    } catch (const ThicknessRangeError& error) {
        out.set("rangeError", text(error.what()));
    }
    std::vector<BxReadingText> texts;
    for (std::size_t i = 0, n = bx["length"].as<std::size_t>(); i < n; ++i) {
        texts.push_back({bx[i]["slabThickness"].as<std::string>(), bx[i]["tempStressCoefficient"].as<std::string>()});
    }
    std::optional<BxReadings> readings;
    try {
        readings.emplace(texts);
    } catch (const BxReadingError& error) {
        out.set("bxError", text(error.what()));
    }
    if (!range || !readings) return out;
    const DesignInput input = inputFromJs(object);
    const ThicknessDesign result = designSlabThickness(input, *range, *readings);
    const std::string slabLength = formatNumber(parseNumberPrefix(input.slabLength));
    val rows = jsArray();
    for (std::size_t i = 0; i < result.rows.size(); ++i) {
        const ThicknessRow& row = result.rows[i];
        val r = val::object();
        r.set("slabThickness", text(row.slabThickness));
        r.set("tempStressCoefficient", text(row.bx.text));
        r.set("bxSource", text(bxSourceName(row.bx.source)));
        r.set("bxLowerReading", text(row.bx.lowerReading));
        r.set("bxUpperReading", text(row.bx.upperReading));
        r.set("bxAssumed", row.bxAssumed());
        r.set("bxNote", text(bxNote(row)));
        r.set("bxTip", text(bxSourceTip(row)));
        if (row.bxAssumed()) r.set("bxRequest", text(bxReadingRequest(row)));
        r.set("trialThickness", row.trialThickness);
        if (const ThicknessCheck* c = row.check()) {
            r.set("lOverR", text(lOverRText(*c)));
            r.set("lOverRTip", text(lOverRTip(*c, slabLength)));
            r.set("r", text(formatNumber(c->r)));
            r.set("sigmaPr", text(formatNumber(c->sigmaPr)));
            r.set("sigmaTr", text(formatNumber(c->sigmaTr)));
            r.set("combinedStress", text(formatNumber(c->combinedStress)));
            r.set("fr", text(formatNumber(c->fr)));
            r.set("thicknessAdequate", c->thicknessAdequate);
            r.set("verdict", text(verdictText(row)));
            if (result.thinnestAdequate == i) r.set("thinnestVerdict", text(thinnestVerdict(row)));
            r.set("outsideMethod", row.outsideMethod);
        } else {
            r.set("error", text(failureText(row)));
        }
        rows.call<void>("push", r);
    }
    out.set("rows", rows);
    out.set("thinnestAdequate",
            result.thinnestAdequate ? val(static_cast<int>(*result.thinnestAdequate)) : val::null());
    out.set("summary", text(designSummary(result)));
    out.set("bxAssumption", text(bxAssumption(result)));
    out.set("bxCheckRequest", text(bxCheckRequest(result)));
    out.set("chart", text(renderThicknessChart(result, input.slabThickness)));
    out.set("csv", bytesToJs(formatThicknessTableCsv(result)));
    return out;
}

std::vector<AxleGroupText> surveyRowsFromJs(const val& rows) {
    std::vector<AxleGroupText> out;
    const std::size_t n = rows["length"].as<std::size_t>();
    out.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const val row = rows[i];
        out.push_back({row["vehicle"].as<std::string>(), row["axleType"].as<std::string>(),
                       row["load"].as<std::string>(), row["dailyCount"].as<std::string>()});
    }
    return out;
}

val surveyRowsToJs(const std::vector<AxleGroupText>& rows) {
    val out = jsArray();
    for (const AxleGroupText& row : rows) {
        val r = val::object();
        r.set("vehicle", text(row.vehicle));
        r.set("axleType", text(row.axleType));
        r.set("load", text(row.load));
        r.set("dailyCount", text(row.dailyCount));
        out.call<void>("push", r);
    }
    return out;
}

std::string_view columnKey(AxleLoadColumn column) {
    switch (column) {
    case AxleLoadColumn::vehicle: return "vehicle";
    case AxleLoadColumn::axleType: return "axleType";
    case AxleLoadColumn::load: return "load";
    case AxleLoadColumn::dailyCount: return "dailyCount";
    }
    return "";
}

// δi and standard axles per row, every bad cell, and Ns with the initial
// axle loads it gives when the table has no fault.
val convertSurvey(const val& rows) {
    const std::vector<AxleGroupText> texts = surveyRowsFromJs(rows);
    const AxleLoadTableConversion conversion = convertAxleLoadTable(texts);
    val out = val::object();
    val results = jsArray();
    for (const std::optional<AxleGroupResult>& row : conversion.rows) {
        if (!row) {
            results.call<void>("push", val::null());
            continue;
        }
        val r = val::object();
        r.set("delta", row->delta ? text(formatNumber(*row->delta)) : val::null());
        r.set("standardAxles", text(formatNumber(row->standardAxles)));
        results.call<void>("push", r);
    }
    out.set("rows", results);
    val faults = jsArray();
    for (const AxleLoadFault& fault : conversion.faults) {
        val f = val::object();
        f.set("row", static_cast<int>(fault.row));
        f.set("column", text(columnKey(fault.column)));
        f.set("message", text(fault.message));
        faults.call<void>("push", f);
    }
    out.set("faults", faults);
    if (conversion.Ns) {
        out.set("Ns", text(formatNumber(*conversion.Ns)));
        out.set("initialAxleLoads", text(initialAxleLoadsText(*conversion.Ns)));
    }
    out.set("total", text(surveyTotal(conversion, texts.size())));
    return out;
}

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

// The library for 按车型添加: each model with its groups as the list shows
// them and, for rear axles of unknown spacing, the question which way to take
// them.
val vehicleTable() {
    val out = jsArray();
    for (const VehicleModel& model : vehicleLibrary().models()) {
        val m = val::object();
        m.set("name", text(model.name));
        m.set("status", text(model.status));
        m.set("confirmed", model.status == vehicleConfirmed);
        m.set("groups", text(vehicleGroupsCell(model)));
        m.set("sources", text(model.sources));
        if (model.unspaced) {
            m.set("unspaced", text(unspacedRearAxlesText(*model.unspaced)));
            m.set("spacingQuestion", text(rearAxleSpacingQuestion(model)));
        }
        out.call<void>("push", m);
    }
    return out;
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
    val out = val::object();
    try {
        const AxleLoadTableFile table = parseAxleLoadTable(bytesFromJs(bytes));
        if (!hasVehicleRows(table.rows)) {
            out.set("rows", surveyRowsToJs(table.rows));
            return out;
        }
        RearAxleChoices choices;
        val ask = jsArray();
        for (const AxleGroupText& row : table.rows) {
            const VehicleModel* model = isVehicleRow(row) ? vehicleLibrary().find(row.vehicle) : nullptr;
            if (!model || !model->unspaced || choices.contains(model->name)) continue;
            if (const std::optional<RearAxleSpacing> spacing = spacingFromJs(spacings[model->name])) {
                choices.emplace(model->name, *spacing);
            } else if (!ask.call<bool>("includes", text(model->name))) {
                ask.call<void>("push", text(model->name));
            }
        }
        if (ask["length"].as<int>() > 0) {
            out.set("askSpacing", ask);
            return out;
        }
        out.set("rows", surveyRowsToJs(expandVehicleRows(table, vehicleLibrary(), choices).table.rows));
    } catch (const AxleLoadTableError& error) {
        out.set("error", text(error.what()));
    }
    return out;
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

// `member` set to what `run` gives, or the window's message box for the
// data file's error: a save or an open is all or nothing.
template <class Run>
val dataFileResult(const char* member, Run run) {
    val out = val::object();
    try {
        out.set(member, run());
    } catch (const DataFileError& error) {
        out.set("boxText", text(error.userMessage()));
        out.set("boxTitle", text(error.userTitle()));
        out.set("detail", text(error.what()));
    }
    return out;
}

val writeDataFile(const val& object) {
    return dataFileResult("bytes", [&] { return bytesToJs(formatDesignDataFile(inputFromJs(object))); });
}

val readDataFile(const val& bytes) {
    return dataFileResult("input", [&] { return inputToJs(parseDesignDataFile(bytesFromJs(bytes))); });
}

// The report of the design as the window writes it, with the completion
// message naming the file it is saved as; or the calculation's message box.
val report(const val& object) {
    const DesignInput input = inputFromJs(object);
    val out = val::object();
    try {
        const DesignResult result = calculateDesign(input);
        std::string contents;
        RtfDocumentWriter writer([&contents](const std::string&, std::string_view c) { contents = c; });
        struct Capture : MessageSink {
            Message message;
            void showMessage(const std::string& t, const std::string& title) override { message = {t, title}; }
        } done;
        writeReport(buildReport(input, result), writer, done, std::string(reportFileName));
        out.set("bytes", bytesToJs(contents));
        out.set("fileName", text(reportFileName));
        out.set("boxText", text(done.message.text));
        out.set("boxTitle", text(done.message.title));
    } catch (const CalculationError& error) {
        out.set("error", errorToJs(error, input));
    }
    return out;
}

// The complete report as Word (RTF): the cover as entered, and the design over
// `range` ({from, to, step, bx}) when it is not null. Its chart needs a
// picture, which the browser draws: without `picture` ({png, width, height})
// the answer is the chart to draw ({svg, width, height}, at the printed size
// and 150 dpi as the desktop draws it), to be asked again with the picture.
// The calculation's message box when the design does not compute.
val fullReport(const val& object, const val& cover, const val& range, const std::string& footerName,
               const val& picture) {
    FullReportSource source;
    source.input = inputFromJs(object);
    try {
        source.result = calculateDesign(source.input);
    } catch (const CalculationError& error) {
        val out = val::object();
        out.set("error", errorToJs(error, source.input));
        return out;
    }
    if (!range.isNull()) {
        std::vector<BxReadingText> texts;
        const val bx = range["bx"];
        for (std::size_t i = 0, n = bx["length"].as<std::size_t>(); i < n; ++i) {
            texts.push_back(
                {bx[i]["slabThickness"].as<std::string>(), bx[i]["tempStressCoefficient"].as<std::string>()});
        }
        source.design =
            designSlabThickness(source.input,
                                ThicknessRange(range["from"].as<std::string>(), range["to"].as<std::string>(),
                                               range["step"].as<std::string>()),
                                BxReadings(texts));
    }
    for (const CoverField& field : coverBlockFields) {
        source.cover.*field.member = cover[std::string(field.key)].as<std::string>();
    }
    source.footerName = footerName;
    source.version = std::string(korvaneVersion);
    const FullReport report = buildFullReport(source);
    val out = val::object();
    std::vector<ChartPicture> pictures;
    if (!picture.isNull()) {
        pictures.push_back({bytesFromJs(picture["png"]), picture["width"].as<int>(), picture["height"].as<int>()});
    } else {
        for (const SheetBlock& block : report.blocks) {
            const auto* chart = std::get_if<SheetChart>(&block);
            if (!chart) continue;
            constexpr double dpi = 150;
            val c = val::object();
            c.set("svg", text(renderChartSvg(chart->model)));
            c.set("width", static_cast<int>(std::lround(chart->widthPt / 72 * dpi)));
            c.set("height", static_cast<int>(std::lround(chart->heightPt / 72 * dpi)));
            out.set("chart", c);
            return out;
        }
    }
    out.set("bytes", bytesToJs(formatFullReportRtf(report, pictures)));
    out.set("boxText", text(fullReportWritten(footerName)));
    out.set("boxTitle", text(fullReportTitle));
    return out;
}

val textList(std::span<const std::string_view> texts) {
    val out = jsArray();
    for (std::string_view t : texts) out.call<void>("push", text(t));
    return out;
}

// The workbench's fixed texts, named as the core names them.
val workbenchTexts() {
    val out = val::object();
    for (auto [key, value] : {std::pair{"checkViewTitle", checkViewTitle},
                              {"checkNoValue", checkNoValue},
                              {"checkFailedVerdict", checkFailedVerdict},
                              {"checkWarningsTitle", checkWarningsTitle},
                              {"checkNoWarnings", checkNoWarnings},
                              {"checkNoWarningsWithoutResult", checkNoWarningsWithoutResult},
                              {"designViewTitle", designViewTitle},
                              {"rangeFromCaption", rangeFromCaption},
                              {"rangeToCaption", rangeToCaption},
                              {"rangeStepCaption", rangeStepCaption},
                              {"rangeUnitCaption", rangeUnitCaption},
                              {"bxReadingsCaption", bxReadingsCaption},
                              {"bxReadingsTip", bxReadingsTip},
                              {"outsideMethodRowTip", outsideMethodRowTip},
                              {"thinnestRowTip", thinnestRowTip},
                              {"failedRowVerdict", failedRowVerdict},
                              {"adoptThicknessCaption", adoptThicknessCaption},
                              {"exportTableCaption", exportTableCaption},
                              {"exportChartCaption", exportChartCaption},
                              {"surveyViewTitle", surveyViewTitle},
                              {"surveyNote", surveyNote},
                              {"surveyDeltaCaption", surveyDeltaCaption},
                              {"surveyStandardAxlesCaption", surveyStandardAxlesCaption},
                              {"surveyNoDelta", surveyNoDelta},
                              {"addAxleRowCaption", addAxleRowCaption},
                              {"removeAxleRowCaption", removeAxleRowCaption},
                              {"addVehicleRowsCaption", addVehicleRowsCaption},
                              {"openSurveyCaption", openSurveyCaption},
                              {"saveSurveyCaption", saveSurveyCaption},
                              {"adoptAxleLoadsCaption", adoptAxleLoadsCaption},
                              {"openSurveyTitle", openSurveyTitle},
                              {"saveSurveyTitle", saveSurveyTitle},
                              {"vehiclePickerTitle", vehiclePickerTitle},
                              {"vehiclePickerHint", vehiclePickerHint},
                              {"vehicleFilterPlaceholder", vehicleFilterPlaceholder},
                              {"vehicleConfirmedMark", vehicleConfirmedMark},
                              {"vehicleCountCaption", vehicleCountCaption},
                              {"addVehicleCaption", addVehicleCaption},
                              {"rearAxleSpacingTitle", rearAxleSpacingTitle},
                              {"closeRearAxlesAnswer", closeRearAxlesAnswer},
                              {"apartRearAxlesAnswer", apartRearAxlesAnswer},
                              {"fullReportTitle", fullReportTitle},
                              {"coverDialogTitle", coverDialogTitle}}) {
        out.set(key, text(value));
    }
    out.set("bxReadingsColumns", textList(bxReadingsColumns));
    out.set("designColumns", textList(designColumns));
    out.set("vehiclePickerColumns", textList(vehiclePickerColumns));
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

// The note on rows of the readings table (numbered from 1) left unfinished.
std::string unfinishedBxReadingsText(const val& rows) {
    std::vector<int> numbers;
    for (std::size_t i = 0, n = rows["length"].as<std::size_t>(); i < n; ++i) numbers.push_back(rows[i].as<int>());
    return unfinishedBxReadings(numbers);
}

val about() {
    val out = val::object();
    out.set("boxText", text(aboutText()));
    out.set("boxTitle", text(aboutTitle));
    return out;
}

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
    emscripten::function("resultFieldTable", &resultFieldTable);
    emscripten::function("check", &Guarded<&check>::call);
    emscripten::function("design", &Guarded<&design>::call);
    emscripten::function("axleTypeTable", &axleTypeTable);
    emscripten::function("surveyColumns", &surveyColumns);
    emscripten::function("convertSurvey", &Guarded<&convertSurvey>::call);
    emscripten::function("readSurvey", &Guarded<&readSurvey>::call);
    emscripten::function("vehicleTable", &Guarded<&vehicleTable>::call);
    emscripten::function("vehicleRows", &Guarded<&vehicleRows>::call);
    emscripten::function("writeSurvey", &Guarded<&writeSurvey>::call);
    emscripten::function("writeDataFile", &Guarded<&writeDataFile>::call);
    emscripten::function("readDataFile", &Guarded<&readDataFile>::call);
    emscripten::function("report", &Guarded<&report>::call);
    emscripten::function("fullReport", &Guarded<&fullReport>::call);
    emscripten::function("about", &about);
    emscripten::function("workbenchTexts", &workbenchTexts);
    emscripten::function("unfinishedBxReadings", &Guarded<&unfinishedBxReadingsText>::call);
    emscripten::function("timeCalculateDesign", &Guarded<&timeCalculateDesign>::call);
}
