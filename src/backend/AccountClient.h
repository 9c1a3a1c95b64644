// AccountClient: progress that follows the player. Linking gives the installation's identity an
// e-mail and password and notes, in the account's own node, which record is the player's; a
// restore signs in as that account on another installation and takes its record over; signing out
// goes back to a new anonymous identity with the record kept on the device.
#pragma once

#include <functional>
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

namespace AccountClient {

inline constexpr std::size_t kMinPasswordLength = 8;

// The linked account's e-mail as shown ("p***@example.com"); nullopt when none is linked.
std::optional<std::string> LinkedEmail(Engine& engine);

// Any language's frontier past its first level, or coins other than the starting balance.
bool HasOwnProgress(const User& user, int walletBalance, int startingBalance);

void Link(FirebaseManager& backend, const std::string& email, const std::string& password,
          AccountDone done);
void Restore(FirebaseManager& backend, const std::string& email, const std::string& password,
             KeepProgress keep, AccountDone done);
// False while a sign-in is in flight (nothing changed).
bool SignOut(FirebaseManager& backend);

}  // namespace AccountClient

}  // namespace topten
