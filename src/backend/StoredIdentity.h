// StoredIdentity: the installation's anonymous identity, kept in the data directory between
// starts so every start reaches the player's node as its owner. The file holds a refresh token:
// it is written owner-only and never logged.
#pragma once

#include <optional>
#include <string>

namespace topten {

class Engine;

struct StoredIdentity {
    std::string localId;
    std::string refreshToken;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("localId", self.localId);
        visit("refreshToken", self.refreshToken);
    }
    bool operator==(const StoredIdentity&) const = default;

    static constexpr const char* kFileName = "identity.json";

    // The stored identity; nullopt when there is none (no data directory, no file, or a file
    // that cannot serve, which is logged without its content). A damaged file is set aside as it
    // is, for a later way back to its account; one that may not be read stays where it is.
    static std::optional<StoredIdentity> Load(Engine& engine);
    // Replaces the stored identity; a failure is logged. A file there that could not be read or
    // set aside at load is never written over: the new identity then lives for this run only.
    static void Save(Engine& engine, const StoredIdentity& identity);
};

}  // namespace topten
