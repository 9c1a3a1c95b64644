// Who may read and write which part of the tree. Question data and the language list are read by
// any signed-in player; a level's Ratings take single-vote steps from players; a player record
// belongs to the player its stored `ownerUid` names; the admin secret opens everything.
#pragma once

#include <string>

#include "Store.h"
#include "TreePath.h"

namespace topten::server {

struct Identity {
    enum class Kind { Anonymous, Player, Admin };
    Kind kind = Kind::Anonymous;
    std::string uid;  // the player's id
};

bool MayRead(const Identity& who, const NodeKeys& keys, const Transaction& tx);

// Whether the rules judge a write of `who` to the node at `keys` by the value it stores, so that
// the value must be built. Any other write is judged by JudgedPart of its text alone.
bool JudgesValue(const Identity& who, const NodeKeys& keys);

// What the rules read of a write they do not judge by its value: a whole player record's
// `ownerUid`, without building the rest.
Json JudgedPart(const std::string& text);

// May `who` replace the node at `keys` with `value` (null removes it)? A player record must
// name its writer in `ownerUid`, and a stored record's `ownerUid` never changes.
bool AuthorizeWrite(const Identity& who, const NodeKeys& keys, const Json& value, Transaction& tx);

}  // namespace topten::server
