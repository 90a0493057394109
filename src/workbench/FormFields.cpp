/*
 * Builds the form's view of each field from the field table and the current input. The steel-fibre
 * choice is read once and decides which fields are enabled; a disabled field gets no reading note.
 */
#include "workbench/FormFields.h"

#include "calc/InputReading.h"
#include "workbench/FieldTip.h"

namespace korvane {

std::vector<FormFieldView> formFieldViews(const DesignInput& input) {
    const bool fibre = isSteelFibreSelected(input.steelFibre);
    std::vector<FormFieldView> views;
    for (const FieldInfo& info : designFields()) {
        FormFieldView view{info.field, fieldTip(info.field, fibre), std::nullopt, fibre || !isFibreField(info.field)};
        if (info.kind == FieldKind::text && view.enabled)
            view.readingNote = readingNote(info.field, input.*info.member);
        views.push_back(std::move(view));
    }
    return views;
}

}  // namespace korvane
