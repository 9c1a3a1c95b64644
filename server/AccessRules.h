// Who may read and write which part of the tree. Question data and the language list are read by
// any signed-in player; a level's Ratings take single-vote steps from players; a player record
// belongs to the player its stored `ownerUid` names; the admin secret opens everything.
#pragma once

#include <string>
#include <vector>

#include "Store.h"
#include "TreePath.h"

namespace topten::server {

struct Identity {
    enum class Kind { Anonymous, Player, Admin };
    Kind kind = Kind::Anonymous;
    std::string uid;  // the player's id
};

// One node replaced by a value (null removes it); a PATCH makes one per named child.
struct NodeChange {
    NodeKeys keys;
    Json value;
};

bool MayRead(const Identity& who, const NodeKeys& keys, const Transaction& tx);

// Whether the rules judge a write of `who` to the node at `keys` by the value it stores, so that
// the value must be built. Any other write is judged by JudgedPart of its text alone.
bool JudgesValue(const Identity& who, const NodeKeys& keys);

// What the rules read of a write they do not judge by its value: a whole player record's
// `ownerUid`, without building the rest.
Json JudgedPart(const std::string& text);

// May `who` make `changes`, all of one write? A player's write is judged by what the whole of it
// leaves in each player record and level's Ratings it reaches, so that a PATCH may name a record's
// owner together with the rest: the record must name its writer in `ownerUid`, and a stored
// record's owner never changes; the counters must stand one vote from the stored ones.
bool AuthorizeWrite(const Identity& who, const std::vector<NodeChange>& changes, Transaction& tx);

}  // namespace topten::server
