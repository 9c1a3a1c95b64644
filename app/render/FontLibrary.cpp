// FontLibrary: font name to file mapping, file lookup and the open faces.
#include "FontLibrary.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace topten {

namespace {

// Turns a font name, a bold flag and a pixel size into an open face in three steps: the name is
// mapped to a file name, the file name is searched for in the folders, and the file found is
// opened once and resized on demand. Search results and open faces are both kept in the object, so
// the folders are scanned at most once per file name. When the mapped file is missing, the names
// below are tried in order, and they are regular faces even when bold was asked for.
constexpr const char* kFallbackFaces[] = {"NotoSans-Regular.ttf", "Comfortaa-Regular.ttf"};

std::string Lower(std::string text) {
    // The parameter is unsigned because std::tolower is undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

FontLibrary::FontLibrary(std::vector<std::filesystem::path> fontFolders)
    : folders_(std::move(fontFolders)) {}

std::vector<std::filesystem::path> FontLibrary::DefaultFontFolders() {
    return {"/usr/share/fonts/truetype/noto", "/usr/share/fonts/truetype/comfortaa",
            "/usr/share/fonts", "/usr/local/share/fonts"};
}

std::string FontLibrary::FaceFileName(const std::string& fontName, bool bold) {
    const std::string name = Lower(fontName);
    const bool boldFace = bold || name.find("bold") != std::string::npos;
    if (name.find("comfortaa") != std::string::npos) {
        return boldFace ? "Comfortaa-Bold.ttf" : "Comfortaa-Regular.ttf";
    }
    if (name.find("notosansdisplay") != std::string::npos) {
        return boldFace ? "NotoSansDisplay-Bold.ttf" : "NotoSansDisplay-Regular.ttf";
    }
    return boldFace ? "NotoSans-Bold.ttf" : "NotoSans-Regular.ttf";
}

std::optional<std::filesystem::path> FontLibrary::Locate(const std::string& fileName) {
    // Misses are stored too, as an empty optional, so an absent file costs one scan and a font
    // installed later goes unnoticed by this object.
    if (auto known = located_.find(fileName); known != located_.end()) {
        return known->second;
    }
    std::optional<std::filesystem::path> found;
    for (const std::filesystem::path& folder : folders_) {
        std::error_code ec;
        if (std::filesystem::exists(folder / fileName, ec)) {
            found = folder / fileName;
            break;
        }
        // With the error_code overloads a missing or unreadable folder does not throw: `ec` is
        // set, the loop below is skipped and the next folder gets its turn.
        auto it = std::filesystem::recursive_directory_iterator(
            folder, std::filesystem::directory_options::skip_permission_denied, ec);
        for (; !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            if (it->path().filename() == fileName) {
                found = it->path();
                break;
            }
        }
        if (found) {
            break;
        }
    }
    located_[fileName] = found;
    return found;
}

TTF_Font* FontLibrary::Face(const std::string& fontName, bool bold, int pixelSize) {
    if (!ttf_.ok() || pixelSize <= 0) {
        return nullptr;
    }
    std::optional<std::filesystem::path> file = Locate(FaceFileName(fontName, bold));
    for (const char* fallback : kFallbackFaces) {
        if (!file) {
            file = Locate(fallback);
        }
    }
    if (!file) {
        return nullptr;
    }
    auto open = open_.find(file->string());
    if (open == open_.end()) {
        // A failed open is stored as a null font under its path, so later calls return null
        // without trying the file again.
        open = open_
                   .emplace(file->string(),
                            OpenFace{FontPtr(TTF_OpenFont(file->c_str(), pixelSize)), pixelSize})
                   .first;
    }
    OpenFace& face = open->second;
    if (face.font && face.pixelSize != pixelSize) {
        // On failure `pixelSize` keeps its old value, so the next call for this size tries again.
        if (TTF_SetFontSize(face.font.get(), pixelSize) != 0) {
            return nullptr;
        }
        face.pixelSize = pixelSize;
    }
    return face.font.get();
}

}  // namespace topten
