// Each stage's formulas with numbers, away from the input texts: the worked
// numbers of the start-up design, the faults a formula meets first, and the
// printed form each stage declares beside its formula.
#include "calc/AxleLoadConversion.h"
#include "calc/BaseEquivalentModulus.h"
#include "calc/CombinedStressCheck.h"
#include "calc/GradeAndTraffic.h"
#include "calc/LoadFatigueStress.h"
#include "calc/Numbers.h"
#include "calc/TemperatureFatigueStress.h"
#include "support/FormulaEvaluation.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace korvane {
namespace {

// Passed as an input to reach faults such as 0·inf.
constexpr double inf = std::numeric_limits<double>::infinity();

// The fault's name, or the value as the stage stores it and the report shows it.
std::string stored(Checked x, int decimals) {
    // A fault is turned into its name before value() is asked for, so one string comparison covers
    // both numbers and faults.
    if (x.fault()) return std::string(kindName(*x.fault()));
    return formatNumber(roundHalfEven(x.value(), decimals));
}
// For results kept as a single without rounding to decimals. narrow comes first because a value
// may fit a double and still be too large for a single; that must come out as "overflow", not as
// an infinite number.
std::string storedSingle(Checked x) {
    const Checked single = narrow(x);
    if (single.fault()) return std::string(kindName(*single.fault()));
    return formatNumber(static_cast<float>(single.value()));
}
// The order matters: the value is narrowed to a single, then rounded to the decimals, then
// narrowed again for printing. Rounding the double directly could differ at a halfway case.
std::string roundedFromSingle(Checked x, int decimals) {
    const Checked single = narrow(x);
    if (single.fault()) return std::string(kindName(*single.fault()));
    return formatNumber(static_cast<float>(roundHalfEven(single.value(), decimals)));
}

// The outcome is already text when the case is built, so all formulas of a list have run before
// the first comparison.
struct FormulaCase {
    const char* name;
    std::string outcome;
    const char* expected;
};

void expectOutcomes(std::initializer_list<FormulaCase> cases) {
    for (const auto& c : cases) EXPECT_EQ(c.outcome, c.expected) << c.name;
}

// The start-up figure is 2100 × 365 × 0.39 × (1.05^20 − 1) / 0.05 = 9884571. With negative growth
// both the bracket and the divisor are negative, so the result stays positive; with none both are
// 0. The motorway case has eight digits before the point, one more than a single is printed with,
// hence the E notation. 1e40 fits a double but not a single.
TEST(GradeAndTrafficFormulas, CumulativeAxleLoads) {
    expectOutcomes({
        {"start-up traffic", storedSingle(cumulativeAxleLoads(2100, 5, 20, 0.39f)), "9884571"},
        {"thirty years on a motorway", storedSingle(cumulativeAxleLoads(2100, 5, 30, 0.22f)), "1.120358E+07"},
        {"negative growth", storedSingle(cumulativeAxleLoads(2100, -5, 20, 0.39f)), "3835420"},
        {"no growth is 0/0", storedSingle(cumulativeAxleLoads(2100, 0, 20, 0.39f)), "invalid-operation"},
        {"beyond a single", storedSingle(cumulativeAxleLoads(1e40, 5, 20, 0.39f)), "overflow"},
    });
}

// Ex is (0.18² × 1300 + 0.15² × 600) / (0.18² + 0.15²) = 55.62 / 0.0549 = 1013.1, stored as 1013.
// That rounded value, not 1013.1, goes into hx, a, b and Et, and the radius takes Et as the whole
// number 165. Passing unrounded terms along would shift the later digits.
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

// Where an input sets off two faults, the expected name fixes which one is reported, so reordering
// the operands of a formula can break these cases even if its value stays the same. For example,
// h1 = 1e103 overflows when cubed, and that is met before the division by the cushion's zero
// modulus.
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

// The exponent for steel fibres is 0.053 − 0.017 × 0.008 × 60 / 1 = 0.04484; a ratio of 0.1 gives
// 0.053 − 0.102 = −0.049, which is returned as a value and not as a fault. Zero fibre inputs give
// 0/0, while a real fibre content over a zero diameter is a division by zero, so the two have
// different names.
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

// Each zone's rounded warping stress is the input of its next case: 2.131 gives kt = 0.532, and
// 0.532 × 2.131 = 1.1337 gives 1.134. The exponent c is fractional, so a negative stress has no
// real power, while a stress of 0 already fails as a divisor.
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

// The start-up slab gives 1.13 × (3.292 + 1.134) = 5.00138, rounded to 5.001. In the last case
// each stress fits a single, but the weighted sum of about 6.8e38 does not, so the fault comes
// from narrowing.
TEST(CombinedStressFormula, WeighsTheSumOfTheStoredStresses) {
    expectOutcomes({
        {"start-up slab", roundedFromSingle(combinedStress(1.13f, 3.292f, 1.134f), 3), "5.001"},
        {"steel fibres", roundedFromSingle(combinedStress(1.13f, 2.706f, 1.134f), 3), "4.339"},
        {"beyond a single", roundedFromSingle(combinedStress(1.13f, 3e38f, 3e38f), 3), "overflow"},
    });
}

// The printed form, read with the start-up design's numbers for its symbols,
// gives what the stage's function computes from them, to the digits a single
// shows: a notation that drifts from the arithmetic (an exponent, a factor, a
// bracket) fails here. Ne's form takes gr as a fraction, the function in
// percent.
TEST(PrintedForms, ReadWithNumbersGiveWhatTheFunctionsCompute) {
    // One conversion supplies both δ for the printed form and the Ns it is compared with. The
    // group must be of a kind that gets a δ, because the cases dereference it.
    const AxleLoadConversion survey =
        convertAxleLoads(std::vector<AxleGroup>{{"", AxleType::singleAxleSingleWheel, 130, 1000}});
    // The symbols are keyed exactly as the notation prints them, braces included, so a symbol
    // renamed in a form must be renamed in its case too.
    struct Case {
        FormulaForm form;
        support::SymbolValues symbols;
        Checked computed;
    };
    const Case cases[] = {
        {cumulativeAxleLoadsForm,
         {{"N_{s}", 2100}, {"g_{r}", 0.05}, {"t", 20}, {"η", 0.39}},
         cumulativeAxleLoads(2100, 5, 20, 0.39)},
        {equivalentModulusForm,
         {{"h_{1}", 0.18}, {"E_{1}", 1300}, {"h_{2}", 0.15}, {"E_{2}", 600}},
         equivalentModulus(0.18, 1300, 0.15, 600)},
        {equivalentBendingStiffnessForm,
         {{"h_{1}", 0.18}, {"E_{1}", 1300}, {"h_{2}", 0.15}, {"E_{2}", 600}},
         equivalentBendingStiffness(0.18, 1300, 0.15, 600)},
        {equivalentThicknessForm, {{"D_{x}", 2.57}, {"E_{x}", 1013}}, equivalentThickness(2.57, 1013)},
        {regressionCoefficientAForm, {{"E_{x}", 1013}, {"E_{0}", 30}}, regressionCoefficientA(1013, 30)},
        {regressionCoefficientBForm, {{"E_{x}", 1013}, {"E_{0}", 30}}, regressionCoefficientB(1013, 30)},
        {baseTopModulusForm,
         {{"a", 4.293}, {"h_{x}", 0.312}, {"b", 0.792}, {"E_{0}", 30}, {"E_{x}", 1013}},
         baseTopModulus(4.293, 0.312, 0.792, 30, 1013)},
        {relativeStiffnessRadiusForm,
         {{"h", 0.22}, {"E_{c}", 31000}, {"E_{t}", 165}},
         relativeStiffnessRadius(0.22, 31000, 165)},
        {loadStressForm, {{"r", 0.677}, {"h", 0.22}}, loadStress(0.677, 0.22)},
        {steelFibreFatigueExponentForm,
         {{"ρ_{f}", 0.008}, {"l_{f}", 60}, {"d_{f}", 1}},
         steelFibreFatigueExponent(0.008, 60, 1)},
        {loadFatigueCoefficientForm, {{"N_{e}", 9884571}, {"n", 0.057}}, loadFatigueCoefficient(9884571, 0.057)},
        {loadFatigueStressForm,
         {{"k_{r}", 0.87}, {"k_{f}", 2.504451}, {"k_{c}", 1.2}, {"σ_{ps}", 1.259}},
         loadFatigueStress(0.87, 2.504451, 1.2, 1.259)},
        {warpingStressForm,
         {{"α_{c}", concreteThermalExpansion}, {"E_{c}", 31000}, {"h", 0.22}, {"T_{g}", 88}, {"B_{x}", 0.71}},
         warpingStress(31000, 0.22, 88, 0.71)},
        {temperatureFatigueCoefficientForm,
         {{"f_{r}", 5}, {"σ_{tm}", 2.131}, {"a", 0.828}, {"b", 0.041}, {"c", 1.323}},
         temperatureFatigueCoefficient(5, 2.131, 0.828, 0.041, 1.323)},
        {temperatureFatigueStressForm, {{"k_{t}", 0.532}, {"σ_{tm}", 2.131}}, temperatureFatigueStress(0.532, 2.131)},
        {combinedStressForm,
         {{"γ_{r}", 1.13}, {"σ_{pr}", 3.292}, {"σ_{tr}", 1.134}},
         combinedStress(1.13, 3.292, 1.134)},
        // A survey of one group, whose Σ is its one term.
        {axleLoadConversionForm,
         {{"Σ", 1}, {"δ_{i}", *survey.rows[0].delta}, {"N_{i}", 1000}, {"P_{i}", 130}},
         survey.Ns},
    };
    for (const Case& c : cases) {
        // Names the formula in a failure message, which would otherwise show just two numbers.
        SCOPED_TRACE(std::string(c.form.symbol) + " = " + std::string(c.form.notation));
        // Where the notation is empty the symbol is the whole formula.
        const std::string_view printed = c.form.notation.empty() ? c.form.symbol : c.form.notation;
        const double read = support::FormulaEvaluator::evaluate(printed, c.symbols);
        // value() is read without asking for a fault, so a case added above must have inputs that
        // compute cleanly.
        EXPECT_EQ(formatNumber(static_cast<float>(read)), formatNumber(static_cast<float>(c.computed.value())));
    }
}

}  // namespace
}  // namespace korvane
