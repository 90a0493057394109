/*
 * Turns JSON text into one flat vector of values in document order, driven by nlohmann's SAX
 * events. JsonDocument::parse runs the builder, whose event methods append values through add(),
 * while open() and close() keep a stack of the containers still being filled and record how far
 * each one reaches. Iteration and find() then use that reach to step over whole subtrees.
 * References to values point into the document's vector, so they last no longer than it does.
 */
#include "project/JsonDocument.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <utility>

namespace korvane {

const JsonValue* JsonValue::find(std::string_view key) const {
    // Scans to the end instead of stopping at the first match, which is what lets a repeated
    // name's last value win. A value that holds nothing has a span of 1, so begin() equals end()
    // and the result is nullptr.
    const JsonValue* found = nullptr;
    for (const JsonValue& member : *this) {
        if (member.key_ == key) found = &member;
    }
    return found;
}

// The SAX handler nlohmann::json calls for each value.
class JsonDocumentBuilder {
public:
    using Json = nlohmann::json;
    using number_integer_t = Json::number_integer_t;
    using number_unsigned_t = Json::number_unsigned_t;
    using number_float_t = Json::number_float_t;
    using string_t = Json::string_t;
    using binary_t = Json::binary_t;

    JsonDocumentBuilder(JsonDocument& document, std::size_t maxDepth)
        : values_(document.values_), maxDepth_(maxDepth) {}

    bool null() {
        add(JsonValue::Type::null);
        return true;
    }
    bool boolean(bool value) {
        add(JsonValue::Type::boolean).integer_ = value ? 1 : 0;
        return true;
    }
    bool number_integer(number_integer_t value) {
        add(JsonValue::Type::integer).integer_ = value;
        return true;
    }
    bool number_unsigned(number_unsigned_t value) {
        // Beyond what any field holds: read as a number that is no integer.
        if (value > static_cast<number_unsigned_t>(std::numeric_limits<std::int64_t>::max())) {
            add(JsonValue::Type::number);
        } else {
            add(JsonValue::Type::integer).integer_ = static_cast<std::int64_t>(value);
        }
        return true;
    }
    bool number_float(number_float_t, const string_t&) {
        add(JsonValue::Type::number);
        return true;
    }
    bool string(string_t& value) {
        add(JsonValue::Type::string).text_ = std::move(value);
        return true;
    }
    static bool binary(binary_t&) { return false; }
    bool start_object(std::size_t) { return open(JsonValue::Type::object); }
    bool start_array(std::size_t) { return open(JsonValue::Type::array); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }
    bool key(string_t& value) {
        key_ = std::move(value);
        return true;
    }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& error) {
        error_ = error.id == 406 || error.id == 407
                     ? "其中有超出范围的数"
                     : "不是有效的 UTF-8 JSON 文档（第 " + std::to_string(position) + " 个字节处）";
        return false;
    }

    const std::string& error() const { return error_; }

private:
    JsonValue& add(JsonValue::Type type) {
        // The parent is counted before the new value is appended; the root has none. open_ holds
        // indexes because emplace_back may move the vector's elements, which would leave pointers
        // dangling.
        if (!open_.empty()) ++values_[open_.back()].count_;
        JsonValue& value = values_.emplace_back();
        value.type_ = type;
        value.key_ = std::move(key_);
        // A moved-from string has no promised content, and array elements get no key event, so a
        // leftover name would stick to them.
        key_.clear();
        return value;
    }
    bool open(JsonValue::Type type) {
        // With a limit of 16, the sixteenth nested container still opens and the seventeenth stops
        // the parse.
        if (open_.size() >= maxDepth_) {
            error_ = "嵌套过深，不是项目文件";
            return false;
        }
        add(type);
        open_.push_back(values_.size() - 1);
        return true;
    }
    bool close() {
        JsonValue& container = values_[open_.back()];
        // For {"a":[1,2]} the vector holds object, array, 1, 2. Closing the array at index 1 gives
        // 4 - 1 = 3, then the object at index 0 gives 4.
        container.span_ = static_cast<std::uint32_t>(values_.size() - open_.back());
        open_.pop_back();
        return true;
    }

    std::vector<JsonValue>& values_;
    std::size_t maxDepth_;
    std::vector<std::size_t> open_;
    std::string key_;
    std::string error_;
};

JsonDocument JsonDocument::parse(std::string_view bytes, std::size_t maxDepth) {
    JsonDocument document;
    // A project's values take some twenty bytes each, their layout included.
    document.values_.reserve(bytes.size() / 20 + 1);
    JsonDocumentBuilder builder(document, maxDepth);
    if (!nlohmann::json::sax_parse(bytes.begin(), bytes.end(), &builder) || document.values_.empty()) {
        throw JsonSyntaxError(builder.error().empty() ? "不是有效的 UTF-8 JSON 文档" : builder.error());
    }
    return document;
}

}  // namespace korvane
