// FirebaseManager: the game's client of its backend. Signs up anonymously, downloads the current
// language's question data and the language list, uploads the player record, and adds the
// player's like or dislike to a level's counters. Downloads that fail fall back to the offline
// cache; every callback runs in the frame loop.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Rest.h"

namespace topten {

struct GameSettings;
class View;

class FirebaseManager : public Behaviour {
  public:
    static inline FirebaseManager* instance = nullptr;

    // Scene settings.
    std::vector<View*> langBtnList;  // language choices of the language pop-up, by language index
    bool isAllLanguageUnlocked = false;
    bool isAllLevelUnlocked = false;

    FirebaseManager();
    ~FirebaseManager() override;

    // Takes the service addresses, the API key and both unlock switches from the settings.
    void ApplySettings(const GameSettings& settings);

    void Start() override;
    void OnDisable() override;

    // The start-up sequence again (the home screen's play button while data is missing).
    void StartCallFromOutside();
    void SignUp();
    void GetQuestionData();
    void GetSwitchedLanguageData();
    void GetActiveLanguagesList();
    void GetPlayerData();
    void UpdatePlayerData();
    void ApplyLevelFeedback(bool isPositive, int gamePack, int levelPack, int levelNumber);
    // Admin job: zeroes the counters of every level of English games 0 and 1.
    void UpdateLevels();

    // Seconds before the next question download when the download failed and the cache was
    // empty too: 1 s after the first such failure, doubling up to a minute, back to 1 s after a
    // download succeeds.
    double QuestionRetryDelay() const;

  private:
    struct RatingTarget;

    void StartUpSequence();
    void SendQuestionDataRequest();
    void OnQuestionDataFailed();
    void OnPlayerDataFailed();
    Sequence RetryQuestionDataLater(double delaySeconds);
    void ReadRating(std::shared_ptr<const RatingTarget> target, int attempt);
    void WriteRating(std::shared_ptr<const RatingTarget> target, const std::string& body,
                     const std::string& etag, int attempt);
    void Send(RestRequest request, RestSuccess onSuccess, RestFailure onFailure);
    // The text with the API key and the id token cut out, for the log.
    std::string WithoutSecrets(std::string text) const;

    std::string databaseRoot;
    std::string identityHost;
    std::string ApiKey;
    std::string idToken;
    std::string localId;

    int questionFailuresInARow_ = 0;
    bool fallingBackToCache_ = false;  // inside the failure path of a question download
    bool questionRetryScheduled_ = false;
    // Replies check it, so a reply that lands after the manager is gone does nothing.
    std::shared_ptr<FirebaseManager*> self_;
};

}  // namespace topten
