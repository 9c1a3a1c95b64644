// Running a program under test as a child and reading its output.
#include "support/RunProgram.h"

#include <chrono>
#include <fstream>
#include <sstream>

#include "support/ChildProcess.h"

namespace topten::content::test_support {

namespace {

// Generous, for the sanitizer build on a busy machine; a program that hangs is killed.
constexpr auto kRunLimit = std::chrono::seconds(120);

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

ProgramOutput RunProgram(const std::vector<std::string>& arguments,
                         const std::filesystem::path& scratch) {
    const std::filesystem::path err = scratch / "program.err";
    test::ChildProcess program({.arguments = arguments, .errorFile = err});
    ProgramOutput output;
    if (!program.Started()) {
        return output;
    }
    output.out = program.ReadToEnd(kRunLimit);
    output.exitCode = program.Wait(kRunLimit);
    output.err = ReadFile(err);
    return output;
}

}  // namespace topten::content::test_support
