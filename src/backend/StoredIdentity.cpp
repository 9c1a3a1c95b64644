// StoredIdentity: reading and writing identity.json.
#include "backend/StoredIdentity.h"

#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/JsonRecord.h"

namespace topten {

namespace {

// The reader's error may quote the token, so only the fact is ever logged.
bool Serves(const std::string& text, StoredIdentity& identity) {
    return ReadJson(text, identity).ok && !identity.refreshToken.empty();
}

}  // namespace

std::optional<StoredIdentity> StoredIdentity::Load(Engine& engine) {
    if (engine.device().dataDirectory.empty()) {
        return std::nullopt;
    }
    const std::filesystem::path file = engine.device().DataFile(kFileName);
    const FileRead read = ReadFile(file);
    const std::string name = kFileName;
    if (read.absent()) {
        return std::nullopt;
    }
    if (read.outcome == FileRead::Outcome::Unreadable) {
        // It may well serve another time (a permission put right): it stays where it is.
        engine.log().Error(name + " " + read.reason +
                           "; it stays where it is, and this run signs up anew without saving "
                           "the new identity");
        return std::nullopt;
    }
    StoredIdentity identity;
    if (read.read() && Serves(read.bytes, identity)) {
        return identity;
    }
    const std::optional<std::filesystem::path> moved =
        SetAsideUnreadable(file, engine.wallClock().Now().FileStamp());
    engine.log().Error(
        name + (read.read() ? " cannot serve" : " " + read.reason) + "; " +
        (moved ? "set aside as " + moved->filename().string() +
                     "; the earlier identity's copy on the server can no longer be reached from "
                     "here; signing up anew"
               : "it could not be set aside and stays; this run signs up anew without saving "
                 "the new identity"));
    return std::nullopt;
}

void StoredIdentity::Save(Engine& engine, const StoredIdentity& identity) {
    if (engine.device().dataDirectory.empty()) {
        return;
    }
    const std::filesystem::path file = engine.device().DataFile(kFileName);
    // A file there that does not serve is an identity that could not be read or set aside at
    // load (logged then): it is never written over.
    const FileRead existing = ReadFile(file);
    StoredIdentity earlier;
    if (existing.unreadable() || (existing.read() && !Serves(existing.bytes, earlier))) {
        return;
    }
    std::string error;
    if (!WriteFileAtomically(file, WriteJson(identity), &error)) {
        engine.log().Error("Could not save " + std::string(kFileName) + ": " + error);
    }
}

}  // namespace topten
