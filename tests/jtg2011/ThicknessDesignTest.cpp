// The thickness design: each row the complete check at its own thickness.
#include "jtg2011/CalculateDesign.h"
#include "jtg2011/ThicknessDesign.h"
#include "support/Jtg2011Examples.h"

#include <gtest/gtest.h>

namespace korvane::jtg2011 {
namespace {

TEST(Jtg2011ThicknessDesign, EveryRowIsTheCheckAtItsThickness) {
    const DesignInput input = support::exampleB2();
    const ThicknessDesign design = designSlabThickness(input, ThicknessRange("0.20", "0.30", "0.01"));
    // Both ends of the range count: from 0.20 to 0.30 in steps of 0.01 makes 10 steps and so 11
    // rows.
    ASSERT_EQ(design.rows.size(), 11u);
    for (const ThicknessRow& row : design.rows) {
        DesignInput atRow = input;
        // The row's own text goes into the input, so both calculations read the same digits.
        atRow.slabThickness = row.slabThickness;
        ASSERT_NE(row.result(), nullptr) << row.slabThickness;
        EXPECT_EQ(*row.result(), calculateDesign(atRow)) << row.slabThickness;
        EXPECT_EQ(row.trialThickness, row.slabThickness == "0.26");
    }
    ASSERT_TRUE(design.thinnestAdequate);
    const std::size_t thinnest = *design.thinnestAdequate;
    EXPECT_TRUE(design.rows[thinnest].adequate());
    // The index found is that of the first adequate row: every row before it has to fail.
    for (std::size_t i = 0; i < thinnest; ++i) EXPECT_FALSE(design.rows[i].adequate());
}

TEST(Jtg2011ThicknessDesign, AnInputThatDoesNotReadFailsEveryRow) {
    DesignInput input = support::exampleB1();
    input.flexuralStrength.clear();
    const ThicknessDesign design = designSlabThickness(input, ThicknessRange("0.20", "0.22", "0.01"));
    // The fault is reported twice, once for the whole design and once in each row, and no thinnest
    // row may be named.
    ASSERT_TRUE(design.inputError);
    for (const ThicknessRow& row : design.rows) ASSERT_NE(row.error(), nullptr);
    EXPECT_FALSE(design.thinnestAdequate);
}

}  // namespace
}  // namespace korvane::jtg2011
