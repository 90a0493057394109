// The 2011 check's API for the page: its form, the live check and the
// thickness design, as the window shows them. Inputs cross as one object
// under the checker's keys, every value a typed text.
#include "Jtg2011Module.h"

#include "GuardedCall.h"
#include "PageFullReport.h"
#include "PageStructs.h"
#include "jtg2011/InputFields.h"
#include "jtg2011/ResultFields.h"
#include "report2011/DesignChartModel.h"
#include "workbench/Jtg2011CheckView.h"
#include "workbench/Jtg2011DesignView.h"
#include "workbench/Jtg2011Form.h"
#include "workbench/Jtg2011FullReport.h"

#include <emscripten/bind.h>

#include <string>
#include <string_view>
#include <vector>

namespace korvane {

// A box of the form, its choices in a list the page can walk.
struct Page2011Field {
    std::string key;
    std::string caption;
    std::string unit;
    std::string kind;  // "number", "choice", "layers", "text"
    // Owned copies of the library's choices, so a group built in form() doesn't depend on the list
    // it came from.
    std::vector<jtg2011::FieldChoice> choices;
    std::string tip;
    bool fromStandard = false;
};

// One titled group of boxes. form() fills the groups and their boxes in the order formGroups()
// gives them, and the page gets that as two nested arrays.
struct Page2011Group {
    std::string title;
    std::vector<Page2011Field> fields;
};

// What one design call answers: the texts of the table and, beside them, its chart.
struct Page2011Design {
    jtg2011::DesignView view;
    // Empty unless the view is shown, so a range or an input that gives no table gives no chart
    // either.
    std::optional<ChartModel> chart;
};

// Each JsStruct below pairs a struct's members with the property names the page reads. A key
// changed here must change in the page's TypeScript too, since the two are compared through
// structFields(). The specialisations stand above the functions because C++ wants them declared
// before the first toJs or structTable that would use them.
template <>
struct JsStruct<jtg2011::FieldChoice> {
    static constexpr const char* name = "Jtg2011Choice";
    static constexpr auto fields =
        std::tuple{field("value", &jtg2011::FieldChoice::value), field("caption", &jtg2011::FieldChoice::caption)};
};

template <>
struct JsStruct<Page2011Field> {
    static constexpr const char* name = "Jtg2011Field";
    static constexpr auto fields = std::tuple{field("key", &Page2011Field::key),
                                              field("caption", &Page2011Field::caption),
                                              field("unit", &Page2011Field::unit),
                                              field("kind", &Page2011Field::kind),
                                              field("choices", &Page2011Field::choices),
                                              field("tip", &Page2011Field::tip),
                                              field("fromStandard", &Page2011Field::fromStandard)};
};

template <>
struct JsStruct<Page2011Group> {
    static constexpr const char* name = "Jtg2011Group";
    static constexpr auto fields =
        std::tuple{field("title", &Page2011Group::title), field("fields", &Page2011Group::fields)};
};

template <>
struct JsStruct<jtg2011::FormFieldState> {
    static constexpr const char* name = "Jtg2011FieldState";
    static constexpr auto fields =
        std::tuple{field("key", &jtg2011::FormFieldState::key), field("enabled", &jtg2011::FormFieldState::enabled),
                   field("mark", &jtg2011::FormFieldState::mark)};
};

template <>
struct JsStruct<jtg2011::CheckValue> {
    static constexpr const char* name = "Jtg2011CheckValue";
    static constexpr auto fields =
        std::tuple{field("key", &jtg2011::CheckValue::key), field("caption", &jtg2011::CheckValue::caption),
                   field("unit", &jtg2011::CheckValue::unit), field("shown", &jtg2011::CheckValue::shown),
                   field("full", &jtg2011::CheckValue::full)};
};

template <>
struct JsStruct<jtg2011::LimitStateView> {
    static constexpr const char* name = "Jtg2011LimitState";
    static constexpr auto fields =
        std::tuple{field("key", &jtg2011::LimitStateView::key), field("title", &jtg2011::LimitStateView::title),
                   field("line", &jtg2011::LimitStateView::line), field("adequate", &jtg2011::LimitStateView::adequate),
                   field("state", &jtg2011::LimitStateView::state)};
};

template <>
struct JsStruct<jtg2011::CheckView> {
    using V = jtg2011::CheckView;
    // The prefix tells this view from the 2002 CheckView: structFields() joins both tables with
    // Object.assign, where a later entry replaces an earlier one under the same key.
    static constexpr const char* name = "Jtg2011CheckView";
    static constexpr auto fields = std::tuple{
        field("computed", &V::computed), field("values", &V::values),        field("limitStates", &V::limitStates),
        field("verdict", &V::verdict),   field("adequate", &V::adequate),    field("verdictState", &V::verdictState),
        field("traffic", &V::traffic),   field("error", &V::error),          field("errorBox", &V::errorBox),
        field("warnings", &V::warnings), field("noWarnings", &V::noWarnings)};
};

template <>
struct JsStruct<jtg2011::DesignRowView> {
    static constexpr const char* name = "Jtg2011DesignRow";
    static constexpr auto fields =
        std::tuple{field("cells", &jtg2011::DesignRowView::cells), field("state", &jtg2011::DesignRowView::state),
                   field("tip", &jtg2011::DesignRowView::tip)};
};

template <>
struct JsStruct<jtg2011::DesignView> {
    using V = jtg2011::DesignView;
    static constexpr const char* name = "Jtg2011DesignView";
    // The view's `design` member is left out on purpose of this table: design() reads it in C++ to
    // lay out the chart, and the page gets only the texts and rows.
    static constexpr auto fields = std::tuple{field("shown", &V::shown),
                                              field("rangeError", &V::rangeError),
                                              field("inputError", &V::inputError),
                                              field("summary", &V::summary),
                                              field("rows", &V::rows),
                                              field("thinnest", &V::thinnest),
                                              field("adoption", &V::adoption)};
};

template <>
struct JsStruct<Page2011Design> {
    static constexpr const char* name = "Jtg2011Design";
    static constexpr auto fields =
        std::tuple{field("view", &Page2011Design::view), field("chart", &Page2011Design::chart)};
};

// A struct given a JsStruct above must be listed here as well, or structFields() doesn't report
// it. Shared ones such as Message, ChartModel and PageFullReport are absent because the 2002 list
// already carries them.
val jtg2011StructFields() {
    return structTable<jtg2011::FieldChoice, Page2011Field, Page2011Group, jtg2011::FormFieldState, jtg2011::CheckValue,
                       jtg2011::LimitStateView, jtg2011::CheckView, jtg2011::DesignRowView, jtg2011::DesignView,
                       Page2011Design>();
}

namespace {

// Reads the page's object by the checker's own field list, so a new entry in inputFields() is
// picked up without a change here. Keys that list doesn't know are ignored.
jtg2011::DesignInput input2011FromJs(const val& object) {
    jtg2011::DesignInput input;
    for (const jtg2011::InputField& f : jtg2011::inputFields()) {
        const val value = object[std::string(f.key)];
        // Only a string is taken. A missing key, null or a number leaves the member as DesignInput
        // starts it: 25 is skipped, while "25" is stored as typed, to be parsed later.
        if (value.isString()) input.*f.member = value.as<std::string>();
    }
    return input;
}

// The names are the ones listed at Page2011Field::kind, and the page receives them as plain
// strings. A new FieldKind needs a case here, or its boxes cross with an empty kind.
std::string_view kindName(jtg2011::FieldKind kind) {
    switch (kind) {
    case jtg2011::FieldKind::number: return "number";
    case jtg2011::FieldKind::choice: return "choice";
    case jtg2011::FieldKind::layers: return "layers";
    case jtg2011::FieldKind::text: return "text";
    }
    return "";
}

val form() {
    std::vector<Page2011Group> groups;
    for (const jtg2011::FormGroup& group : jtg2011::formGroups()) {
        // The reference holds only until the next emplace_back, which may move the groups. The
        // inner loop adds to page.fields alone, so it stays valid there.
        Page2011Group& page = groups.emplace_back(Page2011Group{std::string(group.title), {}});
        for (const jtg2011::FormField& f : group.fields) {
            // Filled by position, in the order Page2011Field declares its members. Several
            // neighbours are strings, so reordering the struct would still compile and put texts
            // under the wrong keys.
            page.fields.push_back({std::string(f.key),
                                   f.caption,
                                   std::string(f.unit),
                                   std::string(kindName(f.kind)),
                                   {f.choices.begin(), f.choices.end()},
                                   f.tip,
                                   f.fromStandard});
        }
    }
    return toJs(groups);
}

// Takes the same object as check and keeps nothing between calls, so the page passes all its
// inputs each time. Each state carries its field's key.
val fieldStates(const val& object) { return toJs(jtg2011::formFieldStates(input2011FromJs(object))); }

val check(const val& object) { return toJs(jtg2011::checkView(input2011FromJs(object))); }

// Every value the check may show, in its order, for the lines the view lays out once.
val resultFields() {
    val out = jsArray();
    for (const jtg2011::ResultField& f : jtg2011::resultFields()) out.call<void>("push", text(f.key));
    return out;
}

// The column titles in the table's order. The jtg2011:: inside matters: without it the loop would
// call this function itself.
val designColumns() {
    val out = jsArray();
    for (std::string_view column : jtg2011::designColumns()) out.call<void>("push", text(column));
    return out;
}

// The design over the range as typed, and what 采用此厚度 takes with the row
// selected (by its thickness; "" for none), with its chart laid out for a box
// of `chartSize`.
val design(const val& object, const val& range, const std::string& selected, const val& chartSize) {
    const jtg2011::DesignInput input = input2011FromJs(object);
    Page2011Design page{jtg2011::designView(input, fromJs<DesignRangeTexts>(range), selected), std::nullopt};
    // Drawn from the design already computed for the view, so the table and the chart come from
    // one calculation.
    if (page.view.shown) page.chart = jtg2011::designChartModel(page.view.design, chartPageFor(chartSize));
    return toJs(page);
}

// The complete report by the 2011 method of the inputs and the design over
// the range as typed, as PageFullReport hands it; the check's message box
// when the inputs do not compute.
val fullReport(const val& object, const val& cover, const val& range, const std::string& footerName,
               const val& picture) {
    const jtg2011::FullReportRequest request{input2011FromJs(object), fromJs<DesignRangeTexts>(range),
                                             coverFromJs(cover), footerName};
    // Holds either the report's source or the message that refuses it, so the refusal is dealt
    // with before std::get takes the source.
    std::variant<jtg2011::FullReportSource, Message> source = jtg2011::fullReportSource(request);
    if (const Message* refused = std::get_if<Message>(&source)) {
        PageFullReport out;
        out.error = *refused;
        return toJs(out);
    }
    // Without `picture` the answer is the chart for the browser to draw, and the page asks again
    // with it. Nothing is kept from the first call, so the second must bring the same inputs,
    // cover and range. footerName serves twice: in the request for the report, and here as the
    // place named, where the 2002 report may be given a separate one.
    return toJs(
        pageFullReport(jtg2011::buildFullReport(std::get<jtg2011::FullReportSource>(source)), picture, footerName));
}

}  // namespace
}  // namespace korvane

// The names the page calls. The prefix keeps check, design and fullReport apart from the 2002
// functions registered under those names.
EMSCRIPTEN_BINDINGS(jtg2011) {
    using namespace korvane;
    emscripten::function("jtg2011Form", &Guarded<&form>::call);
    emscripten::function("jtg2011FieldStates", &Guarded<&fieldStates>::call);
    emscripten::function("jtg2011Check", &Guarded<&check>::call);
    // This and the next are bound directly: they take nothing from the page and only copy names
    // out.
    emscripten::function("jtg2011DesignColumns", &designColumns);
    emscripten::function("jtg2011ResultFields", &resultFields);
    emscripten::function("jtg2011FullReport", &Guarded<&fullReport>::call);
    emscripten::function("jtg2011Design", &Guarded<&design>::call);
}
