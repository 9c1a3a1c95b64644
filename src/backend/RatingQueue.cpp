// RatingQueue: the queue file is {"ratings": [...]}, rewritten whole and atomically on each change.
#include "backend/RatingQueue.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/JsonRecord.h"

namespace topten {

namespace {

// Holds pending ratings in memory, each under an id, and mirrors them to a file. Load fills the
// list and decides whether a problem file may be replaced, while Push and Remove change the list
// and then save it. Ids are not written to the file, so a reloaded rating gets a new one.
struct QueueDocument {
    std::vector<PendingRating> ratings;

    // Self is deduced, so this one field list can serve both a const and a mutable document.
    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("ratings", self.ratings);
    }
};

}  // namespace

void RatingQueue::Load(Engine& engine) {
    entries_.clear();
    if (engine.device().dataDirectory.empty()) {
        return;
    }
    const std::filesystem::path file = engine.device().DataFile(kFileName);
    DataFileRead read = ReadDataFile(file, engine.wallClock().Now().FileStamp());
    std::string why = read.Explanation();
    if (read.file.read()) {
        QueueDocument document;
        const JsonReadResult parsed = ReadJson(read.file.bytes, document);
        if (parsed.ok) {
            for (PendingRating& rating : document.ratings) {
                entries_.push_back({nextId_++, std::move(rating)});
            }
            return;
        }
        // The damaged file has to be moved away before the next Save replaces it; if that fails,
        // writing stays off and the file is left as it is.
        read.setAsideAs = SetAsideUnreadable(file, engine.wallClock().Now().FileStamp());
        read.mayWrite = read.setAsideAs.has_value();
        why = " is damaged (" + parsed.error + "); " +
              (read.setAsideAs ? "set aside as " + read.setAsideAs->filename().string()
                               : std::string("it could not be set aside"));
    }
    // No file simply means an empty queue, so nothing is logged.
    if (read.file.absent()) {
        return;
    }
    mayWrite_ = read.mayWrite;
    engine.log().Error(std::string(kFileName) + why + "; its ratings are not sent" +
                       (mayWrite_ ? "" : ", and new ones are kept in memory only in this run"));
}

// With nextId_ at 7, the entry is stored as 7, 7 is returned and the next rating gets 8.
int RatingQueue::Push(Engine& engine, PendingRating rating) {
    entries_.push_back({nextId_, std::move(rating)});
    Save(engine);
    return nextId_++;
}

// An id no longer queued changes nothing and causes no write.
void RatingQueue::Remove(Engine& engine, int id) {
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [id](const Entry& entry) { return entry.id == id; });
    if (found != entries_.end()) {
        entries_.erase(found);
        Save(engine);
    }
}

void RatingQueue::Save(Engine& engine) const {
    if (engine.device().dataDirectory.empty() || !mayWrite_) {
        return;
    }
    QueueDocument document;
    for (const Entry& entry : entries_) {
        document.ratings.push_back(entry.rating);
    }
    std::string error;
    // After a failed write the entries remain in memory, and the next change tries the whole list
    // again.
    if (!WriteFileAtomically(engine.device().DataFile(kFileName), WriteJson(document), &error)) {
        engine.log().Error("Could not save " + std::string(kFileName) + ": " + error);
    }
}

}  // namespace topten
