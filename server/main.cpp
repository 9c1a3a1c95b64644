// topten-server: the local stand-in for the game's identity service and JSON tree database.
// Prints {"listening": URL} as its first stdout line once it accepts connections; stops on
// SIGINT or SIGTERM.
#include <malloc.h>
#include <signal.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>

#include "AccountsApi.h"
#include "Backup.h"
#include "CorsHandler.h"
#include "DataFolderLock.h"
#include "DatabaseApi.h"
#include "Http.h"
#include "HttpServer.h"
#include "IdentityApi.h"
#include "Secrets.h"
#include "Seed.h"
#include "Settings.h"
#include "SigningKeys.h"
#include "Store.h"
#include "Tokens.h"
#include "UnauthorizedLog.h"

namespace topten::server {

namespace {

int Fail(const std::string& message) {
    std::cerr << "topten-server: " << message << "\n";
    return 1;
}

// Sends each request to the service it names: the identity service's two paths, else the
// database.
class Router : public RequestHandler {
  public:
    Router(IdentityApi& identity, AccountsApi& accounts, DatabaseApi& database)
        : identity_(identity), accounts_(accounts), database_(database) {}

    // The services are asked in the same order as in Answer, so both steps of a request reach the
    // same one. The method test comes after them and limits only what is left for the database.
    Admission Admit(const HttpRequest& head) override {
        if (AccountsApi::Serves(head)) {
            return accounts_.Admit(head);
        }
        if (IdentityApi::Serves(head)) {
            return identity_.Admit(head);
        }
        if (!IsDatabaseMethod(head.method)) {
            return {ErrorReply(404, "Not found."), 0};
        }
        Admission admission = database_.Admit(head);
        // A reply already present is counted here; a request admitted without one is counted by
        // its final reply in Answer. Replies of the identity and accounts services are not
        // counted.
        if (admission.reply) {
            unauthorized_.Note(*admission.reply);
        }
        return admission;
    }

    HttpResponse Answer(const HttpRequest& request) override {
        if (AccountsApi::Serves(request)) {
            return accounts_.Answer(request);
        }
        if (IdentityApi::Serves(request)) {
            return identity_.Answer(request);
        }
        HttpResponse reply = database_.Answer(request);
        unauthorized_.Note(reply);
        return reply;
    }

    // Only what IdentityApi serves is left out; other requests, including those for accounts
    // alone, count as using the database.
    bool UsesDatabase(const HttpRequest& head) const override { return !IdentityApi::Serves(head); }

  private:
    static bool IsDatabaseMethod(const std::string& method) {
        return method == "GET" || method == "HEAD" || method == "PUT" || method == "PATCH" ||
               method == "POST" || method == "DELETE";
    }

    // References only: the three services must outlive the router, which Run ensures by declaring
    // them first.
    IdentityApi& identity_;
    AccountsApi& accounts_;
    DatabaseApi& database_;
    UnauthorizedLog unauthorized_{std::cerr};
};

std::string ListeningUrl(const Settings& settings, int port) {
    const bool ipv6 = settings.host.find(':') != std::string::npos;
    const auto host = ipv6 ? "[" + settings.host + "]" : settings.host;
    return std::string(settings.tlsCert ? "https" : "http") + "://" + host + ":" +
           std::to_string(port) + "/";
}

// Big buffers (documents, uploads, their replies) are mapped on their own and go straight back
// to the system when freed, rather than the allocator raising the threshold and keeping them in
// its heaps; and the many threads share a few heaps, so that memory one freed serves the others.
void ConfigureAllocator() {
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    mallopt(M_ARENA_MAX, 4);
}

int Run(const Settings& settings) {
    // Comes first so that the settings cover the allocations and threads that follow.
    ConfigureAllocator();
    // Everything the server creates (database, secrets) is for its owner only.
    umask(077);
    std::error_code error;
    // A folder that already exists is no error and keeps its permissions; the umask shapes only
    // what is created from here on.
    std::filesystem::create_directories(settings.dataDir, error);
    if (error) {
        return Fail(settings.dataDir.string() + ": " + error.message());
    }
    std::string problem;
    DataFolderLock::Outcome locked = DataFolderLock::Outcome::Failed;
    // Taken before any secret or database in the folder is opened, and held until Run returns.
    // Locals are destroyed in reverse order, so the server and stores are gone before the lock is.
    const std::optional<DataFolderLock> lock =
        DataFolderLock::Take(settings.dataDir, locked, problem);
    if (!lock) {
        Fail(problem);
        // A folder in use exits with 2, so a caller can tell it from other start-up failures,
        // which exit with 1.
        return locked == DataFolderLock::Outcome::InUse ? 2 : 1;
    }
    auto signingKeys = LoadSigningKeys(settings.dataDir, settings.rotateSigningSecret,
                                       settings.previousSecretDays, problem);
    // Skipped when the signing keys failed, so `problem` still holds their message. One test of
    // adminSecret thus covers both, and signingKeys may be dereferenced further down.
    const auto adminSecret =
        signingKeys ? LoadOrCreateSecret(settings.adminSecretFile, problem) : std::nullopt;
    if (!adminSecret) {
        return Fail(problem);
    }
    // Declared outside the try block because the services use them until Run ends.
    std::unique_ptr<Store> store;
    std::unique_ptr<AccountStore> accounts;
    try {
        store = std::make_unique<Store>(settings.dataDir / "topten.sqlite3");
        accounts = std::make_unique<AccountStore>(settings.dataDir / "accounts.sqlite3");
        // Seeding finishes before the server listens, so no client sees a half-filled database. A
        // failed seed ends the start.
        if (settings.seedDir) {
            const auto seeded = SeedDatabase(*store, *settings.seedDir);
            if (!seeded.ok) {
                return Fail("seed: " + seeded.message);
            }
            std::cerr << "topten-server: " << seeded.message << "\n";
        }
    } catch (const StoreError& e) {
        return Fail(e.what());
    }

    if (settings.rotateSigningSecret) {
        std::cerr << "topten-server: made a new signing secret; the previous one verifies for "
                  << settings.previousSecretDays << " days" << std::endl;
    }
    // The keys are moved out here, so signingKeys must not be read after this.
    const TokenSigner tokens(std::move(signingKeys->current), std::move(signingKeys->previous),
                             settings.tokenLifetimeSeconds);
    // Order matters from here on: each object is built from ones above it, and destruction runs
    // the other way, server first.
    RefusalLog refusals;
    IdentityApi identity(tokens, settings.apiKey, settings.maxBodyBytes, settings.limits, refusals);
    DatabaseApi database(*store, tokens, *adminSecret, settings.maxBodyBytes, settings.limits,
                         refusals);
    // The smaller limit wins: a player limit of 64 KiB under a general limit of 1 MiB gives 64
    // KiB, and a general limit of 32 KiB would lower it to that.
    AccountsApi accountsApi(tokens, settings.apiKey, *accounts,
                            std::min(settings.limits.maxPlayerBodyBytes, settings.maxBodyBytes),
                            refusals);
    Router router(identity, accountsApi, database);
    const CorsPolicy cors(settings.allowedOrigins);
    CorsHandler services(cors, router);
    HttpServer server(settings, services, refusals);

    // Without this, writing to a connection the client has closed could kill the process; ignored,
    // the write fails with an error instead.
    signal(SIGPIPE, SIG_IGN);
    const auto port = server.Listen(problem);
    if (!port) {
        return Fail(problem);
    }
    const std::string url = ListeningUrl(settings, *port);
    // The only line written to stdout here; messages go to stderr, so a parent process can parse
    // this one. std::endl flushes it, which matters on a pipe, where it would otherwise sit in the
    // buffer.
    std::cout << Json{{"listening", url}}.dump() << std::endl;
    // No timestamps: the journal stamps each line.
    std::cerr << "topten-server: started on " << url << " with data in "
              << settings.dataDir.string() << std::endl;
    // Blocks while the server works; the lines after it run once it has stopped.
    server.Run();
    std::cerr << "topten-server: stopped" << std::endl;
    return 0;
}
}  // namespace

}  // namespace topten::server

int main(int argc, char** argv) {
    const auto parsed = topten::server::ParseSettings(argc, argv);
    if (!parsed.settings) {
        std::cerr << parsed.message;
        // A usage text counts as success and exits with 0; any other message means bad arguments
        // and exits with 2.
        return parsed.message.starts_with("usage") ? 0 : 2;
    }
    // A backup ends the process here: Run is not entered, so this path does not take the folder
    // lock there, load secrets or listen.
    if (parsed.settings->backupFile) {
        const auto backup =
            topten::server::BackUp(parsed.settings->dataDir, *parsed.settings->backupFile);
        std::cerr << "topten-server: " << backup.message << "\n";
        return backup.ok ? 0 : 1;
    }
    return topten::server::Run(*parsed.settings);
}
