// Checking JSON objects against record shapes.
#include "lint/RecordShape.h"

#include <cstdint>
#include <limits>

namespace topten::content {

namespace {

// Completes "expected ..." in a report, so each text carries its own article.
std::string KindName(Kind kind) {
    switch (kind) {
        case Kind::String:
            return "a string";
        case Kind::Bool:
            return "true or false";
        case Kind::Int32:
            return "a 32-bit integer";
        case Kind::Array:
            return "an array";
        case Kind::Object:
            return "an object";
    }
    // Reached only by a value outside the enumerators. With no default case, a compiler can still
    // warn when a new Kind is not handled above.
    return "?";
}

std::string FoundName(const nlohmann::json& value) {
    if (value.is_number_integer()) {
        return "an integer out of the 32-bit range";
    }
    if (value.is_number()) {
        return "a number with a fraction or exponent";
    }
    if (value.is_array()) {
        return "an array";
    }
    if (value.is_object()) {
        return "an object";
    }
    // The JSON library's own type name completes the text, giving "a string", "a boolean" or "a
    // null".
    return std::string("a ") + value.type_name();
}

// Needs a value already known to be an integer, since get throws on a string or an object. HasKind
// tests that first.
bool FitsInt32(const nlohmann::json& value) {
    // The parser stores non-negative integers as unsigned 64-bit. Reading those as signed would
    // let 18446744073709551615 wrap to -1 and pass, so they are compared unsigned, against the
    // upper bound alone.
    if (value.is_number_unsigned()) {
        return value.get<std::uint64_t>() <=
               static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
    }
    const auto number = value.get<std::int64_t>();
    return number >= std::numeric_limits<std::int32_t>::min() &&
           number <= std::numeric_limits<std::int32_t>::max();
}

}  // namespace

bool HasKind(const nlohmann::json& value, Kind kind) {
    switch (kind) {
        case Kind::String:
            return value.is_string();
        case Kind::Bool:
            return value.is_boolean();
        case Kind::Int32:
            // The stored type decides, not the numeric value: 3 passes, while 3.0 is held as
            // floating point and is refused.
            return value.is_number_integer() && FitsInt32(value);
        case Kind::Array:
            return value.is_array();
        case Kind::Object:
            return value.is_object();
    }
    return false;
}

// Runs two passes, declared fields against the object and then the object's keys against the
// declarations, so a misspelt required key is reported twice: once as missing and once as unknown.
// True does not mean the record is free of problems; callers fetch fields through FieldOfKind,
// which gives nullptr for the bad ones.
bool CheckRecord(const nlohmann::json& value, const std::string& path,
                 std::span<const FieldShape> fields, ProblemSink& sink) {
    if (!value.is_object()) {
        sink.Report(path, "expected an object, found " + FoundName(value));
        return false;
    }
    for (const FieldShape& field : fields) {
        const auto found = value.find(field.key);
        if (found == value.end()) {
            // Optional covers absence only. A key that is present with null still goes through the
            // kind check below.
            if (field.optional) {
                continue;
            }
            sink.Report(path, "missing key \"" + std::string(field.key) + "\"");
        } else if (!HasKind(*found, field.kind)) {
            sink.Report(ChildPath(path, std::string(field.key)),
                        "expected " + KindName(field.kind) + ", found " + FoundName(*found));
        }
    }
    for (const auto& [key, child] : value.items()) {
        bool declared = false;
        for (const FieldShape& field : fields) {
            declared = declared || field.key == key;
        }
        if (!declared) {
            sink.Report(ChildPath(path, key), "unknown key (the record has no such field)");
        }
    }
    return true;
}

// The pointer refers into `record`, so it holds only while that value lives unchanged. A record
// that is not an object also gives nullptr, because find then returns end().
const nlohmann::json* FieldOfKind(const nlohmann::json& record, std::string_view key, Kind kind) {
    const auto found = record.find(key);
    if (found == record.end() || !HasKind(*found, kind)) {
        return nullptr;
    }
    return &*found;
}

}  // namespace topten::content
