// Preferences: the store file is one JSON object {key: integer or string}, rewritten whole and
// atomically on every change. An unreadable file is logged, set aside, and the store starts empty;
// one that cannot be set aside is never written over.
#include "platform/Preferences.h"

#include <climits>
#include <ctime>

#include "platform/Files.h"
#include "platform/Log.h"

namespace topten {

namespace {

using Values = std::map<std::string, std::variant<int, std::string>>;

// All or nothing: a single value of another kind, such as true, 1.5 or 3000000000, rejects the
// whole file. Load then sets it aside; skipping just that key would let the next Save erase it for
// good.
std::optional<Values> ParseStore(const std::string& content) {
    // With false as the third argument, malformed text yields a discarded value instead of an
    // exception, so the test below must come before any other use.
    auto json = nlohmann::json::parse(content, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        return std::nullopt;
    }
    Values values;
    for (const auto& [key, value] : json.items()) {
        if (value.is_string()) {
            values[key] = value.get<std::string>();
        } else if (value.is_number_integer() && value.get<std::int64_t>() >= INT_MIN &&
                   value.get<std::int64_t>() <= INT_MAX) {
            values[key] = static_cast<int>(value.get<std::int64_t>());
        } else {
            return std::nullopt;
        }
    }
    return values;
}

// UTC to the second, without colons. Fifteen characters and the terminator fit easily in the
// buffer.
std::string SetAsideStamp() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%S", &utc);
    return stamp;
}

}  // namespace

// The body must test file_, because the parameter has already been moved from.
Preferences::Preferences(std::filesystem::path file, Log& log) : file_(std::move(file)), log_(log) {
    if (!file_.empty()) {
        Load();
    }
}

// Nothing is converted between the two kinds: after SetString("n", "5"), GetInt("n", 7) returns 7
// although HasKey("n") is true.
int Preferences::GetInt(const std::string& key, int defaultValue) const {
    auto found = values_.find(key);
    if (found == values_.end() || !std::holds_alternative<int>(found->second)) {
        return defaultValue;
    }
    return std::get<int>(found->second);
}

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) const {
    auto found = values_.find(key);
    if (found == values_.end() || !std::holds_alternative<std::string>(found->second)) {
        return defaultValue;
    }
    return std::get<std::string>(found->second);
}

bool Preferences::HasKey(const std::string& key) const {
    return values_.contains(key);
}

// Also replaces a string held under the key. The value in memory changes first and stays changed
// even when the save fails.
void Preferences::SetInt(const std::string& key, int value) {
    values_[key] = value;
    Save();
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    values_[key] = value;
    Save();
}

void Preferences::DeleteKey(const std::string& key) {
    values_.erase(key);
    Save();
}

nlohmann::json Preferences::Snapshot() const {
    // Starting from an explicit object makes an empty store save as {}; a default json value would
    // save as null, which ParseStore rejects.
    nlohmann::json json = nlohmann::json::object();
    for (const auto& entry : values_) {
        std::visit([&json, &entry](const auto& v) { json[entry.first] = v; }, entry.second);
    }
    return json;
}

void Preferences::Load() {
    DataFileRead read = ReadDataFile(file_, SetAsideStamp());
    // No file yet is the normal first run: nothing is logged, wasUnreadable_ stays false and later
    // saves may create the file.
    if (read.file.absent()) {
        return;
    }
    std::string why = read.Explanation();
    if (read.file.read()) {
        if (auto values = ParseStore(read.file.bytes)) {
            values_ = std::move(*values);
            return;
        }
        // The bytes arrived but do not form a store, so the fields of `read` are refilled here and
        // both kinds of failure share the reporting below.
        read.setAsideAs = SetAsideUnreadable(file_, SetAsideStamp());
        read.mayWrite = read.setAsideAs.has_value();
        why = " is damaged; " + (read.setAsideAs ? "set aside as " + read.setAsideAs->string()
                                                 : std::string("it could not be set aside"));
    }
    wasUnreadable_ = true;
    // Never cleared again, so Save does nothing for the rest of this object's life and the file
    // that could not be moved stays as it was.
    memoryOnly_ = !read.mayWrite;
    log_.Error("Preferences file " + file_.string() + why + "; starting with empty preferences" +
               (memoryOnly_ ? ", kept in memory only in this run" : ""));
}

void Preferences::Save() {
    if (file_.empty() || memoryOnly_) {
        return;
    }
    std::string error;
    // A bad byte in a stored string is written as U+FFFD rather than failing the write.
    const std::string text =
        Snapshot().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // A failure is only logged, and callers are not told. Since each save writes every value, the
    // next successful one also catches up on the changes missed here.
    if (!WriteFileAtomically(file_, text, &error)) {
        log_.Error("Could not save preferences: " + error);
    }
}

}  // namespace topten
