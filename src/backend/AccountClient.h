// AccountClient: progress that follows the player. Linking gives the installation's identity an
// e-mail and password and notes, in the account's own node, which record is the player's; a
// restore signs in as that account on another installation and takes its record over; signing out
// goes back to a new anonymous identity with the record kept on the device.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace topten {

class Engine;
class FirebaseManager;
struct User;

enum class AccountOutcome {
    Done,
    NoNetwork,
    WrongCredentials,
    EmailTaken,
    WeakPassword,
    InvalidEmail,
    TooManyAttempts,
    NoSavedProgress,
    NotSignedIn,
    Failed,
};

// A short name for the automation protocol: "no network", "wrong e-mail or password", ...
std::string_view AccountOutcomeText(AccountOutcome outcome);

// Which progress a restore keeps when this installation has its own.
enum class KeepProgress { Saved, ThisDevice };

using AccountDone = std::function<void(AccountOutcome)>;

// An account signed in to and its saved record read, nothing of this installation changed yet.
struct SignedInAccount;
using SignedInDone = std::function<void(AccountOutcome, std::shared_ptr<const SignedInAccount>)>;

namespace AccountClient {

inline constexpr std::size_t kMinPasswordLength = 8;

// The linked account's e-mail as shown ("p***@example.com"); nullopt when none is linked.
std::optional<std::string> LinkedEmail(Engine& engine);

// Any language's frontier past its first level, or coins other than the starting balance.
bool HasOwnProgress(const User& user, int walletBalance, int startingBalance);

void Link(FirebaseManager& backend, const std::string& email, const std::string& password,
          AccountDone done);
// The first half of a restore: signs in and reads the account's record; the account comes with
// Done only.
void SignInToRestore(FirebaseManager& backend, const std::string& email,
                     const std::string& password, SignedInDone done);
// Whether taking the account over would replace progress of this installation's own, so the
// player is asked first: only when the account has a saved record.
bool WouldReplaceOwnProgress(const SignedInAccount& account, const User& user, int walletBalance,
                             int startingBalance);
// The second half: this installation becomes the account, with the progress kept.
AccountOutcome TakeOver(FirebaseManager& backend, const SignedInAccount& account,
                        KeepProgress keep);
// Both halves in one.
void Restore(FirebaseManager& backend, const std::string& email, const std::string& password,
             KeepProgress keep, AccountDone done);
// False while a sign-in is in flight (nothing changed).
bool SignOut(FirebaseManager& backend);

}  // namespace AccountClient

}  // namespace topten
