#include "calc/CalculateDesign.h"

#include "calc/BaseEquivalentModulus.h"
#include "calc/CombinedStressCheck.h"
#include "calc/GradeAndTraffic.h"
#include "calc/LoadFatigueStress.h"
#include "calc/Numbers.h"
#include "calc/TemperatureFatigueStress.h"

#include <algorithm>
#include <array>

namespace korvane {
namespace {

using F = DesignField;

// These arrays have static storage because StageInfo holds only spans over them.
constexpr std::array gradeReads{F::highwayGrade, F::pavementWidth};
constexpr std::array trafficReads{F::initialAxleLoads, F::growthRate};
// The type is spelt out because it cannot be deduced from an empty list.
constexpr std::array<DesignField, 0> noReads{};
constexpr std::array baseReads{F::subgradeModulus, F::baseModulus, F::cushionModulus, F::baseThickness,
                               F::cushionThickness};
constexpr std::array radiusReads{F::slabThickness};
constexpr std::array loadReads{F::slabThickness,       F::longitudinalJoint, F::baseMaterialKind, F::steelFibre,
                               F::fibreVolumeFraction, F::fibreLength,       F::fibreDiameter};
constexpr std::array temperatureReads{F::naturalZone, F::slabThickness, F::tempStressCoefficient};

// `operation` must match the name a stage gives to ArithmeticFaults, such as
// "computeStiffnessRadius", or findStage will not find it.
constexpr std::array<StageInfo, 8> stages{{
    {"deriveGradeParameters", "公路等级参数确定", gradeReads},
    {"analyseTraffic", "交通分析", trafficReads},
    {"selectConcreteProperties", "路面材料参数确定", noReads},
    {"computeBaseEquivalentModulus", "基层顶面当量回弹模量计算", baseReads},
    {"computeStiffnessRadius", "相对刚度半径计算", radiusReads},
    {"computeLoadFatigueStress", "荷载疲劳应力计算", loadReads},
    {"computeTemperatureFatigueStress", "温度疲劳应力计算", temperatureReads},
    {"checkCombinedStress", "综合应力验算", noReads},
}};

// The stages from the stiffness radius on. The temperature stage reads the
// slab thickness strictly, and a text it refuses ("0.22m") fails the run
// there, after the stages before it have met their own faults.
template <typename StrictThickness>
DesignResult atThickness(const ThicknessIndependent& independent, double h, double Bx,
                         const StrictThickness& strictThickness) {
    DesignResult result = independent.result;
    computeStiffnessRadius(h, independent.stiffnessRatioRoot, result);
    computeLoadFatigueStress(h, independent.loadFatigue, result);
    computeTemperatureFatigueStress(strictThickness(), Bx, result);
    checkCombinedStress(result);
    return result;
}

}  // namespace

DesignResult calculateDesign(const DesignInput& input) {
    return calculateAtThickness(input, calculateThicknessIndependent(input));
}

// The split follows the stages' reads above: nothing before the stiffness
// radius reads the slab thickness or Bx, and of the stages after it the
// factors set here read neither. None of those factors throws here.
ThicknessIndependent calculateThicknessIndependent(const DesignInput& input) {
    ThicknessIndependent independent;
    DesignResult& result = independent.result;
    deriveGradeParameters(input, result);
    analyseTraffic(input, result);
    selectConcreteProperties(input, result);
    computeBaseEquivalentModulus(input, result);
    independent.stiffnessRatioRoot = stiffnessRatioRoot(result.Ec, result.Et);
    independent.loadFatigue = loadFatigueTerms(input, result);
    selectTemperatureZone(input, result);
    return independent;
}

DesignResult calculateAtThickness(const DesignInput& input, const ThicknessIndependent& independent) {
    const auto strictThickness = [&input] {
        return parseNumberStrict(input.slabThickness, "computeTemperatureFatigueStress",
                                 captionWithoutColon(fieldInfo(DesignField::slabThickness).caption));
    };
    return atThickness(independent, parseNumberPrefix(input.slabThickness),
                       parseNumberPrefix(input.tempStressCoefficient), strictThickness);
}

// A plain decimal's text is one number between no blanks, which the strict
// reading takes as the lenient one does.
DesignResult calculateAtThickness(const ThicknessIndependent& independent, double slabThickness, double Bx) {
    return atThickness(independent, slabThickness, Bx, [slabThickness] { return slabThickness; });
}

// Null for a name outside the table, such as "convertAxleLoads", so callers must test the result.
const StageInfo* findStage(std::string_view operation) {
    auto it = std::find_if(stages.begin(), stages.end(), [&](const StageInfo& s) { return s.operation == operation; });
    return it == stages.end() ? nullptr : &*it;
}

}  // namespace korvane
