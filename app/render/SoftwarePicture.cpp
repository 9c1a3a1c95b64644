// SoftwarePicture: the off-screen picture, reading a renderer back and writing PNGs.
#include "SoftwarePicture.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace topten {

namespace {

// The whole PNG in memory, so the file is touched only once the picture is encoded and every
// write error of the file itself can be seen. libpng's simplified interface reports its errors
// in the image rather than by a long jump.
bool EncodePng(const SDL_Surface& picture, std::string& png, std::string* error) {
    // Bytes blue, green, red, alpha in memory whatever the machine's byte order.
    SurfacePtr converted;
    const SDL_Surface* rows = &picture;
    // On a little-endian machine BGRA32 is the same format as ARGB8888, so this class's own
    // pictures are encoded without a copy. Otherwise `converted` owns the copy and must outlive
    // the use of `rows`.
    if (picture.format->format != SDL_PIXELFORMAT_BGRA32) {
        converted.reset(SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(&picture),
                                                 SDL_PIXELFORMAT_BGRA32, 0));
        if (!converted) {
            *error = std::string("cannot encode the picture: ") + SDL_GetError();
            return false;
        }
        rows = converted.get();
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(rows->w);
    image.height = static_cast<png_uint_32>(rows->h);
    image.format = PNG_FORMAT_BGRA;
    char* bytes = nullptr;
    std::size_t size = 0;
    std::FILE* stream = open_memstream(&bytes, &size);
    // The row stride is counted in components, which are one byte each here, so SDL's pitch in
    // bytes fits as it is.
    bool ok = stream &&
              png_image_write_to_stdio(&image, stream, 0, rows->pixels, rows->pitch, nullptr) != 0;
    // Closing comes before `&& ok` so that it happens even after a failed encode. It must also
    // precede the use of `bytes` and `size`, which a memory stream brings up to date only on a
    // flush or close.
    ok = stream && std::fclose(stream) == 0 && ok;
    if (ok) {
        png.assign(bytes, size);
    } else {
        *error = std::string("cannot encode the picture: ") +
                 (image.message[0] != '\0' ? image.message : std::strerror(errno));
    }
    // The stream's buffer belongs to the caller even after the close; it is still null if the
    // stream never opened, which free accepts.
    std::free(bytes);
    png_image_free(&image);
    return ok;
}

bool WriteWhole(const std::filesystem::path& file, const std::string& bytes, std::string* error) {
    std::FILE* out = std::fopen(file.c_str(), "wb");
    bool ok = out && std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size() &&
              std::fflush(out) == 0;
    // Taken before fclose, which may set errno itself and hide why the write failed.
    const int writeErrno = errno;
    // Closes the file even when writing failed; a failed close also counts as a failed save, since
    // buffered data may be reported lost only then.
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
    // When the size query failed, `picture` is still null, so both earlier failures and a failed
    // read share this one error path.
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
    // EncodePng writes its reason without a null check, so it gets a local string; the caller's
    // `error` may be null.
    std::string png, why;
    if (!EncodePng(picture, png, &why)) {
        if (error) {
            *error = why;
        }
        return false;
    }
    return WriteWhole(file, png, error);
}

// Each step needs the one before: the renderer draws into the surface, and the scene draws with
// the renderer. An early return leaves `scene_` null, which is what ok() tests.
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
        // Presenting flushes the draw calls SDL may have queued, so that `surface_` holds the
        // finished picture for SavePng and picture().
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
    // The namespace is spelled out because the member of the same name hides the free function.
    return topten::SavePng(*surface_, file, error);
}

}  // namespace topten
