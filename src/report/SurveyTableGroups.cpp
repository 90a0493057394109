/*
 * Merges survey rows that share a vehicle, axle type and load, then limits the table's length. One
 * pass builds the groups in survey order, with a map from each key to its group's index. Only when
 * there are too many groups are they ranked by standard axles and the smallest summed into one.
 */
#include "report/SurveyTableGroups.h"

#include "calc/Numbers.h"
#include "text/Utf8Text.h"

#include <algorithm>
#include <map>
#include <string_view>
#include <tuple>

namespace korvane {

SurveyTableGroups groupSurveyTable(std::span<const AxleGroupText> rows, const AxleLoadConversion& conversion) {
    std::vector<SurveyTableGroup> all;
    std::map<std::tuple<std::string_view, std::string_view, double>, std::size_t> byKey;
    for (std::size_t row = 0; row < rows.size() && row < conversion.rows.size(); ++row) {
        const AxleGroupText& text = rows[row];
        const AxleTypeInfo* type = findAxleType(text.axleType);
        // Spellings that resolve to the same known axle type share a key; an unknown type is keyed
        // by its own trimmed text.
        const std::string_view typeName = type ? type->name : trimBlanks(text.axleType);
        // all.size() is the index a new group is about to get; for a key already present,
        // try_emplace keeps the earlier index.
        const auto [place, added] =
            byKey.try_emplace({trimBlanks(text.vehicle), typeName, parseNumberPrefix(text.load)}, all.size());
        if (added) all.push_back({row, 0, 0, 0});
        SurveyTableGroup& group = all[place->second];
        ++group.rows;
        group.dailyCount += parseNumberPrefix(text.dailyCount);
        group.standardAxles += conversion.rows[row].standardAxles;
    }
    SurveyTableGroups out;
    if (all.size() <= surveyTableRowLimit) {
        out.groups = std::move(all);
        return out;
    }
    // The groups that carry the most standard axles keep a row of their own,
    // in survey order; the last row sums the rest.
    std::vector<std::size_t> order(all.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // One row is reserved for the rest: of 75 groups, 59 are kept and 16 summed.
    const auto kept = order.begin() + static_cast<std::ptrdiff_t>(surveyTableRowLimit - 1);
    // Ties go to the earlier group, so the selection is the same on every run.
    std::nth_element(order.begin(), kept, order.end(), [&](std::size_t a, std::size_t b) {
        return all[a].standardAxles != all[b].standardAxles ? all[a].standardAxles > all[b].standardAxles : a < b;
    });
    // nth_element leaves both parts unordered; sorting the indices restores survey order.
    std::sort(order.begin(), kept);
    std::sort(kept, order.end());
    for (auto i = order.begin(); i != kept; ++i) out.groups.push_back(all[*i]);
    SurveyTableGroup rest;
    for (auto i = kept; i != order.end(); ++i) {
        rest.rows += all[*i].rows;
        rest.dailyCount += all[*i].dailyCount;
        rest.standardAxles += all[*i].standardAxles;
    }
    out.rest = rest;
    out.restGroups = all.size() - out.groups.size();
    return out;
}

}  // namespace korvane
