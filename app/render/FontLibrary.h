// FontLibrary: turns the scene's font names ("NotoSans-Regular", "NotoSans-Bold", "Comfortaa",
// "NotoSansDisplay-Regular", ...) and a label's bold flag into font files of the system's font
// folders, and keeps each face open once, at the pixel size last asked for: a face open per size
// held its own copy of the file's layout tables and glyph cache, megabytes over a level's sizes.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "SdlHandles.h"

namespace topten {

class FontLibrary {
  public:
    // Folders searched (recursively) for the font files, in order.
    explicit FontLibrary(std::vector<std::filesystem::path> fontFolders = DefaultFontFolders());

    static std::vector<std::filesystem::path> DefaultFontFolders();
    // The file name of the face a scene font name stands for: Comfortaa and Noto Sans Display
    // names map to their faces, everything else to Noto Sans; "Bold" in the name or the flag
    // picks bold.
    static std::string FaceFileName(const std::string& fontName, bool bold);

    // The face set to that pixel size, or null when no usable font file was found (then any
    // installed face of the two families is tried before giving up). It keeps that size only
    // until the next call for the same file.
    TTF_Font* Face(const std::string& fontName, bool bold, int pixelSize);

  private:
    std::optional<std::filesystem::path> Locate(const std::string& fileName);

    TtfLibrary ttf_;
    std::vector<std::filesystem::path> folders_;
    std::map<std::string, std::optional<std::filesystem::path>> located_;  // by file name
    struct OpenFace {
        FontPtr font;
        int pixelSize = 0;
    };
    std::map<std::string, OpenFace> open_;  // by file
};

}  // namespace topten
