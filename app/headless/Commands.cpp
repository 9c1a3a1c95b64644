// Commands: the command table. Time commands run frames, inspection commands only read.
#include "Commands.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <thread>

#include "AccountCommand.h"
#include "GameStateJson.h"
#include "HeadlessGame.h"
#include "InputCommands.h"
#include "NumberText.h"
#include "StandInAdNetwork.h"
#include "TypeCommand.h"
#include "ViewJson.h"
#include "platform/Engine.h"

namespace topten {

namespace {

// Bounds that keep one command from running for hours.
constexpr double kLongestWait = 3600;
// Bounds `frames` alone; `wait` is held by kLongestWait instead, which at 60 fps comes to 216000
// frames.
constexpr long long kMostFrames = 1000000;
// Seconds of real time, not game time, that `settle` allows when it is given no argument.
constexpr double kDefaultSettle = 10;

using Handler = std::function<Answer(HeadlessGame&, const std::string& argument, bool& quit)>;

// Reads the clock when called, so handlers call it after their frames have run. More members can
// be added to the result, as Settle does with "pending".
Answer WithTime(HeadlessGame& game) {
    Answer answer = Ok();
    answer["time"] = game.engine().clock().time();
    return answer;
}

// Shared by `wait` and `frames`. A count of 0 runs nothing and just reports the current time. The
// callers check the range, as nothing here limits it.
Answer RunFrames(HeadlessGame& game, long long frames) {
    for (long long i = 0; i < frames; ++i) {
        game.RunTimedFrame();
    }
    return WithTime(game);
}

// Gives nullopt both for text that ParseNumber rejects and for a number outside 0 to 3600, ends
// included. NaN fails the comparisons too, so it never reaches the frame arithmetic.
std::optional<double> Seconds(const std::string& text) {
    const std::optional<double> seconds = ParseNumber(text);
    return seconds && *seconds >= 0 && *seconds <= kLongestWait ? seconds : std::nullopt;
}

// The division can land a hair above a whole number, and ceil would then add a frame; taking off
// 1e-6 first prevents that. At 60 fps, 0.5 s gives just under 30 and so 30 frames, while 0.51 s
// gives about 30.6 and so 31.
Answer Wait(HeadlessGame& game, const std::string& argument, bool&) {
    const std::optional<double> seconds = Seconds(argument);
    if (!seconds) {
        return Fail("wait needs SECONDS from 0 to " + std::to_string(int(kLongestWait)));
    }
    // Whole frames of 1/fps until that much game time has passed.
    return RunFrames(game,
                     static_cast<long long>(std::ceil(*seconds / game.FrameSeconds() - 1e-6)));
}

Answer Frames(HeadlessGame& game, const std::string& argument, bool&) {
    const std::optional<long long> frames = ParseInteger(argument);
    // Tested before any frame runs, so a refused count leaves the game time where it was.
    if (!frames || *frames < 0 || *frames > kMostFrames) {
        return Fail("frames needs N from 0 to " + std::to_string(kMostFrames));
    }
    return RunFrames(game, *frames);
}

// Waits in real time while game time stands still. Running out of time is not a failure: the
// answer is still ok, and a "pending" above 0 tells the caller that requests are left.
Answer Settle(HeadlessGame& game, const std::string& argument, bool&) {
    const std::optional<double> limit = argument.empty() ? kDefaultSettle : Seconds(argument);
    if (!limit) {
        return Fail("settle takes SECONDS from 0 to " + std::to_string(int(kLongestWait)));
    }
    using Clock = std::chrono::steady_clock;
    // The cast is needed because fractional seconds do not convert implicitly to the clock's
    // integer ticks.
    const Clock::time_point deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                          std::chrono::duration<double>(*limit));
    // Replies are delivered in frames of no game time, so nothing else moves on meanwhile.
    game.RunInstantFrame();
    // The count is read again after each frame, so a request started while a reply is handled is
    // waited for as well. One frame has already run by now, so even a limit of 0 handles the
    // replies that are ready.
    while (game.engine().rest().Pending() > 0 && Clock::now() < deadline) {
        // Gives the requests time to progress without spinning the processor.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        game.RunInstantFrame();
    }
    Answer answer = WithTime(game);
    answer["pending"] = game.engine().rest().Pending();
    return answer;
}

Answer SetClock(HeadlessGame& game, const std::string& argument, bool&) {
    const std::optional<LocalDateTime> now = LocalDateTime::Parse(argument);
    if (!now) {
        return Fail("clock needs YYYY-MM-DDTHH:MM:SS");
    }
    // This is the date and time of day, held apart from clock(), whose time the answers report as
    // "time".
    game.engine().wallClock().Set(*now);
    return Ok();
}

Answer Net(HeadlessGame& game, const std::string& argument, bool&) {
    if (argument != "on" && argument != "off") {
        return Fail("net needs on or off");
    }
    // Only the reported reachability changes here, and no frame is run; the game meets the new
    // value in a later frame.
    game.engine().device().reachability =
        argument == "on" ? Reachability::ViaLocalAreaNetwork : Reachability::NotReachable;
    return Ok();
}

// The stand-in ad network: its fill from now on, or the player on the advertisement on screen.
Answer Ads(HeadlessGame& game, const std::string& argument, bool&) {
    // `fill` and `nofill` set how the network behaves and need no frame; `watch` and `close` act
    // on an advertisement and do.
    StandInAdNetwork& ads = game.session().ads();
    if (argument == "fill" || argument == "nofill") {
        ads.SetFill(argument == "fill");
        return Ok();
    }
    if (argument != "watch" && argument != "close") {
        return Fail("ads needs fill, nofill, watch or close");
    }
    // A false result from either call is reported as no advertisement on screen, and the command
    // ends before the frame below.
    if (!(argument == "watch" ? ads.Watch() : ads.Close())) {
        return Fail("no advertisement on screen");
    }
    game.RunInstantFrame();  // the reward and the close reach the game, as a tap's effect does
    return Ok();
}

Answer ViewCommand(HeadlessGame& game, const std::string& argument, bool&) {
    const View* view = FindPath(game.engine().root(), argument);
    if (!view) {
        return Fail(argument.empty() ? "view needs a PATH" : "no view at " + argument);
    }
    Answer answer = Ok();
    answer["view"] = ViewObject(*view);
    return answer;
}

Answer Tree(HeadlessGame& game, const std::string& argument, bool&) {
    // Unlike `view`, an empty argument is valid here and stands for the root, so `tree` alone
    // gives the whole tree.
    const View* view =
        argument.empty() ? &game.engine().root() : FindPath(game.engine().root(), argument);
    if (!view) {
        return Fail("no view at " + argument);
    }
    Answer answer = Ok();
    answer["tree"] = TreeObject(*view);
    return answer;
}

Answer State(HeadlessGame& game, const std::string&, bool&) {
    Answer answer = Ok();
    answer["state"] = GameStateObject(game.engine());
    return answer;
}

Answer Prefs(HeadlessGame& game, const std::string&, bool&) {
    Answer answer = Ok();
    // Through text, to keep the store's key order in the ordered answer.
    answer["prefs"] = Answer::parse(
        game.engine().prefs().Snapshot().dump(-1, ' ', false, Answer::error_handler_t::replace),
        nullptr, false);
    return answer;
}

Answer LogCommand(HeadlessGame& game, const std::string&, bool&) {
    Answer lines = Answer::array();
    // Starts at 0 so that the answer has a defined count whatever Take does with the pointer.
    std::uint64_t dropped = 0;
    for (const LogLine& line : game.engine().log().Take(&dropped)) {
        Answer entry = Answer::object();
        // Every level other than Error is reported as "plain".
        entry["level"] = line.level == LogLevel::Error ? "error" : "plain";
        entry["text"] = line.text;
        lines.push_back(std::move(entry));
    }
    Answer answer = Ok();
    answer["lines"] = std::move(lines);
    answer["dropped"] = dropped;
    return answer;
}

Answer Screenshot(HeadlessGame& game, const std::string& argument, bool&) {
    if (argument.empty()) {
        return Fail("screenshot needs a FILE");
    }
    // Filled by SaveScreenshot and passed on as the error text, so the caller learns the cause and
    // not just that it failed.
    std::string why;
    if (!game.SaveScreenshot(argument, &why)) {
        return Fail(why);
    }
    Answer answer = Ok();
    answer["file"] = argument;
    return answer;
}

// `quit` is the quit_ member of Commands, passed by reference through Run. Nothing stops here: the
// answer is returned as for any command, and the session's owner learns of it from
// quitRequested().
Answer Quit(HeadlessGame&, const std::string&, bool& quit) {
    quit = true;
    return Ok();
}

// Binds the action into a handler so that `tap`, `down` and `up` share one function. It is
// captured by value because the handler lives on in the table after this call returns.
Handler Pointer(PointerAction action) {
    return [action](HeadlessGame& game, const std::string& argument, bool&) {
        return RunPointerCommand(game, action, argument);
    };
}

// The command word and the rest of the line, both without surrounding blanks.
std::pair<std::string, std::string> SplitCommand(std::string_view line) {
    constexpr const char* kBlanks = " \t\r";
    const std::size_t begin = line.find_first_not_of(kBlanks);
    // A line that is empty or all blanks gives two empty strings, which Run answers with "empty
    // command".
    if (begin == std::string_view::npos) {
        return {};
    }
    // Without a blank after the word the search gives npos; min turns that into the line's length,
    // so `state` alone is cut correctly.
    const std::size_t wordEnd = std::min(line.find_first_of(kBlanks, begin), line.size());
    const std::size_t argumentBegin = line.find_first_not_of(kBlanks, wordEnd);
    if (argumentBegin == std::string_view::npos) {
        return {std::string(line.substr(begin, wordEnd - begin)), ""};
    }
    // Blanks inside the argument are kept, only those at its ends go: "  tap A/B c \r" gives "tap"
    // and "A/B c".
    const std::size_t argumentEnd = line.find_last_not_of(kBlanks);
    return {std::string(line.substr(begin, wordEnd - begin)),
            std::string(line.substr(argumentBegin, argumentEnd - argumentBegin + 1))};
}

// For the commands that take nothing after their name.
Handler Alone(Handler handler) {
    // Refuses before the wrapped handler runs, so `quit now` does not quit.
    return [handler](HeadlessGame& game, const std::string& argument, bool& quit) {
        return argument.empty() ? handler(game, argument, quit)
                                : Fail("unexpected argument \"" + argument + "\"");
    };
}

// Built on the first call and kept for the life of the process. Handlers get the game and the quit
// flag as arguments and hold neither, so one table serves any number of Commands objects. Names
// match exactly, case included.
const std::map<std::string, Handler>& Table() {
    static const std::map<std::string, Handler> table{
        {"wait", Wait},
        {"frames", Frames},
        {"settle", Settle},
        {"tap", Pointer(PointerAction::Tap)},
        {"down", Pointer(PointerAction::Down)},
        {"up", Pointer(PointerAction::Up)},
        {"key", [](HeadlessGame& game, const std::string& argument,
                   bool&) { return RunKeyCommand(game, argument); }},
        {"swipe", [](HeadlessGame& game, const std::string& argument,
                     bool&) { return RunSwipeCommand(game, argument); }},
        {"back",
         Alone([](HeadlessGame& game, const std::string&, bool&) { return RunBackCommand(game); })},
        {"clock", SetClock},
        {"net", Net},
        {"view", ViewCommand},
        {"tree", Tree},
        {"state", Alone(State)},
        {"prefs", Alone(Prefs)},
        {"log", Alone(LogCommand)},
        {"screenshot", Screenshot},
        {"quit", Alone(Quit)},
        {"type", [](HeadlessGame& game, const std::string& argument,
                    bool&) { return RunTypeCommand(game, argument); }},
        {"ads", Ads},
        {"account", [](HeadlessGame& game, const std::string& argument,
                       bool&) { return RunAccountCommand(game, argument); }},
    };
    return table;
}

}  // namespace

Answer Commands::Run(std::string_view line) {
    const auto [command, argument] = SplitCommand(line);
    if (command.empty()) {
        return Fail("empty command");
    }
    // Uses find and not operator[], since the table is const and an unknown word must not add an
    // entry.
    const auto handler = Table().find(command);
    if (handler == Table().end()) {
        return Fail("unknown command: " + command);
    }
    return handler->second(game_, argument, quit_);
}

}  // namespace topten
