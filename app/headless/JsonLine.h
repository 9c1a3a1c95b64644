// JsonLine: one JSON value as one line, written the way the automation page shows its answers
// ({"ok": true, "time": 0.5}). Text that is not valid UTF-8 is replaced, never refused.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace topten {

using Answer = nlohmann::ordered_json;

std::string JsonLine(const Answer& value);

// {"ok": true} and {"ok": false, "error": why}; further members are added to the first.
Answer Ok();
Answer Fail(const std::string& why);

}  // namespace topten
