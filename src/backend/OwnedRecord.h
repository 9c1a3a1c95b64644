// OwnedRecord: the player record as it is uploaded. Its members are followed by `ownerUid`, the id
// of the identity whose node it is, so that access rules that see only the stored data and the
// token can keep the node to its owner. Readers ignore the member; the cached file never holds it.
#pragma once

#include <string>

namespace topten {

// `recordJson` is the record as the JSON serialiser writes it (an object); an empty `ownerUid`
// leaves it as it is.
std::string OwnedRecord(std::string recordJson, const std::string& ownerUid);

}  // namespace topten
