// Who may read and write which part of the tree. Question data and the language list are read by
// any signed-in player; a level's Ratings take single-vote steps from players; a player record
// belongs to the player who first wrote it; the admin secret opens everything.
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
// the value must be built; AuthorizeWrite ignores the value of any other write.
bool JudgesValue(const Identity& who, const NodeKeys& keys);

// May `who` replace the node at `keys` with `value` (null removes it)? A player's first write to a
// player record node makes that player its owner.
bool AuthorizeWrite(const Identity& who, const NodeKeys& keys, const Json& value, Transaction& tx);

}  // namespace topten::server
