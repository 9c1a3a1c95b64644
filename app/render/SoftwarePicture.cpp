// SoftwarePicture: the off-screen picture, reading a renderer back and writing PNGs.
#include "SoftwarePicture.h"

#include <SDL_image.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace topten {

namespace {

// An SDL stream that collects what is written into a string, so the picture is encoded in full
// before the file is touched and every write error of the file itself can be seen.
size_t AppendToString(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    auto* out = static_cast<std::string*>(stream->hidden.unknown.data1);
    out->append(static_cast<const char*>(data), size * count);
    return count;
}

Sint64 StringStreamSeek(SDL_RWops* stream, Sint64 offset, int whence) {
    const auto* out = static_cast<const std::string*>(stream->hidden.unknown.data1);
    return offset == 0 && whence != RW_SEEK_SET ? static_cast<Sint64>(out->size()) : -1;
}

int CloseStringStream(SDL_RWops* stream) {
    SDL_FreeRW(stream);
    return 0;
}

bool EncodePng(SDL_Surface* surface, std::string& png) {
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) {
        return false;
    }
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->hidden.unknown.data1 = &png;
    stream->write = AppendToString;
    stream->seek = StringStreamSeek;
    stream->close = CloseStringStream;
    return IMG_SavePNG_RW(surface, stream, 1) == 0;
}

bool WriteWhole(const std::filesystem::path& file, const std::string& bytes, std::string* error) {
    std::FILE* out = std::fopen(file.c_str(), "wb");
    bool ok = out && std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size() &&
              std::fflush(out) == 0;
    const int writeErrno = errno;
    ok = out && std::fclose(out) == 0 && ok;
    if (!ok && error) {
        *error = "cannot write the picture to " + file.string() + ": " +
                 std::strerror(writeErrno != 0 ? writeErrno : errno);
    }
    return ok;
}

}  // namespace

SurfacePtr ReadPicture(SDL_Renderer* renderer, std::string* error) {
    int width = 0, height = 0;
    SurfacePtr picture;
    if (SDL_GetRendererOutputSize(renderer, &width, &height) == 0) {
        picture.reset(
            SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    }
    if (!picture || SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                         picture->pixels, picture->pitch) != 0) {
        if (error) {
            *error = std::string("cannot read the picture back: ") + SDL_GetError();
        }
        return nullptr;
    }
    return picture;
}

bool SavePng(const SDL_Surface& picture, const std::filesystem::path& file, std::string* error) {
    std::string png;
    // SDL_image takes a mutable surface but only reads it.
    if (!EncodePng(const_cast<SDL_Surface*>(&picture), png)) {
        if (error) {
            *error = std::string("cannot encode the picture: ") + SDL_GetError();
        }
        return false;
    }
    return WriteWhole(file, png, error);
}

SoftwarePicture::SoftwarePicture(int width, int height) : width_(width), height_(height) {
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface_) {
        error_ = std::string("cannot make a picture of that size: ") + SDL_GetError();
        return;
    }
    renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    if (!renderer_) {
        error_ = std::string("cannot make the software renderer: ") + SDL_GetError();
        return;
    }
    scene_ = std::make_unique<SceneRenderer>(renderer_.get());
}

void SoftwarePicture::Draw(const View& root, double time) {
    if (ok()) {
        scene_->Draw(root, time);
        SDL_RenderPresent(renderer_.get());
    }
}

bool SoftwarePicture::SavePng(const std::filesystem::path& file, std::string* error) const {
    if (!ok()) {
        if (error) {
            *error = error_;
        }
        return false;
    }
    return topten::SavePng(*surface_, file, error);
}

}  // namespace topten
