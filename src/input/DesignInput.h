#pragma once

#include <string>

namespace korvane {

// The 21 design inputs exactly as the window holds them: texts as typed, the
// selected item of each drop-down list, and the steel-fibre check state.
struct DesignInput {
    std::string naturalZone;
    std::string highwayGrade;
    std::string subgradeSoil;
    std::string pavementWidth;
    std::string initialAxleLoads;
    std::string growthRate;
    std::string slabThickness;
    std::string baseThickness;
    std::string cushionThickness;
    std::string slabWidth;
    std::string slabLength;
    std::string subgradeModulus;
    std::string baseModulus;
    std::string cushionModulus;
    std::string tempStressCoefficient;
    std::string baseMaterialKind;
    std::string longitudinalJoint;
    int steelFibre = 0;  // 0 unchecked, 1 checked, 2 greyed (only a data file sets 2)
    std::string fibreVolumeFraction;
    std::string fibreLength;
    std::string fibreDiameter;

    bool operator==(const DesignInput&) const = default;
};

// Only a checked box selects the steel-fibre calculation; greyed means plain concrete.
constexpr bool isSteelFibreSelected(int checkState) { return checkState == 1; }

constexpr bool isValidCheckState(int checkState) { return checkState >= 0 && checkState <= 2; }

}  // namespace korvane
