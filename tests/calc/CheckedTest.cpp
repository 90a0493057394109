/*
 * Checks a number type that carries an arithmetic fault along with its value, and the class that
 * turns such a fault into an exception. Checked does not throw: an expression runs to its end and
 * keeps the fault it met first. ArithmeticFaults then unwraps the result, or throws a
 * CalculationError naming the stage and the quantity. Without a fault the value has to equal plain
 * double arithmetic to the last bit.
 */
#include "calc/ArithmeticFaults.h"
#include "calc/Checked.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

namespace korvane {
namespace {

using Kind = CalculationError::Kind;
constexpr double inf = std::numeric_limits<double>::infinity();

TEST(Checked, EachOperationTellsItsFault) {
    const Checked zero = 0.0;
    // An infinite value is no fault until it is used, and what it then becomes depends on the
    // operation: doubled it is overflow, less infinity it is invalid. Narrowing refuses 1e39
    // because a single ends near 3.4e38. Underflow is accepted: 1e-300 squared becomes 0 without a
    // fault.
    const struct {
        const char* name;
        Checked value;
        std::optional<Kind> fault;
    } cases[] = {
        {"0/0 is invalid", zero / zero, Kind::invalidOperation},
        {"x/0 divides by zero", Checked(2) / zero, Kind::divisionByZero},
        {"x/-0 divides by zero", Checked(2) / -0.0, Kind::divisionByZero},
        {"inf − inf is invalid", Checked(inf) - inf, Kind::invalidOperation},
        {"0·inf is invalid", zero * inf, Kind::invalidOperation},
        {"an infinite sum overflows", Checked(1e308) + 1e308, Kind::overflow},
        {"an infinite input overflows once it is used", Checked(inf) * 2, Kind::overflow},
        {"a negative base to a fractional power is invalid", pow(Checked(-8), 1.0 / 3), Kind::invalidOperation},
        {"a negative base to a whole power passes", pow(Checked(-2), 3), std::nullopt},
        {"0 to a negative power divides by zero", pow(zero, -2), Kind::divisionByZero},
        {"0 to a positive power passes", pow(zero, 0.6), std::nullopt},
        {"a power beyond a double overflows", pow(Checked(10), 400), Kind::overflow},
        {"beyond the largest single overflows", narrow(Checked(1e39)), Kind::overflow},
        {"the largest single passes", narrow(Checked(std::numeric_limits<float>::max())), std::nullopt},
        {"underflow passes", Checked(1e-300) * 1e-300, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(c.value.fault(), c.fault) << c.name;
}

// Which fault is kept decides the message the user reads, so the order has to be fixed even where
// C++ leaves the evaluation of operands open.
TEST(Checked, KeepsTheFaultItMetFirst) {
    const Checked overflowed = Checked(1e308) * 10;
    const Checked dividedByZero = Checked(1) / 0.0;
    // The right operand is met first, in every build.
    EXPECT_EQ((overflowed + dividedByZero).fault(), Kind::divisionByZero);
    // With the operands exchanged the overflow is on the right, and so it is the one kept.
    EXPECT_EQ((dividedByZero * overflowed).fault(), Kind::overflow);
    EXPECT_EQ(pow(overflowed, dividedByZero).fault(), Kind::divisionByZero);
    // An operand's fault goes ahead of the operation's own.
    EXPECT_EQ((overflowed / 0.0).fault(), Kind::overflow);
    EXPECT_EQ(pow(dividedByZero, 0.5).fault(), Kind::divisionByZero);
    EXPECT_EQ(narrow(Checked(0.0) / 0.0).fault(), Kind::invalidOperation);
    // Terms formed in turn: the earlier term's fault first.
    EXPECT_EQ(sumInTurn({1, overflowed, dividedByZero}).fault(), Kind::overflow);
    EXPECT_EQ(sumInTurn({1, 2, dividedByZero}).fault(), Kind::divisionByZero);
    // No term has a fault of its own here; the running sum overflows at 1e308 + 1e308.
    EXPECT_EQ(sumInTurn({1e308, 1e308, 1}).fault(), Kind::overflow);
}

// None of the three numbers is exact in binary, so the operations round and a changed order or
// precision could show in the last bits. That is why the comparison is exact, without a tolerance.
TEST(Checked, GivesTheBitsOfTheSameExpressionInDouble) {
    const double a = 0.1, b = 0.7, c = 3.3;
    EXPECT_EQ(((Checked(a) + b) * c / b - a).value(), (a + b) * c / b - a);
    EXPECT_EQ(pow(Checked(a) * c, b).value(), std::pow(a * c, b));
    EXPECT_EQ(sumInTurn({a, b, c}).value(), a + b + c);
    EXPECT_EQ(narrow(Checked(a)).value(), static_cast<double>(static_cast<float>(a)));
}

// The stage is given once at construction and the quantity by computing() ahead of the arithmetic,
// since both go into the exception. value() returns a double and single() rounds to a float, so
// 1e39, a valid double, overflows in single() alone.
TEST(ArithmeticFaults, NamesTheStageAndTheQuantity) {
    ArithmeticFaults faults("computeStiffnessRadius");
    faults.computing("相对刚度半径 r");
    EXPECT_EQ(faults.value(Checked(2) * 3), 6);
    EXPECT_EQ(faults.single(0.1), 0.1f);
    try {
        faults.single(1e39);
        FAIL();
    } catch (const CalculationError& e) {
        EXPECT_EQ(e.kind(), Kind::overflow);
        EXPECT_EQ(e.operation(), "computeStiffnessRadius");
        EXPECT_STREQ(e.what(), "计算相对刚度半径 r时发生数值溢出");
    }
}

}  // namespace
}  // namespace korvane
