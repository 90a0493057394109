// The complete calculation sheet: each stage written as a hand calculation
// writes it, with the clause of JTG D40-2002 it follows, the formula in the
// standard's notation, the numbers the calculation put in and its result. The
// notation, unit and formula number are each stage's own (FormulaForm); the
// numbers are put into that notation here, so no formula is written twice.
#include "report/FullReportContent.h"

#include "calc/BaseEquivalentModulus.h"
#include "calc/CalculationErrorMessage.h"
#include "calc/CombinedStressCheck.h"
#include "calc/DecimalText.h"
#include "calc/GradeAndTraffic.h"
#include "calc/LoadFatigueStress.h"
#include "calc/Numbers.h"
#include "calc/PlausibilityWarnings.h"
#include "calc/StrengthMargin.h"
#include "calc/TemperatureFatigueStress.h"
#include "input/DesignFields.h"
#include "report/FormulaLine.h"
#include "report/InlineMarkup.h"
#include "report/SurveyTableGroups.h"
#include "report/ThicknessChart.h"
#include "report/ThicknessChartModel.h"
#include "report/ThicknessTable.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <string_view>

namespace korvane {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view standardName = "《公路水泥混凝土路面设计规范》(JTG D40-2002)";

// Parses the typed text and formats it again, so a formula shows the parsed number and a negative
// one gets its brackets.
std::string operandOf(const std::string& input) { return operand(parseNumberPrefix(input)); }

// Indexed by section_, one numeral per heading. build() makes twelve headings at most, so twenty
// leave room, but the array has to grow before the sections outnumber it.
constexpr std::array<std::string_view, 20> chineseNumerals{
    "一"sv,   "二"sv,   "三"sv,   "四"sv,   "五"sv,   "六"sv,   "七"sv,   "八"sv,   "九"sv,   "十"sv,
    "十一"sv, "十二"sv, "十三"sv, "十四"sv, "十五"sv, "十六"sv, "十七"sv, "十八"sv, "十九"sv, "二十"sv};

// The symbol each input goes by in the formulas, where it has one.
std::string_view inputSymbol(DesignField field) {
    switch (field) {
    case DesignField::pavementWidth: return "B";
    case DesignField::initialAxleLoads: return "N_{s}";
    case DesignField::growthRate: return "g_{r}";
    case DesignField::slabThickness: return "h";
    case DesignField::baseThickness: return "h_{1}";
    case DesignField::cushionThickness: return "h_{2}";
    case DesignField::subgradeModulus: return "E_{0}";
    case DesignField::baseModulus: return "E_{1}";
    case DesignField::cushionModulus: return "E_{2}";
    case DesignField::tempStressCoefficient: return "B_{x}";
    case DesignField::fibreVolumeFraction: return "ρ_{f}";
    case DesignField::fibreLength: return "l_{f}";
    case DesignField::fibreDiameter: return "d_{f}";
    default: return "";
    }
}

// What stands in the unit column of an input the form gives no unit: the
// fibre's length and diameter count only by their ratio, in one unit the
// program does not know.
std::string_view unitOfUnitless(DesignField field) {
    switch (field) {
    case DesignField::fibreVolumeFraction: return "以小数计";
    case DesignField::fibreLength: return "与 d_{f} 同单位";
    case DesignField::fibreDiameter: return "与 l_{f} 同单位";
    default: return "";
    }
}

// The caption without its colon, and without a unit the table gives apart.
std::string inputName(const FieldInfo& field) {
    // Strips the bracketed unit only where the caption ends in exactly that unit, so other
    // bracketed words stay part of the name.
    std::string name(captionWithoutColon(field.caption));
    const std::string unit = "(" + std::string(field.unit) + ")";
    if (!field.unit.empty() && name.ends_with(unit)) name.resize(name.size() - unit.size());
    return name;
}

// Four significant digits, as a reviewer reads a coefficient or a count of
// standard axles; from 1000 up with one decimal, which Ns is rounded from.
std::string fourDigits(double value) {
    // The absolute value decides: 1234.56 becomes "1234.6", and 0.123456 becomes "0.1235".
    if (std::abs(value) >= 1000) return fixedDecimals(value, 1);
    return sheetNumberText(generalDecimal(value, 4));
}

// The fatigue stresses σpr, σtr and γr(σpr+σtr) at the three decimals the
// stages hold them to, in the text as in the design table: a column of
// "1.200" and "1.16" would read as two precisions.
std::string stress(double value) { return sheetNumberText(fixedDecimals(value, 3)); }
std::string stressOperand(double value) {
    // Differs from operand() in keeping the three decimals, so a formula line shows the same
    // digits as the line that gave the stress.
    std::string text = stress(value);
    return text.starts_with('-') ? "(" + text + ")" : text;
}

// A typed number with a column's decimals; a text that is no plain decimal
// as typed.
std::string columnDecimals(const std::string& text, int decimals) {
    // Plain means digits with at most one point; a sign, an exponent or an empty text fails the
    // test. With two decimals "80.5" becomes "80.50", while "1e2" is shown as typed.
    const bool plain = !text.empty() && text.find_first_not_of("0123456789.") == std::string::npos &&
                       std::count(text.begin(), text.end(), '.') <= 1 && text != ".";
    return plain ? fixedDecimals(readDecimal(text), decimals) : literalText(text);
}

// A sentence the design table's texts share with the chart and the CSV, as
// marked text whose "h = 0.20 m" stays on one line.
std::string keptThicknesses(const std::string& text) {
    // Escapes before it looks for thicknesses, because the marks kept() adds must not be escaped
    // in their turn.
    const std::string literal = literalText(text);
    std::string out;
    std::size_t at = 0;
    for (std::size_t found = literal.find("h = "); found != std::string::npos; found = literal.find("h = ", at)) {
        std::size_t end = found + 4;
        while (end < literal.size() && ((literal[end] >= '0' && literal[end] <= '9') || literal[end] == '.')) ++end;
        // Without a digit, or without " m" behind the digits, the stretch is copied unmarked. The
        // search goes on from end, which lies past "h = ", so each turn moves forward.
        if (end == found + 4 || literal.compare(end, 2, " m") != 0) {
            out.append(literal, at, end - at);
            at = end;
            continue;
        }
        out.append(literal, at, found - at);
        out += kept(literal.substr(found, end + 2 - found));
        at = end + 2;
    }
    return out + literal.substr(at);
}

// Builds one report from one source. The section methods append to report_.blocks in the order
// build() calls them; they read the checked input from in_, the trial from typed_ and the
// calculated values from r_, so the stages are not worked out a second time here.
class Builder {
public:
    // The members refer to the source, which must outlive the builder. Without a typed input,
    // typed_ falls back to the checked one.
    explicit Builder(const FullReportSource& source)
        : s_(source),
          in_(source.input),
          typed_(source.typedInput ? *source.typedInput : source.input),
          r_(source.result) {}

    // Headings number themselves, so the order of these calls is the numbering of the sheet.
    // warnings() comes before conclusion() because the conclusion points back to it, and
    // signatures() comes last because the conclusion's sentences are tied to the block after them.
    FullReport build() {
        report_.title = "水泥混凝土路面厚度计算书";
        report_.subtitle = steelFibre() ? "钢纤维混凝土路面" : "普通混凝土路面";
        for (const CoverField& field : coverBlockFields) {
            // The typed texts are escaped once, here; whoever reads report_.cover gets marked text
            // and must not escape it again.
            report_.cover.*field.member = literalText(s_.cover.*field.member);
        }
        report_.footerName = literalText(s_.footerName);
        basis();
        inputs();
        structure();
        traffic();
        materials();
        support();
        loadStress();
        temperatureStress();
        combinedStress();
        if (s_.design) thicknessDesign(*s_.design);
        warnings();
        conclusion();
        signatures();
        // A member is not moved by a plain return, hence the explicit move; it empties report_, so
        // a builder is good for one call.
        return std::move(report_);
    }

private:
    bool steelFibre() const { return isSteelFibreSelected(in_.steelFibre); }

    void heading(std::string_view title) {
        report_.blocks.push_back(SheetHeading{std::string(chineseNumerals[section_++]) + "、" + std::string(title)});
    }
    void paragraph(std::string text) {
        // Looks for the mark of a stretch kept on one line, and leaves a paragraph that has one
        // unjustified.
        const bool holdsQuantity = text.find("~{") != std::string::npos;
        report_.blocks.push_back(SheetParagraph{std::move(text), !holdsQuantity});
    }
    // A sentence that leads into the formula or table after it.
    void leadIn(std::string text) {
        paragraph(std::move(text));
        // Relies on paragraph() having just pushed a SheetParagraph, so no other block may be
        // added between the two lines.
        std::get<SheetParagraph>(report_.blocks.back()).keepWithNext = true;
    }
    // The stage's printed form with the numbers the calculation put in.
    void formula(const FormulaForm& form, std::initializer_list<PutIn> numbers, std::string result) {
        // The result comes as finished text, since the caller picks its precision: number() for
        // intermediate values, stress() for the fatigue stresses and their combination.
        report_.blocks.push_back(SheetFormula{std::string(form.symbol), std::string(form.notation),
                                              substituted(form, numbers), std::move(result), std::string(form.unit),
                                              std::string(form.clause)});
    }

    void basis() {
        heading("设计依据");
        paragraph("1. " + std::string(standardName) + "。");
        paragraph("2. 计算程序：Korvane " + s_.version + "。");
        paragraph(std::string("3. 计算类型：") + (steelFibre() ? "钢纤维" : "普通") + "水泥混凝土路面厚度验算。");
    }

    void inputs() {
        heading("原始资料");
        SheetTable table{{"项目", "符号", "数值", "单位"}, {}, {4, 1.4, 3, 1.6}, {false, false, false, false}};
        for (DesignField field : storedFieldOrder) {
            // This field splits the table: for plain concrete the loop ends here, so a fibre input
            // has to come after it in storedFieldOrder to be left out.
            if (field == DesignField::steelFibre) {
                table.rows.push_back({"计算类型", "", steelFibre() ? "钢纤维混凝土" : "普通混凝土", ""});
                if (!steelFibre()) break;
                continue;
            }
            const FieldInfo& info = fieldInfo(field);
            table.rows.push_back({inputName(info), std::string(inputSymbol(field)),
                                  literalText(fieldText(typed_, field)),
                                  std::string(info.unit.empty() ? unitOfUnitless(field) : info.unit)});
        }
        report_.blocks.push_back(std::move(table));
        // The table shows the trial as typed, so the reader is told here when the later sections
        // check a different thickness.
        if (checksOtherThanTyped()) {
            paragraph("表中为试算厚度 " + quantity("h", literalText(typed_.slabThickness), "m") + "（" +
                      quantity("B_{x}", literalText(typed_.tempStressCoefficient)) +
                      "）；以下各节验算的是板厚设计所得最薄的满足要求的板厚 " +
                      quantity("h", literalText(in_.slabThickness), "m") + "（" +
                      quantity("B_{x}", literalText(in_.tempStressCoefficient)) + "），其余输入不变。");
        }
    }

    // Compares the texts, so "0.2" and "0.20" count as different. Only the thickness and its Bx
    // are looked at, and the note in inputs() tells the reader that the other inputs are
    // unchanged.
    bool checksOtherThanTyped() const {
        return s_.typedInput &&
               (typed_.slabThickness != in_.slabThickness || typed_.tempStressCoefficient != in_.tempStressCoefficient);
    }

    // The design row the checked input stands for, if a design holds it.
    const ThicknessRow* checkedRow() const {
        if (!s_.design) return nullptr;
        for (const ThicknessRow& row : s_.design->rows) {
            // Bx must match as text but the thickness as a number, so a row "0.20" is found for an
            // input "0.2". With no match the caller gets null, and bxReading() words the value as
            // a direct reading.
            if (row.bx.text == in_.tempStressCoefficient &&
                parseNumberPrefix(row.slabThickness) == parseNumberPrefix(in_.slabThickness)) {
                return &row;
            }
        }
        return nullptr;
    }

    // "L/r = 5/0.677 = 7.39，h = 0.22 m，查图B.2.2 得 B_{x} = 0.71", or the
    // readings an interpolated or nearest Bx came from.
    std::string bxReading() const {
        std::string text;
        if (const std::optional<double> ratio = lengthOverRadius(in_, r_.r)) {
            text = kept("L/r = " + literalText(in_.slabLength) + "/" + number(r_.r) + " = " + number(*ratio)) + "，";
        }
        text += quantity("h", literalText(in_.slabThickness), "m") + "，";
        const std::string bx = quantity("B_{x}", literalText(in_.tempStressCoefficient));
        const ThicknessRow* row = checkedRow();
        // A trial value or a direct reading needs no further account. Only a nearest or
        // interpolated one goes on to name the readings it came from.
        if (!row || row->bx.source == BxSource::trial || row->bx.source == BxSource::reading) {
            return text + "查图B.2.2 得 " + bx;
        }
        const auto reading = [&](const std::string& h) {
            for (const BxReadingText& r : s_.design->bxReadings.texts()) {
                if (r.slabThickness == h) {
                    return "h = " + literalText(r.slabThickness) + " m 时 " +
                           quantity("B_{x}", literalText(r.tempStressCoefficient));
                }
            }
            return std::string();
        };
        // The nearest reading is held in lowerReading alone; upperReading is used for
        // interpolation only.
        if (row->bx.source == BxSource::nearest) {
            return text + "在图B.2.2 的读数以外，取最近的读数（" + reading(row->bx.lowerReading) + "）得 " + bx;
        }
        return text + "由图B.2.2 的两个读数（" + reading(row->bx.lowerReading) + "；" + reading(row->bx.upperReading) +
               "）按板厚线性插值得 " + bx;
    }

    // The trial structure as typed, drawn by each writer from one model.
    void structure() {
        heading("初拟路面结构");
        leadIn("初拟路面结构自上而下为水泥混凝土面板、基层、垫层和路基，各层的厚度、材料和模量见下图。");
        // The empty thickness marks the subgrade, to which layerHeights() gives a fixed height
        // instead of a share. E_c is the one value here that comes from the result; the others are
        // the trial's.
        report_.blocks.push_back(SheetStructure{
            {{"面层：水泥混凝土面板", literalText(typed_.slabThickness), quantity("E_{c}", number(r_.Ec), "MPa")},
             {"基层：" + literalText(typed_.baseMaterialKind), literalText(typed_.baseThickness),
              quantity("E_{1}", literalText(typed_.baseModulus), "MPa")},
             {"垫层", literalText(typed_.cushionThickness),
              quantity("E_{2}", literalText(typed_.cushionModulus), "MPa")},
             {"路基：" + literalText(typed_.subgradeSoil), "",
              quantity("E_{0}", literalText(typed_.subgradeModulus), "MPa")}},
            "图 初拟路面结构"});
    }

    void traffic() {
        heading("交通分析");
        const std::optional<TrafficSurvey>& survey = s_.survey;
        // The survey is shown only when its total, written as an input text, equals the N_s that
        // was checked. An N_s that differs is reported as a plain input, so the sheet does not
        // derive it from a table that gives another number.
        if (survey && initialAxleLoadsText(survey->conversion.Ns) == in_.initialAxleLoads) {
            surveyTable(*survey);
        } else {
            paragraph("初期设计车道日标准轴载作用次数按输入取 " +
                      quantity("N_{s}", literalText(in_.initialAxleLoads), "次/日") + "。");
        }
        paragraph("公路等级为" + literalText(in_.highwayGrade) + "，由表3.0.1（可靠度设计标准）得设计基准期 " +
                  quantity("t", number(r_.designPeriod), "年") + "，安全等级为" + r_.safetyClass + "。");
        std::string eta = "临界荷位处的车辆轮迹横向分布系数由表A.2.2取 " + quantity("η", number(r_.eta));
        // The width is mentioned only for grades whose coefficient depends on it, and the side of
        // 7 m follows from the coefficient the calculation took, not from a second comparison of
        // the width.
        if (etaReadsPavementWidth(in_.highwayGrade)) {
            eta += "（路面宽度 " +
                   kept(literalText(in_.pavementWidth) + (r_.eta == etaWidePavement ? " m > 7 m" : " m ≤ 7 m")) + "）";
        }
        paragraph(eta + "；交通量年平均增长率 " + quantity("g_{r}", literalText(in_.growthRate), "%") + "。");
        leadIn("设计基准期内设计车道标准轴载累计作用次数按" + std::string(cumulativeAxleLoadsForm.clause) + "计算：");
        // Typed in per cent, put into the formula as a fraction: 5 becomes 0.05.
        const double gr = parseNumberPrefix(in_.growthRate) / 100;
        formula(cumulativeAxleLoadsForm,
                {{"N_{s}", operandOf(in_.initialAxleLoads)},
                 {"g_{r}", operand(gr)},
                 {"t", number(r_.designPeriod)},
                 {"η", operand(r_.eta)}},
                number(r_.Ne));
        // The traffic classes count in 10^4 repetitions: Ne in that form beside its count.
        const std::string tenThousands = kept(fixedDecimals(static_cast<double>(r_.Ne) / 10000, 2) + "×10^{4} 次");
        // An Ne of 12345678 reads 1234.57×10^4 in the brackets, the form in which trafficBand()
        // words its limits.
        paragraph("由表3.0.5（交通分级），" + valueText(cumulativeAxleLoadsForm, number(r_.Ne)) + "（" + tenThousands +
                  "），" + trafficBand() + "，属" + r_.trafficClass + "。");
    }

    // Words the band for the reader, while the class itself comes from r_, so these limits must
    // agree with those that set the class. The comparisons run from the top down and are strict:
    // 1200000 lies between 100 and 2000 ten-thousands, and exactly 1000000 falls in the band
    // below.
    std::string trafficBand() const {
        const float ne = r_.Ne;
        if (ne > 20000000.0f) return "大于 2000×10^{4}";
        if (ne > 1000000.0f) return "在 100×10^{4} 与 2000×10^{4} 之间";
        if (ne > 30000.0f) return "在 3×10^{4} 与 100×10^{4} 之间";
        return "不大于 3×10^{4}";
    }

    void surveyTable(const TrafficSurvey& survey) {
        leadIn("初期标准轴载由交通调查按附录A.1 的 " + equation(axleLoadConversionForm) +
               " 换算为 100 kN 标准轴载，各轴型的轴–轮型系数为 " + axleTypeCoefficients(survey) + "：");
        // One number of decimals for the column: the most any load was typed with.
        std::size_t loadDecimals = 0;
        for (const AxleGroupText& row : survey.rows) {
            const std::size_t point = row.load.find('.');
            // "80.25" has its point at index 2 and gives 5 − 2 − 1 = 2 decimals; "100" in the same
            // column then reads "100.00".
            if (point != std::string::npos) loadDecimals = std::max(loadDecimals, row.load.size() - point - 1);
        }
        // A load typed with more than three decimals is shortened in the table alone; the
        // conversion has been done before this.
        loadDecimals = std::min<std::size_t>(loadDecimals, 3);
        SheetTable table{{"车型", "轴型", "轴载 P_{i} (kN)", "日作用次数 N_{i}", "δ_{i}", "标准轴载 (次/日)"},
                         {},
                         {1.6, 1.4, 1.0, 1.1, 3.0, 3.0},
                         {false, false, true, true, true, true},
                         true};
        // Shared by both layouts of the table. survey.rows and survey.conversion.rows run in
        // parallel, so one index serves both, and the order of the cells has to follow the header
        // above.
        const auto cells = [&](std::size_t i) {
            const AxleGroupText& row = survey.rows[i];
            const AxleGroupResult& result = survey.conversion.rows[i];
            const AxleTypeInfo* type = findAxleType(row.axleType);
            return std::vector<std::string>{literalText(row.vehicle),
                                            type ? std::string(type->name) : literalText(row.axleType),
                                            columnDecimals(row.load, static_cast<int>(loadDecimals)),
                                            literalText(row.dailyCount),
                                            result.delta ? fourDigits(*result.delta) : "—",
                                            fourDigits(result.standardAxles)};
        };
        if (survey.rows.size() <= surveyTableRowLimit) {
            for (std::size_t i = 0; i < survey.rows.size(); ++i) table.rows.push_back(cells(i));
            // The total is the conversion's own, not a sum of the rounded cells above, so it can
            // differ from them in the last digit.
            table.rows.push_back({"合计", "", "", "", "", fourDigits(survey.conversion.Ns)});
            report_.blocks.push_back(std::move(table));
        } else {
            groupedSurveyTable(survey, std::move(table), cells);
        }
        // traffic() calls this only when the total's input text is the checked N_s, which is why
        // the input can be printed as the outcome of the rounding.
        paragraph("合计 " + valueText(axleLoadConversionForm, fourDigits(survey.conversion.Ns)) + "，取整为 " +
                  valueText(axleLoadConversionForm, literalText(in_.initialAxleLoads)) + "。");
    }

    // "单轴-单轮 δ_{i} = 2220P_{i}^{−0.43}；单轴-双轮组 δ_{i} = 1" for the types
    // the survey holds.
    static std::string axleTypeCoefficients(const TrafficSurvey& survey) {
        std::string text;
        for (const AxleTypeInfo& type : axleTypes()) {
            // Goes through the list of types and not the rows, so a type appears once, in the
            // list's order, however many rows have it.
            const bool used = std::any_of(survey.rows.begin(), survey.rows.end(), [&](const AxleGroupText& row) {
                const AxleTypeInfo* found = findAxleType(row.axleType);
                return found && found->type == type.type;
            });
            if (!used) continue;
            // An exponent of zero leaves the bare coefficient. A negative one gets its minus sign
            // by hand and its absolute value as digits, so that the exponent shows "−" and not a
            // hyphen.
            std::string delta = type.exponent == 0
                                    ? number(type.coefficient)
                                    : operand(type.coefficient) + "P_{i}^{" +
                                          (type.exponent < 0 ? "−" + number(-type.exponent) : number(type.exponent)) +
                                          "}";
            if (!text.empty()) text += "，";
            text += std::string(type.name) + " " + kept("δ_{i} = " + delta);
        }
        return text;
    }

    // A survey too long to show row by row: one row per model, axle type and
    // load, and a note that says so.
    template <typename Cells>
    void groupedSurveyTable(const TrafficSurvey& survey, SheetTable table, const Cells& cells) {
        const SurveyTableGroups grouped = groupSurveyTable(survey.rows, survey.conversion);
        for (const SurveyTableGroup& group : grouped.groups) {
            // Starts from the group's first row, whose vehicle, axle type and load hold for the
            // whole group, then puts the group's sums in place of the daily count and the standard
            // axles. The indices 3 and 5 depend on the order of cells in surveyTable().
            std::vector<std::string> row = cells(group.firstRow);
            row[3] = number(group.dailyCount);
            row[5] = fourDigits(group.standardAxles);
            table.rows.push_back(std::move(row));
        }
        // What was left over after grouping shares one row; it spans several groups, so neither a
        // load nor δ can be given.
        if (grouped.rest) {
            table.rows.push_back({"其余 " + std::to_string(grouped.restGroups) + " 组", "", "",
                                  number(grouped.rest->dailyCount), "—", fourDigits(grouped.rest->standardAxles)});
        }
        table.rows.push_back({"合计", "", "", "", "", fourDigits(survey.conversion.Ns)});
        report_.blocks.push_back(std::move(table));
        std::string note = "注：调查共 " + std::to_string(survey.rows.size()) + " 行，多于 " +
                           std::to_string(surveyTableRowLimit) +
                           " 行，表中车型、轴型和轴载都相同的行合为一行，日作用次数和标准轴载为这些行之和";
        if (grouped.rest) {
            note += "；合并后仍多于 " + std::to_string(surveyTableRowLimit) + " 行，标准轴载最小的 " +
                    std::to_string(grouped.restGroups) + " 组合为合计前的一行";
        }
        paragraph(note + "。N_{s} 仍由各行逐一相加。");
    }

    void materials() {
        heading("路面材料参数");
        paragraph("由表3.0.6（混凝土弯拉强度标准值），" + r_.trafficClass + "的混凝土弯拉强度标准值 " +
                  quantity("f_{r}", number(r_.fr), "MPa") +
                  "；由表F.3（水泥混凝土弯拉弹性模量经验参考值），弯拉弹性模量 " +
                  quantity("E_{c}", number(r_.Ec), "MPa") + "。");
        paragraph("路基回弹模量 " + quantity("E_{0}", literalText(in_.subgradeModulus), "MPa") + "，基层（" +
                  literalText(in_.baseMaterialKind) + "）回弹模量 " +
                  quantity("E_{1}", literalText(in_.baseModulus), "MPa") + "、厚度 " +
                  quantity("h_{1}", literalText(in_.baseThickness), "m") + "，垫层回弹模量 " +
                  quantity("E_{2}", literalText(in_.cushionModulus), "MPa") + "、厚度 " +
                  quantity("h_{2}", literalText(in_.cushionThickness), "m") + "。");
    }

    void support() {
        heading("基层顶面当量回弹模量与相对刚度半径");
        leadIn("按" + std::string(equivalentModulusForm.clause) +
               "计算基层和垫层的当量回弹模量、当量弯曲刚度和当量厚度：");
        const std::string h1 = operandOf(in_.baseThickness), h2 = operandOf(in_.cushionThickness);
        const std::string e0 = operandOf(in_.subgradeModulus), e1 = operandOf(in_.baseModulus),
                          e2 = operandOf(in_.cushionModulus);
        const std::string ex = operand(r_.Ex);
        // The lines build on one another: E_x and D_x give h_x, E_x and E_0 give a and b, these
        // with h_x give E_t, and E_t with h and E_c gives r. A line moved up would use a number
        // the reader has not yet seen worked out.
        formula(equivalentModulusForm, {{"h_{1}", h1}, {"E_{1}", e1}, {"h_{2}", h2}, {"E_{2}", e2}}, number(r_.Ex));
        formula(equivalentBendingStiffnessForm, {{"h_{1}", h1}, {"E_{1}", e1}, {"h_{2}", h2}, {"E_{2}", e2}},
                number(r_.Dx));
        formula(equivalentThicknessForm, {{"D_{x}", operand(r_.Dx)}, {"E_{x}", ex}}, number(r_.hx));
        formula(regressionCoefficientAForm, {{"E_{x}", ex}, {"E_{0}", e0}}, number(r_.a));
        formula(regressionCoefficientBForm, {{"E_{x}", ex}, {"E_{0}", e0}}, number(r_.b));
        leadIn("基层顶面当量回弹模量：");
        formula(baseTopModulusForm,
                {{"a", operand(r_.a)}, {"h_{x}", operand(r_.hx)}, {"b", number(r_.b)}, {"E_{0}", e0}, {"E_{x}", ex}},
                number(r_.Et));
        leadIn("混凝土面板的相对刚度半径（" + std::string(relativeStiffnessRadiusForm.clause) + "）：");
        formula(relativeStiffnessRadiusForm,
                {{"h", operandOf(in_.slabThickness)}, {"E_{c}", operand(r_.Ec)}, {"E_{t}", operand(r_.Et)}},
                number(r_.r));
    }

    void loadStress() {
        heading("荷载疲劳应力");
        const std::string h = operandOf(in_.slabThickness);
        leadIn("标准轴载在临界荷位处产生的荷载应力按" + std::string(loadStressForm.clause) + "计算：");
        formula(loadStressForm, {{"r", operand(r_.r)}, {"h", h}}, number(r_.sigmaPs));
        std::string joint = "纵缝为" + literalText(in_.longitudinalJoint);
        // The base is named only where it has a say in k_r for this kind of joint.
        if (baseKindSetsKr(in_.longitudinalJoint)) joint += "，基层为" + literalText(in_.baseMaterialKind);
        paragraph(joint + "，接缝传荷能力的应力折减系数 " + quantity("k_{r}", number(r_.kr)) + "。");
        // Steel fibre concrete has its exponent worked out from the fibre data, so the formula is
        // shown with its numbers; for plain concrete only the value is stated, and the same form
        // lends its symbol and unit.
        if (steelFibre()) {
            leadIn("钢纤维混凝土的疲劳指数：");
            formula(steelFibreFatigueExponentForm,
                    {{"ρ_{f}", operandOf(in_.fibreVolumeFraction)},
                     {"l_{f}", operandOf(in_.fibreLength)},
                     {"d_{f}", operandOf(in_.fibreDiameter)}},
                    number(r_.fatigueExponent));
        } else {
            paragraph("普通混凝土的疲劳指数 " + valueText(steelFibreFatigueExponentForm, number(r_.fatigueExponent)) +
                      "。");
        }
        leadIn("考虑设计基准期内荷载应力累计疲劳作用的疲劳应力系数：");
        formula(loadFatigueCoefficientForm, {{"N_{e}", operand(r_.Ne)}, {"n", number(r_.fatigueExponent)}},
                number(r_.kf));
        leadIn("由表B.1.2，考虑偏载和动载等因素对路面疲劳损坏影响的综合系数 " + quantity("k_{c}", number(r_.kc)) +
               "。荷载疲劳应力按" + std::string(loadFatigueStressForm.clause) + "计算：");
        formula(loadFatigueStressForm,
                {{"k_{r}", operand(r_.kr)},
                 {"k_{f}", operand(r_.kf)},
                 {"k_{c}", operand(r_.kc)},
                 {"σ_{ps}", operand(r_.sigmaPs)}},
                stress(r_.sigmaPr));
    }

    void temperatureStress() {
        heading("温度疲劳应力");
        // One long lead-in, so that the gradient, Bx and the expansion coefficient stay on the
        // page of the formula that uses them.
        leadIn("公路自然区划为" + literalText(in_.naturalZone) + "，由表3.0.8得最大温度梯度标准值 " +
               quantity("T_{g}", number(r_.Tg), "℃/m") + "；" + bxReading() + "；混凝土线膨胀系数 " +
               quantity("α_{c}", number(concreteThermalExpansion), "/℃") + "。最大温度梯度时混凝土板的温度翘曲应力按" +
               std::string(warpingStressForm.clause) + "计算：");
        formula(warpingStressForm,
                {{"α_{c}", number(concreteThermalExpansion)},
                 {"E_{c}", operand(r_.Ec)},
                 {"h", operandOf(in_.slabThickness)},
                 {"T_{g}", operand(r_.Tg)},
                 {"B_{x}", operandOf(in_.tempStressCoefficient)}},
                number(r_.sigmaTm));
        leadIn("回归系数由表B.2.3取 " + quantity("a", number(r_.tempA)) + "，" + quantity("b", number(r_.tempB)) +
               "，" + quantity("c", number(r_.tempC)) + "。温度疲劳应力系数按" +
               std::string(temperatureFatigueCoefficientForm.clause) + "计算：");
        // These a, b and c are kept in tempA, tempB and tempC; the a and b of the base modulus in
        // support() are other numbers under the same letters.
        formula(temperatureFatigueCoefficientForm,
                {{"f_{r}", operand(r_.fr)},
                 {"σ_{tm}", operand(r_.sigmaTm)},
                 {"a", operand(r_.tempA)},
                 {"b", operand(r_.tempB)},
                 {"c", number(r_.tempC)}},
                number(r_.kt));
        leadIn("温度疲劳应力按" + std::string(temperatureFatigueStressForm.clause) + "计算：");
        formula(temperatureFatigueStressForm, {{"k_{t}", operand(r_.kt)}, {"σ_{tm}", operand(r_.sigmaTm)}},
                stress(r_.sigmaTr));
    }

    void combinedStress() {
        heading("综合应力验算");
        leadIn("由表3.0.1，安全等级为" + r_.safetyClass + "；由表3.0.3（可靠度系数）取 " +
               quantity("γ_{r}", number(r_.gammaR)) + "。按第3.0.3条的极限状态设计表达式 " +
               kept("γ_{r}(σ_{pr}+σ_{tr}) ≤ f_{r}") + " 验算荷载疲劳应力和温度疲劳应力的综合作用：");
        // stressOperand() keeps the two stresses at the digits printed in the sections above. The
        // result is the calculation's own, so working out the line from its rounded operands can
        // miss it in the last digit.
        formula(combinedStressForm,
                {{"γ_{r}", operand(r_.gammaR)},
                 {"σ_{pr}", stressOperand(r_.sigmaPr)},
                 {"σ_{tr}", stressOperand(r_.sigmaTr)}},
                stress(r_.combinedStress));
    }

    // Who calculated, checked and reviewed: the names as typed, a cell to
    // sign in and one for the date.
    void signatures() {
        // The last three values ask for normal type, a table kept on one page, and rows at least
        // 28 points tall.
        SheetTable table{{"", "姓名", "签名", "日期"}, {}, {1, 2, 2, 2}, {false, false, false, false}, false, true, 28};
        for (const auto& [caption, name] :
             {std::pair{"计算", &CoverBlock::designer}, std::pair{"复核", &CoverBlock::checker},
              std::pair{"审核", &CoverBlock::reviewer}}) {
            // Reads the names from the source and escapes them itself; those in report_.cover are
            // escaped already and would be escaped twice.
            table.rows.push_back({caption, literalText(s_.cover.*name), "", ""});
        }
        // An empty paragraph, itself kept with the next block, links the conclusion's last
        // sentence to the table.
        report_.blocks.push_back(SheetParagraph{"", true, true});
        report_.blocks.push_back(std::move(table));
    }

    // The typed trial's verdict, when the sections checked another thickness.
    void typedTrialVerdict() {
        // Says nothing when the typed trial is what was checked, since the conclusion then gives
        // its verdict, or when there is no design whose rows could tell.
        if (!checksOtherThanTyped() || !s_.design) return;
        for (const ThicknessRow& row : s_.design->rows) {
            if (!row.trialThickness) continue;
            leadIn("试算厚度 " + quantity("h", literalText(typed_.slabThickness), "m") +
                   (row.adequate() ? " 满足要求。" : " 不满足要求。"));
        }
    }

    // The conclusion stays on one page with the signatures under it.
    void conclusion() {
        // The sentences all go through leadIn(), even those that introduce nothing, because a
        // single plain paragraph would break the chain that holds them with the signatures.
        heading("结论");
        typedTrialVerdict();
        const std::string combined = valueText(combinedStressForm, stress(r_.combinedStress));
        const std::string strength = quantity("f_{r}", number(r_.fr), "MPa");
        const double margin = strengthMargin(r_);
        // Tested first, so that thicknessAdequate is not put into words for a result the method
        // does not cover.
        if (isOutsideMethod(r_)) {
            leadIn("计算结果超出设计方法的适用范围（见合理性提示），本验算不能作为板厚的设计依据。");
        } else if (r_.thicknessAdequate) {
            leadIn(combined + " ≤ " + strength + "，余量 " + kept(number(margin) + " MPa") + "。");
            leadIn("板厚 " + quantity("h", literalText(in_.slabThickness), "m") +
                   " 满足设计基准期内荷载应力和温度应力综合疲劳作用的要求。");
        } else {
            // A negative margin has its sign turned for the reader: −0.2 reads as 0.2 MPa too
            // much.
            leadIn(combined + " > " + strength + "，超出 " + kept(number(-margin) + " MPa") + "。");
            leadIn("板厚 " + quantity("h", literalText(in_.slabThickness), "m") +
                   " 不满足设计基准期内荷载应力和温度应力综合疲劳作用的要求，应加厚面板或调整路面结构后重新验算。");
        }
        if (!s_.design || s_.design->rows.empty()) return;
        const ThicknessDesign& design = *s_.design;
        // An optional index into rows, so it has to be tested before use, and the rows must keep
        // the order they had when it was set.
        if (design.thinnestAdequate) {
            leadIn("板厚设计（" + kept(literalText(design.rows.front().slabThickness) + " m") + " 至 " +
                   kept(literalText(design.rows.back().slabThickness) + " m") + "）中最薄的满足要求的板厚为 " +
                   quantity("h", literalText(design.rows[*design.thinnestAdequate].slabThickness), "m") + "。");
        } else {
            leadIn("板厚设计（" + kept(literalText(design.rows.front().slabThickness) + " m") + " 至 " +
                   kept(literalText(design.rows.back().slabThickness) + " m") + "）中没有满足要求的板厚。");
        }
    }

    void thicknessDesign(const ThicknessDesign& design) {
        heading("板厚设计");
        // An empty design has no first and last thickness to name, and leaves the heading alone
        // with its numeral.
        if (design.rows.empty()) return;
        // keptThicknesses() escapes its text, so withBxSubscript() has to come after it; the other
        // way round the marks it adds would be escaped and printed.
        paragraph("其余输入不变，板块厚度从 " + literalText(design.rows.front().slabThickness) + " m 至 " +
                  literalText(design.rows.back().slabThickness) + " m 逐个验算；" +
                  withBxSubscript(keptThicknesses(bxAssumption(design))));
        SheetTable table{
            {"板厚 h (m)", "L/r", "B_{x}", columnCaption(loadFatigueStressForm),
             columnCaption(temperatureFatigueStressForm), columnCaption(combinedStressForm), "f_{r} (MPa)", "结论"},
            {},
            {1.0, 1.1, 1.2, 1.2, 1.2, 1.8, 1.2, 2.7},
            {true, true, true, true, true, true, true, false}};
        for (const ThicknessRow& row : design.rows) {
            // check() is null for a row whose calculation failed. Such a row keeps its place in
            // the table with dashes, and its reason follows below the table.
            if (const ThicknessCheck* check = row.check()) {
                // Each number as the stage-by-stage check prints it: Bx as read or
                // interpolated, the stresses at their three decimals.
                table.rows.push_back({literalText(row.slabThickness), lOverRText(*check), literalText(row.bx.text),
                                      stress(check->sigmaPr), stress(check->sigmaTr), stress(check->combinedStress),
                                      number(check->fr), withBxSubscript(keptThicknesses(verdictText(row)))});
            } else {
                table.rows.push_back(
                    {literalText(row.slabThickness), "—", literalText(row.bx.text), "—", "—", "—", "—", "计算失败"});
            }
        }
        report_.blocks.push_back(std::move(table));
        if (design.thinnestAdequate) {
            paragraph("最薄的满足要求的板厚为 " + literalText(design.rows[*design.thinnestAdequate].slabThickness) +
                      " m。" + withBxSubscript(literalText(bxCheckRequest(design))));
        } else {
            paragraph("所验算的厚度中没有满足要求的板厚。");
        }
        for (const ThicknessRow& row : design.rows) {
            if (const CalculationError* error = row.error()) {
                // The message is made from an input derived for this row out of in_, so it speaks
                // of the row that failed and not of the checked thickness.
                paragraph("板厚 " + literalText(row.slabThickness) + " m 计算失败：" +
                          literalText(plainMessage(calculationErrorMessage(*error, designInputFor(in_, row)))));
            }
        }
        // Narrower than the exported chart, so that at the text's width its
        // smallest type, 13 units, prints at 8.7 pt; its stresses as the
        // sheet prints them.
        constexpr ThicknessChartPage page{680, 540, true, true};
        // Three quarters of a point for each unit turns 680 by 540 units into 510 by 405 points.
        // The chart is given the typed thickness, not the checked one.
        report_.blocks.push_back(SheetChart{thicknessChartModel(design, typed_.slabThickness, page), page.width * 0.75,
                                            page.height * 0.75, "图 综合应力随板块厚度的变化"});
    }

    // A message box text's line breaks as the sentence breaks of a paragraph.
    static std::string plainMessage(std::string text) {
        for (char& c : text) {
            if (c == '\r') c = ' ';
        }
        return text;
    }

    void warnings() {
        heading("合理性提示");
        const std::vector<PlausibilityWarning> list = plausibilityWarnings(in_, r_);
        // An empty list still gets a sentence, so the heading does not stand alone.
        if (list.empty()) {
            paragraph("各项输入和结果均在设计方法的适用范围内。");
            return;
        }
        int n = 1;
        for (const PlausibilityWarning& warning : list)
            paragraph(std::to_string(n++) + ". " + literalText(warning.message));
    }

    const FullReportSource& s_;
    const DesignInput& in_;
    const DesignInput& typed_;  // the trial as typed, which in_ may differ from
    const DesignResult& r_;
    FullReport report_;
    // Index of the next heading's numeral; heading() alone moves it on.
    std::size_t section_ = 0;
};

}  // namespace

// The builder lives for this call only, so its references to the source end with it.
FullReport buildFullReport(const FullReportSource& source) { return Builder(source).build(); }

}  // namespace korvane
