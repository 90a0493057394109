// The engine's API for the page. Nothing here touches a file system: files
// come in as bytes (a Uint8Array) and go out as bytes, and the page decides
// where they are saved. Texts cross as UTF-8 strings; file contents never do,
// since a data file is GB18030. The workbench's view models cross as plain
// objects, each struct declared once (PageStructs.h) and mapped both ways by
// the same table; the page's TypeScript declares each once too, and a test
// compares the two through structFields().
#include "GuardedCall.h"
#include "Jtg2011Module.h"
#include "PageFullReport.h"
#include "PageStructs.h"
#include "calc/AxleLoadConversion.h"
#include "calc/AxleTypes.h"
#include "calc/CalculateDesign.h"
#include "calc/CalculationErrorMessage.h"
#include "datafile/AxleLoadTable.h"
#include "datafile/DesignDataFile.h"
#include "datafile/VehicleSurvey.h"
#include "input/DesignFields.h"
#include "project/AlternativeInForm.h"
#include "project/ProjectComparison.h"
#include "project/ProjectFile.h"
#include "project/ProjectReport.h"
#include "report/ChartSvg.h"
#include "report/FullReportHtml.h"
#include "report/FullReportRtf.h"
#include "report/ReportContent.h"
#include "report/RtfDocumentWriter.h"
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
#include "workbench/SurveyViewTexts.h"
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

// The name the page saves the report under, as the window names it.
constexpr std::string_view reportFileName = "计算书.Doc";

val structFields() {
    // The 2011 check's structs beside the 2002 ones.
    return val::global("Object").call<val>(
        "assign",
        structTable<Message, CheckLine, ShownValue, CheckView, DesignRangeTexts, BxReadingText, Adoption, DesignRowView,
                    DesignView, AxleGroupText, SurveyRowView, SurveyCellFault, SurveyView, PageSurveyRow,
                    PageSurveySlice, PageSurveyTotal, PageReportRequest, ChartStroke, ChartLine, ChartFrame, ChartPoint,
                    ChartPolyline, ChartMarker, ChartLabel, ChartPage, ChartModel, PageDesign, PageChartSize,
                    FormFieldView, PageField, PageControl, PageForm, PageVehicle, PageSurveyFile, PageFileResult,
                    PageFault, PageReport, ChartToDraw, PagePicture, PageFullReport, CoverBlock, ProjectAlternative,
                    ProjectSection, Project, PageProjectFile, PageComparisonRow, PageComparison, PageProjectReport,
                    StateColours, PageCoverField, PageStartup>(),
        jtg2011StructFields());
}

std::string_view fieldKindName(FieldKind kind) {
    switch (kind) {
    case FieldKind::text: return "text";
    case FieldKind::choice: return "choice";
    case FieldKind::checkState: return "checkState";
    }
    return "";
}

// The form as the page lays it out: every control but 退出, a page being closed with its tab.
PageForm pageForm() {
    PageForm form{{}, clientWidthTwips, clientHeightTwips};
    for (const ControlLayout& c : formLayout()) {
        if (c.command == FormCommand::exit) continue;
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
    return form;
}

PageFault faultOf(const CalculationError& error, const DesignInput& input) {
    return {kindName(error.kind()), error.operation(), error.what(), calculationErrorMessage(error, input),
            calculationErrorTitle};
}

// What the form shows of each input besides its value: its tip, a reading
// that differs from how the box looks, whether it takes input. As JSON, like
// the check and the design the page asks for at every keystroke.
val fieldViews(const val& object) { return jsonView(toJson(formFieldViews(inputFromJs(object)))); }

// The live check of the inputs as they stand.
val check(const val& object) { return jsonView(toJson(checkView(inputFromJs(object)))); }

// The thickness design over the range as typed, with Bx from the readings
// table's rows as typed, and what 采用此厚度 does with the row selected (by
// its thickness; "" for none), its chart laid out for a box of `chartSize`.
val design(const val& object, const val& range, const val& readingRows, const std::string& selected,
           const val& chartSize) {
    const DesignInput input = inputFromJs(object);
    PageDesign page{
        designView(input, fromJs<DesignRangeTexts>(range), fromJs<std::vector<BxReadingText>>(readingRows), selected),
        std::nullopt};
    if (page.view.shown) {
        page.chart = thicknessChartModel(page.view.design, input.slabThickness, chartPageFor(chartSize));
    }
    return jsonView(toJson(page));
}

// The design's chart (SVG) and table (CSV), made only when they are asked
// for: to be exported, or the chart shown enlarged.
ThicknessDesign designFor(const val& object, const val& range, const val& readingRows) {
    return designView(inputFromJs(object), fromJs<DesignRangeTexts>(range),
                      fromJs<std::vector<BxReadingText>>(readingRows))
        .design;
}

// The printed chart without `chartSize`, which the export and the enlarged
// chart show; the chart beside the table with it.
std::string designChart(const val& object, const val& range, const val& readingRows, const val& chartSize) {
    return renderChartSvg(thicknessChartModel(designFor(object, range, readingRows), inputFromJs(object).slabThickness,
                                              chartPageFor(chartSize)));
}

val designCsv(const val& object, const val& range, const val& readingRows) {
    return bytesToJs(formatThicknessTableCsv(designFor(object, range, readingRows)));
}

std::vector<AxleGroupText> surveyRowsFromJs(const val& rows) { return fromJs<std::vector<AxleGroupText>>(rows); }

val surveyRowsToJs(const std::vector<AxleGroupText>& rows) { return toJs(rows); }

val newRow() { return toJs(newSurveyRow()); }

// δi and standard axles per row as shown, every bad cell, and the Ns line.
val convertSurvey(const val& rows) { return toJs(surveyView(surveyRowsFromJs(rows))); }

// Each row as the whole table's conversion shows it, without the sum: a page
// with a long table converts only the rows that change.
std::vector<PageSurveyRow> convertEach(std::span<const AxleGroupText> rows) {
    std::vector<PageSurveyRow> out;
    out.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const SurveyView one = surveyView({rows[i]});
        PageSurveyRow& row = out.emplace_back(PageSurveyRow{one.rows.front(), {}, std::nullopt});
        for (const SurveyCellFault& fault : one.faults) row.faults.push_back({i, fault.column, fault.message});
        if (const std::optional<AxleGroupResult>& result = one.conversion.rows.front()) {
            row.standardAxles = result->standardAxles;
        }
    }
    return out;
}

val convertSurveyRows(const val& rows) { return toJs(convertEach(surveyRowsFromJs(rows))); }

// The rows of the survey file last read, until the page has taken them all in
// slices (surveyFileRows): handing 100,000 rows over in one call would hold
// the page for half a second.
std::vector<AxleGroupText>& fileRows() {
    static std::vector<AxleGroupText> rows;
    return rows;
}

val surveyFileRows(std::size_t from, std::size_t to) {
    std::vector<AxleGroupText>& rows = fileRows();
    to = std::min(to, rows.size());
    from = std::min(from, to);
    const std::span<const AxleGroupText> slice(rows.data() + from, to - from);
    val out = toJs(PageSurveySlice{{slice.begin(), slice.end()}, convertEach(slice)});
    if (to == rows.size()) std::vector<AxleGroupText>().swap(rows);
    return out;
}

// The Ns line for `rows` rows with `faults` bad cells and, when there are none,
// `Ns` summed in the table's order, as convertAxleLoadTable sums it.
val surveyTotalOf(const val& Ns, std::size_t faults, std::size_t rows) {
    AxleLoadTableConversion conversion;
    conversion.faults.resize(faults);  // surveyTotal reads only their count
    if (faults == 0 && Ns.isNumber()) conversion.Ns = Ns.as<double>();
    PageSurveyTotal out{surveyTotal(conversion, rows), std::nullopt};
    if (rows > 0 && conversion.Ns) out.initialAxleLoads = initialAxleLoadsText(*conversion.Ns);
    return toJs(out);
}

// The most UTF-16 units a field of the page takes: what a data file's value
// holds at four GB18030 bytes a unit, quotes included.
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
            fileRows() = table.rows;
            out.rowCount = fileRows().size();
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
        fileRows() = expandVehicleRows(table, vehicleLibrary(), choices).table.rows;
        out.rowCount = fileRows().size();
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
// message saying `where` it went; or the calculation's message box.
val report(const val& object, const std::string& where) {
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
        writeReport(buildReport(input, result), writer, done, where);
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
// The report's model of the inputs, the cover and `request`, or the message
// that refuses it.
std::variant<FullReport, Message> fullReportOf(const val& object, const val& cover, const PageReportRequest& page) {
    FullReportRequest asked;
    asked.input = inputFromJs(object);
    asked.range = page.range;
    asked.bxReadings = page.bxReadings;
    if (page.survey) asked.survey = adoptedSurvey(surveyView(*page.survey));
    asked.cover = coverFromJs(cover);
    asked.footerName = page.footerName;
    std::variant<FullReportSource, Message> source = fullReportSource(asked);
    if (const Message* refused = std::get_if<Message>(&source)) return *refused;
    return buildFullReport(std::get<FullReportSource>(source));
}

val fullReport(const val& object, const val& cover, const val& request, const val& picture) {
    const PageReportRequest page = fromJs<PageReportRequest>(request);
    std::variant<FullReport, Message> built = fullReportOf(object, cover, page);
    PageFullReport out;
    if (const Message* refused = std::get_if<Message>(&built)) {
        out.error = *refused;
        return toJs(out);
    }
    return toJs(pageFullReport(std::get<FullReport>(built), picture, page.where.value_or(page.footerName)));
}

// The complete report as HTML for the browser to print, its chart as SVG;
// or the message that refuses it.
val fullReportHtml(const val& object, const val& cover, const val& request) {
    std::variant<FullReport, Message> built = fullReportOf(object, cover, fromJs<PageReportRequest>(request));
    PageFullReport out;
    if (const Message* refused = std::get_if<Message>(&built)) {
        out.error = *refused;
    } else {
        out.html = formatFullReportHtml(std::get<FullReport>(built));
    }
    return toJs(out);
}

// A project file's bytes as the window reads them, all or nothing; or the
// message naming the section and the field at fault.
val readProjectBytes(const val& bytes) {
    PageProjectFile out;
    try {
        out.project = parseProjectFile(bytesFromJs(bytes));
    } catch (const ProjectFileError& error) {
        out.boxText = error.what();
        out.boxTitle = "打开项目";
    }
    return toJs(out);
}

val writeProjectBytes(const val& project) {
    PageProjectFile out;
    try {
        out.bytes = Bytes{formatProjectFile(fromJs<Project>(project))};
    } catch (const ProjectFileError& error) {
        out.boxText = error.what();
        out.boxTitle = "保存项目";
    }
    return toJs(out);
}

// Why the form cannot hold the alternative, as the window says it; "" when it can.
std::string alternativeNotInForm(const val& section, const val& alternative) {
    return whyNotInForm(fromJs<ProjectSection>(section), fromJs<ProjectAlternative>(alternative)).value_or("");
}

// The comparison table's titles and cells, as the checker prints them.
val projectComparisonCells(const val& project) {
    // The page asks again at every keystroke: only the rows an edit touched are computed.
    static ComparisonCache cache;
    const ProjectComparison comparison = cache.compare(fromJs<Project>(project));
    PageComparison out;
    for (std::size_t c = 0; c < comparisonColumnCount; ++c) {
        out.columns.emplace_back(comparisonColumnCaption(static_cast<ComparisonColumn>(c)));
    }
    out.verdictColumn = static_cast<std::size_t>(ComparisonColumn::verdict);
    for (const ComparisonRow& row : comparison.rows) {
        out.rows.push_back({row.section, row.alternative, row.chosen, row.state, {row.cells.begin(), row.cells.end()}});
    }
    return toJs(out);
}

// The project's complete report as Word (RTF): without `pictures`, the charts
// the browser is to draw first, in the report's order.
val projectReportRtf(const val& project, const std::string& footerName, const val& pictures) {
    PageProjectReport out;
    std::variant<FullReport, Message> built =
        projectFullReport(fromJs<Project>(project), {std::nullopt, footerName, [] { return vehicleLibrary(); }});
    if (const Message* refused = std::get_if<Message>(&built)) {
        out.error = *refused;
        return toJs(out);
    }
    const FullReport& report = std::get<FullReport>(built);
    std::vector<ChartPicture> drawn;
    if (pictures.isNull()) {
        std::vector<ChartToDraw> charts;
        for (const SheetBlock& block : report.blocks) {
            if (const auto* chart = std::get_if<SheetChart>(&block)) {
                const PictureSize size = chartPictureSize(*chart);
                charts.push_back({renderChartSvg(chart->model), size.widthPx, size.heightPx});
            }
        }
        if (!charts.empty()) {
            out.charts = std::move(charts);
            return toJs(out);
        }
    } else {
        for (PagePicture& picture : fromJs<std::vector<PagePicture>>(pictures)) {
            drawn.push_back({std::move(picture.png.data), picture.width, picture.height});
        }
    }
    out.bytes = Bytes{formatFullReportRtf(report, drawn)};
    out.boxText = fullReportWritten(footerName);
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

// What the cover dialog keeps of a remembered field: the cap's first characters and lines.
std::string coverFieldKept(const std::string& remembered) { return coverFieldCut(remembered); }

// Which models 按车型添加 lists under the filter as typed, in the library's order.
val vehicleFilter(const std::string& filter) {
    val out = jsArray();
    for (const VehicleModel& model : vehicleLibrary().models()) {
        out.call<void>("push", vehicleListed(model.name, filter));
    }
    return out;
}

// What the page reads once, before it can show the form, as one JSON text:
// one crossing and one JSON.parse, not tables built member by member across
// the boundary, which cost the opening page several times as much.
val startupTables() {
    PageStartup tables{.form = pageForm(),
                       .checkLines = {checkLines().begin(), checkLines().end()},
                       .defaultRange = defaultDesignRange(),
                       // The maxlength of a field: what a data file's value holds.
                       .fieldLengthLimit = (dataFileValueLimit - 2) / 4};
    // The colours of each row state, and of the survey's cells, by the names
    // the page's style sheet takes them under (--NAME-text, --NAME-background).
    for (RowState state : rowStates) tables.palette.emplace(rowStateName(state), stateColours(state));
    for (const NamedColours& cell : cellColours) tables.palette.emplace(cell.name, cell.colours);
    for (const AxleTypeInfo& type : axleTypes()) tables.axleTypes.push_back(type.name);
    for (AxleLoadColumn c :
         {AxleLoadColumn::vehicle, AxleLoadColumn::axleType, AxleLoadColumn::load, AxleLoadColumn::dailyCount}) {
        tables.surveyColumns.push_back(axleLoadColumnCaption(c));
    }
    for (const NamedText& named : workbenchTexts()) tables.texts.emplace(named.key, named.text);
    for (const NamedTextList& list : workbenchTextLists()) {
        tables.lists.emplace(list.key, std::vector<std::string_view>(list.texts.begin(), list.texts.end()));
    }
    for (const CoverField& field : coverBlockFields) {
        tables.coverFields.push_back({field.key, field.caption, coverFieldMaxCharacters,
                                      coverFieldCapText(field.caption), coverFieldCutText(field.caption)});
    }
    return jsonView(toJson(tables));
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

}  // namespace
}  // namespace korvane

EMSCRIPTEN_BINDINGS(korvane) {
    using namespace korvane;
    emscripten::function("startupTables", &startupTables);
    emscripten::function("structFields", &structFields);
    emscripten::function("fieldViews", &Guarded<&fieldViews>::call);
    emscripten::function("check", &Guarded<&check>::call);
    emscripten::function("design", &Guarded<&design>::call);
    emscripten::function("designChart", &Guarded<&designChart>::call);
    emscripten::function("designCsv", &Guarded<&designCsv>::call);
    emscripten::function("convertSurvey", &Guarded<&convertSurvey>::call);
    emscripten::function("convertSurveyRows", &Guarded<&convertSurveyRows>::call);
    emscripten::function("surveyFileRows", &Guarded<&surveyFileRows>::call);
    emscripten::function("surveyTotal", &Guarded<&surveyTotalOf>::call);
    emscripten::function("newSurveyRow", &newRow);
    emscripten::function("readSurvey", &Guarded<&readSurvey>::call);
    emscripten::function("vehicleTable", &Guarded<&vehicleTable>::call);
    emscripten::function("vehicleRows", &Guarded<&vehicleRows>::call);
    emscripten::function("writeSurvey", &Guarded<&writeSurvey>::call);
    emscripten::function("writeDataFile", &Guarded<&writeDataFile>::call);
    emscripten::function("readDataFile", &Guarded<&readDataFile>::call);
    emscripten::function("report", &Guarded<&report>::call);
    emscripten::function("fullReport", &Guarded<&fullReport>::call);
    emscripten::function("fullReportHtml", &Guarded<&fullReportHtml>::call);
    emscripten::function("readProject", &Guarded<&readProjectBytes>::call);
    emscripten::function("writeProject", &Guarded<&writeProjectBytes>::call);
    emscripten::function("compareProject", &Guarded<&projectComparisonCells>::call);
    emscripten::function("alternativeNotInForm", &Guarded<&alternativeNotInForm>::call);
    emscripten::function("projectFullReport", &Guarded<&projectReportRtf>::call);
    emscripten::function("about", &about);
    emscripten::function("fullReportName", &fullReportName);
    emscripten::function("coverWithToday", &coverWithToday);
    emscripten::function("coverFieldKept", &coverFieldKept);
    emscripten::function("vehicleFilter", &Guarded<&vehicleFilter>::call);
    emscripten::function("timeCalculateDesign", &Guarded<&timeCalculateDesign>::call);
}
