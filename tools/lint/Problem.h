// One finding of the content linter: where in which document, and what is wrong there.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace topten::content {

struct Problem {
    std::string file;      // as the user named it, e.g. content/questions/English.json
    std::string path;      // inside the document, e.g. GamePacks[0].Packs[1].Levels[3].Answers[2]
    std::string message;   // what is wrong, for a content author
    bool warning = false;  // worth a look, but the content can ship with it
};

using Problems = std::vector<Problem>;

// Path of the document itself, for problems that concern the whole file.
inline const std::string kDocumentPath = "(document)";

// "file: path: message", the linter's output line; a warning says so before its message.
inline std::string FormatProblem(const Problem& problem) {
    return problem.file + ": " + problem.path + ": " + (problem.warning ? "warning: " : "") +
           problem.message;
}

// Collects the problems of one document, so checks need not repeat the file name.
class ProblemSink {
  public:
    ProblemSink(std::string file, Problems& problems)
        : file_(std::move(file)), problems_(problems) {}

    void Report(const std::string& path, std::string message) {
        problems_.push_back({file_, path.empty() ? kDocumentPath : path, std::move(message)});
    }
    void Warn(const std::string& path, std::string message) {
        problems_.push_back({file_, path.empty() ? kDocumentPath : path, std::move(message), true});
    }

  private:
    std::string file_;
    Problems& problems_;
};

// Paths inside a document: Child("GamePacks[0]", "Packs") and Element("Packs", 1).
inline std::string ChildPath(const std::string& parent, const std::string& key) {
    return parent.empty() ? key : parent + "." + key;
}
inline std::string ElementPath(const std::string& array, std::size_t index) {
    return array + "[" + std::to_string(index) + "]";
}

}  // namespace topten::content
