// JsonLine: a compact writer with a blank after each ":" and ",".
#include "JsonLine.h"

namespace topten {

namespace {

// Recurses through objects and arrays to place the blanks, and leaves other values to the
// library's dump: {"a":[1,2]} comes out as {"a": [1, 2]}. Dump escapes line breaks inside strings,
// which keeps the result on one line.
void Write(const Answer& value, std::string& out) {
    if (value.is_object()) {
        out += '{';
        bool first = true;
        for (const auto& [key, member] : value.items()) {
            out += first ? "" : ", ";
            first = false;
            // The key is wrapped in a value so that it gets the same quoting, escaping and
            // replacement of bad bytes as a string.
            out += Answer(key).dump(-1, ' ', false, Answer::error_handler_t::replace);
            out += ": ";
            Write(member, out);
        }
        out += '}';
    } else if (value.is_array()) {
        out += '[';
        bool first = true;
        for (const Answer& element : value) {
            out += first ? "" : ", ";
            first = false;
            Write(element, out);
        }
        out += ']';
    } else {
        out += value.dump(-1, ' ', false, Answer::error_handler_t::replace);
    }
}

}  // namespace

std::string JsonLine(const Answer& value) {
    std::string out;
    Write(value, out);
    return out;
}

Answer Ok() {
    Answer answer = Answer::object();
    // Set first and kept in insertion order, so "ok" leads the line whatever members callers add.
    answer["ok"] = true;
    return answer;
}

Answer Fail(const std::string& why) {
    Answer answer = Answer::object();
    answer["ok"] = false;
    answer["error"] = why;
    return answer;
}

}  // namespace topten
