/*
 * Pairs the workbench's fixed texts with the names of their constants in two compile-time tables,
 * one for single texts and one for lists of texts. The accessors at the end hand the tables out as
 * spans, so a caller can walk them or look a text up by key. A constant declared in one of the
 * included headers gets into a table only by an entry here.
 */
#include "workbench/WorkbenchTexts.h"

#include "workbench/AboutBox.h"
#include "workbench/CheckViewTexts.h"
#include "workbench/DesignViewTexts.h"
#include "workbench/FullReportTexts.h"
#include "workbench/SurveyViewTexts.h"
#include "workbench/VehiclePickerTexts.h"

namespace korvane {
namespace {

// Each text under its name in the code.
#define KORVANE_TEXT(name) \
    NamedText { #name, name }

// The macro makes the key from the constant's own identifier, so renaming a constant renames its
// key too, and a front end that asks for the old key must change with it.
constexpr NamedText texts[] = {
    KORVANE_TEXT(checkViewTitle),
    KORVANE_TEXT(checkNoValue),
    KORVANE_TEXT(checkFailedVerdict),
    KORVANE_TEXT(checkWarningsTitle),
    KORVANE_TEXT(checkNoWarnings),
    KORVANE_TEXT(checkNoWarningsWithoutResult),
    KORVANE_TEXT(designViewTitle),
    KORVANE_TEXT(rangeFromCaption),
    KORVANE_TEXT(rangeToCaption),
    KORVANE_TEXT(rangeStepCaption),
    KORVANE_TEXT(rangeUnitCaption),
    KORVANE_TEXT(bxReadingsCaption),
    KORVANE_TEXT(bxReadingsTip),
    KORVANE_TEXT(outsideMethodRowTip),
    KORVANE_TEXT(thinnestRowTip),
    KORVANE_TEXT(failedRowVerdict),
    KORVANE_TEXT(adoptThicknessCaption),
    KORVANE_TEXT(exportTableCaption),
    KORVANE_TEXT(exportChartCaption),
    KORVANE_TEXT(surveyViewTitle),
    KORVANE_TEXT(surveyNote),
    KORVANE_TEXT(surveyDeltaCaption),
    KORVANE_TEXT(surveyStandardAxlesCaption),
    KORVANE_TEXT(surveyNoDelta),
    KORVANE_TEXT(surveyWaitsForNewRow),
    KORVANE_TEXT(addAxleRowCaption),
    KORVANE_TEXT(removeAxleRowCaption),
    KORVANE_TEXT(addVehicleRowsCaption),
    KORVANE_TEXT(openSurveyCaption),
    KORVANE_TEXT(saveSurveyCaption),
    KORVANE_TEXT(adoptAxleLoadsCaption),
    KORVANE_TEXT(openSurveyTitle),
    KORVANE_TEXT(saveSurveyTitle),
    KORVANE_TEXT(vehiclePickerTitle),
    KORVANE_TEXT(vehiclePickerHint),
    KORVANE_TEXT(vehicleFilterPlaceholder),
    KORVANE_TEXT(vehicleConfirmedMark),
    KORVANE_TEXT(vehicleCountCaption),
    KORVANE_TEXT(addVehicleCaption),
    KORVANE_TEXT(rearAxleSpacingTitle),
    KORVANE_TEXT(closeRearAxlesAnswer),
    KORVANE_TEXT(apartRearAxlesAnswer),
    KORVANE_TEXT(fullReportTitle),
    KORVANE_TEXT(coverDialogTitle),
    KORVANE_TEXT(aboutTitle),
    KORVANE_TEXT(manualTitle),
};

#undef KORVANE_TEXT

// Here the keys are typed by hand: a renamed array keeps its old key until the string is changed
// as well.
constexpr NamedTextList lists[] = {
    {"bxReadingsColumns", bxReadingsColumns},
    {"designColumns", designColumns},
    {"vehiclePickerColumns", vehiclePickerColumns},
    {"vehicleSources", vehicleSources},
};

}  // namespace

// The span points at a constant with static storage, so it stays valid for the whole run.
std::span<const NamedText> workbenchTexts() { return texts; }
std::span<const NamedTextList> workbenchTextLists() { return lists; }

}  // namespace korvane
