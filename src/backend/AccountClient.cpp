// AccountClient: link, restore and sign out. Nothing of the installation changes until every
// request of a restore has succeeded, so a wrong password or a lost connection leaves it as it
// was. Passwords go into request bodies only, never into the log.
#include "backend/AccountClient.h"

#include <memory>
#include <utility>

#include <nlohmann/json.hpp>

#include "backend/FirebaseManager.h"
#include "data/CoinManager.h"
#include "data/GameDataManager.h"
#include "data/OfflineDataManager.h"
#include "data/PlayerRecord.h"
#include "data/RecordChecks.h"
#include "data/SignUpResponse.h"
#include "data/User.h"
#include "platform/Engine.h"
#include "platform/JsonRecord.h"

namespace topten {

// Filled one request at a time as a restore proceeds: the password sign-in gives email and
// identity, the account node gives emailId, and the record read last gives saved. The callbacks
// share it through a shared_ptr, and the caller receives it as const, so it no longer changes once
// it has been handed over.
struct SignedInAccount {
    SignUpResponse identity;
    std::string email;
    std::string emailId;        // the name of the account's record
    std::optional<User> saved;  // empty when the account has no record yet
};

namespace {

// The linked account's e-mail, already masked: the device keeps no more of it than it shows.
constexpr const char* kLinkedEmailKey = "accountEmail";
// Link writes the node under this name and NodeEmailId reads it back. With another name here,
// nodes already written would read as having no address, and their accounts would be refused with
// NoSavedProgress.
constexpr const char* kNodeField = "emailId";

std::string Masked(const std::string& email) {
    const std::size_t at = email.rfind('@');
    if (at == std::string::npos || at == 0) {
        return "***";
    }
    return email.substr(0, 1) + "***" + email.substr(at);
}

// What the identity service's refusal means for the player.
AccountOutcome ReadOutcome(const RestError& error) {
    // Status 0 stands for a request that got no HTTP answer, so there is no body to read.
    if (error.status == 0) {
        return AccountOutcome::NoNetwork;
    }
    // The last argument turns exceptions off. A body that is not JSON gives a discarded value,
    // which is not an object, so message stays empty and the status alone decides below.
    const auto body = nlohmann::json::parse(error.body, nullptr, false);
    std::string message;
    // Each level is checked before it is entered, because reading a missing key of a const value
    // is undefined and get<std::string>() throws on another type. A body such as
    // {"error":"Permission denied"}, where error is plain text, fails the second test and is
    // judged by its status.
    if (body.is_object() && body.contains("error") && body["error"].is_object() &&
        body["error"].contains("message") && body["error"]["message"].is_string()) {
        message = body["error"]["message"].get<std::string>();
    }
    const std::pair<std::string_view, AccountOutcome> known[] = {
        {"INVALID_LOGIN_CREDENTIALS", AccountOutcome::WrongCredentials},
        {"INVALID_PASSWORD", AccountOutcome::WrongCredentials},
        {"EMAIL_NOT_FOUND", AccountOutcome::WrongCredentials},
        {"EMAIL_EXISTS", AccountOutcome::EmailTaken},
        {"WEAK_PASSWORD", AccountOutcome::WeakPassword},
        {"INVALID_EMAIL", AccountOutcome::InvalidEmail},
        {"MISSING_PASSWORD", AccountOutcome::WrongCredentials},
        {"TOO_MANY_ATTEMPTS_TRY_LATER", AccountOutcome::TooManyAttempts},
    };
    // Compared as prefixes, since the service may add an explanation after the code:
    // "WEAK_PASSWORD : Password should be ..." still matches WEAK_PASSWORD. No entry is a prefix
    // of another, so their order does not matter; an entry that breaks this would have to stand
    // before the shorter one.
    for (const auto& [prefix, outcome] : known) {
        if (message.starts_with(prefix)) {
            return outcome;
        }
    }
    return error.status == 429 ? AccountOutcome::TooManyAttempts : AccountOutcome::Failed;
}

std::string JsonBody(const nlohmann::json& body) {
    return body.dump();
}

RestRequest JsonPost(std::string url, const nlohmann::json& body) {
    return {"POST", std::move(url), JsonBody(body), {{"Content-Type", "application/json"}}};
}

// The e-mail address an account node names, if it holds a usable one.
std::optional<std::string> NodeEmailId(const std::string& body) {
    // A node that does not exist is answered with "null", which parses but is not an object. It
    // therefore ends as nullopt, like a damaged node or one without the field.
    const auto node = nlohmann::json::parse(body, nullptr, false);
    if (!node.is_object() || !node.contains(kNodeField) || !node[kNodeField].is_string()) {
        return std::nullopt;
    }
    std::string emailId = node[kNodeField].get<std::string>();
    // Counted in bytes: 320 pass, 321 are treated as no address at all. The value becomes part of
    // the record's address, so its length is bounded before it is used.
    constexpr std::size_t kLongestEmailId = 320;
    if (emailId.empty() || emailId.size() > kLongestEmailId) {
        return std::nullopt;
    }
    return emailId;
}

// Only the outcome's fixed text is logged, not the service's reply, which could repeat what the
// player typed.
void LogFailure(FirebaseManager& backend, AccountOutcome outcome, const char* what) {
    backend.engine().log().Plain(std::string(what) +
                                 " failed: " + std::string(AccountOutcomeText(outcome)));
}

// The common end of a link request: a failure is logged first, then the caller hears the outcome.
// Done passes through without a log line, as the success path writes its own.
void Finish(FirebaseManager& backend, const AccountDone& done, AccountOutcome outcome,
            const char* what) {
    if (outcome != AccountOutcome::Done) {
        LogFailure(backend, outcome, what);
    }
    done(outcome);
}

// Every failed step of a restore ends here with a null account. Restore relies on that: it tests
// the pointer, not the outcome, to decide whether there is something to take over.
void Refuse(FirebaseManager& backend, const SignedInDone& done, AccountOutcome outcome) {
    LogFailure(backend, outcome, "Restore");
    done(outcome, nullptr);
}

// Uses plain Send with the account's own token. SendToDatabase would put the manager's current
// token into the request, and that still belongs to this installation's identity until TakeOver.
void ReadSavedRecord(FirebaseManager& backend, std::shared_ptr<SignedInAccount> account,
                     SignedInDone done) {
    const BackendAddresses addresses = backend.Addresses();
    FirebaseManager* manager = &backend;
    backend.Send(
        {"GET", addresses.PlayerRecord(account->emailId, account->identity.idToken), "", {}},
        [manager, account, done](const RestResponse& response) {
            // An empty record ("null") leaves `saved` empty: this device's record fills it.
            if (response.body != "null") {
                User saved(account->emailId, 0);
                // A record that cannot be read refuses the whole restore. Treated as empty, it
                // would make TakeOver keep this device's progress and upload it over the damaged
                // but existing record.
                if (!ReadJson(response.body, saved).ok) {
                    Refuse(*manager, done, AccountOutcome::Failed);
                    return;
                }
                account->saved = std::move(saved);
            }
            done(AccountOutcome::Done, std::move(account));
        },
        [manager, done](const RestError& error) { Refuse(*manager, done, ReadOutcome(error)); });
}

}  // namespace

// The switch has no default, so a compiler can warn when a new outcome lacks its text; the return
// after it serves values outside the enumeration. The views point at string literals and stay
// valid for the whole run.
std::string_view AccountOutcomeText(AccountOutcome outcome) {
    switch (outcome) {
        case AccountOutcome::Done:
            return "done";
        case AccountOutcome::NoNetwork:
            return "no network";
        case AccountOutcome::WrongCredentials:
            return "wrong e-mail or password";
        case AccountOutcome::EmailTaken:
            return "e-mail already in use";
        case AccountOutcome::WeakPassword:
            // The number repeats kMinPasswordLength from the header, so the two have to change
            // together.
            return "password shorter than 8 characters";
        case AccountOutcome::InvalidEmail:
            return "not an e-mail address";
        case AccountOutcome::TooManyAttempts:
            return "too many attempts, try again later";
        case AccountOutcome::NoSavedProgress:
            return "no saved progress";
        case AccountOutcome::NotSignedIn:
            return "not signed in";
        case AccountOutcome::Failed:
            return "failed";
    }
    return "failed";
}

namespace AccountClient {

// The preference is set at the end of Link and in TakeOver and deleted by SignOut. What comes back
// is the masked form, fit for display but not for signing in.
std::optional<std::string> LinkedEmail(Engine& engine) {
    std::string email = engine.prefs().GetString(kLinkedEmailKey);
    return email.empty() ? std::nullopt : std::optional<std::string>(std::move(email));
}

// A balance below the start counts as progress too: with 100 coins at the start, 80 in the wallet
// means something was bought or used. Otherwise a single non-zero index in any language is enough,
// and an empty list gives false.
bool HasOwnProgress(const User& user, int walletBalance, int startingBalance) {
    if (walletBalance != startingBalance) {
        return true;
    }
    for (const UserLanguageUnlockData& entry : user.userLanguageUnlockDatas) {
        if (entry.currentGamePackIndex != 0 || entry.currentPackIndex != 0 ||
            entry.currentLevelIndex != 0) {
            return true;
        }
    }
    return false;
}

// The three checks refuse before a request is sent. Then the steps run in a chain: put e-mail and
// password on the current identity, adopt the tokens that come back, write the account node, and
// only then remember the masked e-mail and upload the record. The caller hears one outcome, at the
// step where the chain ends.
void Link(FirebaseManager& backend, const std::string& email, const std::string& password,
          AccountDone done) {
    if (!GameDataManager::user) {
        Finish(backend, done, AccountOutcome::Failed, "Link");
        return;
    }
    if (!backend.isSignedIn()) {
        Finish(backend, done, AccountOutcome::NotSignedIn, "Link");
        return;
    }
    if (password.size() < kMinPasswordLength) {
        Finish(backend, done, AccountOutcome::WeakPassword, "Link");
        return;
    }
    const BackendAddresses addresses = backend.Addresses();
    FirebaseManager* manager = &backend;
    // Goes through SendToDatabase although it addresses the identity service, because the builder
    // runs again for every repeat. The id token is part of this body, so a repeat after a renewal
    // needs a body built with the new one.
    backend.SendToDatabase(
        [addresses, key = backend.apiKey(), email, password](const std::string& token) {
            return JsonPost(addresses.AccountUpdate(key), {{"idToken", token},
                                                           {"email", email},
                                                           {"password", password},
                                                           {"returnSecureToken", true}});
        },
        [manager, addresses, email, done](const RestResponse& response) {
            SignUpResponse reply;
            // The user is tested again because the game state may have been reset while the
            // request was under way, and the address read below comes from it.
            if (!ReadJson(response.body, reply).ok || reply.idToken.empty() ||
                !GameDataManager::user) {
                Finish(*manager, done, AccountOutcome::Failed, "Link");
                return;
            }
            // Adopted before the node is written: SendToDatabase hands the manager's current token
            // to the builder, so the PUT below already goes out with the one just issued.
            manager->AdoptIdentity(reply.localId, reply.idToken, reply.refreshToken,
                                   reply.expiresIn);
            const std::string emailId = GameDataManager::user->emailId;
            manager->SendToDatabase(
                [addresses, localId = reply.localId, emailId](const std::string& token) {
                    return RestRequest{"PUT",
                                       addresses.AccountNode(localId, token),
                                       JsonBody({{kNodeField, emailId}}),
                                       {{"Content-Type", "application/json"}}};
                },
                [manager, email, done](const RestResponse&) {
                    // Set only after the node is written, so a shown link means that another
                    // installation can find the record through the account.
                    manager->engine().prefs().SetString(kLinkedEmailKey, Masked(email));
                    manager->engine().log().Plain("Progress saved to " + Masked(email));
                    // The node only names the record; this upload puts the record itself there.
                    // Done does not wait for it, as UpdatePlayerData marks the record unsent and
                    // the manager repeats a failed upload.
                    manager->UpdatePlayerData();
                    done(AccountOutcome::Done);
                },
                [manager, done](const RestError& error) {
                    Finish(*manager, done, ReadOutcome(error), "Link");
                });
        },
        [manager, done](const RestError& error) {
            Finish(*manager, done, ReadOutcome(error), "Link");
        });
}

// Three requests in a row: the password sign-in, the account node, then the record it names. The
// tokens stay in the account object and are not given to the manager, so giving up at any step, or
// dropping the result, leaves this installation's identity in use.
void SignInToRestore(FirebaseManager& backend, const std::string& email,
                     const std::string& password, SignedInDone done) {
    const BackendAddresses addresses = backend.Addresses();
    FirebaseManager* manager = &backend;
    backend.Send(
        JsonPost(addresses.PasswordSignIn(backend.apiKey()),
                 {{"email", email}, {"password", password}, {"returnSecureToken", true}}),
        [manager, addresses, email, done](const RestResponse& response) {
            auto account = std::make_shared<SignedInAccount>();
            account->email = email;
            // localId is required as well as the token, because it names the node read next. An
            // empty one would give "UserAccounts/.json", the address of the parent of all account
            // nodes.
            if (!ReadJson(response.body, account->identity).ok ||
                account->identity.idToken.empty() || account->identity.localId.empty()) {
                Refuse(*manager, done, AccountOutcome::Failed);
                return;
            }
            manager->Send(
                {"GET",
                 addresses.AccountNode(account->identity.localId, account->identity.idToken),
                 "",
                 {}},
                [manager, account, done](const RestResponse& node) {
                    std::optional<std::string> emailId = NodeEmailId(node.body);
                    // The password was right, but the account names no record, so there is nothing
                    // to restore.
                    if (!emailId) {
                        Refuse(*manager, done, AccountOutcome::NoSavedProgress);
                        return;
                    }
                    account->emailId = std::move(*emailId);
                    ReadSavedRecord(*manager, account, done);
                },
                [manager, done](const RestError& error) {
                    Refuse(*manager, done, ReadOutcome(error));
                });
        },
        [manager, done](const RestError& error) { Refuse(*manager, done, ReadOutcome(error)); });
}

// False for an account without a record, whatever this device holds, because TakeOver then keeps
// the device's progress even when asked for the saved one.
bool WouldReplaceOwnProgress(const SignedInAccount& account, const User& user, int walletBalance,
                             int startingBalance) {
    return account.saved && HasOwnProgress(user, walletBalance, startingBalance);
}

// Works without waiting for a reply: all it needs was read by SignInToRestore. The order is the
// record, its offline copy, the identity, and last the upload, which depends on all three.
AccountOutcome TakeOver(FirebaseManager& backend, const SignedInAccount& account,
                        KeepProgress keep) {
    Engine& engine = backend.engine();
    if (!GameDataManager::user) {
        LogFailure(backend, AccountOutcome::Failed, "Restore");
        return AccountOutcome::Failed;
    }
    // The saved record is used only if there is one and it was chosen. With no saved record,
    // KeepProgress::Saved still keeps this device's progress instead of leaving the player with
    // nothing.
    const bool keepSaved = account.saved && keep == KeepProgress::Saved;
    if (keepSaved) {
        // A copy, since the account is const and the corrections below change the numbers.
        User saved = *account.saved;
        for (const std::string& change :
             ResetImpossibleNumbers(saved, GameDataManager::GetCurrentLangageIndex())) {
            engine.log().Error("Restored player record: " + change);
        }
        // The address inside the record came from its JSON and may differ from the one it is filed
        // under. Later uploads build their address from this field, so it has to be the account's.
        saved.emailId = account.emailId;
        GameDataManager::user = std::move(saved);
        // The record is swapped as a whole, and the coin manager learns the restored balance only
        // through this call.
        if (CoinManager::instance) {
            CoinManager::instance->SetCoinValue(GameDataManager::user->coins);
        }
    } else {
        // Only the address changes here. The upload at the end then writes this device's progress
        // to the account's record, replacing one that was there.
        GameDataManager::user->emailId = account.emailId;
    }
    if (OfflineDataManager::instance) {
        OfflineDataManager::instance->SaveOfflineUserData();
    }
    // Must come before UpdatePlayerData, which stamps the manager's localId into the body and
    // sends with its token. The other way round, the record would go up in the name of the old
    // identity.
    backend.AdoptIdentity(account.identity.localId, account.identity.idToken,
                          account.identity.refreshToken, account.identity.expiresIn);
    engine.prefs().SetString(kLinkedEmailKey, Masked(account.email));
    engine.log().Plain("Progress restored from " + Masked(account.email) +
                       (keepSaved ? "" : "; this device's progress kept"));
    // A restored record came from the server a moment ago and need not go back; this device's
    // progress is not there yet.
    if (!keepSaved) {
        backend.UpdatePlayerData();
    }
    return AccountOutcome::Done;
}

// Asks nothing on the way, so keep has to be settled beforehand. A caller that wants to ask the
// player uses SignInToRestore, WouldReplaceOwnProgress and TakeOver in turn.
void Restore(FirebaseManager& backend, const std::string& email, const std::string& password,
             KeepProgress keep, AccountDone done) {
    FirebaseManager* manager = &backend;
    SignInToRestore(backend, email, password,
                    [manager, keep, done](AccountOutcome outcome,
                                          const std::shared_ptr<const SignedInAccount>& account) {
                        done(account ? TakeOver(*manager, *account, keep) : outcome);
                    });
}

bool SignOut(FirebaseManager& backend) {
    Engine& engine = backend.engine();
    // The record goes up once the new identity has come, under the address set here.
    if (!backend.StartAnonymousIdentity()) {
        return false;
    }
    if (GameDataManager::user && OfflineDataManager::instance) {
        // The account's node stays the account's: the record starts one of its own.
        GameDataManager::user->emailId =
            NewGuestAddress(engine, OfflineDataManager::instance->guestEmailAddress);
        OfflineDataManager::instance->SaveOfflineUserData();
    }
    // From here on LinkedEmail finds no linked account.
    engine.prefs().DeleteKey(kLinkedEmailKey);
    engine.log().Plain("Signed out; a new anonymous identity keeps this device's progress");
    // True means that the new sign-up is on its way, not that its reply has come.
    return true;
}

}  // namespace AccountClient

}  // namespace topten
