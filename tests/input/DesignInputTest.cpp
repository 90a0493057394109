/*
 * Checks the table of design fields and the one function that sets them, using in-memory controls
 * in place of a window. Values go in through setDesignInputField and are read back with
 * readDesignInput, so each test sees what the controls really hold. A refused value must raise
 * InputError and leave the controls as they were. The steel fibre state also has a side effect:
 * changing it sends a notification and switches the fibre inputs on or off.
 */
#include "input/DesignInputControls.h"
#include "input/InMemoryDesignControls.h"

#include <gtest/gtest.h>

#include <set>

namespace korvane {
namespace {

// Fresh controls hold the start-up record: the window starts from it.
TEST(DesignFields, FreshControlsHoldTheStartUpRecord) {
    const DesignInput input = startupDesignInput();
    InMemoryDesignControls controls;
    EXPECT_EQ(readDesignInput(controls), input);
    EXPECT_FALSE(controls.fibreInputsEnabled());
}

TEST(DesignFields, TableIsConsistent) {
    std::set<std::string_view> names;
    for (std::size_t i = 0; i < designFields().size(); ++i) {
        const FieldInfo& f = designFields()[i];
        // The table must be in the order of the enum, so that a field's value is also its index.
        EXPECT_EQ(static_cast<std::size_t>(f.field), i) << f.name;
        EXPECT_EQ(findDesignField(f.name), f.field);
        // The insertion reports false when the name is already in the set, which exposes
        // duplicates.
        EXPECT_TRUE(names.insert(f.name).second) << f.name;
        EXPECT_EQ(f.kind == FieldKind::choice, !f.choices.empty()) << f.name;
        // The check state is the one kind without a text member in the record.
        EXPECT_EQ(f.kind == FieldKind::checkState, f.member == nullptr) << f.name;
        if (f.kind == FieldKind::choice) {
            // A startup value outside the list could not be set again through setDesignInputField.
            EXPECT_TRUE(isChoiceItem(f.field, f.startupValue)) << f.name;
        }
        if (f.kind != FieldKind::checkState) {
            EXPECT_TRUE(f.caption.ends_with("：")) << f.name;
        }
    }
    EXPECT_FALSE(findDesignField("SlabThickness")) << "names are compared exactly";
}

TEST(SetDesignInputField, TextsStayExactlyAsTyped) {
    InMemoryDesignControls controls;
    // Units, blanks, an empty text, a thousands comma and quotes are all stored untouched; setting
    // a text neither trims nor parses it.
    for (const char* text : {"0.22m", " 0.22", "", "1,300", "\"quoted\""}) {
        setDesignInputField(controls, DesignField::slabThickness, std::string(text));
        EXPECT_EQ(readDesignInput(controls).slabThickness, text);
    }
}

TEST(SetDesignInputField, AChoiceMustBeOneOfItsItems) {
    InMemoryDesignControls controls;
    setDesignInputField(controls, DesignField::naturalZone, std::string("Ⅶ区"));
    EXPECT_EQ(readDesignInput(controls).naturalZone, "Ⅶ区");
    // Items must match exactly: a trailing blank is enough for refusal, and so is an empty text.
    for (const char* text : {"II区", "", "Ⅶ区 ", "高速公路"}) {
        try {
            setDesignInputField(controls, DesignField::naturalZone, std::string(text));
            ADD_FAILURE() << "accepted " << text;
        } catch (const InputError& e) {
            EXPECT_EQ(e.kind(), InputError::Kind::notAChoiceItem);
            EXPECT_EQ(e.field(), DesignField::naturalZone);
        }
        // The refused text has not replaced the earlier choice.
        EXPECT_EQ(readDesignInput(controls).naturalZone, "Ⅶ区");
    }
}

TEST(SetDesignInputField, TheCheckStateNotifiesLikeAClick) {
    InMemoryDesignControls controls;
    // Set first so that the end of the test can show that disabling the fibre inputs does not
    // erase their text.
    setDesignInputField(controls, DesignField::fibreLength, std::string("60"));
    setDesignInputField(controls, DesignField::steelFibre, 1);
    EXPECT_TRUE(controls.fibreInputsEnabled());
    EXPECT_EQ(controls.steelFibreNotifications(), 1);
    setDesignInputField(controls, DesignField::steelFibre, 1);
    EXPECT_EQ(controls.steelFibreNotifications(), 1) << "no change, no notification";
    setDesignInputField(controls, DesignField::steelFibre, 2);
    EXPECT_FALSE(controls.fibreInputsEnabled()) << "greyed is plain concrete";
    setDesignInputField(controls, DesignField::steelFibre, 0);
    EXPECT_FALSE(controls.fibreInputsEnabled());
    // The changes 0 to 1, 1 to 2 and 2 to 0 each notify once; the repeated 1 does not.
    EXPECT_EQ(controls.steelFibreNotifications(), 3);
    EXPECT_EQ(readDesignInput(controls).fibreLength, "60");

    // Only 0, 1 and 2 are states. The checks below show that a bad value neither changes the state
    // nor notifies.
    for (int bad : {3, -1, 99999}) {
        EXPECT_THROW(setDesignInputField(controls, DesignField::steelFibre, bad), InputError);
    }
    EXPECT_EQ(controls.checkState(), 0);
    EXPECT_EQ(controls.steelFibreNotifications(), 3);
    // The value's type must fit the field: the text 1 is not converted to a state, and a number is
    // not converted to text.
    EXPECT_THROW(setDesignInputField(controls, DesignField::steelFibre, std::string("1")), InputError);
    EXPECT_THROW(setDesignInputField(controls, DesignField::slabWidth, 1), InputError);
}

}  // namespace
}  // namespace korvane
