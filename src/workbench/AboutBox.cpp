/*
 * Joins the fixed lines of the about box into one string.
 */
#include "workbench/AboutBox.h"

#include <array>

namespace korvane {

std::string aboutText() {
    static constexpr std::array<std::string_view, 10> lines{
        "                                关于Korvane   JTG D40-2002   V0.9",
        "         本程序是在新的水泥混凝土路面设计规范颁布后匆忙编写的，尚未经过充分",
        "调试。请用户先用规范算例或以往的计算书试算，若发现计算结果有疑问，请及时",
        "告知作者。",
        "谢谢使用！",
        "　　路基回弹模量的确定、温度应力的计算等步骤本应由程序自行完成，这些工作",
        "留待以后改进。",
        "　　联系方式：请通过 Korvane 项目的问题反馈渠道提出意见和建议。",
        "        本程序编写仓促，错漏之处在所难免，恳请指正。修订版将对界面和计算书",
        "作出改动，敬请期待。",
    };
    std::string text;
    for (std::string_view line : lines) {
        // The separator goes in front of a line once there is text, so none trails at the end.
        // This relies on the first line not being empty.
        if (!text.empty()) text += '\r';
        text += line;
    }
    return text;
}

}  // namespace korvane
