#pragma once
// Just enough JSON for the marks' backup: a reader into a tree of values that refuses anything
// RFC 8259 does not allow (and nesting deeper than 64), and a writer of strings. UTF-8 only.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lexaro::study::json {

struct Value {
    enum class Type { Null, Boolean, Number, String, Array, Object };
    Type type = Type::Null;
    bool boolean = false;
    double number = 0;
    bool integral = false;     // a number written without fraction or exponent, that fits in int64
    std::int64_t integer = 0;  // when integral
    std::string string;
    std::vector<Value> items;
    // An object's members in the order written, names and values side by side (a vector may hold
    // the type it is part of, a pair may not); a later duplicate wins in find.
    std::vector<std::string> names;
    std::vector<Value> values;

    const Value* find(std::string_view name) const;
};

struct Parsed {
    std::optional<Value> value;
    std::string problem;  // Russian, with the byte offset
};

Parsed parse(std::string_view text);

// A string with its quotes, escaped as JSON wants (control characters as \uXXXX).
std::string quoted(std::string_view utf8Text);

}  // namespace lexaro::study::json
