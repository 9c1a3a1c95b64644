// Write bodies taken apart as they are parsed.
#include "BodyStream.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "TreePath.h"

namespace topten::server {

namespace {

// The paths of the members written so far, to spot a key that comes twice in one object. It may
// answer yes for a path that did not come: that only clears a path where nothing is stored yet.
class SeenPaths {
  public:
    // A body of n bytes names fewer than n / 6 members: two bits per byte keep false alarms rare.
    explicit SeenPaths(std::size_t bodyBytes)
        : words_(std::bit_ceil(std::max<std::size_t>(bodyBytes, 64)) * 2 / 64) {}

    // Whether `path` may have come before; it has from now on.
    bool Note(std::string_view path) {
        const std::uint64_t hash = std::hash<std::string_view>{}(path);
        const std::uint64_t mask = words_.size() * 64 - 1;
        const std::uint64_t first = hash & mask;
        const std::uint64_t second = ((hash * 0x9E3779B97F4A7C15ULL) >> 29) & mask;
        const bool seen = Test(first) && Test(second);
        words_[first / 64] |= std::uint64_t{1} << (first % 64);
        words_[second / 64] |= std::uint64_t{1} << (second % 64);
        return seen;
    }

  private:
    bool Test(std::uint64_t bit) const { return (words_[bit / 64] >> (bit % 64)) & 1; }

    std::vector<std::uint64_t> words_;
};

// One pass over a body for the JSON parser's event interface: it keeps the path of the value in
// hand and checks keys and depth; with a sink it writes the leaves, with an echo the text.
class BodyPass {
  public:
    // The first pass: checks, and writes the echo when one is asked for.
    BodyPass(std::size_t depth, WriteShape shape, std::string* echo, bool pretty,
             std::size_t bodyBytes, bool watchRepeats)
        : depth_(depth),
          shape_(shape),
          echo_(echo),
          pretty_(pretty),
          watchRepeats_(watchRepeats),
          bodyBytes_(bodyBytes) {
        // Pages of a big buffer count only once written, so room for the likely size is cheap,
        // and it spares the copies of growing.
        if (echo_) {
            echo_->reserve(pretty_ ? 3 * bodyBytes : bodyBytes);
        }
    }

    // The second: writes the leaves.
    BodyPass(const std::string& path, WriteShape shape, LeafSink& sink, std::size_t bodyBytes)
        : shape_(shape), sink_(&sink), bodyBytes_(bodyBytes), path_(path) {
        if (shape == WriteShape::Replace) {
            sink_->BeginNode(path_);
        }
    }

    const BodySurvey& Survey() const { return survey_; }

    bool null() { return Scalar("null", true); }
    bool boolean(bool value) { return Scalar(value ? "true" : "false"); }
    bool number_integer(Json::number_integer_t value) { return Integer(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Integer(value); }
    bool number_float(Json::number_float_t value, const Json::string_t&) {
        return Scalar(Json(value).dump());
    }
    bool string(Json::string_t& value) {
        Quote(value, scratch_);
        return Scalar(scratch_);
    }
    bool binary(Json::binary_t&) { return false; }  // JSON text holds none
    bool start_object(std::size_t) { return Open(false); }
    bool start_array(std::size_t) { return Open(true); }
    bool end_object() { return Close("}"); }
    bool end_array() { return Close("]"); }
    bool parse_error(std::size_t, const std::string&, const Json::exception&) { return false; }

    bool key(Json::string_t& key) {
        auto& object = open_.back();
        if (!IsValidKey(key)) {
            Fault(DocumentCheck::BadKey);
        }
        EnterChild(object, key);
        Separate(object);
        if (echo_) {
            Quote(key, scratch_);
            *echo_ += scratch_;
            *echo_ += pretty_ ? ": " : ":";
            if (watchRepeats_ && !survey_.mayRepeat && Seen().Note(path_)) {
                survey_.mayRepeat = true;
            }
        }
        if (!sink_) {
            return true;
        }
        // A PATCH replaces each member's child; the later of two equal keys replaces what the
        // first wrote.
        if ((shape_ == WriteShape::Members && open_.size() == 1) || Seen().Note(path_)) {
            sink_->BeginNode(path_);
        }
        return true;
    }

  private:
    struct Container {
        bool array;
        std::size_t parentLength;  // of path_ while this container is the value in hand
        std::size_t nextIndex = 0;
        bool empty = true;
    };

    // `text` as a JSON string, exactly as the serialiser writes it: most need no escapes.
    static void Quote(const std::string& text, std::string& out) {
        const bool plain = std::none_of(text.begin(), text.end(), [](char c) {
            return static_cast<unsigned char>(c) < 0x20 || c == '"' || c == '\\';
        });
        if (!plain) {
            out = Json(text).dump();
            return;
        }
        out.clear();
        out += '"';
        out += text;
        out += '"';
    }

    template <class Number>
    bool Integer(Number value) {
        std::array<char, 24> digits{};
        const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
        return Scalar(
            std::string_view(digits.data(), static_cast<std::size_t>(end - digits.data())));
    }

    void Fault(DocumentCheck check) {
        if (survey_.check == DocumentCheck::Ok) {
            survey_.check = check;
        }
    }

    SeenPaths& Seen() {
        if (!seen_) {
            seen_.emplace(bodyBytes_);
        }
        return *seen_;
    }

    void EnterChild(const Container& container, std::string_view key) {
        path_.resize(container.parentLength);
        if (!path_.empty()) {
            path_ += '/';
        }
        path_ += key;
    }

    void Echo(std::string_view text) {
        if (echo_) {
            *echo_ += text;
        }
    }

    void Indent() {
        if (echo_ && pretty_) {
            *echo_ += '\n';
            echo_->append(2 * open_.size(), ' ');
        }
    }

    void Separate(Container& container) {
        if (!std::exchange(container.empty, false)) {
            Echo(",");
        }
        Indent();
    }

    // Where a value starts: an array's element takes the next index.
    void StartValue(bool null) {
        if (!open_.empty() && open_.back().array) {
            auto& array = open_.back();
            EnterChild(array, std::to_string(array.nextIndex++));
            Separate(array);
        }
        const std::size_t changeDepth = shape_ == WriteShape::Replace ? 0 : 1;
        if (!null && open_.size() == changeDepth) {
            survey_.adds = true;
        }
    }

    bool Scalar(std::string_view text, bool null = false) {
        StartValue(null);
        Echo(text);
        if (null) {
            return true;
        }
        ++survey_.leaves;
        if (depth_ + open_.size() > kMaxDepth) {
            Fault(DocumentCheck::TooDeep);
        }
        if (sink_) {
            sink_->AddLeaf(path_, text);
        }
        return true;
    }

    bool Open(bool array) {
        StartValue(false);
        if (open_.empty()) {
            survey_.object = !array;
        }
        Echo(array ? "[" : "{");
        open_.push_back({array, path_.size()});
        return true;
    }

    bool Close(std::string_view bracket) {
        const bool empty = open_.back().empty;
        open_.pop_back();
        if (!empty) {
            Indent();
        }
        Echo(bracket);
        return true;
    }

    std::size_t depth_ = 0;
    WriteShape shape_;
    LeafSink* sink_ = nullptr;
    std::string* echo_ = nullptr;
    bool pretty_ = false;
    bool watchRepeats_ = false;
    std::size_t bodyBytes_ = 0;
    std::string path_;
    std::vector<Container> open_;
    std::optional<SeenPaths> seen_;
    std::string scratch_;
    BodySurvey survey_;
};

}  // namespace

BodySurvey SurveyBody(std::string_view body, std::size_t depth, WriteShape shape, std::string* echo,
                      bool pretty) {
    BodyPass pass(depth, shape, echo, pretty, body.size(), echo != nullptr);
    const bool parsed = Json::sax_parse(body.begin(), body.end(), &pass);
    auto survey = pass.Survey();
    survey.parsed = parsed;
    return survey;
}

void StreamBody(std::string_view body, const std::string& path, WriteShape shape, LeafSink& sink) {
    BodyPass pass(path, shape, sink, body.size());
    if (!Json::sax_parse(body.begin(), body.end(), &pass)) {
        throw std::invalid_argument("a write body that was not surveyed");
    }
}

std::string Indented(std::string_view json) {
    std::string indented;
    BodyPass pass(0, WriteShape::Replace, &indented, true, json.size(), false);
    if (!Json::sax_parse(json.begin(), json.end(), &pass)) {
        throw std::invalid_argument("stored text that is not JSON");
    }
    return indented;
}

}  // namespace topten::server
