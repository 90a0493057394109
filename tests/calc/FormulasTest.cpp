// Each stage's formulas with numbers, away from the input texts: the worked
// numbers of the start-up design, and the faults a formula meets first.
#include "calc/BaseEquivalentModulus.h"
#include "calc/CombinedStressCheck.h"
#include "calc/GradeAndTraffic.h"
#include "calc/LoadFatigueStress.h"
#include "calc/Numbers.h"
#include "calc/TemperatureFatigueStress.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace korvane {
namespace {

// Lets a case build 0·inf, which is an invalid operation rather than an overflow.
constexpr double inf = std::numeric_limits<double>::infinity();

// The fault's name, or the value as the stage stores it and the report shows it.
std::string stored(Checked x, int decimals) {
    if (x.fault()) return std::string(kindName(*x.fault()));
    return formatNumber(roundHalfEven(x.value(), decimals));
}
// For results kept in single precision without decimal rounding. The narrowing comes first because
// it can itself fault: a value that fits a double may overflow a single. The cast to float then
// picks the seven-digit rendering instead of the fifteen-digit one.
std::string storedSingle(Checked x) {
    const Checked single = narrow(x);
    if (single.fault()) return std::string(kindName(*single.fault()));
    return formatNumber(static_cast<float>(single.value()));
}
// Narrows before it rounds, so the rounding sees the single's value and not the more exact double.
// Swapping the two steps could move a value across a tie and change the last decimal.
std::string roundedFromSingle(Checked x, int decimals) {
    const Checked single = narrow(x);
    if (single.fault()) return std::string(kindName(*single.fault()));
    return formatNumber(static_cast<float>(roundHalfEven(single.value(), decimals)));
}

// The outcome is computed while the list of cases is being built, so every formula in a list has
// run before the first comparison. Faults arrive here as plain text, which lets values and faults
// share one table.
struct FormulaCase {
    const char* name;
    std::string outcome;
    const char* expected;
};

// EXPECT_EQ lets the remaining cases run after a mismatch, and comparing a std::string with a C
// string compares the characters, not the pointers.
void expectOutcomes(std::initializer_list<FormulaCase> cases) {
    for (const auto& c : cases) EXPECT_EQ(c.outcome, c.expected) << c.name;
}

// Growth is given in percent: 5 over 20 years gives (1.05^20 - 1) / 0.05 = 33.066, and times 2100
// · 365 · 0.39 that is 9884571. Zero growth makes both the numerator and the divisor 0, hence an
// invalid operation and not a division by zero. The 1e40 case is a valid double and faults on the
// narrowing.
TEST(GradeAndTrafficFormulas, CumulativeAxleLoads) {
    expectOutcomes({
        {"start-up traffic", storedSingle(cumulativeAxleLoads(2100, 5, 20, 0.39f)), "9884571"},
        {"thirty years on a motorway", storedSingle(cumulativeAxleLoads(2100, 5, 30, 0.22f)), "1.120358E+07"},
        {"negative growth", storedSingle(cumulativeAxleLoads(2100, -5, 20, 0.39f)), "3835420"},
        {"no growth is 0/0", storedSingle(cumulativeAxleLoads(2100, 0, 20, 0.39f)), "invalid-operation"},
        {"beyond a single", storedSingle(cumulativeAxleLoads(1e40, 5, 20, 0.39f)), "overflow"},
    });
}

// Ex weighs the moduli by squared thickness: (0.0324 · 1300 + 0.0225 · 600) / 0.0549 = 1013.1,
// stored as 1013. That rounded 1013 and the rounded 2.57 then go into hx, the cube root of 12 ·
// 2.57 / 1013 = 0.312. Feeding unrounded terms forward would shift Et from 165.48 to 165.55, which
// rounds to 166 instead of 165.
TEST(BaseEquivalentModulusFormulas, StartUpStructureTermByTerm) {
    // Each term from the rounded ones before it, as the stage stores them.
    expectOutcomes({
        {"Ex", stored(equivalentModulus(0.18, 1300, 0.15, 600), 0), "1013"},
        {"Dx", stored(equivalentBendingStiffness(0.18, 1300, 0.15, 600), 2), "2.57"},
        {"hx", stored(equivalentThickness(2.57, 1013), 3), "0.312"},
        {"a", stored(regressionCoefficientA(1013, 30), 3), "4.293"},
        {"b", stored(regressionCoefficientB(1013, 30), 3), "0.792"},
        {"Et from the rounded terms is 165.48, not 165.55", stored(baseTopModulus(4.293, 0.312, 0.792, 30, 1013), 2),
         "165.48"},
        {"r", stored(relativeStiffnessRadius(0.22, 31000.0f, 165), 3), "0.677"},
        {"r under medium traffic", stored(relativeStiffnessRadius(0.22, 29000.0f, 165), 3), "0.662"},
    });
}

// When several terms fault, the one reported depends on the order of evaluation, so reordering a
// formula's operands can break these cases. In the first ordering case 0² · inf is invalid and
// 1e200 · 1e300 overflows, and the right operand wins. With 1e103 the cube alone overflows, before
// the zero modulus is ever divided by.
TEST(BaseEquivalentModulusFormulas, MeetTheFaultsInTheirOrder) {
    expectOutcomes({
        {"no cushion", stored(equivalentBendingStiffness(0.18, 1300, 0, 600), 2), "division-by-zero"},
        {"neither layer", stored(equivalentModulus(0, 1300, 0, 600), 0), "invalid-operation"},
        {"of a 0·inf term and an overflowing one, the right term's fault",
         stored(equivalentModulus(0, inf, 1e100, 1e300), 0), "overflow"},
        {"of an overflowing reciprocal and a zero one, the right one's fault",
         stored(equivalentBendingStiffness(1e-160, 1e-150, 0.15, 0), 2), "division-by-zero"},
        {"the base's bending term, formed first, before the coupling term's zero divisor",
         stored(equivalentBendingStiffness(1e103, 1, 0.15, 0), 2), "overflow"},
        {"Ex of 0", stored(equivalentThickness(2.57, 0), 3), "division-by-zero"},
        {"no subgrade", stored(regressionCoefficientA(1013, 0), 3), "division-by-zero"},
        {"a negative modulus ratio to a fractional power", stored(regressionCoefficientB(-1013, 30), 3),
         "invalid-operation"},
        {"Et of 0 before an infinite slab", stored(relativeStiffnessRadius(inf, 31000.0f, 0), 3), "division-by-zero"},
    });
}

// The fibre exponent is 0.053 - 0.017 · fraction · length / diameter: 0.008 · 60 / 1 = 0.48 gives
// 0.04484, while 0.1 · 60 / 1 = 6 gives -0.049. A zero diameter divides 0.48 by 0, but with all
// inputs 0 it is 0/0, a different fault. The load fatigue stress is the product of its four stored
// singles, 3.2918, rounded to 3.292.
TEST(LoadFatigueStressFormulas, StartUpSlabAndSteelFibres) {
    expectOutcomes({
        {"σps", stored(loadStress(0.677f, 0.22), 3), "1.259"},
        {"no slab", stored(loadStress(0, 0), 3), "division-by-zero"},
        {"kf", storedSingle(loadFatigueCoefficient(9884571.0f, 0.057)), "2.504451"},
        {"σpr from the stored singles", roundedFromSingle(loadFatigueStress(0.87f, 2.504451f, 1.2f, 1.259f), 3),
         "3.292"},
        {"n of steel fibres", stored(steelFibreFatigueExponent(0.008, 60, 1), 9), "0.04484"},
        {"a fibre ratio above 0.053/0.017 makes n negative", stored(steelFibreFatigueExponent(0.1, 60, 1), 9),
         "-0.049"},
        {"default fibre inputs are 0/0", stored(steelFibreFatigueExponent(0, 0, 0), 9), "invalid-operation"},
        {"fibres of no diameter", stored(steelFibreFatigueExponent(0.008, 60, 0), 9), "division-by-zero"},
    });
}

// Warping stress grows in proportion to the temperature gradient, so going from 88 to 98 lifts
// 2.131 to 2.373. The coefficient both divides by that stress and raises it to a fractional power:
// zero therefore gives a division fault and a negative value an invalid operation.
TEST(TemperatureFatigueStressFormulas, ZoneTwoAndZoneSeven) {
    expectOutcomes({
        {"σtm in zone II", stored(warpingStress(31000.0f, 0.22, 88.0f, 0.71), 3), "2.131"},
        {"kt in zone II", stored(temperatureFatigueCoefficient(5.0f, 2.131f, 0.828, 0.041, 1.323f), 3), "0.532"},
        {"σtr in zone II", roundedFromSingle(temperatureFatigueStress(0.532f, 2.131f), 3), "1.134"},
        {"σtm in zone VII", stored(warpingStress(31000.0f, 0.22, 98.0f, 0.71), 3), "2.373"},
        {"kt in zone VII", stored(temperatureFatigueCoefficient(5.0f, 2.373f, 0.834, 0.052, 1.27f), 3), "0.572"},
        {"no warping stress", stored(temperatureFatigueCoefficient(5.0f, 0, 0.828, 0.041, 1.323f), 3),
         "division-by-zero"},
        {"a negative warping stress to the power c",
         stored(temperatureFatigueCoefficient(5.0f, -0.5f, 0.828, 0.041, 1.323f), 3), "invalid-operation"},
    });
}

// 1.13 · (3.292 + 1.134) = 5.00138, stored as 5.001. In the last case each stress of 3e38 fits a
// single, but their weighted sum does not.
TEST(CombinedStressFormula, WeighsTheSumOfTheStoredStresses) {
    expectOutcomes({
        {"start-up slab", roundedFromSingle(combinedStress(1.13f, 3.292f, 1.134f), 3), "5.001"},
        {"steel fibres", roundedFromSingle(combinedStress(1.13f, 2.706f, 1.134f), 3), "4.339"},
        {"beyond a single", roundedFromSingle(combinedStress(1.13f, 3e38f, 3e38f), 3), "overflow"},
    });
}

}  // namespace
}  // namespace korvane
