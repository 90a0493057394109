/*
 * Holds one constant help entry for each design field, a meaning and a clause, and hands out
 * references to them that stay valid for the whole run.
 */
#include "input/FieldHelp.h"

#include <array>

namespace korvane {
namespace {

// In the order of DesignField.
constexpr std::array<FieldHelp, designFieldCount> helps{{
    {"决定最大温度梯度标准值 Tg", "表 3.0.8"},
    {"决定设计基准期、安全等级、可靠度系数 γr 和综合系数 kc", "表 3.0.1、表 B.1.2"},
    {"列入计算书的原始资料，不参与验算", ""},
    {"行车道路面宽度，部分公路等级按它取轮迹横向分布系数 η", "表 A.2.2"},
    {"设计车道使用初期的标准轴载日作用次数 Ns", "式 A.2.2"},
    {"交通量年平均增长率 gr", "式 A.2.2"},
    {"水泥混凝土面层板的试算厚度 h", "式 B.1.3-1、式 B.2.2"},
    {"基层厚度 h1", "式 B.1.5"},
    {"垫层厚度 h2", "式 B.1.5"},
    {"面层板宽度，列入计算书，不参与验算", ""},
    {"横缝间距 L，查图 B.2.2 定 Bx 时用；列入计算书，不参与验算", ""},
    {"路基回弹模量 E0", "式 B.1.5"},
    {"基层回弹模量 E1", "式 B.1.5"},
    {"垫层回弹模量 E2", "式 B.1.5"},
    {"温度应力系数 Bx，按 L/r 和 h 由图 B.2.2 查得", "图 B.2.2、式 B.2.2"},
    {"与纵缝形式一起决定接缝应力折减系数 kr", "式 B.1.2"},
    {"决定接缝应力折减系数 kr", "式 B.1.2"},
    {"选用钢纤维混凝土的荷载疲劳应力计算", ""},
    {"钢纤维体积率 ρf，以小数计（0.8% 填 0.008）", ""},
    {"钢纤维长度 lf，与直径同一单位，只用其比 lf/df", ""},
    {"钢纤维直径 df，与长度同一单位，只用其比 lf/df", ""},
}};

}  // namespace

// The enumerator's value is the index, so a new or moved DesignField needs the same change in the
// table: an extra entry fails to compile, but a missing one only leaves empty texts at the end.
const FieldHelp& fieldHelp(DesignField field) { return helps[static_cast<std::size_t>(field)]; }

}  // namespace korvane
