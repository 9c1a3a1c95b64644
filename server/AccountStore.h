// The e-mail and password accounts linked to identities, in their own SQLite file beside the
// tree: e-mail, the identity's id, and the password's hash.
#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

struct sqlite3;

namespace topten::server {

struct Account {
    std::string uid;
    std::string email;
    std::string passwordHash;
};

class AccountStore {
  public:
    // Throws StoreError when the file cannot be opened or set up.
    explicit AccountStore(const std::filesystem::path& file);
    ~AccountStore();
    AccountStore(const AccountStore&) = delete;
    AccountStore& operator=(const AccountStore&) = delete;

    std::optional<Account> FindByEmail(const std::string& email);

    enum class Linked { Yes, EmailTaken };
    // Gives `account.uid` that e-mail and password, replacing any it had; refused when another
    // identity holds the e-mail.
    Linked Link(const Account& account);

  private:
    void Execute(const char* sql);

    std::mutex mutex_;
    sqlite3* db_ = nullptr;
};

// "p***@example.com": what the log may say about an e-mail.
std::string MaskedEmail(const std::string& email);

}  // namespace topten::server
