// OfflineDataManager: the offline cache. Keeps the question data downloaded last and the player
// record as JSON files in the data directory, written whole and atomically. A file that is there
// but cannot be read as its record, or a question document with a level that cannot be played,
// is set aside ("<name>.unreadable-<stamp>") and counts as missing; one that cannot even be set
// aside is never written over (the game plays on from memory). A player record with numbers
// no play could produce has those entries reset (RecordChecks.h), the original set aside. With no
// data directory (tests) the cache keeps no files.
#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "platform/Behaviour.h"

namespace topten {

class OfflineDataManager : public Behaviour {
  public:
    static inline OfflineDataManager* instance = nullptr;

    // Scene setting: the guest address a new player record is built from (PlayerRecord.h).
    std::string guestEmailAddress = "guest@toptenquiz.example";

    OfflineDataManager();
    ~OfflineDataManager() override;

    // Registers and loads the player record; the coin wallet must have started before.
    void Start() override;
    void OnDisable() override;

    void SaveOfflineQuestionData();
    // Missing file: asks the backend for a download; otherwise the file becomes `questionsData`.
    void LoadOfflineQuestionData();
    void SaveOfflineUserData();
    // The same, once at the end of this frame however often it is asked for (each revealed
    // letter asks); a pending save is also written when the cache's view goes (quit) and before
    // the record is loaded again. A kill loses at most this frame's changes.
    void SaveOfflineUserDataAtEndOfFrame();
    // `user` is a new record at once; then the file replaces it, or the new record is saved.
    void LoadOfflineUserData();

  private:
    // Writes the document, or logs that there is none to write.
    void SaveDocument(const std::string& fileName, const std::optional<std::string>& json);
    // Reads the file into `record`; false when it is missing, empty, or unreadable (then set
    // aside).
    template <class Record>
    bool ReadRecordFile(const std::string& fileName, Record& record);
    void WriteToFile(const std::string& fileName, const std::string& jsonData);
    // The whole file; "" when it is missing, unreadable (both logged) or empty.
    std::string ReadFromFile(const std::string& fileName);
    std::filesystem::path GetFilePath(const std::string& fileName) const;
    void SetAside(const std::string& fileName, const std::string& reason,
                  const std::string& outcome = "loading goes on as if it were missing");

    std::string Stamp() const;
    // Keeps the file from every later write; the words for the log.
    std::string NeverWriteOver(const std::string& fileName);
    void TakeCoinsFromRecordIfPreferencesWereLost();

    Sequence SaveUserDataAtEndOfFrame();
    void WritePendingUserData();

    std::string questionFile;
    std::string userFile;
    bool userSavePending_ = false;
    std::set<std::string> neverWrite_;  // files there that could be neither read nor set aside
    bool coinsTakenFromRecord_ = false;
};

}  // namespace topten
