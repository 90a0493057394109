// Prints every result of a fixed sweep of designs bit for bit, so that two
// builds (optimised and not, sanitized or not) can be compared to the last bit.
#include "calc/CalculateDesign.h"
#include "calc/CalculationError.h"
#include "calc/ResultFields.h"
#include "input/DesignFields.h"

#include <bit>
#include <cstdint>
#include <cstdio>
#include <string>

using namespace korvane;

namespace {

std::uint64_t state = 0x9E3779B97F4A7C15u;

std::uint64_t next() {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
}

std::string pick(std::span<const std::string_view> items) { return std::string(items[next() % items.size()]); }

std::string decimal(int whole, int thousandths) {
    return std::to_string(whole) + "." + std::to_string(1000 + thousandths).substr(1);
}

// A decimal from `from` to below `from + count` with a random fraction. The
// two draws are separate statements, so that every compiler feeds the sweep
// the same inputs; the fraction comes first, as the sweep has always drawn it.
std::string randomDecimal(int from, int count) {
    const int thousandths = static_cast<int>(next() % 1000);
    const int whole = from + static_cast<int>(next() % count);
    return decimal(whole, thousandths);
}

void printBits(const DesignResult& result) {
    for (const ResultFieldInfo& field : resultFields()) {
        std::visit(
            [&](auto member) {
                const auto value = result.*member;
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, std::string>) {
                    std::printf(" %s", value.c_str());
                } else if constexpr (std::is_same_v<T, double>) {
                    std::printf(" %016llx", static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(value)));
                } else if constexpr (std::is_same_v<T, float>) {
                    std::printf(" %08x", std::bit_cast<std::uint32_t>(value));
                } else {
                    std::printf(" %d", static_cast<int>(value));
                }
            },
            field.member);
    }
}

}  // namespace

int main() {
    const auto zones = fieldInfo(DesignField::naturalZone).choices;
    const auto grades = fieldInfo(DesignField::highwayGrade).choices;
    const auto bases = fieldInfo(DesignField::baseMaterialKind).choices;
    const auto joints = fieldInfo(DesignField::longitudinalJoint).choices;
    for (int i = 0; i < 20000; ++i) {
        DesignInput input = startupDesignInput();
        input.naturalZone = pick(zones);
        input.highwayGrade = pick(grades);
        input.baseMaterialKind = pick(bases);
        input.longitudinalJoint = pick(joints);
        input.pavementWidth = randomDecimal(5, 20);
        input.initialAxleLoads = std::to_string(next() % 20000);
        input.growthRate = randomDecimal(0, 12);
        input.slabThickness = decimal(0, 150 + next() % 300);
        input.baseThickness = decimal(0, 100 + next() % 300);
        input.cushionThickness = decimal(0, next() % 300);
        input.subgradeModulus = std::to_string(next() % 120);
        input.baseModulus = std::to_string(200 + next() % 3000);
        input.cushionModulus = std::to_string(100 + next() % 1500);
        input.tempStressCoefficient = decimal(0, 200 + next() % 900);
        input.steelFibre = static_cast<int>(next() % 3);
        input.fibreVolumeFraction = decimal(0, next() % 30);
        input.fibreLength = std::to_string(20 + next() % 60);
        input.fibreDiameter = decimal(0, 200 + next() % 1000);
        std::printf("%d", i);
        try {
            printBits(calculateDesign(input));
        } catch (const CalculationError& e) {
            std::printf(" %s %s", std::string(kindName(e.kind())).c_str(), std::string(e.operation()).c_str());
        }
        std::printf("\n");
    }
}
