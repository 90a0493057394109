#pragma once

// A JSON document read by nlohmann::json's SAX parser into one flat list of
// its values, each container followed by its members. The library's own tree
// spends most of a large project's open on allocating and freeing its nodes;
// this list is one allocation, and a reader walks it as it would the tree.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

// Not JSON, nested deeper than allowed, or a number beyond range; what() is
// the Chinese reason.
class JsonSyntaxError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class JsonValue {
public:
    enum class Type : std::uint8_t { null, boolean, integer, number, string, object, array };

    class Iterator {
    public:
        explicit Iterator(const JsonValue* at) : at_(at) {}
        const JsonValue& operator*() const { return *at_; }
        const JsonValue* operator->() const { return at_; }
        Iterator& operator++() {
            at_ += at_->span_;
            return *this;
        }
        bool operator==(const Iterator&) const = default;

    private:
        const JsonValue* at_;
    };

    Type type() const { return type_; }
    bool isNull() const { return type_ == Type::null; }
    bool isObject() const { return type_ == Type::object; }
    bool isArray() const { return type_ == Type::array; }
    bool isString() const { return type_ == Type::string; }
    bool isBoolean() const { return type_ == Type::boolean; }
    bool isInteger() const { return type_ == Type::integer; }

    // The text of a string.
    const std::string& text() const { return text_; }
    bool flag() const { return integer_ != 0; }
    std::int64_t integer() const { return integer_; }
    // The name of a member of an object.
    const std::string& key() const { return key_; }

    // The members of an object or array, in document order.
    std::size_t size() const { return count_; }
    Iterator begin() const { return Iterator(this + 1); }
    Iterator end() const { return Iterator(this + span_); }
    // The object's last member of that name, as JSON readers take it; or nullptr.
    const JsonValue* find(std::string_view key) const;

private:
    friend class JsonDocumentBuilder;
    std::string key_;
    std::string text_;
    std::int64_t integer_ = 0;
    std::uint32_t span_ = 1;   // this value and everything it holds
    std::uint32_t count_ = 0;  // members
    Type type_ = Type::null;
};

class JsonDocument {
public:
    // Throws JsonSyntaxError.
    static JsonDocument parse(std::string_view bytes, std::size_t maxDepth);
    const JsonValue& root() const { return values_.front(); }

private:
    friend class JsonDocumentBuilder;
    std::vector<JsonValue> values_;
};

}  // namespace korvane
