// topten: the game's program. `topten --headless [options]` runs the automation protocol; the
// desktop window comes with its own front-end.
#include <cstdio>
#include <string>
#include <vector>

#include "RunHeadless.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    for (const std::string& argument : arguments) {
        if (argument == "--headless") {
            return topten::RunHeadless(arguments);
        }
    }
    std::fprintf(stderr,
                 "topten: the desktop front-end is not built yet; run `topten --headless` to "
                 "drive the game through the automation protocol on stdin/stdout\n");
    return 1;
}
