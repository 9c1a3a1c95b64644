// Record shapes of the content documents: the exact keys of a JSON object and the kind of each.
#pragma once

#include <nlohmann/json.hpp>

#include <span>
#include <string>
#include <string_view>

#include "lint/Problem.h"

namespace topten::content {

enum class Kind { String, Bool, Int32, Array, Object };

struct FieldShape {
    std::string_view key;
    Kind kind;
    bool optional = false;  // a record may leave the key out
};

// Reports a value that is not an object, each missing key that is not optional, each key the record
// does not declare and each key of the wrong kind. Returns whether the value is an object at all.
bool CheckRecord(const nlohmann::json& value, const std::string& path,
                 std::span<const FieldShape> fields, ProblemSink& sink);

// The record's field when it is present and of that kind, otherwise nullptr (already reported).
const nlohmann::json* FieldOfKind(const nlohmann::json& record, std::string_view key, Kind kind);

// Whether a JSON value is of a kind; Int32 means an integer within the signed 32-bit range.
bool HasKind(const nlohmann::json& value, Kind kind);

}  // namespace topten::content
