// GameSetup: settings lookup, overrides and transport options.
#include "GameSetup.h"

#include <algorithm>
#include <chrono>
#include <system_error>

#include "StandInConsent.h"
#include "platform/Files.h"

namespace topten {

namespace {

// A day at most, so that no setting can overflow the conversion.
std::chrono::milliseconds Milliseconds(double seconds) {
    // Negative settings become 0 and fractions survive to the millisecond: 2.5 gives 2500, and the
    // largest result is 86400000.
    return std::chrono::milliseconds(
        static_cast<long long>(std::clamp(seconds, 0.0, 86400.0) * 1000));
}

}  // namespace

std::filesystem::path ProgramFolder() {
    std::error_code ec;
    // Linux keeps this link to the running executable; where it cannot be read, the error code is
    // set and the caller gets an empty path instead of an exception.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : program.parent_path();
}

std::filesystem::path ShippedSettingsFile() {
    const std::filesystem::path folder = ProgramFolder();
    if (!folder.empty()) {
        const std::filesystem::path beside = folder / "settings" / "game.json";
        std::error_code ec;
        // The overload with an error code does not throw; a path that cannot be examined counts as
        // missing and falls through to the source tree's file.
        if (std::filesystem::exists(beside, ec)) {
            return beside;
        }
    }
    return TOPTEN_SOURCE_SETTINGS;
}

// Reads and parses the file, lays the command line's values over it, then checks the result, so
// the order of precedence is option, file, built-in default.
std::optional<GameSettings> LoadGameSettings(const StartOptions& options, std::string* error) {
    const std::filesystem::path file = options.settingsFile.value_or(ShippedSettingsFile());
    const FileRead read = ReadFile(file);
    if (!read.read()) {
        if (error) {
            *error = "cannot read the settings file " + file.string() +
                     (read.absent() ? ": it does not exist" : ": it " + read.reason);
        }
        return std::nullopt;
    }
    std::string why;
    std::optional<GameSettings> settings = GameSettings::Parse(read.bytes, GameSettings{}, &why);
    if (!settings) {
        if (error) {
            *error = file.string() + ": " + why;
        }
        return std::nullopt;
    }
    // value_or keeps the file's value wherever the option was not given.
    settings->databaseRoot = options.databaseRoot.value_or(settings->databaseRoot);
    settings->identityHost = options.identityHost.value_or(settings->identityHost);
    settings->tokenHost = options.tokenHost.value_or(settings->tokenHost);
    settings->apiKey = options.apiKey.value_or(settings->apiKey);
    settings->standInAdFill = options.ads.fill.value_or(settings->standInAdFill);
    settings->standInAdLoadDelaySeconds =
        options.ads.loadDelaySeconds.value_or(settings->standInAdLoadDelaySeconds);
    settings->standInConsent = options.ads.consent.value_or(settings->standInConsent);
    // Checked after the merge because the option readers have tested only what came from the
    // command line; a wrong answer or negative delay in the file is caught here.
    if (!StandInConsent::KnownAnswer(settings->standInConsent) ||
        settings->standInAdLoadDelaySeconds < 0) {
        if (error) {
            *error = file.string() + ": the stand-in consent answer or ad load delay is invalid";
        }
        return std::nullopt;
    }
    return settings;
}

CurlRestOptions TransportOptions(const GameSettings& settings) {
    CurlRestOptions transport;
    // Both timeouts pass through the clamp, so a negative setting reaches the transport as 0.
    transport.connectTimeout = Milliseconds(settings.connectTimeoutSeconds);
    transport.totalTimeout = Milliseconds(settings.requestTimeoutSeconds);
    transport.caFile = settings.caFile;
    return transport;
}

}  // namespace topten
