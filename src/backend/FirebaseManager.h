// FirebaseManager: the game's client of its backend. Signs in with the installation's stored
// identity (or signs up anonymously when there is none), downloads the current language's
// question data and the language list, uploads the player record, and adds the player's like or
// dislike to a level's counters. Downloads that fail and a sign-in that fails fall back to the
// offline cache. A record is marked unsent before each upload and the mark cleared only when that
// version is acknowledged; ratings wait in the data folder until they are counted. What failed
// is sent again on a timer of game time (RetrySchedule.h), at the next sign-in, when the network
// comes back, and at once when any request to the service succeeds again. Every callback runs in
// the frame loop.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "backend/BackendAddresses.h"
#include "backend/RatingQueue.h"
#include "backend/RetrySchedule.h"
#include "backend/TokenKeeper.h"
#include "platform/Behaviour.h"
#include "platform/Rest.h"

namespace topten {

class View;

class FirebaseManager : public Behaviour {
  public:
    static inline FirebaseManager* instance = nullptr;

    // Scene settings.
    std::vector<View*> langBtnList;  // language choices of the language pop-up, by language index
    bool isAllLanguageUnlocked = false;
    bool isAllLevelUnlocked = false;
    std::string databaseRoot;  // ends in "/"
    std::string identityHost;  // the sign-up path is appended
    std::string tokenHost;     // the token refresh path is appended; empty: the identity host

    FirebaseManager();
    ~FirebaseManager() override;

    // The identity service's key, a scene setting that is sent with the identity requests only.
    void SetApiKey(std::string key) { ApiKey = std::move(key); }

    void Start() override;
    // Notices the network coming back.
    void Update() override;
    void OnDisable() override;

    // The start-up sequence again (the home screen's play button while data is missing).
    void StartCallFromOutside();
    // Refreshes the stored identity's token; signs up anew when there is none or the identity
    // service refuses it.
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
    // The last sign-in or question download failed: the server could not be reached (or
    // refused), and nothing has succeeded since.
    bool isServerUnreachable() const {
        return signInFailuresInARow_ > 0 || questionFailuresInARow_ > 0;
    }
    // Whether the player record has changes the server has not acknowledged.
    bool isPlayerRecordUnsent() const { return unsent_; }
    // Whether the identity service said the account is disabled: nothing is uploaded any more.
    bool isAccountDisabled() const { return accountDisabled_; }
    // Ratings given and not yet counted on the server.
    std::size_t pendingRatings() const { return ratings_.size(); }

    // For the e-mail account's requests (AccountClient).
    BackendAddresses Addresses() const { return {databaseRoot, identityHost, tokenHost}; }
    const std::string& apiKey() const { return ApiKey; }
    const std::string& signedInId() const { return localId; }
    bool isSignedIn() const { return !idToken.empty(); }
    // A database request made with the id token of the moment, so it can be sent again.
    using TokenRequest = std::function<RestRequest(const std::string& idToken)>;
    void SendToDatabase(TokenRequest build, RestSuccess onSuccess, RestFailure onFailure);
    // Sent as it is; the callbacks run only while the manager lives.
    void Send(RestRequest request, RestSuccess onSuccess, RestFailure onFailure);
    // From now on the installation is this identity, kept in the identity file.
    void AdoptIdentity(const std::string& id, const std::string& token, const std::string& refresh,
                       const std::string& expiresIn);
    // Forgets the identity of the moment and signs up anonymously; the record goes up once the
    // new identity is there. False while a sign-in is in flight.
    bool StartAnonymousIdentity();

  private:
    struct DatabaseCall;

    void StartUpSequence();
    void SignUpAnew();
    void RefreshIdentity(const std::string& refreshToken);
    void OnRefreshFailed(const RestError& error);
    void OnSignedIn(const std::string& token, const std::string& id, const std::string& expiresIn);
    void OnSignInFailed(const RestError& error);
    // A new id token for the identity of the moment, without the sign-in's downloads; the
    // database calls waiting for it are sent again when it comes.
    void RenewToken();
    void OnRenewalFailed(const RestError& error);
    // The database calls waiting for a token: sent again with the new one, or given up.
    void ReleaseWaitingCalls(bool sendAgain);
    void DisableAccount();
    void SendCall(std::shared_ptr<DatabaseCall> call);
    void OnDatabaseRefusal(std::shared_ptr<DatabaseCall> call, const RestError& error);
    Sequence SendCallLater(std::shared_ptr<DatabaseCall> call, double delaySeconds);
    Sequence RetrySignInLater(double delaySeconds);
    void SendPlayerRecord();
    void OnUploadFailed(const RestError& error);
    void MarkUnsent(bool unsent);
    void SendQuestionDataRequest();
    void OnQuestionDataFailed();
    void OnPlayerDataFailed();
    Sequence RetryQuestionDataLater(double delaySeconds);
    void SendWaiting();
    void ScheduleRetry(const std::string& retryAfter);
    Sequence RetryWaitingLater(double delaySeconds, int generation);
    void OnServiceAnswered();
    // Sends every queued rating not already on its way.
    void SendWaitingRatings();
    // The rating leaves the queue: counted, or refused for good (`why` logged).
    void RatingCounted(int id, bool counted, const std::string& why);
    void KeepRating(int id, const std::string& why, const std::string& retryAfter);
    void ReadRating(int id, const PendingRating& target, int attempt, bool tagAskedAgain);
    void WriteRating(int id, const PendingRating& target, const std::string& body,
                     const std::string& etag, int attempt);
    // The text with the API key and the tokens cut out, for the log.
    std::string WithoutSecrets(std::string text) const;
    void LogFailure(bool asError, const std::string& what, const RestError& error);

    std::string ApiKey;
    std::string idToken;
    std::string localId;
    std::string refreshToken_;
    TokenKeeper tokenKeeper_;
    bool renewing_ = false;  // the refresh in flight renews the token of a signed-in identity
    std::vector<std::shared_ptr<DatabaseCall>> waitingForToken_;
    bool accountDisabled_ = false;

    bool signInInFlight_ = false;
    int signInFailuresInARow_ = 0;
    bool signInRetryScheduled_ = false;
    bool networkReported_ = true;
    bool unsent_ = false;
    bool uploadInFlight_ = false;
    bool uploadAgain_ = false;            // the record changed while an upload was in flight
    bool refreshedAfterRefusal_ = false;  // one new token per refused upload, not a loop
    int questionFailuresInARow_ = 0;
    bool fallingBackToCache_ = false;  // inside the failure path of a question download
    bool questionRetryScheduled_ = false;
    RetrySchedule retry_;  // of the record's upload and the ratings
    bool retryScheduled_ = false;
    int retryGeneration_ = 0;  // a retry of an older generation was overtaken
    RatingQueue ratings_;
    std::set<int> ratingsInFlight_;
    // Replies check it, so a reply that lands after the manager is gone does nothing.
    std::shared_ptr<FirebaseManager*> self_;
};

}  // namespace topten
