// AccountCommand: the account commands. The password never reaches an answer or the log.
#include "AccountCommand.h"

#include <chrono>
#include <optional>
#include <sstream>
#include <thread>

#include "HeadlessGame.h"
#include "backend/AccountClient.h"
#include "backend/FirebaseManager.h"
#include "platform/Engine.h"

namespace topten {

namespace {

// Each account command ends in one Answer. RunAccountCommand splits the words, then either reads
// the account, signs out at once, or hands link and restore a callback. That callback fires from
// the frames WaitFor runs, and OutcomeAnswer turns what it stored, or its absence, into the reply.
constexpr std::chrono::seconds kLongestWait{30};

// Runs frames of no game time until `done` is set or the wait is over.
void WaitFor(HeadlessGame& game, const std::optional<AccountOutcome>& outcome) {
    // The limit is real time on a steady clock, so changing the wall clock cannot stretch or cut
    // the wait.
    const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
    game.RunInstantFrame();
    while (!outcome && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        game.RunInstantFrame();
    }
}

// An empty outcome means the wait ran out. An outcome other than Done becomes the error text.
Answer OutcomeAnswer(Engine& engine, const std::optional<AccountOutcome>& outcome) {
    if (!outcome) {
        return Fail("no answer from the identity service");
    }
    if (*outcome != AccountOutcome::Done) {
        return Fail(std::string(AccountOutcomeText(*outcome)));
    }
    Answer answer = Ok();
    answer["account"] = AccountValue(engine);
    return answer;
}

}  // namespace

Answer AccountValue(Engine& engine) {
    const std::optional<std::string> email = AccountClient::LinkedEmail(engine);
    return email ? Answer(*email) : Answer();
}

Answer RunAccountCommand(HeadlessGame& game, const std::string& argument) {
    std::istringstream words(argument);
    std::string action, email, password, extra;
    // Missing words stay empty, so the emptiness checks below count the arguments; a password
    // therefore cannot hold blanks.
    words >> action >> email >> password >> extra;
    if (action.empty()) {
        Answer answer = Ok();
        answer["account"] = AccountValue(game.engine());
        return answer;
    }
    // Checked only after the bare `account` query, which works without a backend.
    FirebaseManager* backend = FirebaseManager::instance;
    if (!backend) {
        return Fail("the backend has not started");
    }
    if (action == "signout" && email.empty()) {
        if (!AccountClient::SignOut(*backend)) {
            return Fail("a sign-in is in flight");
        }
        Answer answer = Ok();
        answer["account"] = Answer();
        return answer;
    }
    // A filled `extra` means a fourth word, and `signout` followed by anything also lands here.
    if ((action != "link" && action != "restore") || password.empty() || !extra.empty()) {
        return Fail(
            "account takes nothing, link EMAIL PASSWORD, restore EMAIL PASSWORD or "
            "signout");
    }
    std::optional<AccountOutcome> outcome;
    const AccountDone done = [&outcome](AccountOutcome result) { outcome = result; };
    if (action == "link") {
        AccountClient::Link(*backend, email, password, done);
    } else {
        AccountClient::Restore(*backend, email, password, KeepProgress::Saved, done);
    }
    WaitFor(game, outcome);
    return OutcomeAnswer(game.engine(), outcome);
}

}  // namespace topten
