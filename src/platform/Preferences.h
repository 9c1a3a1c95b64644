// Preferences: the device's key-value store of integers and strings. Every change rewrites the
// whole store file atomically, so a crash never loses an acknowledged write or tears the file.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <variant>

#include <nlohmann/json.hpp>

namespace topten {

class Log;

class Preferences {
  public:
    // An empty path keeps the store in memory only (tests).
    Preferences(std::filesystem::path file, Log& log);

    int GetInt(const std::string& key, int defaultValue = 0) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    bool HasKey(const std::string& key) const;
    void SetInt(const std::string& key, int value);
    void SetString(const std::string& key, const std::string& value);
    void DeleteKey(const std::string& key);

    // Every stored key with its value, as one JSON object.
    nlohmann::json Snapshot() const;
    // The store file was there at start but could not be read (then it was set aside, or, when
    // that failed, the store lives in memory only).
    bool wasUnreadable() const { return wasUnreadable_; }

  private:
    void Load();
    void Save();

    std::filesystem::path file_;
    Log& log_;
    std::map<std::string, std::variant<int, std::string>> values_;
    bool wasUnreadable_ = false;
    bool memoryOnly_ = false;
};

}  // namespace topten
