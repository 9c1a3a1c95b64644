// FirebaseManager: sign-up, downloads with their cache fallbacks, uploads and level ratings.
#include "backend/FirebaseManager.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <string_view>
#include <utility>

#include "backend/BackendAddresses.h"
#include "backend/OwnedRecord.h"
#include "backend/ServiceRefusal.h"
#include "backend/StoredIdentity.h"
#include "data/GameDataManager.h"
#include "data/Languages.h"
#include "data/OfflineDataManager.h"
#include "data/RatingsData.h"
#include "data/RecordChecks.h"
#include "data/SignUpResponse.h"
#include "platform/Engine.h"
#include "platform/JsonRecord.h"
#include "platform/UrlEncoding.h"
#include "platform/View.h"

namespace topten {

namespace {

// The identity service's sign-up body, exactly as the service expects it.
constexpr const char* kSignUpBody = "{\"returnSecureToken\":true }";

// A rating that meets another player's write re-reads and tries again, this many writes at most.
constexpr int kMaxRatingAttempts = 5;
// The answer to a write whose if-match tag no longer fits: the node has changed since it was read.
constexpr long kPreconditionFailed = 412;

constexpr long kUnauthorized = 401;
// This status and the next are final for a rating write: the vote is dropped, as the same request
// would be refused again.
constexpr long kBadRequest = 400;
constexpr long kForbidden = 403;

// A request the services find too frequent waits and goes again, this many times at most.
constexpr int kMaxBusyRefusals = 5;

constexpr double kFirstRetrySeconds = 1;
constexpr double kLongestRetrySeconds = 60;

// Marks a record whose upload failed, so the next start sends it even before anything changes.
constexpr const char* kUnsentKey = "playerRecordUnsent";

// 1 s after the first failure in a row, doubling up to a minute.
double RetryDelay(int failuresInARow) {
    // Failures 1, 2, 3 and 4 give 1, 2, 4 and 8 s; the 7th reaches 64 and is cut to 60. The loop
    // ends once the limit is reached, so a long row of failures costs no more steps and cannot
    // overflow.
    double delay = kFirstRetrySeconds;
    for (int i = 1; i < failuresInARow && delay < kLongestRetrySeconds; ++i) {
        delay *= 2;
    }
    return std::min(delay, kLongestRetrySeconds);
}

const std::string& CurrentLanguageName() {
    return GameDataManager::languageNames[KnownLanguageIndex(
        GameDataManager::GetCurrentLangageIndex())];
}

}  // namespace

// One request together with its history. It keeps a builder instead of a finished request, because
// the token may change between two sends. The object moves between the callbacks, waitingForToken_
// and the timed repeats, so its counters hold across all sends and bound them.
struct FirebaseManager::DatabaseCall {
    TokenRequest build;
    RestSuccess onSuccess;
    RestFailure onFailure;
    bool renewedOnce = false;  // sent again with a renewed token already: no second renewal
    int busyRefusals = 0;
    RestError refusal;  // what the caller hears when the call is given up
};

// The shared pointer holds the manager's own address. Callbacks keep a weak reference to it and
// can thus find out whether the manager still exists.
FirebaseManager::FirebaseManager() : self_(std::make_shared<FirebaseManager*>(this)) {}

FirebaseManager::~FirebaseManager() {
    *self_ = nullptr;
    // Another manager may have claimed the instance in the meantime; its claim must not be wiped
    // out.
    if (instance == this) {
        instance = nullptr;
    }
}

// The unsent mark and the waiting ratings are loaded before the start-up sequence, because
// OnSignedIn looks at both. Taking the network state here keeps the first Update from seeing a
// return of the network that did not happen.
void FirebaseManager::Start() {
    unsent_ = engine().prefs().GetInt(kUnsentKey, 0) != 0;
    retry_.Reseed(engine().seed());
    ratings_.Load(engine());
    networkReported_ = GameDataManager::CheckInternetConnection();
    StartUpSequence();
}

// Compares this frame's network state with the last one's, so the step from off to on sends what
// waits once and not in every frame. Token renewal is checked on its own and needs a token to
// start from.
void FirebaseManager::Update() {
    const bool reported = GameDataManager::CheckInternetConnection();
    const bool cameBack = reported && !networkReported_;
    networkReported_ = reported;
    if (!idToken.empty() && tokenKeeper_.DueForRenewal(engine().clock().time())) {
        RenewToken();
    }
    if (cameBack) {
        SendWaiting();
    }
}

// The flags must go with the sequences. One left set would make each later scheduling call believe
// that a retry is pending, and none would run again.
void FirebaseManager::OnDisable() {
    // The pending retries ended with the view.
    questionRetryScheduled_ = false;
    signInRetryScheduled_ = false;
    retryScheduled_ = false;
}

void FirebaseManager::StartCallFromOutside() {
    StartUpSequence();
}

void FirebaseManager::StartUpSequence() {
    ClaimInstance(instance, this);
    SignUp();
    // Without a network the caches are loaded at once. OnSignInFailed loads them only when a
    // network is reported, so the same failed start does not load them twice.
    if (!GameDataManager::CheckInternetConnection() && OfflineDataManager::instance) {
        OfflineDataManager::instance->LoadOfflineQuestionData();
        OfflineDataManager::instance->LoadOfflineUserData();
    }
}

// Every request passes through here, the database calls included, so callbacks elsewhere may
// capture a plain this: they run only while the manager exists. If it is gone, neither callback
// runs.
void FirebaseManager::Send(RestRequest request, RestSuccess onSuccess, RestFailure onFailure) {
    // The callbacks may outlive the manager (a scene torn down with requests in flight).
    std::weak_ptr<FirebaseManager*> alive = self_;
    engine().rest().Send(
        std::move(request),
        [alive, onSuccess = std::move(onSuccess)](const RestResponse& response) {
            // Both tests are needed: lock() fails once the pointer is released, and the inner
            // address is null once the destructor has begun. OnServiceAnswered comes before the
            // caller's callback, so the in-flight flags still show the request that has just been
            // answered.
            if (auto self = alive.lock(); self && *self) {
                (*self)->OnServiceAnswered();
                onSuccess(response);
            }
        },
        [alive, onFailure = std::move(onFailure)](const RestError& error) {
            if (auto self = alive.lock(); self && *self) {
                onFailure(error);
            }
        });
}

// Error messages may quote the request's address, which carries the key or the id token in its
// query. Only the values held at this moment are masked.
std::string FirebaseManager::WithoutSecrets(std::string text) const {
    for (const std::string* secret : {&ApiKey, &idToken, &refreshToken_}) {
        text = MaskEvery(std::move(text), *secret, "***");
    }
    return text;
}

void FirebaseManager::LogFailure(bool asError, const std::string& what, const RestError& error) {
    const std::string line =
        WithoutSecrets(what + ": status " + std::to_string(error.status) + ", " + error.message);
    if (asError) {
        engine().log().Error(line);
    } else {
        engine().log().Plain(line);
    }
}

// Starts a sign-in with the stored identity if there is one, otherwise with a new one. The
// in-flight flag is cleared in OnSignedIn and OnSignInFailed, so each path from here has to end in
// one of them, or no further sign-in can start.
void FirebaseManager::SignUp() {
    if (signInInFlight_) {
        return;  // its reply serves this call too
    }
    signInInFlight_ = true;
    // Refreshing keeps the player's localId. Signing up anew each time would make a new identity
    // at every start.
    if (std::optional<StoredIdentity> stored = StoredIdentity::Load(engine())) {
        localId = stored->localId;
        RefreshIdentity(stored->refreshToken);
    } else {
        SignUpAnew();
    }
}

// Expects signInInFlight_ to be set by the caller, and leaves the stored identity unread. That is
// why StartAnonymousIdentity and OnRefreshFailed call it directly instead of SignUp.
void FirebaseManager::SignUpAnew() {
    const BackendAddresses addresses{databaseRoot, identityHost, tokenHost};
    Send(
        {"POST", addresses.SignUp(ApiKey), kSignUpBody, {{"Content-Type", "application/json"}}},
        [this](const RestResponse& response) {
            SignUpResponse reply;
            // No details: a damaged reply may hold a token.
            if (!ReadJson(response.body, reply).ok || reply.idToken.empty()) {
                OnSignInFailed({response.status, "sign-up reply not understood", "", ""});
                return;
            }
            refreshToken_ = reply.refreshToken;
            // An identity is stored only with a refresh token, since the next start could not sign
            // in with it otherwise.
            if (!refreshToken_.empty()) {
                StoredIdentity::Save(engine(), {reply.localId, refreshToken_});
            }
            OnSignedIn(reply.idToken, reply.localId, reply.expiresIn);
        },
        [this](const RestError& error) { OnSignInFailed(error); });
}

// Serves both the sign-in at the start and the renewal of a running session. renewing_, read when
// the reply arrives, tells which of the two it was and thus which handler goes on.
void FirebaseManager::RefreshIdentity(const std::string& refreshToken) {
    refreshToken_ = refreshToken;
    const BackendAddresses addresses{databaseRoot, identityHost, tokenHost};
    Send(
        {"POST",
         addresses.TokenRefresh(ApiKey),
         "grant_type=refresh_token&refresh_token=" + PercentEncodePathSegment(refreshToken),
         {{"Content-Type", "application/x-www-form-urlencoded"}}},
        [this](const RestResponse& response) {
            TokenRefreshResponse reply;
            if (!ReadJson(response.body, reply).ok || reply.id_token.empty()) {
                const RestError unread{response.status, "token refresh reply not understood", "",
                                       ""};
                renewing_ ? OnRenewalFailed(unread) : OnSignInFailed(unread);
                return;
            }
            // The service may hand out a new refresh token with the reply. It is stored at once,
            // so that the next start uses the latest one; an unchanged or missing one costs no
            // write.
            if (!reply.refresh_token.empty() && reply.refresh_token != refreshToken_) {
                refreshToken_ = reply.refresh_token;
                StoredIdentity::Save(engine(), {reply.user_id, refreshToken_});
            }
            // A renewal only swaps the token and repeats the calls that wait for it. It must not
            // go through OnSignedIn, which would download the questions and the language list
            // again in the middle of a game.
            if (renewing_) {
                renewing_ = false;
                idToken = reply.id_token;
                tokenKeeper_.Issued(engine().clock().time(), reply.expires_in);
                ReleaseWaitingCalls(true);
                return;
            }
            OnSignedIn(reply.id_token, reply.user_id, reply.expires_in);
        },
        [this](const RestError& error) {
            if (renewing_) {
                OnRenewalFailed(error);
            } else {
                OnRefreshFailed(error);
            }
        });
}

// Sorts a refused sign-in three ways: a disabled account stops, a stored token that is no longer
// accepted leads to a new identity, and everything else is retried later with the identity kept.
// So 400 signs up anew, while 503, status 0 or a busy answer waits.
void FirebaseManager::OnRefreshFailed(const RestError& error) {
    const ServiceRefusal refusal = ReadRefusal(error);
    if (refusal == ServiceRefusal::UserDisabled) {
        // Comes before OnSignInFailed, which schedules no retry once the account is marked
        // disabled.
        DisableAccount();
        OnSignInFailed(error);
        return;
    }
    if (error.status >= 400 && error.status < 500 && refusal != ServiceRefusal::TooManyAttempts) {
        // The identity service no longer knows this one: a new identity it is.
        LogFailure(true, "Stored identity refused; signing up anew", error);
        // signInInFlight_ stays set from the first attempt, as this is still the same sign-in.
        refreshToken_.clear();
        SignUpAnew();
        return;
    }
    OnSignInFailed(error);
}

void FirebaseManager::RenewToken() {
    if (renewing_ || signInInFlight_) {
        return;  // the reply on its way brings a new token
    }
    // Nothing can be renewed without a refresh token or for a disabled account. Failing at once
    // releases the waiting calls, which would otherwise wait for a reply that is not coming.
    if (refreshToken_.empty() || accountDisabled_) {
        tokenKeeper_.Forget();
        OnRenewalFailed({kUnauthorized, "no identity to renew", "", ""});
        return;
    }
    // Set before the request, because RefreshIdentity's callbacks choose their path by it.
    renewing_ = true;
    tokenKeeper_.Forget();  // asked once; a failed renewal is not asked again every frame
    RefreshIdentity(refreshToken_);
}

// A lost connection (status 0) is not logged as an error; a refusal is. In every case the waiting
// calls end here, each with its own refusal.
void FirebaseManager::OnRenewalFailed(const RestError& error) {
    renewing_ = false;
    if (ReadRefusal(error) == ServiceRefusal::UserDisabled) {
        DisableAccount();
    } else if (error.status != 0) {
        LogFailure(true, "Token not renewed", error);
    }
    ReleaseWaitingCalls(false);
}

// The list is emptied into a local one first. A released call or its failure callback may queue
// another call for a token, and adding to the vector while looping over it would invalidate the
// loop.
void FirebaseManager::ReleaseWaitingCalls(bool sendAgain) {
    std::vector<std::shared_ptr<DatabaseCall>> waiting;
    waiting.swap(waitingForToken_);
    for (std::shared_ptr<DatabaseCall>& call : waiting) {
        if (sendAgain) {
            SendCall(std::move(call));
        } else if (call->onFailure) {
            // The caller hears the refusal its own request met, not the error of the renewal.
            call->onFailure(call->refusal);
        }
    }
}

// Takes over an identity obtained elsewhere, by Link or TakeOver, and stores it for the next
// start. Unlike OnSignedIn it downloads and uploads nothing; callers that need the record sent ask
// for it themselves.
void FirebaseManager::AdoptIdentity(const std::string& id, const std::string& token,
                                    const std::string& refresh, const std::string& expiresIn) {
    localId = id;
    idToken = token;
    refreshToken_ = refresh;
    StoredIdentity::Save(engine(), {id, refresh});
    tokenKeeper_.Issued(engine().clock().time(), expiresIn);
}

// Refuses while a sign-in or renewal is under way, because its late reply would put the old
// identity's tokens over the new one.
bool FirebaseManager::StartAnonymousIdentity() {
    if (signInInFlight_ || renewing_) {
        return false;
    }
    idToken.clear();
    localId.clear();
    refreshToken_.clear();
    tokenKeeper_.Forget();
    // The mark makes OnSignedIn upload the record as soon as the new identity has arrived.
    MarkUnsent(true);
    // Set by hand because SignUp is bypassed: it would find the stored identity and sign in with
    // the one being left.
    signInInFlight_ = true;
    SignUpAnew();
    return true;
}

// Nothing in this class takes the mark back, so it holds for the life of the manager. Uploads,
// ratings, renewals and sign-in retries each test it; the early return keeps the log to one line.
void FirebaseManager::DisableAccount() {
    if (accountDisabled_) {
        return;
    }
    accountDisabled_ = true;
    engine().log().Error(
        "The identity service says this account is disabled: nothing is uploaded any more, and "
        "the player record stays on this device");
}

// The token is in place before the waiting calls are released, since their builders read it. Then
// come the downloads and whatever was left unsent, in this run or an earlier one.
void FirebaseManager::OnSignedIn(const std::string& token, const std::string& id,
                                 const std::string& expiresIn) {
    signInInFlight_ = false;
    signInFailuresInARow_ = 0;
    idToken = token;
    localId = id;
    tokenKeeper_.Issued(engine().clock().time(), expiresIn);
    ReleaseWaitingCalls(true);
    GetQuestionData();
    GetActiveLanguagesList();
    if (unsent_) {
        UpdatePlayerData();
    }
    SendWaitingRatings();
}

// As a start without network: the cache serves, and the sign-in is tried again later.
void FirebaseManager::OnSignInFailed(const RestError& error) {
    // Cleared first, so that the retry scheduled below can start a sign-in again.
    signInInFlight_ = false;
    ++signInFailuresInARow_;
    ReleaseWaitingCalls(false);
    LogFailure(false, "Sign-up failed", error);
    // Only the first failure in a row loads the caches; repeating it with every retry would load
    // them over a game already being played.
    if (signInFailuresInARow_ == 1 && GameDataManager::CheckInternetConnection() &&
        OfflineDataManager::instance) {
        OfflineDataManager::instance->LoadOfflineQuestionData();
        OfflineDataManager::instance->LoadOfflineUserData();
    }
    // One retry at a time, none for a disabled account, and none on an inactive view, where the
    // sequence could not run. The service's own waiting time is preferred; without one, the third
    // failure in a row waits 4 s.
    if (!signInRetryScheduled_ && !accountDisabled_ && view().activeInHierarchy()) {
        signInRetryScheduled_ = true;
        StartSequence(
            RetrySignInLater(RetryAfterSeconds(error).value_or(RetryDelay(signInFailuresInARow_))));
    }
}

Sequence FirebaseManager::RetrySignInLater(double delaySeconds) {
    co_await WaitSeconds(delaySeconds);
    // Cleared before SignUp, so that another failure can schedule the next retry. A token that
    // came by another way during the wait makes this one needless.
    signInRetryScheduled_ = false;
    if (idToken.empty()) {
        SignUp();
    }
}

// The builder is called with the current token for each send, so it has to take what it needs by
// value and give the same request each time apart from the token. The caller hears a failure only
// after the token renewal and the busy waits have been used up or do not apply.
void FirebaseManager::SendToDatabase(TokenRequest build, RestSuccess onSuccess,
                                     RestFailure onFailure) {
    auto call = std::make_shared<DatabaseCall>();
    call->build = std::move(build);
    call->onSuccess = std::move(onSuccess);
    call->onFailure = std::move(onFailure);
    SendCall(std::move(call));
}

void FirebaseManager::SendCall(std::shared_ptr<DatabaseCall> call) {
    RestRequest request = call->build(idToken);
    // Copied, not moved: the same call may be sent again after a refusal and needs its callback
    // then. The failure callback holds the shared pointer, which keeps the call alive while it
    // travels.
    RestSuccess onSuccess = call->onSuccess;
    Send(std::move(request), std::move(onSuccess),
         [this, call](const RestError& error) { OnDatabaseRefusal(call, error); });
}

void FirebaseManager::OnDatabaseRefusal(std::shared_ptr<DatabaseCall> call,
                                        const RestError& error) {
    const ServiceRefusal refusal = ReadRefusal(error);
    // Queued before RenewToken is called, because that can fail on the spot and release the list
    // at once; a call added afterwards would be left waiting. renewedOnce lets a second expiry of
    // the same call through to its caller instead of renewing in a circle.
    if (refusal == ServiceRefusal::TokenExpired && !call->renewedOnce) {
        call->renewedOnce = true;
        call->refusal = error;
        waitingForToken_.push_back(std::move(call));
        RenewToken();
        return;
    }
    // Five repeats are allowed. Without a waiting time from the service they come after 1, 2, 4, 8
    // and 16 s, and the sixth busy answer goes to the caller.
    if (refusal == ServiceRefusal::TooManyAttempts && call->busyRefusals < kMaxBusyRefusals &&
        view().activeInHierarchy()) {
        ++call->busyRefusals;
        const double delay = RetryAfterSeconds(error).value_or(RetryDelay(call->busyRefusals));
        StartSequence(SendCallLater(std::move(call), delay));
        return;
    }
    if (call->onFailure) {
        call->onFailure(error);
    }
}

Sequence FirebaseManager::SendCallLater(std::shared_ptr<DatabaseCall> call, double delaySeconds) {
    co_await WaitSeconds(delaySeconds);
    SendCall(std::move(call));
}

// Called from outside and also from within the cache fallback. fallingBackToCache_ tells the two
// apart, and only the second has to wait before it asks again.
void FirebaseManager::GetQuestionData() {
    if (!fallingBackToCache_) {
        SendQuestionDataRequest();
        return;
    }
    // The cache was empty after a failed download: ask again, but not at once, so an unreachable
    // server is not asked every frame.
    if (!questionRetryScheduled_ && view().activeInHierarchy()) {
        questionRetryScheduled_ = true;
        StartSequence(RetryQuestionDataLater(QuestionRetryDelay()));
    }
}

void FirebaseManager::GetSwitchedLanguageData() {
    GetQuestionData();
}

double FirebaseManager::QuestionRetryDelay() const {
    return RetryDelay(questionFailuresInARow_);
}

// Sends directly instead of through GetQuestionData, since the waiting has been done.
Sequence FirebaseManager::RetryQuestionDataLater(double delaySeconds) {
    co_await WaitSeconds(delaySeconds);
    questionRetryScheduled_ = false;
    SendQuestionDataRequest();
}

void FirebaseManager::SendQuestionDataRequest() {
    const BackendAddresses addresses{databaseRoot, identityHost, tokenHost};
    // Fixed when the request is made, so a repeat after a token renewal asks for the same language
    // even if the player has switched since.
    const std::string languageName = CurrentLanguageName();
    SendToDatabase(
        [addresses, languageName](const std::string& token) {
            return RestRequest{"GET", addresses.QuestionData(languageName, token), "", {}};
        },
        [this](const RestResponse& response) {
            // Read into a local object first: an unreadable or unplayable download leaves the
            // questions in use untouched.
            QuestionsData downloaded;
            if (!ReadJson(response.body, downloaded).ok) {
                OnQuestionDataFailed();
                return;
            }
            // Data that parses may still be unplayable, so its content is checked before it
            // replaces the current questions or the cache.
            if (std::optional<std::string> problem = QuestionsDataProblem(downloaded)) {
                engine().log().Error("Question data not playable: " + *problem);
                OnQuestionDataFailed();
                return;
            }
            questionFailuresInARow_ = 0;
            // Must precede SaveOfflineQuestionData, which is given no data and so has to find the
            // new questions in place.
            GameDataManager::questionsData = std::move(downloaded);
            engine().log().Plain("Question Data Downloaded");
            if (OfflineDataManager::instance) {
                OfflineDataManager::instance->SaveOfflineQuestionData();
            }
            if (GameDataManager::user) {
                GameDataManager::user->currentLanguageIndex =
                    GameDataManager::GetCurrentLangageIndex();
            }
        },
        [this](const RestError&) { OnQuestionDataFailed(); });
}

void FirebaseManager::OnQuestionDataFailed() {
    // Counted before the cache is tried, because a retry requested from there takes its delay from
    // this number: 1 s after the first failure.
    ++questionFailuresInARow_;
    engine().log().Error("Rejected. Loading Offline Questions Data");
    if (OfflineDataManager::instance) {
        // Set only around this call. If the loader turns back to GetQuestionData, the download is
        // delayed; without the flag, a failed download and an empty cache would call each other
        // without a pause.
        fallingBackToCache_ = true;
        OfflineDataManager::instance->LoadOfflineQuestionData();
        fallingBackToCache_ = false;
    }
}

void FirebaseManager::GetActiveLanguagesList() {
    const BackendAddresses addresses{databaseRoot, identityHost, tokenHost};
    SendToDatabase(
        [addresses](const std::string& token) {
            return RestRequest{"GET", addresses.LanguageList(token), "", {}};
        },
        [this](const RestResponse& response) {
            LanguagesActive list;
            if (!ReadJson(response.body, list).ok) {
                return;
            }
            GameDataManager::languageDataList = list.LanguageDetails;
            engine().log().Plain("Language Data Downloaded.");
            // Entries and buttons are paired by position, and the shorter list sets the limit:
            // three entries and five buttons touch the first three.
            const std::size_t matched = std::min(list.LanguageDetails.size(), langBtnList.size());
            for (std::size_t i = 0; i < matched; ++i) {
                // Buttons are only switched off here; an active language leaves its button as it
                // is.
                if (!isAllLanguageUnlocked && !list.LanguageDetails[i].isActive && langBtnList[i]) {
                    langBtnList[i]->SetActive(false);
                }
            }
        },
        [](const RestError&) {});
}

void FirebaseManager::GetPlayerData() {
    if (!GameDataManager::user) {
        return;
    }
    const BackendAddresses addresses{databaseRoot, identityHost, tokenHost};
    SendToDatabase(
        [addresses, emailId = GameDataManager::user->emailId](const std::string& token) {
            return RestRequest{"GET", addresses.PlayerRecord(emailId, token), "", {}};
        },
        [this](const RestResponse& response) {
            if (!GameDataManager::user) {
                return;  // the state was reset while the request ran
            }
            // Built apart from the current user, starting from its address and coins, so a reply
            // that cannot be read changes nothing.
            User downloaded(GameDataManager::user->emailId, GameDataManager::user->coins);
            if (!ReadJson(response.body, downloaded).ok) {
                OnPlayerDataFailed();
                return;
            }
            for (const std::string& change :
                 ResetImpossibleNumbers(downloaded, GameDataManager::GetCurrentLangageIndex())) {
                engine().log().Error("Downloaded player record: " + change);
            }
            GameDataManager::user = std::move(downloaded);
            engine().log().Plain("UserData Data Downloaded");
            if (OfflineDataManager::instance) {
                OfflineDataManager::instance->SaveOfflineUserData();
            }
        },
        [this](const RestError&) { OnPlayerDataFailed(); });
}

// The cached record is loaded before the upload is asked for, so what goes up is the record the
// player continues with.
void FirebaseManager::OnPlayerDataFailed() {
    engine().log().Error("Rejected. Loading Offline User Data");
    if (OfflineDataManager::instance) {
        OfflineDataManager::instance->LoadOfflineUserData();
    }
    if (GameDataManager::CheckInternetConnection()) {
        UpdatePlayerData();
    }
}

// Every upload from outside starts here, so that the unsent mark, the disabled account and the
// single upload are handled in one place.
void FirebaseManager::UpdatePlayerData() {
    if (!GameDataManager::user) {
        return;
    }
    // Marked before it travels: a game that ends while it hangs sends it again at the next start.
    MarkUnsent(true);
    if (accountDisabled_) {
        return;  // kept on the device, as every change is
    }
    // One upload at a time: two in flight could land in either order and the older record win.
    if (uploadInFlight_) {
        // Several changes during one upload end in a single further upload, since each one carries
        // the whole record.
        uploadAgain_ = true;
        return;
    }
    SendPlayerRecord();
}

// Expects a user and no upload in flight; both callers see to that. The record is turned into text
// now, so later changes are not part of this upload and have to set uploadAgain_.
void FirebaseManager::SendPlayerRecord() {
    const BackendAddresses addresses{databaseRoot, identityHost, tokenHost};
    uploadInFlight_ = true;
    uploadAgain_ = false;
    SendToDatabase(
        [addresses, emailId = GameDataManager::user->emailId,
         body = OwnedRecord(WriteJson(*GameDataManager::user), localId)](const std::string& token) {
            return RestRequest{"PUT",
                               addresses.PlayerRecord(emailId, token),
                               body,
                               {{"Content-Type", "application/json"}}};
        },
        [this](const RestResponse&) {
            uploadInFlight_ = false;
            // An upload that went through allows one fresh sign-in again for the next refused
            // token.
            refreshedAfterRefusal_ = false;
            // The mark is removed only when the uploaded text was the latest. With a change in
            // between, it stays until the second upload has arrived, so a game ending there still
            // sends the change at the next start.
            if (uploadAgain_ && GameDataManager::user) {
                SendPlayerRecord();  // the record changed while this one travelled
            } else {
                MarkUnsent(false);
            }
        },
        [this](const RestError& error) {
            uploadInFlight_ = false;
            uploadAgain_ = false;  // the unsent mark covers the changes made meanwhile too
            OnUploadFailed(error);
        });
}

void FirebaseManager::OnUploadFailed(const RestError& error) {
    LogFailure(true, "Player record not uploaded; it is sent again later", error);
    MarkUnsent(true);
    // An id token lives an hour: a refusal asks for a new one, whose arrival sends the record.
    if (error.status == kUnauthorized && !idToken.empty() && !refreshedAfterRefusal_ &&
        !accountDisabled_) {
        // Allows one new sign-in per row of refusals. If the next upload is answered with 401 as
        // well, it falls through to the timed retry instead of signing in over and over.
        refreshedAfterRefusal_ = true;
        // An empty token tells RetrySignInLater and SendWaiting that a sign-in is still needed if
        // this one fails.
        idToken.clear();
        SignUp();
        return;
    }
    ScheduleRetry(error.retryAfter);
}

void FirebaseManager::SendWaiting() {
    if (idToken.empty()) {
        SignUp();  // its success sends what waits
        return;
    }
    // An upload under way is left alone. UpdatePlayerData would note it as changed and send the
    // same record a second time.
    if (unsent_ && !uploadInFlight_) {
        UpdatePlayerData();
    }
    SendWaitingRatings();
}

// The record and the ratings share one timer. If it is already running, the later failure adds
// nothing, because SendWaiting sends both.
void FirebaseManager::ScheduleRetry(const std::string& retryAfter) {
    if (retryScheduled_ || !view().activeInHierarchy()) {
        return;
    }
    retryScheduled_ = true;
    StartSequence(RetryWaitingLater(retry_.AfterFailure(retryAfter), retryGeneration_));
}

Sequence FirebaseManager::RetryWaitingLater(double delaySeconds, int generation) {
    co_await WaitSeconds(delaySeconds);
    // A timer scheduled in generation 4 wakes after OnServiceAnswered has moved on to 5 and ends
    // here. It must leave retryScheduled_ alone, which may by then belong to a newer timer.
    if (generation != retryGeneration_) {
        co_return;  // sent already, when the service answered again
    }
    retryScheduled_ = false;
    if (GameDataManager::CheckInternetConnection()) {
        SendWaiting();  // without a network, its return sends (Update)
    }
}

// The service answers again: what waits for the timer goes now.
void FirebaseManager::OnServiceAnswered() {
    retry_.Reset();
    if (!retryScheduled_) {
        return;
    }
    // Cleared before sending, so that a new failure can schedule its own timer. The new generation
    // disarms the old timer, which cannot be called back.
    retryScheduled_ = false;
    ++retryGeneration_;
    SendWaiting();
}

// Keeps the flag and the stored preference in step. The preference is touched only when it
// changes, so frequent updates of the record cause no repeated writes.
void FirebaseManager::MarkUnsent(bool unsent) {
    unsent_ = unsent;
    Preferences& preferences = engine().prefs();
    if (unsent && !preferences.HasKey(kUnsentKey)) {
        preferences.SetInt(kUnsentKey, 1);
    } else if (!unsent && preferences.HasKey(kUnsentKey)) {
        preferences.DeleteKey(kUnsentKey);
    }
}

void FirebaseManager::ApplyLevelFeedback(bool isPositive, int gamePack, int levelPack,
                                         int levelNumber) {
    // The vote enters the queue before anything is sent, together with the language of this
    // moment; a later switch does not move it to another language's level.
    ratings_.Push(engine(), {isPositive, gamePack, levelPack, levelNumber, CurrentLanguageName()});
    SendWaitingRatings();
}

// Each rating leaves the queue once its write is acknowledged; a disabled account's stay.
void FirebaseManager::SendWaitingRatings() {
    if (accountDisabled_) {
        return;
    }
    for (const RatingQueue::Entry& entry : ratings_.entries()) {
        // insert reports false for a rating already under way, so a second call during its read or
        // write does not count the vote twice.
        if (ratingsInFlight_.insert(entry.id).second) {
            ReadRating(entry.id, entry.rating, 1, false);
        }
    }
}

// The final end of a rating, with counted false as well: a vote that cannot be counted leaves the
// queue too, or it would fail again at each start.
void FirebaseManager::RatingCounted(int id, bool counted, const std::string& why) {
    ratingsInFlight_.erase(id);
    if (!counted) {
        engine().log().Error("Unable to submit level feedback: " + why);
    }
    ratings_.Remove(engine(), id);
}

// The counterpart of RatingCounted: the entry stays queued, and only its in-flight mark goes,
// without which SendWaitingRatings would pass over it.
void FirebaseManager::KeepRating(int id, const std::string& why, const std::string& retryAfter) {
    ratingsInFlight_.erase(id);
    engine().log().Error("Unable to submit level feedback. " + why +
                         "; the rating is kept and sent later");
    ScheduleRetry(retryAfter);
}

// First half of a counted vote: read the counters with their version tag, add one, and let
// WriteRating store them only if the tag still fits. attempt counts the writes; tagAskedAgain
// allows one more read when the tag is missing.
void FirebaseManager::ReadRating(int id, const PendingRating& target, int attempt,
                                 bool tagAskedAgain) {
    const BackendAddresses addresses{databaseRoot, identityHost, tokenHost};
    SendToDatabase(
        [addresses, target](const std::string& token) {
            return RestRequest{"GET",
                               addresses.LevelRating(target.languageName, target.gamePack,
                                                     target.levelPack, target.levelNumber, token),
                               "",
                               {{"X-Firebase-ETag", "true"}}};
        },
        [this, id, target, attempt, tagAskedAgain](const RestResponse& response) {
            const std::string etag = response.Header("etag");
            if (etag.empty()) {
                // A write without the tag could land on another player's vote.
                if (!tagAskedAgain) {
                    ReadRating(id, target, attempt, true);
                } else {
                    // Asking again soon would meet the same database: the next start or
                    // rating tries.
                    ratingsInFlight_.erase(id);
                    engine().log().Error(
                        "Unable to submit level feedback. The counters came without a version "
                        "tag; the rating is kept and sent later");
                }
                return;
            }
            RatingsData counters;
            if (!ReadJson(response.body, counters).ok) {
                RatingCounted(id, false, "the counters cannot be read");
                return;
            }
            int& counter = target.isPositive ? counters.positiveRating : counters.negativeRating;
            if (counter == std::numeric_limits<int>::max()) {
                // One more would wrap round to a negative count: the vote is not counted.
                RatingCounted(id, false, "the counter is full");
                return;
            }
            ++counter;
            // The PUT replaces the whole node, so the body carries both counters, not only the one
            // that grew.
            WriteRating(id, target, WriteJson(counters), etag, attempt);
            // Written with the first attempt only, so that repeats after a collision do not log
            // the same vote again.
            if (attempt == 1) {
                engine().log().Plain("Rating Submitted.");
            }
        },
        [this, id](const RestError& error) {
            KeepRating(
                id, "The counters could not be read (status " + std::to_string(error.status) + ")",
                error.retryAfter);
        });
}

// The if-match header makes the database refuse the write if the counters have changed since they
// were read, so votes arriving together do not overwrite each other.
void FirebaseManager::WriteRating(int id, const PendingRating& target, const std::string& body,
                                  const std::string& etag, int attempt) {
    const BackendAddresses addresses{databaseRoot, identityHost, tokenHost};
    SendToDatabase(
        [addresses, target, body, etag](const std::string& token) {
            return RestRequest{"PUT",
                               addresses.LevelRating(target.languageName, target.gamePack,
                                                     target.levelPack, target.levelNumber, token),
                               body,
                               {{"Content-Type", "application/json"}, {"if-match", etag}}};
        },
        [this, id](const RestResponse&) { RatingCounted(id, true, ""); },
        [this, id, target, attempt](const RestError& error) {
            // Another rating landed between the read and the write: count on top of it.
            if (error.status == kPreconditionFailed && attempt < kMaxRatingAttempts) {
                // Say 7 was read and another player stored 8: this write of 8 is refused, the next
                // read gets 8 and writes 9. A collision on the fifth write goes to KeepRating, and
                // the vote waits for the timer.
                ReadRating(id, target, attempt + 1, false);
            } else if (error.status == kBadRequest || error.status == kForbidden) {
                RatingCounted(
                    id, false,
                    "the database refused it (status " + std::to_string(error.status) + ")");
            } else {
                KeepRating(id,
                           "The counters could not be written (status " +
                               std::to_string(error.status) + ")",
                           error.retryAfter);
            }
        });
}

// Sends 2 x 20 x 10 = 400 writes, one for each English level in these ranges, and zeroes both
// counters whatever they held. Plain Send is used, so a refused write is not repeated and needs
// another call.
void FirebaseManager::UpdateLevels() {
    const BackendAddresses addresses{databaseRoot, identityHost, tokenHost};
    const std::string zeroed = WriteJson(RatingsData{});
    for (int gamePack = 0; gamePack <= 1; ++gamePack) {
        for (int levelPack = 0; levelPack <= 19; ++levelPack) {
            for (int levelNumber = 0; levelNumber <= 9; ++levelNumber) {
                Send(
                    {"PUT",
                     addresses.EnglishLevelRating(gamePack, levelPack, levelNumber, idToken),
                     zeroed,
                     {{"Content-Type", "application/json"}}},
                    [](const RestResponse&) {}, [](const RestError&) {});
            }
        }
    }
    engine().log().Plain("Updated Packs");
}

}  // namespace topten
