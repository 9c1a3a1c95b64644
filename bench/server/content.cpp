// Writes a full-size content folder for the server benchmarks: one language of 6 games x 20 packs
// x 10 levels x 10 answers (questions/English.json) and its languages.json.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "FullSizeContent.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: bench_server_content OUTDIR\n";
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out / "questions");
    std::ofstream(out / "questions" / "English.json") << topten::bench::FullSizeLanguage().dump();
    std::ofstream(out / "languages.json") << topten::bench::LanguageList().dump();
    return 0;
}
