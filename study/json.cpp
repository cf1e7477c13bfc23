/*
 * Reads JSON text in one pass by recursive descent, and writes strings back in quoted form.
 * Parsing makes one Reader per call; readValue looks at the first byte and hands over to the
 * reader of that kind, and arrays and objects come back to readValue for what they hold. The
 * readers share a byte position that moves only forward and a slot for the failure reason. They
 * report success as a bool, so one false ends the whole descent and run returns the reason without
 * a value. Writing is separate and shares no state with the Reader.
 */
#include "study/json.h"

#include <cmath>
#include <cstdlib>

#include "text/utf8.h"

namespace lexaro::study::json {
namespace {

// The outermost value is at depth 0, so a value at depth 64 is still read and one at 65 is
// refused. Each level of nesting is also a level of C++ recursion, so without a limit a long run
// of '[' could exhaust the stack.
constexpr int kDeepest = 64;

// Good for one run: nothing resets the position or the problem, so another text needs a new
// Reader. It holds a view, not a copy, so the text must outlive it.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    // Only white space may follow the value: "1 2" reads the 1, then stops at byte 2 with a
    // problem. A value half built when reading fails is dropped here.
    Parsed run() {
        Value value;
        skipSpace();
        if (!readValue(value, 0)) return {std::nullopt, problem_};
        skipSpace();
        if (at_ != text_.size()) return {std::nullopt, problemAt("лишний текст после конца")};
        return {std::move(value), {}};
    }

private:
    std::string problemAt(const std::string& what) const { return what + " (байт " + std::to_string(at_) + ")"; }
    // Returns false so that a reader can end with return fail(...). The offset is taken from at_
    // as it stands at the call, and the first reason is kept.
    bool fail(const std::string& what) {
        if (problem_.empty()) problem_ = problemAt(what);
        return false;
    }
    void skipSpace() {
        while (at_ < text_.size() &&
               (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r'))
            ++at_;
    }
    // substr clips at the end of the text, so a cut-off "tru" compares unequal instead of reading
    // past it. What follows the word is left to the caller: in "truex" the x is refused by the
    // next step.
    bool literal(std::string_view word) {
        if (text_.substr(at_, word.size()) != word) return fail("неизвестное слово");
        at_ += word.size();
        return true;
    }

    // Expects a fresh value: "false" sets just the type and relies on the default of boolean, and
    // strings and lists are appended to. A byte that opens no other kind goes to readNumber, which
    // refuses it when it finds no digits.
    bool readValue(Value& value, int depth) {
        if (depth > kDeepest) return fail("слишком глубокая вложенность");
        if (at_ >= text_.size()) return fail("текст оборвался");
        switch (text_[at_]) {
            case '{': return readObject(value, depth);
            case '[': return readArray(value, depth);
            case '"': value.type = Value::Type::String; return readString(value.string);
            case 't':
                value.type = Value::Type::Boolean;
                value.boolean = true;
                return literal("true");
            case 'f': value.type = Value::Type::Boolean; return literal("false");
            case 'n': value.type = Value::Type::Null; return literal("null");
            default: return readNumber(value);
        }
    }

    bool readObject(Value& value, int depth) {
        value.type = Value::Type::Object;
        ++at_;
        skipSpace();
        if (at_ < text_.size() && text_[at_] == '}') {
            ++at_;
            return true;
        }
        // After a comma the loop demands another quoted name, so {"a":1,} fails at the brace. That
        // is why the empty object is handled before the loop.
        for (;;) {
            skipSpace();
            if (at_ >= text_.size() || text_[at_] != '"') return fail("ожидалось имя в кавычках");
            std::string name;
            if (!readString(name)) return false;
            skipSpace();
            if (at_ >= text_.size() || text_[at_] != ':') return fail("ожидалось двоеточие");
            ++at_;
            skipSpace();
            Value member;
            if (!readValue(member, depth + 1)) return false;
            // Name and value are added together, once the member has been read whole, so both
            // vectors keep equal lengths and one index serves both in find.
            value.names.push_back(std::move(name));
            value.values.push_back(std::move(member));
            skipSpace();
            if (at_ < text_.size() && text_[at_] == ',') {
                ++at_;
                continue;
            }
            if (at_ < text_.size() && text_[at_] == '}') {
                ++at_;
                return true;
            }
            return fail("ожидалась запятая или закрывающая скобка");
        }
    }

    bool readArray(Value& value, int depth) {
        value.type = Value::Type::Array;
        ++at_;
        skipSpace();
        if (at_ < text_.size() && text_[at_] == ']') {
            ++at_;
            return true;
        }
        // A comma leads back to readValue, so in [1,] the bracket ends up in readNumber and is
        // refused.
        for (;;) {
            skipSpace();
            Value item;
            if (!readValue(item, depth + 1)) return false;
            value.items.push_back(std::move(item));
            skipSpace();
            if (at_ < text_.size() && text_[at_] == ',') {
                ++at_;
                continue;
            }
            if (at_ < text_.size() && text_[at_] == ']') {
                ++at_;
                return true;
            }
            return fail("ожидалась запятая или закрывающая скобка");
        }
    }

    // All four bytes are known to exist before the loop, so it indexes without further checks.
    // Each digit shifts the earlier ones up four bits: 0451 goes 0, 4, 0x45, 0x451.
    bool hex4(std::uint32_t& out) {
        if (at_ + 4 > text_.size()) return fail("текст оборвался");
        out = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = text_[at_++];
            out <<= 4;
            if (c >= '0' && c <= '9')
                out |= static_cast<std::uint32_t>(c - '0');
            else if (c >= 'a' && c <= 'f')
                out |= static_cast<std::uint32_t>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                out |= static_cast<std::uint32_t>(c - 'A' + 10);
            else
                return fail("неверная запись \\u");
        }
        return true;
    }

    // Starts with at_ on the opening quote and on success leaves it just past the closing one.
    bool readString(std::string& out) {
        ++at_;
        for (;;) {
            if (at_ >= text_.size()) return fail("строка не закрыта");
            const auto c = static_cast<unsigned char>(text_[at_]);
            if (c == '"') {
                ++at_;
                return true;
            }
            if (c < 0x20) return fail("управляющий символ в строке");
            if (c == '\\') {
                if (++at_ >= text_.size()) return fail("строка не закрыта");
                const char escape = text_[at_++];
                switch (escape) {
                    case '"': out += '"'; break;
                    case '\\': out += '\\'; break;
                    case '/': out += '/'; break;
                    case 'b': out += '\b'; break;
                    case 'f': out += '\f'; break;
                    case 'n': out += '\n'; break;
                    case 'r': out += '\r'; break;
                    case 't': out += '\t'; break;
                    case 'u': {
                        std::uint32_t unit = 0;
                        if (!hex4(unit)) return false;
                        // A low half is valid only straight after a high one, which the next
                        // branch consumes as a pair, so one met here stands alone.
                        if (unit >= 0xDC00 && unit <= 0xDFFF) return fail("одинокая половина суррогатной пары");
                        if (unit >= 0xD800 && unit <= 0xDBFF) {
                            std::uint32_t low = 0;
                            if (text_.substr(at_, 2) != "\\u") return fail("одинокая половина суррогатной пары");
                            at_ += 2;
                            if (!hex4(low)) return false;
                            if (low < 0xDC00 || low > 0xDFFF) return fail("одинокая половина суррогатной пары");
                            // Each half carries ten bits: for D83D DE00, 0x3D << 10 is 0xF400,
                            // plus 0x200 is 0xF600, plus 0x10000 is U+1F600.
                            unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
                        }
                        utf8::append(out, unit);
                        break;
                    }
                    default: return fail("неизвестная escape-последовательность");
                }
                continue;
            }
            // Decoding serves only as a check; the bytes are copied as they stand, a whole
            // sequence at a time.
            const utf8::Sequence sequence = utf8::decode(text_, at_);
            if (!sequence.valid) return fail("текст не в UTF-8");
            out.append(text_.substr(at_, sequence.length));
            at_ += sequence.length;
        }
    }

    // The grammar is checked by hand first, because strtod alone would also take forms JSON
    // forbids, such as "+1", "1." or "inf". "-12.5e3" passes as sign, 12, .5 and e3, giving -12500
    // with integral left false.
    bool readNumber(Value& value) {
        const std::size_t start = at_;
        bool integral = true;
        if (at_ < text_.size() && text_[at_] == '-') ++at_;
        auto digits = [&] {
            const std::size_t from = at_;
            while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') ++at_;
            return at_ - from;
        };
        const std::size_t intStart = at_;
        const std::size_t intDigits = digits();
        if (intDigits == 0) return fail("ожидалось значение");
        if (intDigits > 1 && text_[intStart] == '0') return fail("число с лишним нулем впереди");
        if (at_ < text_.size() && text_[at_] == '.') {
            integral = false;
            ++at_;
            if (digits() == 0) return fail("нет цифр после точки");
        }
        if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
            integral = false;
            ++at_;
            if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-')) ++at_;
            if (digits() == 0) return fail("нет цифр в показателе");
        }
        // strtod and strtoll need a terminating zero, which a view into the text does not have.
        const std::string written(text_.substr(start, at_ - start));
        value.type = Value::Type::Number;
        value.number = std::strtod(written.c_str(), nullptr);
        // Eighteen digits always fit in int64, whose limit is about 9.2e18, so strtoll cannot
        // overflow; a longer number keeps just its double. The separate integer stays exact above
        // 2^53, where a double may round.
        if (integral && intDigits <= 18) {
            value.integral = true;
            value.integer = std::strtoll(written.c_str(), nullptr, 10);
        }
        return true;
    }

    std::string_view text_;
    std::size_t at_ = 0;
    std::string problem_;
};

}  // namespace

// Searching from the back lets the last duplicate win: {"a":1,"a":2} gives 2. A value that is not
// an object has no names and gives nullptr. The pointer leads into this value's own vector, so it
// must not outlive it.
const Value* Value::find(std::string_view name) const {
    for (std::size_t k = names.size(); k-- > 0;)
        if (names[k] == name) return &values[k];
    return nullptr;
}

Parsed parse(std::string_view text) { return Reader(text).run(); }

std::string quoted(std::string_view utf8Text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out = "\"";
    for (const char c : utf8Text) {
        // Where char is signed, bytes from 0x80 up are negative and would pass for control
        // characters; the unsigned copy lets UTF-8 through unchanged.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\r') {
            out += "\\r";
        } else if (byte < 0x20 || byte == 0x7F) {
            out += "\\u00";
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        } else {
            out += c;
        }
    }
    return out + "\"";
}

}  // namespace lexaro::study::json
