// OfflineDataManager: loading and saving the two cache files.
#include "data/OfflineDataManager.h"

#include <optional>

#include "backend/FirebaseManager.h"
#include "data/CoinManager.h"
#include "data/GameDataManager.h"
#include "data/PlayerRecord.h"
#include "data/RecordChecks.h"
#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/JsonRecord.h"

namespace topten {

namespace {

// Passes a missing record on as nullopt, so that SaveDocument logs it instead of writing an empty
// document over a good file.
template <class Record>
std::optional<std::string> JsonOf(const std::optional<Record>& record) {
    if (!record) {
        return std::nullopt;
    }
    return WriteJson(*record);
}

}  // namespace

OfflineDataManager::OfflineDataManager()
    : questionFile("CurrentQuestionData.txt"), userFile("userData.txt") {}

OfflineDataManager::~OfflineDataManager() {
    // An engine torn down without the scene's teardown still gets the frame's changes on disk.
    WritePendingUserData();
    if (instance == this) {
        instance = nullptr;
    }
}

void OfflineDataManager::Start() {
    ClaimInstance(instance, this);
    LoadOfflineUserData();
}

void OfflineDataManager::SaveOfflineQuestionData() {
    SaveDocument(questionFile, JsonOf(GameDataManager::questionsData));
}

// Reads into a local and replaces the shared question data only once the document has passed its
// check, so a damaged file leaves what is in memory untouched. A missing file and a rejected one
// both fall through to the download request.
void OfflineDataManager::LoadOfflineQuestionData() {
    QuestionsData loaded;
    if (ReadRecordFile(questionFile, loaded)) {
        if (std::optional<std::string> problem = QuestionsDataProblem(loaded)) {
            SetAside(questionFile, *problem);
        } else {
            GameDataManager::questionsData = std::move(loaded);
            return;
        }
    }
    if (FirebaseManager::instance) {
        FirebaseManager::instance->GetQuestionData();
    }
    engine().log().Plain("firebaseLoadingCalled");
}

void OfflineDataManager::SaveOfflineUserData() {
    // Cleared here so that a direct save also settles one waiting for the frame's end: the
    // sequence then finds nothing pending and does not write again.
    userSavePending_ = false;
    SaveDocument(userFile, JsonOf(GameDataManager::user));
}

void OfflineDataManager::SaveOfflineUserDataAtEndOfFrame() {
    // Ten requests in one frame start one sequence and lead to one write, which takes the record
    // as it stands at that time.
    if (userSavePending_) {
        return;
    }
    if (!view().activeInHierarchy()) {
        SaveOfflineUserData();  // no frame end to wait for
        return;
    }
    userSavePending_ = true;
    StartSequence(SaveUserDataAtEndOfFrame());
}

Sequence OfflineDataManager::SaveUserDataAtEndOfFrame() {
    co_await EndOfFrame();
    // Checked again after the wait, since a direct save, OnDisable or a reload may have written
    // the record meanwhile.
    if (userSavePending_) {
        SaveOfflineUserData();
    }
}

void OfflineDataManager::OnDisable() {
    WritePendingUserData();
}

void OfflineDataManager::WritePendingUserData() {
    if (userSavePending_) {
        SaveOfflineUserData();
    }
}

// Puts a fresh record in place, then swaps in the file's version once it has been read and its
// impossible numbers reset. The wallet may then take over the record's coins, and a repaired
// record is written back.
void OfflineDataManager::LoadOfflineUserData() {
    WritePendingUserData();  // what changed this frame is part of what is read back
    // One fresh record: the stand-in while the file is read, and the base the file fills in.
    const User fresh = NewPlayerRecord(engine(), guestEmailAddress);
    GameDataManager::user = fresh;
    User loaded = fresh;
    // On failure `loaded` is dropped, so a read that broke off partway cannot leave a half-filled
    // record in play; the fresh one is saved. If the bad file could not be set aside, neverWrite_
    // makes that save leave it alone.
    if (!ReadRecordFile(userFile, loaded)) {
        SaveOfflineUserData();
        return;
    }
    const std::vector<std::string> changes =
        ResetImpossibleNumbers(loaded, GameDataManager::GetCurrentLangageIndex());
    GameDataManager::user = std::move(loaded);
    // Needs the record already in place, because it reads the coins from there, and comes after
    // the repair so that it takes the checked number.
    TakeCoinsFromRecordIfPreferencesWereLost();
    if (!changes.empty()) {
        // The player's bytes stay beside the repaired record, for a later look.
        SetAside(userFile, changes.front(), "the entries below were reset");
        for (const std::string& change : changes) {
            engine().log().Error(userFile + ": " + change);
        }
        // Must come after SetAside, because it writes to the same name. When the original could
        // not be moved, the name is in neverWrite_ and this save does nothing, so the original
        // survives.
        SaveOfflineUserData();
    }
}

void OfflineDataManager::SaveDocument(const std::string& fileName,
                                      const std::optional<std::string>& json) {
    if (!json) {
        engine().log().Error("Nothing loaded to save to " + fileName);
        return;
    }
    WriteToFile(fileName, *json);
}

template <class Record>
bool OfflineDataManager::ReadRecordFile(const std::string& fileName, Record& record) {
    const std::string text = ReadFromFile(fileName);
    // Covers a missing, unreadable or empty file. An empty one holds nothing worth keeping, so it
    // is not set aside.
    if (text.empty()) {
        return false;
    }
    JsonReadResult read = ReadJson(text, record);
    if (!read.ok) {
        SetAside(fileName, read.error);
    }
    return read.ok;
}

void OfflineDataManager::WriteToFile(const std::string& fileName, const std::string& jsonData) {
    // Both cases return without a log line; a file that must not be written over was logged when
    // it was marked.
    if (engine().device().dataDirectory.empty() || neverWrite_.contains(fileName)) {
        return;
    }
    std::string error;
    if (!WriteFileAtomically(GetFilePath(fileName), jsonData, &error)) {
        engine().log().Error("Could not save " + fileName + ": " + error);
    }
}

std::string OfflineDataManager::ReadFromFile(const std::string& fileName) {
    if (engine().device().dataDirectory.empty()) {
        engine().log().Error("File Not Found.");
        return "";
    }
    DataFileRead read = ReadDataFile(GetFilePath(fileName), Stamp());
    if (read.file.absent()) {
        engine().log().Error("File Not Found.");
    } else if (read.file.unreadable()) {
        // NeverWriteOver is called only when `mayWrite` is false, and that call is what blocks
        // later writes, so it must not be moved out of the condition as if it only supplied text.
        engine().log().Error(
            fileName + read.Explanation() + "; " +
            (read.mayWrite ? "loading goes on as if it were missing" : NeverWriteOver(fileName)));
    }
    // The bytes are a member of a local, which a plain return would copy; the move avoids copying
    // the whole file.
    return std::move(read.file.bytes);
}

std::filesystem::path OfflineDataManager::GetFilePath(const std::string& fileName) const {
    return engine().device().DataFile(fileName);
}

std::string OfflineDataManager::Stamp() const {
    return engine().wallClock().Now().FileStamp();
}

// Does two things: marks the file and returns the words for the log. Nothing in this class takes a
// name out of the set again, so the block lasts as long as this object.
std::string OfflineDataManager::NeverWriteOver(const std::string& fileName) {
    neverWrite_.insert(fileName);
    return fileName == userFile ? "play goes on, but progress cannot be saved in this run"
                                : "play goes on, but it is not saved in this run";
}

// Keeps the player's bytes out of the way of the next save, for a later look or repair.
void OfflineDataManager::SetAside(const std::string& fileName, const std::string& reason,
                                  const std::string& outcome) {
    // The name is free for the next save only if the move succeeded; otherwise the file is blocked
    // from later writes.
    std::optional<std::filesystem::path> moved = SetAsideUnreadable(GetFilePath(fileName), Stamp());
    engine().log().Error(fileName + " is unreadable (" + reason + "); " +
                         (moved ? "set aside as " + moved->filename().string() + "; " + outcome
                                : "it could not be set aside; " + NeverWriteOver(fileName)));
}

// The balance lives in the preferences; when they were lost, the record's mirror is the best
// copy left, better than a fresh wallet.
void OfflineDataManager::TakeCoinsFromRecordIfPreferencesWereLost() {
    // Done once per manager, because a later reload could bring back coins already spent. With 120
    // taken over and 50 spent, the preference says 70 while the file may still say 120, as
    // UseCoins does not write it.
    if (coinsTakenFromRecord_ || !engine().prefs().wasUnreadable() || !CoinManager::instance ||
        !GameDataManager::user) {
        return;
    }
    coinsTakenFromRecord_ = true;
    engine().log().Plain("Coins taken from " + userFile + ": " +
                         std::to_string(GameDataManager::user->coins));
    // Goes through the wallet so that the preference, the record and the counter agree again.
    CoinManager::instance->SetCoinValue(GameDataManager::user->coins);
}

}  // namespace topten
