// The language list, entry by entry against the fixed language order.
#include "lint/LanguagesLint.h"

#include "data/Languages.h"
#include "lint/RecordShape.h"

namespace topten::content {

namespace {

// Checks the language list by position: an entry's index decides which language it must describe.
// LintLanguages checks the root and the number of entries, then passes each entry to LintEntry,
// which compares its name and active flag with the language expected at that index.
constexpr FieldShape kRootShape[] = {{"LanguageDetails", Kind::Array}};
constexpr FieldShape kEntryShape[] = {{"LanguageName", Kind::String}, {"isActive", Kind::Bool}};

void LintEntry(const nlohmann::json& entry, std::size_t index,
               const LanguageSet& languagesWithQuestions, ProblemSink& sink) {
    const std::string path = ElementPath("LanguageDetails", index);
    // An entry past the end of the game's list has its shape checked but no expected name to
    // compare with; LintLanguages has already reported the wrong count.
    if (!CheckRecord(entry, path, kEntryShape, sink) || index >= kLanguages.size()) {
        return;
    }
    const std::string_view expected = kLanguages[index].name;
    if (const nlohmann::json* name = FieldOfKind(entry, "LanguageName", Kind::String);
        name && *name != expected) {
        sink.Report(ChildPath(path, "LanguageName"),
                    "is \"" + name->get<std::string>() + "\" but language " +
                        std::to_string(index) + " is \"" + std::string(expected) + "\"");
    }
    // Looks up the name expected at this index, not the one written in the entry, so a misnamed
    // entry is still checked as the language its position stands for.
    if (const nlohmann::json* active = FieldOfKind(entry, "isActive", Kind::Bool);
        active && active->get<bool>() && !languagesWithQuestions.contains(expected)) {
        sink.Report(ChildPath(path, "isActive"), std::string("\"")
                                                     .append(expected)
                                                     .append("\" is active but has no questions/")
                                                     .append(expected)
                                                     .append(".json"));
    }
}

}  // namespace

void LintLanguages(const nlohmann::json& document, const LanguageSet& languagesWithQuestions,
                   ProblemSink& sink) {
    if (!CheckRecord(document, "", kRootShape, sink)) {
        return;
    }
    const nlohmann::json* entries = FieldOfKind(document, "LanguageDetails", Kind::Array);
    if (!entries) {
        return;
    }
    // A wrong count does not stop the checks: the entries that are there are still compared one by
    // one, while absent ones show up only in this message.
    if (entries->size() != kLanguages.size()) {
        sink.Report("LanguageDetails", "has " + std::to_string(entries->size()) +
                                           " entries; the game has " +
                                           std::to_string(kLanguages.size()) + " languages");
    }
    for (std::size_t i = 0; i < entries->size(); ++i) {
        LintEntry((*entries)[i], i, languagesWithQuestions, sink);
    }
}

}  // namespace topten::content
