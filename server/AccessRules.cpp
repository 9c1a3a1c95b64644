// Who may read and write which part of the tree.
#include "AccessRules.h"

#include <cstdint>
#include <limits>
#include <optional>

namespace topten::server {

namespace {

constexpr std::string_view kQuestions = "GameQuestionsData";
constexpr std::string_view kLanguages = "LanguageManager";
constexpr std::string_view kPlayers = "UserData";
constexpr std::string_view kAccounts = "UserAccounts";

bool IsIndexKey(const std::string& key) {
    return !key.empty() && key.size() <= 9 && (key == "0" || key[0] != '0') &&
           key.find_first_not_of("0123456789") == std::string::npos;
}

// GameQuestionsData/<Name>LanguageData/GamePacks/G/Packs/P/Levels/L/Ratings
bool IsRatingsPath(const NodeKeys& keys) {
    constexpr std::string_view kLanguageSuffix = "LanguageData";
    return keys.size() == 9 && keys[0] == kQuestions && keys[1].size() > kLanguageSuffix.size() &&
           keys[1].ends_with(kLanguageSuffix) && keys[2] == "GamePacks" && IsIndexKey(keys[3]) &&
           keys[4] == "Packs" && IsIndexKey(keys[5]) && keys[6] == "Levels" &&
           IsIndexKey(keys[7]) && keys[8] == "Ratings";
}

struct Counters {
    std::int64_t positive;
    std::int64_t negative;
};

std::optional<std::int64_t> Counter(const Json& record, const char* key) {
    const auto found = record.find(key);
    if (found == record.end() || !found->is_number_integer()) {
        return std::nullopt;
    }
    if (found->is_number_unsigned()) {
        const auto value = found->get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
            return std::nullopt;
        }
        return static_cast<std::int64_t>(value);
    }
    const auto value = found->get<std::int64_t>();
    if (value < 0 || value > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return value;
}

// Exactly {positiveRating, negativeRating}, each a non-negative 32-bit integer.
std::optional<Counters> ReadCounters(const Json& record) {
    if (!record.is_object() || record.size() != 2) {
        return std::nullopt;
    }
    const auto positive = Counter(record, "positiveRating");
    const auto negative = Counter(record, "negativeRating");
    if (!positive || !negative) {
        return std::nullopt;
    }
    return Counters{*positive, *negative};
}

// One like or one dislike added to the stored counters, nothing else.
bool IsSingleVote(const Json& stored, const Json& proposed) {
    const auto before = ReadCounters(stored);
    const auto after = ReadCounters(proposed);
    if (!before || !after) {
        return false;
    }
    const auto likes = after->positive - before->positive;
    const auto dislikes = after->negative - before->negative;
    return (likes == 1 && dislikes == 0) || (likes == 0 && dislikes == 1);
}

std::string PlayerNodePath(const NodeKeys& keys) {
    return std::string(kPlayers) + "/" + keys[1];
}

// UserAccounts/<uid>/...: where an account keeps the name of its player node, for that uid only.
bool IsOwnAccountNode(const Identity& who, const NodeKeys& keys) {
    return keys.size() >= 2 && keys[0] == kAccounts && keys[1] == who.uid;
}

bool IsPlayerNode(const NodeKeys& keys) {
    return keys.size() >= 2 && keys[0] == kPlayers;
}

constexpr const char* kOwnerKey = "ownerUid";

// The owner a player node names in its record, if it names one.
std::optional<std::string> StoredOwner(const Transaction& tx, const std::string& node) {
    const auto owner = tx.Get(node + "/" + kOwnerKey);
    if (!owner.is_string()) {
        return std::nullopt;
    }
    return owner.get<std::string>();
}

bool IsUid(const Json& value, const std::string& uid) {
    return value.is_string() && value.get<std::string>() == uid;
}

}  // namespace

bool MayRead(const Identity& who, const NodeKeys& keys, const Transaction& tx) {
    if (who.kind == Identity::Kind::Admin) {
        return true;
    }
    if (who.kind != Identity::Kind::Player || keys.empty()) {
        return false;
    }
    if (keys[0] == kQuestions || keys[0] == kLanguages) {
        return true;
    }
    if (IsOwnAccountNode(who, keys)) {
        return true;
    }
    if (!IsPlayerNode(keys)) {
        return false;
    }
    const auto node = PlayerNodePath(keys);
    const auto owner = StoredOwner(tx, node);
    // A node nobody owns yet reads as empty; one an admin filled stays closed until claimed.
    return owner ? *owner == who.uid : !tx.HasData(node);
}

bool JudgesValue(const Identity& who, const NodeKeys& keys) {
    return who.kind == Identity::Kind::Player &&
           (IsRatingsPath(keys) || (IsPlayerNode(keys) && keys.size() > 2));
}

Json JudgedPart(const std::string& text) {
    // Every member but a record's own ownerUid is dropped as it is parsed.
    return Json::parse(
        text,
        [](int depth, Json::parse_event_t event, Json& parsed) {
            return !(event == Json::parse_event_t::key && depth == 1 && parsed != kOwnerKey);
        },
        false);
}

bool AuthorizeWrite(const Identity& who, const NodeKeys& keys, const Json& value, Transaction& tx) {
    if (who.kind == Identity::Kind::Admin) {
        return true;
    }
    if (who.kind != Identity::Kind::Player) {
        return false;
    }
    if (IsRatingsPath(keys)) {
        return IsSingleVote(tx.Get(JoinKeys(keys)), value);
    }
    if (IsOwnAccountNode(who, keys)) {
        return true;
    }
    if (!IsPlayerNode(keys)) {
        return false;
    }
    const auto node = PlayerNodePath(keys);
    const auto owner = StoredOwner(tx, node);
    if (keys.size() == 2) {
        // The whole record: it names its writer as owner, and a node that has one keeps it. Nor
        // may a player remove the node, since nothing would then name the owner.
        const auto named = value.is_object() ? value.find(kOwnerKey) : value.end();
        if (!value.is_object() || named == value.end() || !IsUid(*named, who.uid)) {
            return false;
        }
        return owner ? *owner == who.uid : !tx.HasData(node);
    }
    // A part of the record: only its owner writes it, and the owner stays who it is.
    if (!owner || *owner != who.uid) {
        return false;
    }
    return keys[2] != kOwnerKey || (keys.size() == 3 && IsUid(value, who.uid));
}

}  // namespace topten::server
