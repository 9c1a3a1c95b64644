// FirebaseManager: sign-up, downloads with their cache fallbacks, uploads and level ratings.
#include "backend/FirebaseManager.h"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <utility>

#include "backend/BackendAddresses.h"
#include "data/GameDataManager.h"
#include "data/OfflineDataManager.h"
#include "data/RatingsData.h"
#include "data/SignUpResponse.h"
#include "platform/Engine.h"
#include "platform/JsonRecord.h"
#include "platform/View.h"
#include "scene/GameSettings.h"

namespace topten {

namespace {

// The identity service's sign-up body, exactly as the service expects it.
constexpr const char* kSignUpBody = "{\"returnSecureToken\":true }";

// A rating that meets another player's write re-reads and tries again, this many writes at most.
constexpr int kMaxRatingAttempts = 5;
constexpr long kPreconditionFailed = 412;

constexpr double kFirstQuestionRetrySeconds = 1;
constexpr double kLongestQuestionRetrySeconds = 60;

const std::string& CurrentLanguageName() {
    const int index = GameDataManager::GetCurrentLangageIndex();
    const auto& names = GameDataManager::languageNames;
    const bool known = index >= 0 && static_cast<std::size_t>(index) < names.size();
    return names[known ? static_cast<std::size_t>(index) : 0];
}

void ReplaceAll(std::string& text, const std::string& secret) {
    if (secret.empty()) {
        return;
    }
    constexpr std::string_view kMask = "***";
    // The search goes on after the mask, which may itself hold the secret.
    for (std::size_t at = text.find(secret); at != std::string::npos;
         at = text.find(secret, at + kMask.size())) {
        text.replace(at, secret.size(), kMask);
    }
}

}  // namespace

struct FirebaseManager::RatingTarget {
    bool isPositive;
    int gamePack;
    int levelPack;
    int levelNumber;
    std::string languageName;
};

FirebaseManager::FirebaseManager() : self_(std::make_shared<FirebaseManager*>(this)) {}

FirebaseManager::~FirebaseManager() {
    *self_ = nullptr;
    if (instance == this) {
        instance = nullptr;
    }
}

void FirebaseManager::ApplySettings(const GameSettings& settings) {
    databaseRoot = settings.databaseRoot;
    identityHost = settings.identityHost;
    ApiKey = settings.apiKey;
    isAllLanguageUnlocked = settings.isAllLanguageUnlocked;
    isAllLevelUnlocked = settings.isAllLevelUnlocked;
}

void FirebaseManager::Start() {
    StartUpSequence();
}

void FirebaseManager::OnDisable() {
    questionRetryScheduled_ = false;  // the pending retry ended with the view
}

void FirebaseManager::StartCallFromOutside() {
    StartUpSequence();
}

void FirebaseManager::StartUpSequence() {
    instance = this;
    SignUp();
    if (!GameDataManager::CheckInternetConnection() && OfflineDataManager::instance) {
        OfflineDataManager::instance->LoadOfflineQuestionData();
        OfflineDataManager::instance->LoadOfflineUserData();
    }
}

void FirebaseManager::Send(RestRequest request, RestSuccess onSuccess, RestFailure onFailure) {
    // The callbacks may outlive the manager (a scene torn down with requests in flight).
    std::weak_ptr<FirebaseManager*> alive = self_;
    engine().rest().Send(
        std::move(request),
        [alive, onSuccess = std::move(onSuccess)](const RestResponse& response) {
            if (auto self = alive.lock(); self && *self) {
                onSuccess(response);
            }
        },
        [alive, onFailure = std::move(onFailure)](const RestError& error) {
            if (auto self = alive.lock(); self && *self) {
                onFailure(error);
            }
        });
}

std::string FirebaseManager::WithoutSecrets(std::string text) const {
    ReplaceAll(text, ApiKey);
    ReplaceAll(text, idToken);
    return text;
}

void FirebaseManager::SignUp() {
    const BackendAddresses addresses{databaseRoot, identityHost};
    Send(
        {"POST", addresses.SignUp(ApiKey), kSignUpBody, {{"Content-Type", "application/json"}}},
        [this](const RestResponse& response) {
            SignUpResponse reply;
            // No details: a damaged reply may hold a token.
            if (!ReadJson(response.body, reply).ok) {
                engine().log().Plain("Sign-up reply not understood");
                return;
            }
            idToken = reply.idToken;
            localId = reply.localId;
            GetQuestionData();
            GetActiveLanguagesList();
        },
        [this](const RestError& error) {
            engine().log().Plain(WithoutSecrets(
                "Sign-up failed: status " + std::to_string(error.status) + ", " + error.message));
        });
}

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
    double delay = kFirstQuestionRetrySeconds;
    for (int i = 1; i < questionFailuresInARow_ && delay < kLongestQuestionRetrySeconds; ++i) {
        delay *= 2;
    }
    return std::min(delay, kLongestQuestionRetrySeconds);
}

Sequence FirebaseManager::RetryQuestionDataLater(double delaySeconds) {
    co_await WaitSeconds(delaySeconds);
    questionRetryScheduled_ = false;
    SendQuestionDataRequest();
}

void FirebaseManager::SendQuestionDataRequest() {
    const BackendAddresses addresses{databaseRoot, identityHost};
    Send(
        {"GET", addresses.QuestionData(CurrentLanguageName(), idToken), "", {}},
        [this](const RestResponse& response) {
            QuestionsData downloaded;
            if (!ReadJson(response.body, downloaded).ok) {
                OnQuestionDataFailed();
                return;
            }
            questionFailuresInARow_ = 0;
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
    ++questionFailuresInARow_;
    engine().log().Error("Rejected. Loading Offline Questions Data");
    if (OfflineDataManager::instance) {
        fallingBackToCache_ = true;
        OfflineDataManager::instance->LoadOfflineQuestionData();
        fallingBackToCache_ = false;
    }
}

void FirebaseManager::GetActiveLanguagesList() {
    const BackendAddresses addresses{databaseRoot, identityHost};
    Send(
        {"GET", addresses.LanguageList(idToken), "", {}},
        [this](const RestResponse& response) {
            LanguagesActive list;
            if (!ReadJson(response.body, list).ok) {
                return;
            }
            GameDataManager::languageDataList = list.LanguageDetails;
            engine().log().Plain("Language Data Downloaded.");
            const std::size_t matched = std::min(list.LanguageDetails.size(), langBtnList.size());
            for (std::size_t i = 0; i < matched; ++i) {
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
    const BackendAddresses addresses{databaseRoot, identityHost};
    Send(
        {"GET", addresses.PlayerRecord(GameDataManager::user->emailId, idToken), "", {}},
        [this](const RestResponse& response) {
            if (!GameDataManager::user) {
                return;  // the state was reset while the request ran
            }
            User downloaded(GameDataManager::user->emailId, GameDataManager::user->coins);
            if (!ReadJson(response.body, downloaded).ok) {
                OnPlayerDataFailed();
                return;
            }
            GameDataManager::user = std::move(downloaded);
            engine().log().Plain("UserData Data Downloaded");
            if (OfflineDataManager::instance) {
                OfflineDataManager::instance->SaveOfflineUserData();
            }
        },
        [this](const RestError&) { OnPlayerDataFailed(); });
}

void FirebaseManager::OnPlayerDataFailed() {
    engine().log().Error("Rejected. Loading Offline User Data");
    if (OfflineDataManager::instance) {
        OfflineDataManager::instance->LoadOfflineUserData();
    }
    if (GameDataManager::CheckInternetConnection()) {
        UpdatePlayerData();
    }
}

void FirebaseManager::UpdatePlayerData() {
    if (!GameDataManager::user) {
        return;
    }
    const BackendAddresses addresses{databaseRoot, identityHost};
    Send(
        {"PUT",
         addresses.PlayerRecord(GameDataManager::user->emailId, idToken),
         WriteJson(*GameDataManager::user),
         {{"Content-Type", "application/json"}}},
        [](const RestResponse&) {}, [](const RestError&) {});
}

void FirebaseManager::ApplyLevelFeedback(bool isPositive, int gamePack, int levelPack,
                                         int levelNumber) {
    ReadRating(std::make_shared<const RatingTarget>(RatingTarget{
                   isPositive, gamePack, levelPack, levelNumber, CurrentLanguageName()}),
               1);
}

void FirebaseManager::ReadRating(std::shared_ptr<const RatingTarget> target, int attempt) {
    const BackendAddresses addresses{databaseRoot, identityHost};
    const std::string url = addresses.LevelRating(target->languageName, target->gamePack,
                                                  target->levelPack, target->levelNumber, idToken);
    Send(
        {"GET", url, "", {{"X-Firebase-ETag", "true"}}},
        [this, target, attempt](const RestResponse& response) {
            RatingsData counters;
            if (!ReadJson(response.body, counters).ok) {
                engine().log().Error("Unable to submit level feedback.");
                return;
            }
            ++(target->isPositive ? counters.positiveRating : counters.negativeRating);
            WriteRating(target, WriteJson(counters), response.Header("etag"), attempt);
            if (attempt == 1) {
                engine().log().Plain("Rating Submitted.");
            }
        },
        [this](const RestError&) { engine().log().Error("Unable to submit level feedback."); });
}

void FirebaseManager::WriteRating(std::shared_ptr<const RatingTarget> target,
                                  const std::string& body, const std::string& etag, int attempt) {
    const BackendAddresses addresses{databaseRoot, identityHost};
    RestRequest request{"PUT",
                        addresses.LevelRating(target->languageName, target->gamePack,
                                              target->levelPack, target->levelNumber, idToken),
                        body,
                        {{"Content-Type", "application/json"}}};
    // Without a tag (a database that gives none) the write is unconditional.
    if (!etag.empty()) {
        request.headers.emplace_back("if-match", etag);
    }
    Send(
        std::move(request), [](const RestResponse&) {},
        [this, target, attempt](const RestError& error) {
            // Another rating landed between the read and the write: count on top of it.
            if (error.status != kPreconditionFailed) {
                return;
            }
            if (attempt < kMaxRatingAttempts) {
                ReadRating(target, attempt + 1);
            } else {
                engine().log().Error("Unable to submit level feedback.");
            }
        });
}

void FirebaseManager::UpdateLevels() {
    const BackendAddresses addresses{databaseRoot, identityHost};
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
