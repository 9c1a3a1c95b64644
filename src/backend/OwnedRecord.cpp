// OwnedRecord: the owner's id appended to the record's text, its members kept in their order.
#include "backend/OwnedRecord.h"

#include <nlohmann/json.hpp>

namespace topten {

std::string OwnedRecord(std::string recordJson, const std::string& ownerUid) {
    const auto end = recordJson.find_last_of('}');
    if (ownerUid.empty() || end == std::string::npos) {
        return recordJson;
    }
    const bool empty = recordJson.find_last_not_of(" \n\t\r", end - 1) == recordJson.find('{');
    recordJson.insert(
        end, std::string(empty ? "" : ",") + "\"ownerUid\":" + nlohmann::json(ownerUid).dump());
    return recordJson;
}

}  // namespace topten
