#include "cli/BatchLine.h"

#include "cli/FieldSettings.h"
#include "text/Utf8Text.h"

#include <nlohmann/json.hpp>

namespace korvane::cli {
namespace {

// Reads the object as it is parsed, without building a tree for it: the batch
// reads one such object per design.
class BatchLineReader : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit BatchLineReader(DesignInputControls& controls) : controls_(controls) {}

    const std::string& problem() const { return problem_; }

    bool start_object(std::size_t) override {
        if (depth_++ == 0) return true;
        return refuse("的值必须是文字");
    }
    bool end_object() override {
        --depth_;
        return true;
    }
    bool key(string_t& name) override {
        name_ = name;
        return true;
    }
    bool string(string_t& value) override {
        if (depth_ == 0) return notAnObject();
        return apply([&] { applyFieldSetting(controls_, name_, value); });
    }
    bool number_integer(number_integer_t value) override { return checkState(value); }
    bool number_unsigned(number_unsigned_t value) override {
        return checkState(static_cast<long long>(std::min<number_unsigned_t>(value, 1u << 30)));
    }
    bool number_float(number_float_t, const string_t&) override { return wrongValue(); }
    bool boolean(bool) override { return wrongValue(); }
    bool null() override { return wrongValue(); }
    bool binary(binary_t&) override { return wrongValue(); }
    bool start_array(std::size_t) override { return wrongValue(); }
    bool end_array() override { return true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return notAnObject();
    }

private:
    template <class Apply>
    bool apply(Apply&& setField) {
        try {
            setField();
            return true;
        } catch (const UsageError& error) {
            problem_ = error.what();
            return false;
        }
    }
    bool checkState(long long value) {
        if (depth_ == 0) return notAnObject();
        if (name_ != "steelFibre") return wrongValue();
        return apply([&] { applyCheckState(controls_, value); });
    }
    bool wrongValue() {
        if (depth_ == 0) return notAnObject();
        return refuse(name_ == "steelFibre" ? "的值必须是整数 0、1、2 或文字" : "的值必须是文字");
    }
    bool refuse(const char* what) {
        problem_ = "输入项“" + visibleText(name_) + "”" + what;
        return false;
    }
    bool notAnObject() {
        problem_ = "这一行不是一个 JSON 对象";
        return false;
    }

    DesignInputControls& controls_;
    std::string name_;
    std::string problem_;
    int depth_ = 0;
};

}  // namespace

std::string applyBatchLine(std::string_view line, DesignInputControls& controls) {
    // The parser would take a NUL for the end of the line and ignore the rest.
    if (line.find('\0') != std::string_view::npos) return "这一行含有 NUL 字符（\\0），不是一个 JSON 对象";
    BatchLineReader reader(controls);
    nlohmann::json::sax_parse(line, &reader);
    return reader.problem();
}

}  // namespace korvane::cli
