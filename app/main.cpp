// topten: the game's program. `topten --headless [options]` runs the automation protocol on
// stdin/stdout; `topten [options]` opens the game's window.
#include <cstdio>
#include <string>
#include <vector>

#include "HelpText.h"
#include "RunDesktop.h"
#include "RunHeadless.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    for (const std::string& argument : arguments) {
        if (argument == "--help" || argument == "-h") {
            std::fputs(topten::kHelpText, stdout);
            return 0;
        }
    }
    for (const std::string& argument : arguments) {
        if (argument == "--headless") {
            return topten::RunHeadless(arguments);
        }
    }
    return topten::RunDesktop(arguments);
}
