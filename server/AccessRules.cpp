// Who may read and write which part of the tree.
#include "AccessRules.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <vector>

namespace topten::server {

namespace {

constexpr std::string_view kQuestions = "GameQuestionsData";
constexpr std::string_view kLanguages = "LanguageManager";
constexpr std::string_view kPlayers = "UserData";
constexpr std::string_view kAccounts = "UserAccounts";

// Accepts "0" and "17" but not "" or "07", so an index has one spelling. Nine digits at most keep
// the number within 32 bits.
bool IsIndexKey(const std::string& key) {
    return !key.empty() && key.size() <= 9 && (key == "0" || key[0] != '0') &&
           key.find_first_not_of("0123456789") == std::string::npos;
}

constexpr std::size_t kRatingsDepth = 9;
constexpr std::size_t kRecordDepth = 2;

// GameQuestionsData/<Name>LanguageData/GamePacks/G/Packs/P/Levels/L/Ratings or below it.
bool IsInRatings(const NodeKeys& keys) {
    constexpr std::string_view kLanguageSuffix = "LanguageData";
    return keys.size() >= kRatingsDepth && keys[0] == kQuestions &&
           keys[1].size() > kLanguageSuffix.size() && keys[1].ends_with(kLanguageSuffix) &&
           keys[2] == "GamePacks" && IsIndexKey(keys[3]) && keys[4] == "Packs" &&
           IsIndexKey(keys[5]) && keys[6] == "Levels" && IsIndexKey(keys[7]) &&
           keys[8] == "Ratings";
}

struct Counters {
    std::int64_t positive;
    std::int64_t negative;
};

// Gives nothing for a missing key, a fraction, a negative number or a value above 2147483647.
std::optional<std::int64_t> Counter(const Json& record, const char* key) {
    const auto found = record.find(key);
    if (found == record.end() || !found->is_number_integer()) {
        return std::nullopt;
    }
    // The JSON library keeps unsigned integers apart from signed ones. The range is checked before
    // the cast, since a huge unsigned value would turn negative.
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
    // Two members in all, with both names found below, leave no room for an extra one.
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
    // Both counters fit in 32 bits, so the 64-bit differences cannot overflow. From 3 and 1, a
    // player may store 4 and 1 or 3 and 2, but not 4 and 2, nor 3 and 1 again.
    const auto likes = after->positive - before->positive;
    const auto dislikes = after->negative - before->negative;
    return (likes == 1 && dislikes == 0) || (likes == 0 && dislikes == 1);
}

// Needs at least two keys, which IsPlayerNode establishes. Deeper keys are dropped, so ownership
// covers the whole record.
std::string PlayerNodePath(const NodeKeys& keys) {
    return std::string(kPlayers) + "/" + keys[1];
}

NodeKeys Prefix(const NodeKeys& keys, std::size_t size) {
    return {keys.begin(), keys.begin() + static_cast<std::ptrdiff_t>(size)};
}

bool StartsWith(const NodeKeys& keys, const NodeKeys& prefix) {
    return keys.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), keys.begin());
}

// The part of `value`, written at `keys`, that lands at `at`, which lies at or below `keys`.
Json PartAt(const Json& value, std::size_t keysSize, const NodeKeys& at) {
    const Json* part = &value;
    for (auto i = keysSize; i < at.size(); ++i) {
        if (!part->is_object()) {
            return nullptr;
        }
        const auto found = part->find(at[i]);
        if (found == part->end()) {
            return nullptr;
        }
        part = &*found;
    }
    return *part;
}

// `node`, the value at `at`, with `value` written at `keys` below it. An object emptied here is
// kept as {} where the store drops it: no rule tells the two apart.
void PutBelow(Json& node, const NodeKeys& at, const NodeKeys& keys, const Json& value) {
    Json* part = &node;
    for (auto i = at.size(); i < keys.size(); ++i) {
        if (value.is_null()) {
            const auto found = part->is_object() ? part->find(keys[i]) : part->end();
            if (found == part->end()) {
                return;  // nothing there to remove
            }
            if (i + 1 == keys.size()) {
                part->erase(found);
                return;
            }
            part = &*found;
            continue;
        }
        if (!part->is_object()) {
            *part = Json::object();
        }
        part = &(*part)[keys[i]];
    }
    *part = value;
}

// What the node at `at`, holding `stored`, holds once the write's `changes` are made. A PATCH's
// members never overlap, so their order does not matter.
Json AfterWrite(Json stored, const NodeKeys& at, const std::vector<const NodeChange*>& changes) {
    for (const auto* change : changes) {
        if (StartsWith(at, change->keys)) {
            stored = PartAt(change->value, change->keys.size(), at);
        } else if (StartsWith(change->keys, at)) {
            PutBelow(stored, at, change->keys, change->value);
        }
    }
    return stored;
}

// UserAccounts/<uid>/...: where an account keeps the name of its player node, for that uid only.
bool IsOwnAccountNode(const Identity& who, const NodeKeys& keys) {
    return keys.size() >= 2 && keys[0] == kAccounts && keys[1] == who.uid;
}

bool IsPlayerNode(const NodeKeys& keys) {
    return keys.size() >= kRecordDepth && keys[0] == kPlayers;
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

using ChangesByNode = std::map<NodeKeys, std::vector<const NodeChange*>>;

// The record names its writer once the write is made, and a record that holds data already
// named that writer: its owner never changes.
bool MayLeaveRecord(const Identity& who, const NodeKeys& record,
                    const std::vector<const NodeChange*>& changes, const Transaction& tx) {
    const auto node = JoinKeys(record);
    auto ownerKeys = record;
    ownerKeys.emplace_back(kOwnerKey);
    const auto owner = tx.Get(JoinKeys(ownerKeys));
    if (tx.HasData(node) && !IsUid(owner, who.uid)) {
        return false;
    }
    return IsUid(AfterWrite(owner, ownerKeys, changes), who.uid);
}

// The counters the write leaves stand one vote from the stored ones.
bool MayLeaveRatings(const NodeKeys& ratings, const std::vector<const NodeChange*>& changes,
                     const Transaction& tx) {
    const auto stored = tx.Get(JoinKeys(ratings));
    return IsSingleVote(stored, AfterWrite(stored, ratings, changes));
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
           (IsInRatings(keys) || (IsPlayerNode(keys) && keys.size() > kRecordDepth));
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

bool AuthorizeWrite(const Identity& who, const std::vector<NodeChange>& changes, Transaction& tx) {
    if (who.kind == Identity::Kind::Admin) {
        return true;
    }
    if (who.kind != Identity::Kind::Player) {
        return false;
    }
    // Each change goes to the node whose rule judges it; a node is judged once, on all of them.
    ChangesByNode records;
    ChangesByNode ratings;
    for (const auto& change : changes) {
        if (IsInRatings(change.keys)) {
            ratings[Prefix(change.keys, kRatingsDepth)].push_back(&change);
        } else if (IsPlayerNode(change.keys)) {
            records[Prefix(change.keys, kRecordDepth)].push_back(&change);
        } else if (!IsOwnAccountNode(who, change.keys)) {
            return false;
        }
    }
    return std::all_of(records.begin(), records.end(),
                       [&](const auto& record) {
                           return MayLeaveRecord(who, record.first, record.second, tx);
                       }) &&
           std::all_of(ratings.begin(), ratings.end(), [&](const auto& counters) {
               return MayLeaveRatings(counters.first, counters.second, tx);
           });
}

}  // namespace topten::server
