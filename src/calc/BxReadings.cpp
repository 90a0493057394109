#include "calc/BxReadings.h"

#include "calc/Numbers.h"
#include "calc/PlausibilityWarnings.h"
#include "text/Utf8Text.h"

#include <algorithm>

namespace korvane {
namespace {

constexpr std::string_view listForm = "应写作 厚度:Bx[,厚度:Bx…]，如 0.20:0.78,0.30:0.45";

// A reading checked as the form's value is judged: a number, within the
// plausible range of its field. `what` names it, and is only asked for when
// the reading is at fault: a design reads its readings again as they are edited.
// A plain decimal's value is the number its text reads as (the sign of a zero
// aside, which no range tells apart).
template <typename What>
PlainDecimal checkedValue(std::string_view text, const PlausibleRange& range, const What& what) {
    const PlainDecimalReading reading = readPlainDecimal(text);
    if (!reading.value) throw BxReadingError(what() + "“" + visibleText(text) + "”" + reading.problem);
    if (!range.contains(reading.value->value())) {
        std::string message = what() + " " + visibleText(text);
        if (!range.unit.empty()) message.append(" ").append(range.unit);
        throw BxReadingError(message + " 不在" + range.text() + " 内");
    }
    return *reading.value;
}

// Half to even of n / d, both at least 0 and d above 0.
std::int64_t roundedQuotient(std::int64_t n, std::int64_t d) {
    // Compares twice the remainder with d, so a half is recognised exactly. 7/2 has quotient 3 and
    // a tie, and 3 is odd, so it gives 4; 5/2 is also a tie but stays at the even 2.
    const std::int64_t q = n / d, twice = 2 * (n % d);
    return twice > d || (twice == d && q % 2 != 0) ? q + 1 : q;
}

// The thicknesses carry at most nine decimals and lie within 0.5 m, the Bx
// values within 1 with at most nine decimals: every product below stays
// under 10^18.
PlainDecimal interpolated(const PlainDecimal& h, const PlainDecimal& h0, const PlainDecimal& bx0,
                          const PlainDecimal& h1, const PlainDecimal& bx1) {
    const int hScale = std::max({h.decimals, h0.decimals, h1.decimals});
    const std::int64_t below = h.unitsAt(hScale) - h0.unitsAt(hScale);
    const std::int64_t above = h1.unitsAt(hScale) - h.unitsAt(hScale);
    const int bxScale = std::max({bx0.decimals, bx1.decimals, 3});
    const std::int64_t weighted = bx0.unitsAt(bxScale) * above + bx1.unitsAt(bxScale) * below;
    const std::int64_t span = (below + above) * static_cast<std::int64_t>(powerOfTen(bxScale - 3));
    return PlainDecimal{roundedQuotient(weighted, span), 3};
}

}  // namespace

std::string_view bxSourceName(BxSource source) {
    switch (source) {
    case BxSource::trial: return "trial";
    case BxSource::reading: return "reading";
    case BxSource::interpolated: return "interpolated";
    case BxSource::nearest: return "nearest";
    }
    return "trial";
}

BxReadings::BxReadings(const std::vector<BxReadingText>& readings) {
    const PlausibleRange hRange = plausibleRange("slabThickness");
    const PlausibleRange bxRange = plausibleRange("tempStressCoefficient");
    readings_.reserve(readings.size());
    for (const BxReadingText& given : readings) {
        Reading reading;
        reading.text = {std::string(trimBlanks(given.slabThickness)),
                        std::string(trimBlanks(given.tempStressCoefficient))};
        reading.h = checkedValue(reading.text.slabThickness, hRange, [] { return std::string("Bx 读数的厚度"); });
        reading.bx = checkedValue(reading.text.tempStressCoefficient, bxRange, [&reading] {
            return "厚度 " + visibleText(reading.text.slabThickness) + " m 的 Bx 读数";
        });
        // A zero keeps its sign in the text alone.
        reading.value =
            reading.bx.units == 0 ? parseNumberPrefix(reading.text.tempStressCoefficient) : reading.bx.value();
        readings_.push_back(std::move(reading));
    }
    // Readings are mostly written thinnest first; sorting them again would cost a buffer.
    const auto thinner = [](const Reading& a, const Reading& b) { return compare(a.h, b.h) < 0; };
    if (!std::is_sorted(readings_.begin(), readings_.end(), thinner))
        std::stable_sort(readings_.begin(), readings_.end(), thinner);
    const auto twice = std::adjacent_find(readings_.begin(), readings_.end(),
                                          [](const Reading& a, const Reading& b) { return compare(a.h, b.h) == 0; });
    if (twice != readings_.end()) {
        throw BxReadingError("厚度 " + visibleText(std::next(twice)->text.slabThickness) + " m 有两个 Bx 读数（" +
                             visibleText(twice->text.tempStressCoefficient) + " 和 " +
                             visibleText(std::next(twice)->text.tempStressCoefficient) + "），每个厚度只能有一个");
    }
}

BxReadings BxReadings::parse(std::string_view list) {
    if (trimBlanks(list).empty()) throw BxReadingError("没有 Bx 读数：" + std::string(listForm));
    std::vector<BxReadingText> readings;
    for (std::size_t start = 0;;) {
        // The last entry has no comma after it; find then returns npos, which min turns into the
        // end of the list, and that ends the loop.
        const std::size_t comma = std::min(list.find(',', start), list.size());
        const std::string_view entry = list.substr(start, comma - start);
        const std::size_t colon = entry.find(':');
        // A trailing or doubled comma ends up here too, as an empty entry without a colon.
        if (colon == std::string_view::npos) {
            throw BxReadingError("Bx 读数“" + visibleText(trimBlanks(entry)) + "”" + std::string(listForm));
        }
        readings.push_back({std::string(entry.substr(0, colon)), std::string(entry.substr(colon + 1))});
        if (comma == list.size()) break;
        start = comma + 1;
    }
    return BxReadings(readings);
}

std::vector<BxReadingText> BxReadings::texts() const {
    std::vector<BxReadingText> out;
    for (const Reading& reading : readings_) out.push_back(reading.text);
    return out;
}

BxReadings::Place BxReadings::place(const PlainDecimal& h) const {
    if (readings_.empty()) return {};
    if (compare(h, readings_.front().h) < 0) return {BxSource::nearest, &readings_.front(), &readings_.front()};
    if (compare(h, readings_.back().h) > 0) return {BxSource::nearest, &readings_.back(), &readings_.back()};
    const auto upper =
        std::find_if(readings_.begin(), readings_.end(), [&](const Reading& r) { return compare(r.h, h) >= 0; });
    if (compare(upper->h, h) == 0) return {BxSource::reading, &*upper, &*upper};
    return {BxSource::interpolated, &*std::prev(upper), &*upper};
}

BxChoice BxReadings::at(const PlainDecimal& h, std::string_view trialBx) const {
    const Place where = place(h);
    if (where.source == BxSource::trial) return {std::string(trialBx), BxSource::trial, {}, {}};
    return {where.source == BxSource::interpolated
                ? interpolated(h, where.lower->h, where.lower->bx, where.upper->h, where.upper->bx).text()
                : where.lower->text.tempStressCoefficient,
            where.source, where.lower->text.slabThickness, where.upper->text.slabThickness};
}

// The interpolated Bx is a plain decimal, whose value is what its text reads as.
double BxReadings::valueAt(const PlainDecimal& h, double trialBx) const {
    const Place where = place(h);
    switch (where.source) {
    case BxSource::trial: return trialBx;
    case BxSource::interpolated:
        return interpolated(h, where.lower->h, where.lower->bx, where.upper->h, where.upper->bx).value();
    case BxSource::reading:
    case BxSource::nearest: break;
    }
    return where.lower->value;
}

}  // namespace korvane
