// JsonRecord: parsing and writing at the library boundary, and the checks of the scalar fields.
#include "platform/JsonRecord.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace topten::json_record_detail {

namespace {

constexpr std::int64_t kIntMin = std::numeric_limits<int>::min();
constexpr std::int64_t kIntMax = std::numeric_limits<int>::max();

std::string Describe(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::null:
            return "null";
        case nlohmann::json::value_t::boolean:
            return "a bool";
        case nlohmann::json::value_t::string:
            return "a string";
        case nlohmann::json::value_t::array:
            return "an array";
        case nlohmann::json::value_t::object:
            return "an object";
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned:
        case nlohmann::json::value_t::number_float:
            return "the number " + value.dump();
        default:
            return "an unexpected value";
    }
}

}  // namespace

bool ReadContext::Fail(std::string what, const nlohmann::json& found) {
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

std::optional<nlohmann::json> Parse(std::string_view text, std::string& error) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        error = std::string("not valid JSON: ") + e.what();
        return std::nullopt;
    }
}

std::string DumpCompact(const nlohmann::ordered_json& value) {
    // Strings that reach a record from outside have been validated as UTF-8 by the parser; any
    // other bad byte is written as U+FFFD rather than making the write fail.
    return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

bool Codec<int>::Read(const nlohmann::json& value, int& field, ReadContext& context) {
    std::int64_t whole = 0;
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(kIntMax)) {
            return context.Fail("expected a 32-bit int", value);
        }
        whole = static_cast<std::int64_t>(number);
    } else if (value.is_number_integer()) {
        whole = value.get<std::int64_t>();
    } else if (value.is_number_float()) {
        const double number = value.get<double>();
        if (std::trunc(number) != number || number < static_cast<double>(kIntMin) ||
            number > static_cast<double>(kIntMax)) {
            return context.Fail("expected a 32-bit int", value);
        }
        whole = static_cast<std::int64_t>(number);
    } else {
        return context.Fail("expected a 32-bit int", value);
    }
    if (whole < kIntMin || whole > kIntMax) {
        return context.Fail("expected a 32-bit int", value);
    }
    field = static_cast<int>(whole);
    return true;
}

bool Codec<bool>::Read(const nlohmann::json& value, bool& field, ReadContext& context) {
    if (!value.is_boolean()) {
        return context.Fail("expected a bool", value);
    }
    field = value.get<bool>();
    return true;
}

bool Codec<std::string>::Read(const nlohmann::json& value, std::string& field,
                              ReadContext& context) {
    if (!value.is_string()) {
        return context.Fail("expected a string", value);
    }
    field = value.get_ref<const std::string&>();
    return true;
}

}  // namespace topten::json_record_detail
