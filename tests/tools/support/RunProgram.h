// Running topten-content to completion and collecting what it printed.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace topten::content::test_support {

struct ProgramOutput {
    int exitCode = -1;  // -1 when the program could not run or was killed
    std::string out;
    std::string err;
};

// Runs a program with its stderr kept in a file under `scratch`, and waits for it.
ProgramOutput RunProgram(const std::vector<std::string>& arguments,
                         const std::filesystem::path& scratch);

}  // namespace topten::content::test_support
