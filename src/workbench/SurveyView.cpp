/*
 * Converts the survey table and shapes the outcome for display and adoption. surveyView converts
 * all rows, and if that finds faults while a new row is being typed, converts again without that
 * row. The view keeps the rows converted and their conversion, from which adoptedSurvey later
 * builds the report's survey.
 */
#include "workbench/SurveyView.h"

#include "calc/AxleTypes.h"
#include "calc/Numbers.h"
#include "workbench/EngineeringNotation.h"
#include "workbench/SurveyViewTexts.h"

namespace korvane {

SurveyView surveyView(const std::vector<AxleGroupText>& rows, std::optional<std::size_t> newRow) {
    SurveyView view;
    view.converted = rows;
    view.conversion = convertAxleLoadTable(view.converted);
    const bool typingNewRow = newRow && *newRow < rows.size() && !view.conversion.faults.empty();
    if (typingNewRow) {
        view.converted.erase(view.converted.begin() + static_cast<std::ptrdiff_t>(*newRow));
        view.conversion = convertAxleLoadTable(view.converted);
    }
    // The table's row of a converted one, counting the new row it left out.
    auto tableRow = [&](std::size_t converted) {
        // Undoes the shift left by the erased row: with new row 1 of three, converted rows 0 and 1
        // are table rows 0 and 2.
        return typingNewRow && converted >= *newRow ? converted + 1 : converted;
    };
    // Sized by the table and not by the conversion, so a row left out still has its entry, with
    // empty texts.
    view.rows.resize(rows.size());
    for (std::size_t i = 0; i < view.conversion.rows.size(); ++i) {
        const std::optional<AxleGroupResult>& result = view.conversion.rows[i];
        SurveyRowView& shown = view.rows[tableRow(i)];
        if (result && result->delta) {
            shown.delta = significantDigits(*result->delta, 4);
            shown.deltaTip = formatNumber(*result->delta);
        } else {
            shown.delta = surveyNoDelta;
        }
        // A row that failed to convert shows only the dash; its standard axles stay empty.
        if (!result) continue;
        shown.standardAxles = significantDigits(result->standardAxles, 4);
        shown.standardAxlesTip = formatNumber(result->standardAxles);
    }
    for (const AxleLoadFault& fault : view.conversion.faults) {
        view.faults.push_back({tableRow(fault.row), fault.column, fault.message});
    }
    if (typingNewRow) {
        view.total = surveyWaitsForNewRow;
        return view;
    }
    view.total = surveyTotal(view.conversion, view.converted.size());
    // An empty table offers nothing to adopt, even if its conversion has an Ns.
    if (!view.converted.empty() && view.conversion.Ns)
        view.initialAxleLoads = initialAxleLoadsText(*view.conversion.Ns);
    return view;
}

AxleGroupText newSurveyRow() {
    AxleGroupText row;
    row.axleType = std::string(axleTypeInfo(AxleGroup{}.axleType).name);
    return row;
}

std::optional<TrafficSurvey> adoptedSurvey(const SurveyView& view) {
    if (!view.initialAxleLoads) return std::nullopt;
    TrafficSurvey survey{view.converted, {{}, *view.conversion.Ns}};
    // Dereferences each row untested, relying on an Ns being present only when every row
    // converted.
    for (const std::optional<AxleGroupResult>& row : view.conversion.rows) survey.conversion.rows.push_back(*row);
    return survey;
}

}  // namespace korvane
