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
// Field types: int (32-bit), bool, std::string, another record, std::vector of any of these, and
// SparseArray for an array the database may return as an object (an empty one is not written).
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
//
// RapidJSON does the parsing and writing (an order of magnitude faster than nlohmann on the
// question document, which is read at every start and written at every download); the written
// bytes are those of nlohmann's compact dump, which earlier cache files hold, byte for byte.
#pragma once

#include <cstddef>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <nlohmann/json.hpp>

#include "platform/SparseArray.h"

namespace topten {

struct JsonReadResult {
    bool ok = true;
    std::string error;  // what was wrong and where, e.g. "Levels[2].Answers[0]: expected a string"
};

namespace json_record_detail {

using JsonValue = rapidjson::Value;
using JsonWriter = rapidjson::Writer<rapidjson::StringBuffer>;

struct FieldProbe {
    template <class T>
    void operator()(const char*, T&) {}
};

// Collects the failure and the path to it while the reader unwinds.
class ReadContext {
  public:
    bool Fail(std::string what, const JsonValue& found);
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

// Parses `text` into `document`; false with the reason in `error` when it is not JSON.
bool Parse(std::string_view text, rapidjson::Document& document, std::string& error);
// The member of `object` named `key`: the last one when the key repeats, null when absent.
const JsonValue* FindMember(const JsonValue& object, std::string_view key);
void WriteString(JsonWriter& writer, std::string_view text);

template <class T>
struct Codec;

template <>
struct Codec<int> {
    static void Write(JsonWriter& writer, int value) { writer.Int(value); }
    static bool Read(const JsonValue& value, int& field, ReadContext& context);
};

template <>
struct Codec<bool> {
    static void Write(JsonWriter& writer, bool value) { writer.Bool(value); }
    static bool Read(const JsonValue& value, bool& field, ReadContext& context);
};

template <>
struct Codec<std::string> {
    static void Write(JsonWriter& writer, const std::string& value) { WriteString(writer, value); }
    static bool Read(const JsonValue& value, std::string& field, ReadContext& context);
};

template <class T>
struct Codec<std::vector<T>> {
    static void Write(JsonWriter& writer, const std::vector<T>& values) {
        writer.StartArray();
        for (const T& value : values) {
            Codec<T>::Write(writer, value);
        }
        writer.EndArray();
    }

    static bool Read(const JsonValue& value, std::vector<T>& field, ReadContext& context) {
        if (!value.IsArray()) {
            return context.Fail("expected an array", value);
        }
        std::vector<T> elements(value.Size());
        for (rapidjson::SizeType i = 0; i < value.Size(); ++i) {
            if (!value[i].IsNull() && !Codec<T>::Read(value[i], elements[i], context)) {
                context.AtIndex(i);
                return false;
            }
        }
        field = std::move(elements);
        return true;
    }
};

}  // namespace json_record_detail

namespace json_record_detail {

template <class T>
struct IsSparseArray : std::false_type {};
template <class T>
struct IsSparseArray<SparseArray<T>> : std::true_type {};

// The index an object key names when the database has turned an array into an object.
std::optional<std::size_t> SparseIndex(std::string_view key);

template <class T>
struct Codec<SparseArray<T>> {
    static void Write(JsonWriter& writer, const SparseArray<T>& array) {
        Codec<std::vector<T>>::Write(writer, array.elements);
    }

    static bool Read(const JsonValue& value, SparseArray<T>& field, ReadContext& context) {
        if (!value.IsObject()) {
            return Codec<std::vector<T>>::Read(value, field.elements, context);
        }
        std::vector<T> elements;
        for (const auto& member : value.GetObject()) {
            const std::string_view key(member.name.GetString(), member.name.GetStringLength());
            const std::optional<std::size_t> index = SparseIndex(key);
            if (!index) {
                context.AtKey(key);
                return context.Fail("expected an array index", member.name);
            }
            if (*index >= elements.size()) {
                elements.resize(*index + 1);
            }
            if (!member.value.IsNull() &&
                !Codec<T>::Read(member.value, elements[*index], context)) {
                context.AtIndex(*index);
                return false;
            }
        }
        field.elements = std::move(elements);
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
    static void Write(JsonWriter& writer, const R& record) {
        writer.StartObject();
        auto visit = [&writer](const char* key, const auto& field) {
            using Field = std::remove_cvref_t<decltype(field)>;
            if constexpr (IsSparseArray<Field>::value) {
                if (field.elements.empty()) {
                    return;  // as the database keeps it: not at all
                }
            }
            writer.Key(key, static_cast<rapidjson::SizeType>(std::strlen(key)));
            Codec<Field>::Write(writer, field);
        };
        R::Fields(record, visit);
        writer.EndObject();
    }

    static bool Read(const JsonValue& value, R& record, ReadContext& context) {
        if (!value.IsObject()) {
            return context.Fail("expected an object", value);
        }
        bool ok = true;
        auto visit = [&](const char* key, auto& field) {
            if (!ok) {
                return;
            }
            const JsonValue* found = FindMember(value, key);
            if (!found || found->IsNull()) {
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
    rapidjson::StringBuffer buffer;
    json_record_detail::JsonWriter writer(buffer);
    json_record_detail::Codec<R>::Write(writer, record);
    return std::string(buffer.GetString(), buffer.GetSize());
}

template <JsonRecord R>
JsonReadResult ReadJson(std::string_view text, R& record) {
    rapidjson::Document document;
    std::string error;
    if (!json_record_detail::Parse(text, document, error)) {
        return {false, error};
    }
    json_record_detail::ReadContext context;
    R updated = record;
    if (!json_record_detail::Codec<R>::Read(document, updated, context)) {
        return {false, context.Error()};
    }
    record = std::move(updated);
    return {};
}

// Reads a document another part of the program has already parsed with nlohmann.
template <JsonRecord R>
JsonReadResult ReadJsonValue(const nlohmann::json& document, R& record) {
    return ReadJson(document.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace),
                    record);
}

}  // namespace topten
