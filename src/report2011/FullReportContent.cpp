// The complete calculation sheet of a check by the method of JTG D40-2011.
// Each formula's notation, unit and number are its stage's own (FormulaForm);
// the numbers are put in here. The check runs unrounded; the sheet shows its
// intermediate values to four significant digits, and the inputs as read.
#include "report2011/FullReportContent.h"

#include "calc/Numbers.h"
#include "jtg2011/CurlingStress.h"
#include "jtg2011/InputFields.h"
#include "jtg2011/LimitStates.h"
#include "jtg2011/LoadStress.h"
#include "jtg2011/PlausibilityWarnings.h"
#include "jtg2011/SlabStiffness.h"
#include "jtg2011/SupportModulus.h"
#include "jtg2011/TrafficLoading.h"
#include "report/FormulaLine.h"
#include "report/InlineMarkup.h"
#include "report/ThicknessChart.h"
#include "report2011/DesignChartModel.h"

#include <array>
#include <cmath>
#include <string_view>

namespace korvane::jtg2011 {
namespace {

using namespace std::string_view_literals;

// Indexed by section_. A report opens ten headings, or eleven when a range of thicknesses was
// designed, so twelve numerals suffice; a thirteenth heading would read past the end.
constexpr std::array sectionNumerals{"一"sv, "二"sv, "三"sv, "四"sv, "五"sv,   "六"sv,
                                     "七"sv, "八"sv, "九"sv, "十"sv, "十一"sv, "十二"sv};

// A value of the check to four significant digits, as the sheet shows it.
std::string value(double v) {
    // Zero has no finite logarithm, and converting an infinite or NaN exponent to int is
    // undefined, so these values skip the rounding.
    if (v == 0 || !std::isfinite(v)) return number(v);
    // The exponent of the leading digit sets the decimals: 3.8908 has exponent 0 and keeps 3
    // decimals (3.891), 0.45812 has exponent -1 and keeps 4 (0.4581), and 12346 has exponent 4,
    // which gives -1.
    const int digits = 3 - static_cast<int>(std::floor(std::log10(std::abs(v))));
    return number(roundHalfEven(v, digits));
}
// An intermediate value as it stands inside a formula. A negative number, or one written with ×,
// gets brackets so that a power or division next to it applies to the whole number and not to a
// part of it.
std::string valueOperand(double v) {
    std::string text = value(v);
    if (text.starts_with('-') || text.find("×") != std::string::npos) return "(" + text + ")";
    return text;
}

// Writes the sheet from top to bottom: each section method appends its blocks to report_, and
// heading() numbers the sections in the order they are called. Numbers come from three places:
// s_.input holds the texts as typed, n_ the numbers the check used, r_ its results. Optional
// results are dereferenced without a test where the slab model or an earlier branch implies them,
// so the branches here must match the ones the check took.
class Builder {
public:
    // Keeps references only: r_ and n_ point into source, which therefore has to outlive the
    // builder.
    explicit Builder(const FullReportSource& source) : s_(source), r_(source.result), n_(source.result.inputs) {}

    FullReport build() {
        report_.title = "水泥混凝土路面厚度计算书";
        report_.subtitle = n_.twoLayer ? "按 JTG D40-2011 的方法计算 · 双层板" : "按 JTG D40-2011 的方法计算 · 单层板";
        // Cover texts are free text, while the sheet's strings carry markup such as h_{c};
        // literalText keeps typed characters from being taken for markup. The same holds for every
        // typed text or message put in below.
        for (const CoverField& field : coverBlockFields) {
            report_.cover.*field.member = literalText(s_.cover.*field.member);
        }
        report_.footerName = literalText(s_.footerName);
        basis();
        inputs();
        traffic();
        support();
        rigidity();
        loadStress();
        curlingStress();
        limitStates();
        conclusion();
        // An optional section in the middle: with it the warnings become section 十一, without it 十.
        // Sections must not refer to each other by a fixed numeral.
        if (s_.design) thicknessDesign(*s_.design);
        warnings();
        // Moves the report out and leaves the builder's own copy emptied, so build() is meant for
        // one call per builder.
        return std::move(report_);
    }

private:
    void heading(std::string_view title) {
        report_.blocks.push_back(SheetHeading{std::string(sectionNumerals[section_++]) + "、" + std::string(title)});
    }
    // A lead-in ("…：") stays on the page of what it introduces.
    void paragraph(std::string text) {
        // Tested before the text is moved from: within the braces below, the move would come first
        // and the test would see an emptied string.
        const bool leadIn = text.ends_with("：");
        report_.blocks.push_back(SheetParagraph{std::move(text), true, leadIn});
    }
    // Shows the notation, the same notation with the numbers put in, and the result. The result is
    // the check's own and is not worked out from the numbers shown, so recalculating by hand from
    // the rounded operands can differ in the last digit.
    void formula(const FormulaForm& form, std::initializer_list<PutIn> numbers, double result) {
        report_.blocks.push_back(SheetFormula{std::string(form.symbol), std::string(form.notation),
                                              substituted(form, numbers), value(result), std::string(form.unit),
                                              std::string(form.clause)});
    }
    // A value the check takes as it is, with no formula to put numbers into.
    void given(const FormulaForm& form, double result) {
        report_.blocks.push_back(SheetFormula{std::string(form.symbol), "", "", value(result), std::string(form.unit),
                                              std::string(form.clause)});
    }

    void basis() {
        heading("设计依据");
        paragraph("本计算书按 JTG D40-2011 的方法计算，依据《公路水泥混凝土路面设计规范》(JTG D40-2011)。" +
                  std::string(n_.twoLayer ? "面层板与基层按双层板计算。" : "面层板置于粒料层上，按单层板计算。"));
        paragraph(
            "规范按表取用的系数（可靠度系数、综合系数、接缝应力折减系数、疲劳指数、最大温度梯度、"
            "温度疲劳应力回归系数、弯拉强度标准值和线膨胀系数）由设计人员按规范取用，程序未内置其表值。");
        paragraph(
            "式号为 TCCS 39:2022（越南水泥混凝土路面设计标准，以 JTG D40-2011 为依据）的式号。"
            "计算以未修约的数值进行，书中的中间结果修约至四位有效数字。");
    }

    void inputs() {
        heading("设计参数");
        SheetTable table{{"参数", "数值", "单位", "取值"}, {}, {3.4, 1.6, 0.9, 2.1}, {false, true, false, false}};
        for (const InputField& field : inputFields()) {
            // The slab model is told by the subtitle and the basis section, and the traffic class
            // by the paragraph under the table, so neither needs a row here. Fields that isRead
            // rejects for this input are dropped as well, so the number of rows varies with the
            // input.
            if (field.domain == Domain::slabModel || field.domain == Domain::text) continue;
            const bool read = isRead(s_.input, field);
            if (!read) continue;
            std::string shown = literalText(s_.input.*field.member);
            if (field.domain == Domain::flag) shown = n_.separationLayer ? "有" : "无";
            table.rows.push_back({literalText(fieldCaption(field)), shown, std::string(field.unit),
                                  field.fromStandard ? "设计人员按规范取用" : "设计输入"});
        }
        // The standard axle load gets its row by hand, with its own source text, because it is
        // taken from the numbers of the check and not from a typed field.
        table.rows.push_back({"标准轴载 Ps", number(n_.Ps), "kN", "规范规定"});
        report_.blocks.push_back(std::move(table));
        const std::string& chosen = n_.trafficClass;
        // A class of nothing but spaces and tabs counts as not chosen, the same as an empty one.
        paragraph("交通荷载等级：" +
                  (chosen.find_first_not_of(" \t") == std::string::npos ? std::string("未选定")
                                                                        : literalText(chosen) + "（设计人员选定）") +
                  "。");
    }

    void traffic() {
        heading("设计车道累计标准轴载作用次数");
        // A typed N_{e} was not calculated, so it is only stated; the growth formula and its
        // inputs appear only when the check worked the number out from them.
        if (n_.neTyped) {
            paragraph("设计车道在设计基准期内的累计标准轴载作用次数由设计人员填写：N_{e} = " + number(r_.Ne) + " 次。");
        } else {
            paragraph("初期日标准轴载 N_{s} = " + number(n_.Ns) + " 次/日，交通量年增长率 g_{r} = " + number(n_.gr) +
                      " %，设计基准期 t = " + number(n_.years) + " 年，车辆轮迹横向分布系数 η = " + number(n_.eta) +
                      "：");
            // The growth rate is typed in percent but enters the formula as a fraction: 5 % is put
            // in as 0.05, although the paragraph above shows 5.
            formula(designLaneAxleLoadsForm,
                    {{"N_{s}", operand(n_.Ns)},
                     {"g_{r}", operand(n_.gr / 100)},
                     {"t", number(n_.years)},
                     {"η", operand(n_.eta)}},
                    r_.Ne);
        }
        const TrafficBand band = trafficBand(r_.Ne);
        std::string where;
        // A band is open at one end at most: the last branch dereferences upper without a test, so
        // a band lacking both limits must not occur.
        if (band.lower && band.upper) {
            where = "在 " + number(*band.lower) + " 与 " + number(*band.upper) + " 之间";
        } else if (band.lower) {
            where = "不小于 " + number(*band.lower);
        } else {
            where = "小于 " + number(*band.upper);
        }
        paragraph("N_{e} " + where +
                  "（各资料一致的交通等级界限为 3×10^{4}、1×10^{6} 和 2×10^{7}；规范的交通荷载等级"
                  "由设计人员按规范确定）。");
    }

    void support() {
        heading("板底地基综合回弹模量");
        paragraph("路基回弹模量 E_{0} = " + number(n_.E0) + " MPa，计入的粒料层自上而下共 " +
                  std::to_string(n_.layers.size()) + " 层" + (n_.twoLayer ? "（基层本身不计入）" : "") + "。");
        // The three sums grow together, one term per layer. Layers of 0.2 m with 300 MPa and 0.15
        // m with 200 MPa give 0.2^{2}×300+0.15^{2}×200, 0.2^{2}+0.15^{2} and 0.2+0.15.
        std::string weighted;
        std::string squares;
        std::string thickness;
        for (const GranularLayer& layer : n_.layers) {
            const std::string h = operand(layer.h);
            weighted += (weighted.empty() ? "" : "+") + h + "^{2}×" + operand(layer.E);
            squares += (squares.empty() ? "" : "+") + h + "^{2}";
            thickness += (thickness.empty() ? "" : "+") + h;
        }
        // Sums need brackets around the division; a single layer has one term above and one below,
        // which reads correctly without them.
        const bool several = n_.layers.size() > 1;
        writtenOut(equivalentModulusForm, several ? "(" + weighted + ")÷(" + squares + ")" : weighted + "÷" + squares,
                   r_.Ex);
        // The order follows the calculation: h_{x} is put into the exponent α, and α together with
        // E_{x} into E_{t}.
        writtenOut(totalThicknessForm, thickness, r_.hx);
        formula(supportExponentForm, {{"h_{x}", valueOperand(r_.hx)}}, r_.alpha);
        formula(supportModulusForm,
                {{"E_{x}", valueOperand(r_.Ex)}, {"E_{0}", operand(n_.E0)}, {"α", valueOperand(r_.alpha)}}, r_.Et);
    }

    // For formulas whose number of terms depends on the layers: the caller hands over the finished
    // text, where formula() replaces a fixed set of symbols in the notation.
    void writtenOut(const FormulaForm& form, std::string numbers, double result) {
        report_.blocks.push_back(SheetFormula{std::string(form.symbol), std::string(form.notation), std::move(numbers),
                                              value(result), std::string(form.unit), std::string(form.clause)});
    }

    void rigidity() {
        heading("弯曲刚度与相对刚度半径");
        formula(slabRigidityForm, {{"E_{c}", operand(n_.Ec)}, {"h_{c}", operand(n_.hc)}, {"ν_{c}", operand(n_.nuC)}},
                r_.Dc);
        // The two-layer results Db and rg, and r for a single slab, are optionals read without a
        // test; twoLayer decides which of them may be touched. Both branches use E_{t} from the
        // support section.
        if (n_.twoLayer) {
            formula(baseRigidityForm,
                    {{"E_{b}", operand(n_.Eb)}, {"h_{b}", operand(n_.hb)}, {"ν_{b}", operand(n_.nuB)}}, *r_.Db);
            formula(twoLayerStiffnessRadiusForm,
                    {{"D_{c}", valueOperand(r_.Dc)}, {"D_{b}", valueOperand(*r_.Db)}, {"E_{t}", valueOperand(r_.Et)}},
                    *r_.rg);
        } else {
            formula(stiffnessRadiusForm, {{"D_{c}", valueOperand(r_.Dc)}, {"E_{t}", valueOperand(r_.Et)}}, *r_.r);
        }
    }

    // Both axle loads go through the same stress formula, P_{s} for fatigue and P_{m} for the
    // heaviest axle. The fatigue branch then applies k_{r}, k_{f} and k_{c}, while the maximum
    // stress takes no k_{f}, because it is not a repeated load.
    void loadStress() {
        heading("荷载应力");
        const std::string hc = operand(n_.hc);
        if (n_.twoLayer) {
            const std::string Dc = valueOperand(r_.Dc), Db = valueOperand(*r_.Db), rg = valueOperand(*r_.rg);
            formula(twoLayerStandardLoadStressForm,
                    {{"D_{c}", Dc}, {"D_{b}", Db}, {"r_{g}", rg}, {"h_{c}", hc}, {"P_{s}", number(n_.Ps)}}, r_.sigmaPs);
            formula(twoLayerHeaviestLoadStressForm,
                    {{"D_{c}", Dc}, {"D_{b}", Db}, {"r_{g}", rg}, {"h_{c}", hc}, {"P_{m}", number(n_.Pm)}}, r_.sigmaPm);
        } else {
            const std::string r = valueOperand(*r_.r);
            formula(standardLoadStressForm, {{"r", r}, {"h_{c}", hc}, {"P_{s}", number(n_.Ps)}}, r_.sigmaPs);
            formula(heaviestLoadStressForm, {{"r", r}, {"h_{c}", hc}, {"P_{m}", number(n_.Pm)}}, r_.sigmaPm);
        }
        paragraph("疲劳指数 λ = " + number(n_.lambda) + "，接缝传荷能力的应力折减系数 k_{r} = " + number(n_.kr) +
                  "，综合系数 k_{c} = " + number(n_.kc) + "，均由设计人员按规范取用。");
        formula(loadFatigueCoefficientForm, {{"N_{e}", operand(r_.Ne)}, {"λ", operand(n_.lambda)}}, r_.kf);
        formula(loadFatigueStressForm,
                {{"k_{r}", operand(n_.kr)},
                 {"k_{f}", valueOperand(r_.kf)},
                 {"k_{c}", operand(n_.kc)},
                 {"σ_{ps}", valueOperand(r_.sigmaPs)}},
                r_.sigmaPr);
        formula(maximumLoadStressForm,
                {{"k_{r}", operand(n_.kr)}, {"k_{c}", operand(n_.kc)}, {"σ_{pm}", valueOperand(r_.sigmaPm)}},
                r_.sigmaPmax);
        // Present only when the base's own fatigue was checked. This implies the two-layer model,
        // since Db and rg are read here, and sigmaBpr has to be set together with sigmaBps.
        if (r_.sigmaBps) {
            paragraph("基层为贫混凝土或碾压混凝土，验算其自身的荷载疲劳应力：");
            formula(baseLoadStressForm,
                    {{"D_{c}", valueOperand(r_.Dc)},
                     {"D_{b}", valueOperand(*r_.Db)},
                     {"r_{g}", valueOperand(*r_.rg)},
                     {"h_{b}", operand(n_.hb)},
                     {"P_{s}", number(n_.Ps)}},
                    *r_.sigmaBps);
            // The numbers put in are N_{e} itself and k_{c}; the k_{f} shown above for the slab
            // and the joint factor k_{r} are not used for the base.
            formula(baseLoadFatigueStressForm,
                    {{"N_{e}", operand(r_.Ne)}, {"k_{c}", operand(n_.kc)}, {"σ_{bps}", valueOperand(*r_.sigmaBps)}},
                    *r_.sigmaBpr);
        }
    }

    void curlingStress() {
        heading("温度应力");
        paragraph("最大温度梯度 T_{g} = " + number(n_.Tg) + " ℃/m，混凝土线膨胀系数 α_{c} = " + number(n_.alphaC) +
                  " 1/℃，由设计人员按规范取用；板长 L = " + number(n_.L) + " m。");
        const std::string L = operand(n_.L);
        if (n_.twoLayer) {
            formula(twoLayerCurlingArgumentForm, {{"L", L}, {"r_{g}", valueOperand(*r_.rg)}}, r_.t);
            // With a separation layer k_{n} is a given value, so there are no numbers to put in.
            // Otherwise it follows from the thickness and modulus of both layers. Either way the
            // formulas below go on with the same r_.kn.
            if (n_.separationLayer) {
                paragraph("面层板与基层之间设沥青隔离层：");
                given(separatedContactStiffnessForm, *r_.kn);
            } else {
                formula(contactStiffnessForm,
                        {{"h_{c}", operand(n_.hc)},
                         {"E_{c}", operand(n_.Ec)},
                         {"h_{b}", operand(n_.hb)},
                         {"E_{b}", operand(n_.Eb)}},
                        *r_.kn);
            }
            // Each step feeds the next: k_{n} gives r_{β}, both enter ξ, and ξ with t gives C_{L}.
            // Reordering them would show a value before the formula that yields it.
            formula(contactRadiusForm,
                    {{"D_{c}", valueOperand(r_.Dc)}, {"D_{b}", valueOperand(*r_.Db)}, {"k_{n}", valueOperand(*r_.kn)}},
                    *r_.rBeta);
            formula(layerInteractionForm,
                    {{"k_{n}", valueOperand(*r_.kn)},
                     {"r_{g}", valueOperand(*r_.rg)},
                     {"r_{β}", valueOperand(*r_.rBeta)},
                     {"D_{c}", valueOperand(r_.Dc)}},
                    *r_.xi);
            formula(twoLayerCurlingCoefficientForm, {{"t", valueOperand(r_.t)}, {"ξ", valueOperand(*r_.xi)}}, r_.CL);
        } else {
            formula(curlingArgumentForm, {{"L", L}, {"r", valueOperand(*r_.r)}}, r_.t);
            formula(curlingCoefficientForm, {{"t", valueOperand(r_.t)}}, r_.CL);
        }
        // From here on the two models share their formulas; C_{L} is the only value that carries
        // the difference between them into B_{L}.
        formula(curlingStressCoefficientForm, {{"h_{c}", operand(n_.hc)}, {"C_{L}", valueOperand(r_.CL)}}, r_.BL);
        formula(maximumCurlingStressForm,
                {{"α_{c}", operand(n_.alphaC)},
                 {"h_{c}", operand(n_.hc)},
                 {"E_{c}", operand(n_.Ec)},
                 {"T_{g}", operand(n_.Tg)},
                 {"B_{L}", valueOperand(r_.BL)}},
                r_.sigmaTmax);
        paragraph("温度疲劳应力回归系数 a_{t} = " + number(n_.at) + "、b_{t} = " + number(n_.bt) + "、c_{t} = " +
                  number(n_.ct) + "，混凝土弯拉强度标准值 f_{r} = " + number(n_.fr) + " MPa，由设计人员按规范取用。");
        // σ_{t,max} appears twice: first against f_{r} to find k_{t}, then multiplied by that
        // k_{t} to give the fatigue stress σ_{tr}.
        formula(temperatureFatigueCoefficientForm,
                {{"f_{r}", operand(n_.fr)},
                 {"σ_{t,max}", valueOperand(r_.sigmaTmax)},
                 {"a_{t}", operand(n_.at)},
                 {"b_{t}", operand(n_.bt)},
                 {"c_{t}", operand(n_.ct)}},
                r_.kt);
        formula(temperatureFatigueStressForm,
                {{"k_{t}", valueOperand(r_.kt)}, {"σ_{t,max}", valueOperand(r_.sigmaTmax)}}, r_.sigmaTr);
    }

    // "γ_{r}(σ_{pr}+σ_{tr}) = 1.04×(3.283+0.4581) = 3.891 MPa ≤ f_{r} = 4.5 MPa，满足…"
    void limitState(const FormulaForm& form, std::string numbers, double stress, double strength,
                    std::string_view strengthSymbol, bool adequate, std::string_view title) {
        // The colon makes this a lead-in for paragraph(), which holds the title on the page of the
        // formula after it.
        paragraph(std::string(title) + "：");
        report_.blocks.push_back(
            SheetFormula{std::string(form.symbol), "", std::move(numbers), value(stress), "MPa", ""});
        // The sign and the verdict come from the check's flag and not from the two numbers printed
        // here. The stress is rounded for display, so comparing the printed values could
        // contradict the check when they lie close together.
        paragraph(std::string(form.symbol) + " = " + value(stress) + " MPa " + (adequate ? "≤ " : "> ") +
                  std::string(strengthSymbol) + " = " + number(strength) + " MPa，" + (adequate ? "满足" : "不满足") +
                  std::string(title) + "的要求。");
    }

    // Each state adds its load and temperature stress, multiplies the sum by γ_{r} and compares it
    // with f_{r}: the fatigue stresses first, then the maximum ones.
    void limitStates() {
        heading("极限状态验算");
        paragraph("可靠度系数 γ_{r} = " + number(n_.gammaR) + "，由设计人员按规范取用。两种极限状态均须满足：");
        const std::string gammaR = operand(n_.gammaR);
        limitState(fatigueLimitStressForm,
                   gammaR + "×(" + valueOperand(r_.sigmaPr) + "+" + valueOperand(r_.sigmaTr) + ")", r_.fatigueStress,
                   n_.fr, "f_{r}", r_.fatigueAdequate, "疲劳极限状态（设计基准期内荷载和温度的疲劳作用）");
        limitState(extremeLimitStressForm,
                   gammaR + "×(" + valueOperand(r_.sigmaPmax) + "+" + valueOperand(r_.sigmaTmax) + ")",
                   r_.extremeStress, n_.fr, "f_{r}", r_.extremeAdequate,
                   "最重轴载极限状态（最重轴载和最大温度梯度的综合作用）");
        // The base is held against its own strength f_{br} and has a load term only, hence no sum
        // in brackets. baseFr, sigmaBpr and baseAdequate must be set whenever baseStress is.
        if (r_.baseStress) {
            limitState(baseLimitStressForm, gammaR + "×" + valueOperand(*r_.sigmaBpr), *r_.baseStress, *n_.baseFr,
                       "f_{br}", *r_.baseAdequate, "基层的疲劳极限状态");
        }
    }

    void conclusion() {
        heading("结论");
        // Comes before the verdict and ends the section: a thickness outside the method gets
        // neither an adequate nor an inadequate conclusion, whatever the limit states gave.
        if (isOutsideMethod(r_)) {
            paragraph("计算结果超出设计方法的适用范围（见合理性提示），本验算不能作为板厚的设计依据。");
            return;
        }
        const std::string hc = "面层板厚度 h_{c} = " + literalText(s_.input.slabThickness) + " m";
        // thicknessAdequate stands for the whole check; the base is named in the sentence only if
        // it was checked.
        if (r_.thicknessAdequate) {
            paragraph(hc + "满足疲劳和最重轴载两种极限状态" + std::string(r_.baseStress ? "及基层的疲劳极限状态" : "") +
                      "的要求。");
        } else {
            paragraph(hc + "不满足上述极限状态的要求，应加厚面层板或调整路面结构后重新验算。");
        }
    }

    void thicknessDesign(const ThicknessDesign& design) {
        heading("板厚设计");
        // front() and back() below need at least one row.
        if (design.rows.empty()) return;
        paragraph("其余输入不变，面层板厚度从 " + literalText(design.rows.front().slabThickness) + " m 至 " +
                  literalText(design.rows.back().slabThickness) +
                  " m 逐个验算；每个厚度的 B_{L} 均由其自身的几何尺寸算得，无需查图。表中应力的单位为 MPa。");
        // The list of numbers and the list of flags hold one entry per column, so a column added
        // to the captions needs an entry in both, and a cell in the rows.
        SheetTable table{{"h_{c} (m)", "B_{L}", "σ_{pr}", "σ_{tr}", "γ_{r}(σ_{pr}+σ_{tr})", "σ_{p,max}", "σ_{t,max}",
                          "γ_{r}(σ_{p,max}+σ_{t,max})", "结论"},
                         {},
                         {0.85, 1.2, 1.1, 1.2, 1.25, 1.1, 1.2, 1.4, 1.3},
                         {true, true, true, true, true, true, true, true, false},
                         true};
        for (const ThicknessRow& row : design.rows) {
            if (const DesignResult* r = row.result()) {
                // The first true case wins, as in the CSV table. The thinnest row is recognised by
                // its address, which works only because the loop takes rows by reference; a copy
                // would never match.
                const std::string verdict = row.outsideMethod       ? "超出适用范围"
                                            : !r->thicknessAdequate ? "不满足"
                                            : design.thinnestAdequate && &row == &design.rows[*design.thinnestAdequate]
                                                ? "满足（最薄）"
                                                : "满足";
                table.rows.push_back({literalText(row.slabThickness), value(r->BL), value(r->sigmaPr),
                                      value(r->sigmaTr), value(r->fatigueStress), value(r->sigmaPmax),
                                      value(r->sigmaTmax), value(r->extremeStress), verdict});
            } else {
                table.rows.push_back(
                    {literalText(row.slabThickness), "—", "—", "—", "—", "—", "—", "—", "—", "计算失败"});
            }
        }
        report_.blocks.push_back(std::move(table));
        // thinnestAdequate is an index into design.rows, empty when no thickness in the range
        // passed.
        if (design.thinnestAdequate) {
            paragraph("满足各极限状态的最薄面层板厚度为 " +
                      literalText(design.rows[*design.thinnestAdequate].slabThickness) + " m。");
        } else {
            paragraph("所验算的厚度中没有满足各极限状态的面层板厚度。");
        }
        // The table has room only for a short mark, so the reason of each failure follows as a
        // paragraph of its own. Rows that were calculated add nothing.
        for (const ThicknessRow& row : design.rows) {
            if (const CalculationError* error = row.error()) {
                paragraph("面层板厚度 " + literalText(row.slabThickness) + " m 计算失败：" +
                          literalText(error->what()));
            }
        }
        // Width and height are scaled by the same factor, which keeps the chart's proportions.
        report_.blocks.push_back(SheetChart{designChartModel(design), thicknessChartWidth * 0.75,
                                            thicknessChartHeight * 0.75,
                                            "图 两种极限状态的综合应力随面层板厚度的变化"});
    }

    void warnings() {
        heading("合理性提示");
        // Derived from the result of the main check alone; the rows of the thickness design are
        // not examined here.
        const std::vector<PlausibilityWarning> list = plausibilityWarnings(r_);
        if (list.empty()) {
            paragraph("各项输入和结果均在设计方法的适用范围内。");
            return;
        }
        // The numbering starts at 1 in each report and follows the order in which
        // plausibilityWarnings gives them.
        int i = 1;
        for (const PlausibilityWarning& warning : list)
            paragraph(std::to_string(i++) + ". " + literalText(warning.message));
    }

    const FullReportSource& s_;
    const DesignResult& r_;
    const InputNumbers& n_;
    FullReport report_;
    // Index of the next numeral, advanced by heading() alone.
    std::size_t section_ = 0;
};

}  // namespace

// The builder lives only for this call, so its references into source stay valid, and the finished
// report is returned by value.
FullReport buildFullReport(const FullReportSource& source) { return Builder(source).build(); }

}  // namespace korvane::jtg2011
