// StoredIdentity: reading and writing identity.json.
#include "backend/StoredIdentity.h"

#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/JsonRecord.h"

namespace topten {

// Keeps the sign-in identity between starts as one JSON file in the data directory. Load hands
// back a value only when the file parses and its refresh token is non-empty, so a caller with a
// value has a token to present; localId is not checked here.
std::optional<StoredIdentity> StoredIdentity::Load(Engine& engine) {
    if (engine.device().dataDirectory.empty()) {
        return std::nullopt;
    }
    const std::optional<std::string> text = ReadWholeFile(engine.device().DataFile(kFileName));
    if (!text) {
        return std::nullopt;
    }
    StoredIdentity identity;
    // The reader's error may quote the token, so only the fact is logged.
    if (!ReadJson(*text, identity).ok || identity.refreshToken.empty()) {
        engine.log().Error(std::string(kFileName) + " cannot serve; signing up anew");
        return std::nullopt;
    }
    return identity;
}

// Without a data directory this returns silently, and a later Load gives nullopt.
void StoredIdentity::Save(Engine& engine, const StoredIdentity& identity) {
    if (engine.device().dataDirectory.empty()) {
        return;
    }
    std::string error;
    if (!WriteFileAtomically(engine.device().DataFile(kFileName), WriteJson(identity), &error)) {
        engine.log().Error("Could not save " + std::string(kFileName) + ": " + error);
    }
}

}  // namespace topten
