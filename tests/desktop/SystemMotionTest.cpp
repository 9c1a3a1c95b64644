// The desktop's wish for calmer motion: GNOME's animation switch read by a stand-in reader, and
// the gsettings reader against stand-in gsettings commands on PATH (no real desktop here).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>

#include "SystemMotion.h"
#include "support/TempDirectory.h"

namespace topten {
namespace {

// Only a plain "false" asks for calmer motion; a missing, empty or unknown answer leaves the
// animations on. 'falsetto' catches a reader that merely searches for the word inside the answer.
TEST(SystemMotion, GnomesAnimationSwitchOffAsksForCalmerMotion) {
    const struct {
        std::optional<std::string> answer;
        bool reduced;
    } cases[] = {
        {"false\n", true},     {"true\n", false},
        {std::nullopt, false},  // no gsettings, or no GNOME schema
        {"", false},           {"'falsetto'\n", false},
    };
    for (const auto& [answer, reduced] : cases) {
        std::string asked;
        // The init-capture gives the lambda an ordinary reference, as C++17 does not let a
        // structured binding be captured by name.
        const bool got = DesktopPrefersReducedMotion(
            [&answer = answer, &asked](const std::string& schema, const std::string& key) {
                asked = schema + " " + key;
                return answer;
            });
        EXPECT_EQ(got, reduced) << answer.value_or("(none)");
        // Stays empty if the reader was never called, so this also proves the question was put.
        EXPECT_EQ(asked, "org.gnome.desktop.interface enable-animations");
    }
}

// PATH holds only a folder with a `gsettings` of the given script (none when empty).
class StandInGsettings {
  public:
    explicit StandInGsettings(const std::string& script) {
        if (!script.empty()) {
            const std::filesystem::path program = folder_.Path() / "gsettings";
            // The temporary stream closes at the end of the statement. Linux refuses to run a
            // program still open for writing, and a new file has no execute permission until
            // chmod.
            std::ofstream(program) << "#!/bin/sh\n" << script << "\n";
            chmod(program.c_str(), 0755);
        }
        // Copied before setenv, which may invalidate the pointer getenv returned.
        const char* path = std::getenv("PATH");
        saved_ = path ? path : "";
        setenv("PATH", folder_.Path().c_str(), 1);
    }
    // Runs before folder_ is destroyed, so PATH never names a folder that has gone.
    ~StandInGsettings() { setenv("PATH", saved_.c_str(), 1); }
    StandInGsettings(const StandInGsettings&) = delete;
    StandInGsettings& operator=(const StandInGsettings&) = delete;

  private:
    test::TempDirectory folder_{"gsettings"};
    std::string saved_;
};

TEST(SystemMotion, GsettingsAnswersWhatItPrintsAndNothingWhenMissingFailingOrStuck) {
    {
        // Echoing its arguments proves the command line is "get", schema, key. The newline stays
        // in the answer and the error output stays out.
        StandInGsettings gsettings("echo \"$1 $2 $3\"; echo noise >&2");
        EXPECT_EQ(ReadGSetting("org.gnome.desktop.interface", "enable-animations"),
                  "get org.gnome.desktop.interface enable-animations\n");
    }
    {
        StandInGsettings gsettings("echo 'No such schema' >&2; exit 1");
        EXPECT_EQ(ReadGSetting("org.gnome.desktop.interface", "enable-animations"), std::nullopt);
    }
    {
        StandInGsettings none("");
        EXPECT_EQ(ReadGSetting("org.gnome.desktop.interface", "enable-animations"), std::nullopt);
        EXPECT_FALSE(DesktopPrefersReducedMotion(ReadGSetting));
    }
    {
        StandInGsettings stuck("exec /bin/sleep 30");
        EXPECT_EQ(ReadGSetting("org.gnome.desktop.interface", "enable-animations"), std::nullopt);
    }
    {
        // The real reader and the decision together: echo's newline must not hide the "false".
        StandInGsettings calm("echo false");
        EXPECT_TRUE(DesktopPrefersReducedMotion(ReadGSetting));
    }
}

}  // namespace
}  // namespace topten
