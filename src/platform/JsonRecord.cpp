// JsonRecord: parsing and writing at the library boundary, the checks of the scalar fields, and
// the string escaping of the cache files.
#include "platform/JsonRecord.h"

#include <rapidjson/error/en.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace topten::json_record_detail {

namespace {

constexpr double kIntMin = std::numeric_limits<int>::min();
constexpr double kIntMax = std::numeric_limits<int>::max();

// Iterative, so a deeply nested document cannot exhaust the stack; the exact double, so a range
// check at the edge of an int sees the written number. The text is checked for UTF-8 as a whole
// beforehand (its own check, string by string, would double the reading time).
constexpr unsigned kParseFlags =
    rapidjson::kParseIterativeFlag | rapidjson::kParseFullPrecisionFlag;

std::string Describe(const JsonValue& value) {
    if (value.IsNull()) {
        return "null";
    }
    if (value.IsBool()) {
        return "a bool";
    }
    if (value.IsString()) {
        return "a string";
    }
    if (value.IsArray()) {
        return "an array";
    }
    if (value.IsObject()) {
        return "an object";
    }
    if (value.IsInt64()) {
        return "the number " + std::to_string(value.GetInt64());
    }
    if (value.IsUint64()) {
        return "the number " + std::to_string(value.GetUint64());
    }
    rapidjson::StringBuffer number;
    JsonWriter writer(number);
    writer.Double(value.GetDouble());
    return std::string("the number ") + number.GetString();
}

// The length of the valid UTF-8 sequence at the start of `text`, or 0 with `invalid` set to the
// bytes that make up the broken one: its lead and the continuation bytes that still fitted.
std::size_t Utf8Sequence(std::string_view text, std::size_t& invalid) {
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the first continuation byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        invalid = 1;
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = i < text.size() ? static_cast<unsigned char>(text[i]) : 0;
        if (i >= text.size() || byte < low || byte > high) {
            invalid = i;
            return 0;
        }
        low = 0x80;
        high = 0xBF;
    }
    return length;
}

bool ShortEscape(unsigned char c) {
    return c == '\b' || c == '\t' || c == '\n' || c == '\f' || c == '\r';
}

// True when `text` is valid UTF-8 and, unless `anyControl`, has no control characters but the
// ones with a short escape. Runs of plain ASCII are checked eight bytes at a time.
bool CleanUtf8(std::string_view text, bool anyControl) {
    constexpr std::uint64_t kHighBits = 0x8080808080808080;
    constexpr std::uint64_t kLiftAboveControls = 0x6060606060606060;  // sets bit 7 from 0x20 up
    for (std::size_t i = 0; i < text.size();) {
        std::uint64_t word = 0;
        if (i + sizeof word <= text.size()) {
            std::memcpy(&word, text.data() + i, sizeof word);
            if ((word & kHighBits) == 0 &&
                (anyControl || ((word + kLiftAboveControls) & kHighBits) == kHighBits)) {
                i += sizeof word;
                continue;
            }
        }
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            if (c < 0x20 && !anyControl && !ShortEscape(c)) {
                return false;
            }
            ++i;
            continue;
        }
        std::size_t invalid = 0;
        const std::size_t length = Utf8Sequence(text.substr(i), invalid);
        if (length == 0) {
            return false;
        }
        i += length;
    }
    return true;
}

// The quoted string as the cache files have it: control characters as \uXXXX in small letters
// unless they have a short escape, and each broken UTF-8 sequence as one U+FFFD.
std::string Quoted(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size();) {
        std::size_t invalid = 0;
        const std::size_t length = Utf8Sequence(text.substr(i), invalid);
        if (length == 0) {
            out += "\xEF\xBF\xBD";
            i += invalid;
            continue;
        }
        const auto c = static_cast<unsigned char>(text[i]);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                if (c < 0x20) {
                    out += "\\u00";
                    out += kHex[c >> 4];
                    out += kHex[c & 0xF];
                } else {
                    out.append(text.substr(i, length));
                }
        }
        i += length;
    }
    out += '"';
    return out;
}

}  // namespace

bool ReadContext::Fail(std::string what, const JsonValue& found) {
    what_ = std::move(what) + ", found " + Describe(found);
    return false;
}

std::string ReadContext::Error() const {
    std::string path;
    for (auto part = path_.rbegin(); part != path_.rend(); ++part) {
        path += *part;
    }
    if (!path.empty() && path.front() == '.') {
        path.erase(0, 1);
    }
    return path.empty() ? what_ : path + ": " + what_;
}

bool Parse(std::string_view text, rapidjson::Document& document, std::string& error) {
    if (!CleanUtf8(text, true)) {
        error = "not valid JSON: the text is not UTF-8";
        return false;
    }
    document.Parse<kParseFlags>(text.data(), text.size());
    if (!document.HasParseError()) {
        return true;
    }
    error = std::string("not valid JSON: ") +
            rapidjson::GetParseError_En(document.GetParseError()) + " at byte " +
            std::to_string(document.GetErrorOffset());
    return false;
}

const JsonValue* FindMember(const JsonValue& object, std::string_view key) {
    // A repeated key counts with its last value, as in a parsed tree that keeps one per key.
    for (auto member = object.MemberEnd(); member != object.MemberBegin();) {
        --member;
        if (std::string_view(member->name.GetString(), member->name.GetStringLength()) == key) {
            return &member->value;
        }
    }
    return nullptr;
}

std::optional<std::size_t> SparseIndex(std::string_view key) {
    // The database writes an array's keys as plain decimals; a larger index than any array the
    // game keeps would only make the reader allocate for nothing.
    constexpr std::size_t kLargestIndex = 65535;
    if (key.empty() || key.size() > 5 || (key.size() > 1 && key[0] == '0')) {
        return std::nullopt;
    }
    std::size_t index = 0;
    for (const char digit : key) {
        if (digit < '0' || digit > '9') {
            return std::nullopt;
        }
        index = index * 10 + static_cast<std::size_t>(digit - '0');
    }
    return index <= kLargestIndex ? std::optional<std::size_t>(index) : std::nullopt;
}

void WriteString(JsonWriter& writer, std::string_view text) {
    // RapidJSON writes the same bytes unless a control character needs a \u escape (it spells
    // the hex digits in capitals) or a sequence is broken.
    if (CleanUtf8(text, false)) {
        writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
        return;
    }
    // Strings that reach a record from outside have been validated as UTF-8 by the parser; any
    // other bad byte is written as U+FFFD rather than making the write fail.
    const std::string quoted = Quoted(text);
    writer.RawValue(quoted.data(), quoted.size(), rapidjson::kStringType);
}

bool Codec<int>::Read(const JsonValue& value, int& field, ReadContext& context) {
    if (value.IsInt()) {
        field = value.GetInt();
        return true;
    }
    // A whole number written in float form ("3.0", "1e2") counts; other numbers do not fit.
    if (value.IsDouble()) {
        const double number = value.GetDouble();
        if (std::trunc(number) == number && number >= kIntMin && number <= kIntMax) {
            field = static_cast<int>(number);
            return true;
        }
    }
    return context.Fail("expected a 32-bit int", value);
}

bool Codec<bool>::Read(const JsonValue& value, bool& field, ReadContext& context) {
    if (!value.IsBool()) {
        return context.Fail("expected a bool", value);
    }
    field = value.GetBool();
    return true;
}

bool Codec<std::string>::Read(const JsonValue& value, std::string& field, ReadContext& context) {
    if (!value.IsString()) {
        return context.Fail("expected a string", value);
    }
    const std::string_view text(value.GetString(), value.GetStringLength());
    // The parser checks the bytes it reads, not what a \u escape stands for: a lone low
    // surrogate ("\udc00") would come through as bytes that are not UTF-8.
    for (std::size_t at = text.find('\xED'); at != std::string_view::npos;
         at = text.find('\xED', at + 1)) {
        if (at + 1 < text.size() && static_cast<unsigned char>(text[at + 1]) >= 0xA0) {
            return context.Fail("expected UTF-8 text, not a lone surrogate escape", value);
        }
    }
    field.assign(text);
    return true;
}

}  // namespace topten::json_record_detail
