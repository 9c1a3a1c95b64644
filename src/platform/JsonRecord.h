// JsonRecord: maps the game's plain records to and from JSON. A record lists its fields once, in
// the order in which they are written:
//
//   struct Level {
//       std::vector<std::string> Answers;
//       std::string Question;
//
//       template <class Self, class Visit>
//       static void Fields(Self& self, Visit& visit) {
//           visit("Answers", self.Answers);
//           visit("Question", self.Question);
//       }
//   };
//
// Field types: int (32-bit), bool, std::string, another record, std::vector of any of these.
//
// WriteJson gives compact JSON with the keys in that order; empty strings and arrays are written
// as "" and [], never as null.
// ReadJson overwrites exactly the fields whose keys are present: undeclared keys are ignored,
// arrays are replaced whole, a nested record is read into the one already there by the same rule.
// A null value counts as a missing key and leaves the field as it was (the tree database stores
// no nulls, it drops the node); a null inside an array becomes a default element. A whole number
// is accepted for an int if it fits 32 bits (3.0 does, 2.5 and 3000000000 do not).
// Text that is not JSON, a document that is not an object, a value of the wrong type anywhere or
// an int out of range fails the whole read: the record keeps its previous value and the result
// says what was wrong where. Nothing here throws.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace topten {

struct JsonReadResult {
    bool ok = true;
    std::string error;  // what was wrong and where, e.g. "Levels[2].Answers[0]: expected a string"
};

namespace json_record_detail {

struct FieldProbe {
    template <class T>
    void operator()(const char*, T&) {}
};

// Collects the failure and the path to it while the reader unwinds.
class ReadContext {
  public:
    bool Fail(std::string what, const nlohmann::json& found);
    // Appends rather than "." + key: GCC 12 at -O3 warns falsely (-Wrestrict) on the latter.
    void AtKey(std::string_view key) { path_.push_back(std::string(".").append(key)); }
    void AtIndex(std::size_t index) {
        path_.push_back(std::string("[").append(std::to_string(index)).append("]"));
    }
    std::string Error() const;

  private:
    std::string what_;
    std::vector<std::string> path_;  // innermost first
};

std::optional<nlohmann::json> Parse(std::string_view text, std::string& error);
std::string DumpCompact(const nlohmann::ordered_json& value);

template <class T>
struct Codec;

template <>
struct Codec<int> {
    static nlohmann::ordered_json Write(int value) { return value; }
    static bool Read(const nlohmann::json& value, int& field, ReadContext& context);
};

template <>
struct Codec<bool> {
    static nlohmann::ordered_json Write(bool value) { return value; }
    static bool Read(const nlohmann::json& value, bool& field, ReadContext& context);
};

template <>
struct Codec<std::string> {
    static nlohmann::ordered_json Write(const std::string& value) { return value; }
    static bool Read(const nlohmann::json& value, std::string& field, ReadContext& context);
};

template <class T>
struct Codec<std::vector<T>> {
    static nlohmann::ordered_json Write(const std::vector<T>& values) {
        nlohmann::ordered_json array = nlohmann::ordered_json::array();
        for (const T& value : values) {
            array.push_back(Codec<T>::Write(value));
        }
        return array;
    }

    static bool Read(const nlohmann::json& value, std::vector<T>& field, ReadContext& context) {
        if (!value.is_array()) {
            return context.Fail("expected an array", value);
        }
        std::vector<T> elements(value.size());
        for (std::size_t i = 0; i < elements.size(); ++i) {
            if (!value[i].is_null() && !Codec<T>::Read(value[i], elements[i], context)) {
                context.AtIndex(i);
                return false;
            }
        }
        field = std::move(elements);
        return true;
    }
};

}  // namespace json_record_detail

template <class R>
concept JsonRecord = requires(R& record, json_record_detail::FieldProbe& probe) {
    R::Fields(record, probe);
};

namespace json_record_detail {

template <JsonRecord R>
struct Codec<R> {
    static nlohmann::ordered_json Write(const R& record) {
        nlohmann::ordered_json object = nlohmann::ordered_json::object();
        auto visit = [&object](const char* key, const auto& field) {
            using Field = std::remove_cvref_t<decltype(field)>;
            object.emplace(key, Codec<Field>::Write(field));
        };
        R::Fields(record, visit);
        return object;
    }

    static bool Read(const nlohmann::json& value, R& record, ReadContext& context) {
        if (!value.is_object()) {
            return context.Fail("expected an object", value);
        }
        bool ok = true;
        auto visit = [&](const char* key, auto& field) {
            if (!ok) {
                return;
            }
            auto found = value.find(std::string_view(key));
            if (found == value.end() || found->is_null()) {
                return;
            }
            using Field = std::remove_cvref_t<decltype(field)>;
            if (!Codec<Field>::Read(*found, field, context)) {
                context.AtKey(key);
                ok = false;
            }
        };
        R::Fields(record, visit);
        return ok;
    }
};

}  // namespace json_record_detail

template <JsonRecord R>
std::string WriteJson(const R& record) {
    return json_record_detail::DumpCompact(json_record_detail::Codec<R>::Write(record));
}

// Reads a parsed document into `record` (see the rules at the top).
template <JsonRecord R>
JsonReadResult ReadJsonValue(const nlohmann::json& document, R& record) {
    json_record_detail::ReadContext context;
    R updated = record;
    if (!json_record_detail::Codec<R>::Read(document, updated, context)) {
        return {false, context.Error()};
    }
    record = std::move(updated);
    return {};
}

template <JsonRecord R>
JsonReadResult ReadJson(std::string_view text, R& record) {
    std::string error;
    std::optional<nlohmann::json> document = json_record_detail::Parse(text, error);
    if (!document) {
        return {false, error};
    }
    return ReadJsonValue(*document, record);
}

}  // namespace topten
