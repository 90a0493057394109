// The check of a slab by the method of JTG D40-2011, in the order of the
// method: traffic, support, rigidity and radius, load stresses, curling
// stress, the two limit states, and the base's own check.
#include "jtg2011/CalculateDesign.h"

#include "calc/ArithmeticFaults.h"
#include "jtg2011/CurlingStress.h"
#include "jtg2011/InputFields.h"
#include "jtg2011/LimitStates.h"
#include "jtg2011/LoadStress.h"
#include "jtg2011/SlabStiffness.h"
#include "jtg2011/SupportModulus.h"
#include "jtg2011/TrafficLoading.h"

#include <utility>

namespace korvane::jtg2011 {
namespace {

// Names the operation in the faults of the formulas; faults of reading carry readOperation
// instead, so the two stages can be told apart.
constexpr std::string_view calculateOperation = "calculateDesign2011";

// The field's text as a number; the field named at compile time.
template <std::size_t index>
double number(const DesignInput& input) {
    // fieldIndex is consteval and throws for an unknown key, so a misspelt key in readInputs stops
    // the build instead of reading a wrong field.
    const InputField& field = inputFieldTable[index];
    return readNumber(field, input.*field.member);
}

// For the inputs that are not plain numbers. inputProblem hands back only a message, so the kind
// raised here is conversion whatever kind the inner check had.
void throwProblem(const DesignInput& input, const InputField& field) {
    if (const auto problem = inputProblem(input, field)) {
        throw CalculationError(CalculationError::Kind::conversion, std::string(readOperation), *problem);
    }
}

// Counts the same two characters as blank as the trimming in readNumber does; an empty text is
// blank too.
bool blank(const std::string& text) { return text.find_first_not_of(" \t") == std::string::npos; }

}  // namespace

InputNumbers readInputs(const DesignInput& input) {
    InputNumbers n;
    // The model is checked before isTwoLayer is asked, because isTwoLayer takes every text other
    // than "twoLayer" as a single slab: a misspelt model would otherwise skip the base without a
    // word.
    throwProblem(input, inputFieldTable[fieldIndex("slabModel")]);
    n.twoLayer = isTwoLayer(input);
    // One message for a base left out entirely. With even one of the three filled in, the reads
    // below name the field that is missing.
    if (n.twoLayer && blank(input.baseThickness) && blank(input.baseModulus) && blank(input.basePoisson)) {
        throw CalculationError(CalculationError::Kind::conversion, std::string(readOperation),
                               "双层板须有基层：请填写基层厚度 hb、基层弹性模量 Eb 和基层泊松比 νb");
    }
    n.hc = number<fieldIndex("slabThickness")>(input);
    n.L = number<fieldIndex("slabLength")>(input);
    n.Ec = number<fieldIndex("concreteModulus")>(input);
    n.nuC = number<fieldIndex("concretePoisson")>(input);
    n.fr = number<fieldIndex("flexuralStrength")>(input);
    n.alphaC = number<fieldIndex("thermalExpansion")>(input);
    n.Tg = number<fieldIndex("temperatureGradient")>(input);
    n.E0 = number<fieldIndex("subgradeModulus")>(input);
    n.layers = readGranularLayers(input.granularLayers);
    if (n.twoLayer) {
        n.hb = number<fieldIndex("baseThickness")>(input);
        n.Eb = number<fieldIndex("baseModulus")>(input);
        n.nuB = number<fieldIndex("basePoisson")>(input);
        // Checked first for the same reason as the model: hasSeparationLayer takes anything but
        // "1" as no layer.
        throwProblem(input, inputFieldTable[fieldIndex("separationLayer")]);
        n.separationLayer = hasSeparationLayer(input);
        // Left empty when no strength is typed, and that emptiness is what makes checkDesign skip
        // the base's own check.
        if (baseChecked(input)) n.baseFr = number<fieldIndex("baseFlexuralStrength")>(input);
    }
    n.Pm = number<fieldIndex("heaviestAxleLoad")>(input);
    n.neTyped = neTyped(input);
    // Ns has two meanings: the cumulative number when neTyped is set, the daily number otherwise.
    // Code that uses it must look at neTyped first.
    if (n.neTyped) {
        n.Ns = number<fieldIndex("cumulativeAxleLoads")>(input);
    } else {
        n.Ns = number<fieldIndex("initialAxleLoads")>(input);
        n.gr = number<fieldIndex("growthRate")>(input);
        n.years = number<fieldIndex("designPeriod")>(input);
        n.eta = number<fieldIndex("laneDistribution")>(input);
    }
    n.lambda = number<fieldIndex("fatigueExponent")>(input);
    n.kr = number<fieldIndex("jointReduction")>(input);
    n.kc = number<fieldIndex("combinedCoefficient")>(input);
    n.gammaR = number<fieldIndex("reliabilityCoefficient")>(input);
    n.at = number<fieldIndex("tempRegressionA")>(input);
    n.bt = number<fieldIndex("tempRegressionB")>(input);
    n.ct = number<fieldIndex("tempRegressionC")>(input);
    n.trafficClass = input.trafficClass;
    return n;
}

// Each step names its quantity with faults.computing before faults.value takes the formula's
// result, so the name must be set first for a fault to point at the right quantity. The function's
// own handler turns a CalculationError from any step into the returned value; exceptions of other
// types pass through.
std::variant<DesignResult, CalculationError> checkDesign(InputNumbers inputs) try {
    ArithmeticFaults faults(calculateOperation);
    DesignResult result;
    // The numbers move into the result before any formula runs, so the result carries exactly what
    // was calculated with; from here on they are read through n, not through the emptied
    // parameter.
    result.inputs = std::move(inputs);
    const InputNumbers& n = result.inputs;

    faults.computing("设计车道累计标准轴载作用次数 Ne");
    // The growth rate is typed in percent and the formula takes a fraction: 5 becomes 0.05. A
    // typed Ne is used as it stands.
    result.Ne = n.neTyped ? n.Ns : faults.value(designLaneAxleLoads(n.Ns, n.gr / 100, n.years, n.eta));

    faults.computing("粒料层的当量回弹模量 Ex");
    result.Ex = faults.value(equivalentModulus(n.layers));
    faults.computing("粒料层的总厚度 hx");
    result.hx = faults.value(totalThickness(n.layers));
    faults.computing("回归指数 α");
    result.alpha = faults.value(supportExponent(result.hx));
    faults.computing("板底地基综合回弹模量 Et");
    result.Et = faults.value(supportModulus(result.Ex, n.E0, result.alpha));

    faults.computing("面层板的弯曲刚度 Dc");
    result.Dc = faults.value(flexuralRigidity(n.Ec, n.hc, n.nuC));
    // Holds rg or r, whichever branch runs, so that the curling argument and the base check need
    // not ask which; the result keeps the two in separate optional fields.
    double radius = 0;
    if (n.twoLayer) {
        faults.computing("基层的弯曲刚度 Db");
        const double Db = faults.value(flexuralRigidity(n.Eb, n.hb, n.nuB));
        result.Db = Db;
        faults.computing("双层板的相对刚度半径 rg");
        radius = faults.value(twoLayerStiffnessRadius(result.Dc, Db, result.Et));
        result.rg = radius;
        faults.computing("标准轴载的荷载应力 σps");
        result.sigmaPs = faults.value(twoLayerLoadStress(result.Dc, Db, radius, n.hc, n.Ps));
        faults.computing("最重轴载的荷载应力 σpm");
        result.sigmaPm = faults.value(twoLayerLoadStress(result.Dc, Db, radius, n.hc, n.Pm));
    } else {
        faults.computing("相对刚度半径 r");
        radius = faults.value(stiffnessRadius(result.Dc, result.Et));
        result.r = radius;
        faults.computing("标准轴载的荷载应力 σps");
        result.sigmaPs = faults.value(singleLayerLoadStress(radius, n.hc, n.Ps));
        faults.computing("最重轴载的荷载应力 σpm");
        result.sigmaPm = faults.value(singleLayerLoadStress(radius, n.hc, n.Pm));
    }
    // The two limit states part here: fatigue uses the standard axle's stress and kf, which
    // depends on Ne, while the extreme state uses the heaviest axle's stress without kf.
    faults.computing("疲劳应力系数 kf");
    result.kf = faults.value(loadFatigueCoefficient(result.Ne, n.lambda));
    faults.computing("荷载疲劳应力 σpr");
    result.sigmaPr = faults.value(loadFatigueStress(n.kr, result.kf, n.kc, result.sigmaPs));
    faults.computing("最重轴载的最大荷载应力 σp,max");
    result.sigmaPmax = faults.value(maximumLoadStress(n.kr, n.kc, result.sigmaPm));

    faults.computing("翘曲参数 t");
    result.t = faults.value(curlingArgument(n.L, radius));
    if (n.twoLayer) {
        faults.computing("层间接触刚度 kn");
        // With a separation layer the fixed 3000 MPa/m replaces the formula. Without one, hc =
        // 0.25, Ec = 30000, hb = 0.2 and Eb = 20000 give 0.5/(0.00000833 + 0.00001), about 27300
        // MPa/m.
        const double kn =
            n.separationLayer ? separatedContactStiffness : faults.value(contactStiffness(n.hc, n.Ec, n.hb, n.Eb));
        result.kn = kn;
        faults.computing("层间半径 rβ");
        // Db was filled in the earlier two-layer branch under the same condition, so it is not
        // empty here.
        const double rBeta = faults.value(contactRadius(result.Dc, *result.Db, kn));
        result.rBeta = rBeta;
        faults.computing("层间作用系数 ξ");
        // By the definition of rβ, kn·rβ⁴ − Dc equals −Dc²/(Dc + Db), which is negative for
        // positive rigidities. Apart from rounding, the divisor is therefore not zero and ξ takes
        // the sign of kn·rg⁴ − Dc.
        const double xi = faults.value(layerInteraction(kn, radius, rBeta, result.Dc));
        result.xi = xi;
        faults.computing("翘曲变形系数 CL");
        result.CL = faults.value(twoLayerCurlingCoefficient(result.t, xi));
    } else {
        faults.computing("翘曲变形系数 CL");
        result.CL = faults.value(curlingCoefficient(result.t));
    }
    faults.computing("温度应力系数 BL");
    result.BL = faults.value(curlingStressCoefficient(n.hc, result.CL));
    faults.computing("最大温度翘曲应力 σt,max");
    result.sigmaTmax = faults.value(maximumCurlingStress(n.alphaC, n.hc, n.Ec, n.Tg, result.BL));
    // With positive material inputs the sign comes from BL. At hc = 0.25, BL is 0.578·CL −
    // 0.131·(1 − CL), which is not positive once CL falls to about 0.185; a slab short against its
    // radius gets there, since CL tends to 0 with t.
    if (!(result.sigmaTmax > 0)) {
        // The regression of kt raises σt,max/fr to a power: it describes a slab that curls in tension only.
        return CalculationError(CalculationError::Kind::invalidOperation, std::string(calculateOperation),
                                "最大温度翘曲应力 σt,max 不大于 0，温度疲劳应力系数 kt 的回归式不适用");
    }
    faults.computing("温度疲劳应力系数 kt");
    result.kt = faults.value(temperatureFatigueCoefficient(n.fr, result.sigmaTmax, n.at, n.bt, n.ct));
    faults.computing("温度疲劳应力 σtr");
    result.sigmaTr = faults.value(temperatureFatigueStress(result.kt, result.sigmaTmax));

    faults.computing("疲劳极限状态的综合应力");
    result.fatigueStress = faults.value(fatigueLimitStress(n.gammaR, result.sigmaPr, result.sigmaTr));
    faults.computing("最重轴载极限状态的综合应力");
    result.extremeStress = faults.value(extremeLimitStress(n.gammaR, result.sigmaPmax, result.sigmaTmax));
    // A stress equal to the strength passes, and the comparison uses unrounded values, so a report
    // that rounds can show equal figures for a slab that fails.
    result.fatigueAdequate = result.fatigueStress <= n.fr;
    result.extremeAdequate = result.extremeStress <= n.fr;
    result.thicknessAdequate = result.fatigueAdequate && result.extremeAdequate;

    // twoLayer is asked again because numbers can arrive without readInputs: a single slab with
    // baseFr set has no Db to use below.
    if (n.twoLayer && n.baseFr) {
        faults.computing("基层的荷载应力 σbps");
        const double sigmaBps = faults.value(baseLoadStress(result.Dc, *result.Db, radius, n.hb, n.Ps));
        result.sigmaBps = sigmaBps;
        faults.computing("基层的荷载疲劳应力 σbpr");
        // The base is checked for load fatigue under the standard axle alone; neither the heaviest
        // axle nor a temperature stress enters its limit state.
        const double sigmaBpr = faults.value(baseLoadFatigueStress(result.Ne, n.kc, sigmaBps));
        result.sigmaBpr = sigmaBpr;
        faults.computing("基层的综合应力");
        result.baseStress = faults.value(baseLimitStress(n.gammaR, sigmaBpr));
        result.baseAdequate = *result.baseStress <= *n.baseFr;
        // Folds the base into the overall verdict. Without this check baseAdequate stays empty,
        // which means not checked rather than failed.
        result.thicknessAdequate = result.thicknessAdequate && *result.baseAdequate;
    }
    return result;
} catch (const CalculationError& error) {
    return error;
}

DesignResult calculateDesign(InputNumbers inputs) {
    auto outcome = checkDesign(std::move(inputs));
    // Turns the returned fault back into an exception, so both entry points share one calculation
    // and one set of messages.
    if (const CalculationError* error = std::get_if<CalculationError>(&outcome)) throw *error;
    return std::move(std::get<DesignResult>(outcome));
}

// Faults of reading leave readInputs as exceptions before checkDesign starts, so they do not pass
// through its handler.
DesignResult calculateDesign(const DesignInput& input) { return calculateDesign(readInputs(input)); }

}  // namespace korvane::jtg2011
