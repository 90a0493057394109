#include "cli/BatchLine.h"

#include "cli/FieldSettings.h"
#include "text/Utf8Text.h"

#include <nlohmann/json.hpp>

#include <array>
#include <limits>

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
        // A line of a batch that mixes editions names its own; a 2011 line never reaches here.
        if (name_ == "edition" && value == "2002") return true;
        return apply([&] { applyFieldSetting(controls_, name_, value); });
    }
    bool number_integer(number_integer_t value) override {
        return checkState([&] { applyCheckState(controls_, value); });
    }
    bool number_unsigned(number_unsigned_t value) override {
        return checkState([&] {
            // Beyond long long the value is refused as the text it was given as.
            if (value <= static_cast<number_unsigned_t>(std::numeric_limits<long long>::max())) {
                applyCheckState(controls_, static_cast<long long>(value));
            } else {
                applyFieldSetting(controls_, name_, std::to_string(value));
            }
        });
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
    template <class SetState>
    bool checkState(SetState&& setState) {
        if (depth_ == 0) return notAnObject();
        // A bare integer is accepted for this one field; the others take their numbers as text, so
        // "0.24" passes and 0.24 does not.
        if (name_ != "steelFibre") return wrongValue();
        return apply(setState);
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
    // The result can be ignored because each callback that returns false has set the problem
    // first. Text after the closing brace also ends in parse_error.
    nlohmann::json::sax_parse(line, &reader);
    return reader.problem();
}

BatchLineRead readBatchLine(std::istream& in, std::string& line) {
    line.clear();
    bool tooLong = false;
    bool readAny = false;
    std::array<char, 65536> buffer;
    for (;;) {
        in.getline(buffer.data(), buffer.size());
        const auto extracted = static_cast<std::size_t>(in.gcount());
        readAny = readAny || extracted > 0;
        // getline sets failbit without eofbit when 65535 characters are stored and no line end was
        // met, so the line goes on.
        const bool bufferFull = in.fail() && !in.eof() && !in.bad();
        const bool ended = !in.fail() || in.eof();  // at a line end (extracted with it) or the input's end
        // gcount includes the extracted line end, which is not stored: "abc" with its newline
        // counts 4 and stores 3. At the input's end there is none to subtract.
        const std::size_t stored = ended && !in.eof() ? extracted - 1 : extracted;
        // A line past the cap is skipped to its end without keeping it.
        if (!tooLong && line.size() + stored > batchLineLimit) {
            tooLong = true;
            line.clear();
            line.shrink_to_fit();
        }
        if (!tooLong) line.append(buffer.data(), stored);
        if (bufferFull) {
            // With failbit left set, the next getline would extract nothing and the rest of the
            // line would be lost.
            in.clear();
            continue;
        }
        // An empty line still counts as read, since its line end was extracted; only a call that
        // extracts nothing reports the end.
        if (in.bad() || !readAny) return BatchLineRead::end;
        // If the last chunk filled the buffer exactly, the read after it sets failbit too. Keeping
        // eofbit alone lets this line count and makes the next call report the end.
        if (in.eof()) in.clear(std::ios::eofbit);
        return tooLong ? BatchLineRead::tooLong : BatchLineRead::line;
    }
}

}  // namespace korvane::cli
