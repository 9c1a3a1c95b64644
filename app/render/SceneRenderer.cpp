// SceneRenderer: the tree walk and the drawing of each component.
#include "SceneRenderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>

#include "IconPainter.h"
#include "Shapes.h"
#include "platform/View.h"

namespace topten {

namespace {

constexpr float kDotRadius = 7;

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

Uint8 Channel(float value) {
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

SDL_Color ToSdl(Color color, float alpha) {
    return {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a * alpha)};
}

SDL_FRect ToSdl(const Rect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

int WrappedAlign(TextLabel::Align align) {
    switch (align) {
        case TextLabel::Align::Left:
            return TTF_WRAPPED_ALIGN_LEFT;
        case TextLabel::Align::Right:
            return TTF_WRAPPED_ALIGN_RIGHT;
        case TextLabel::Align::Center:
            break;
    }
    return TTF_WRAPPED_ALIGN_CENTER;
}

}  // namespace

SceneRenderer::SceneRenderer(int width, int height, std::vector<std::filesystem::path> fontFolders)
    : width_(width), height_(height), fonts_(std::move(fontFolders)) {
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
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
}

void SceneRenderer::Draw(const View& root, double time) {
    if (!ok()) {
        return;
    }
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer_.get());
    DrawView(root, {1, 1, 1}, 1, time);
    SDL_RenderPresent(renderer_.get());
}

void SceneRenderer::DrawView(const View& view, Vec3 scale, float alpha, double time) {
    if (!view.activeSelf()) {
        return;
    }
    scale = {scale.x * view.localScale.x, scale.y * view.localScale.y, scale.z * view.localScale.z};
    alpha *= std::clamp(view.alpha, 0.0f, 1.0f);
    if (alpha > 0) {
        DrawImage(view, scale, alpha);
        if (view.icon) {
            DrawIcon(renderer_.get(), view.icon->shape, ToSdl(ScreenRect(view)),
                     ToSdl(view.icon->color, alpha));
        }
        DrawLabel(view, scale, alpha);
        DrawParticles(view, scale, alpha, time);
    }
    for (const View* child : view.Children()) {
        DrawView(*child, scale, alpha, time);
    }
}

void SceneRenderer::DrawImage(const View& view, Vec3 scale, float alpha) {
    if (!view.image) {
        return;
    }
    const float radius = view.image->cornerRadius * std::min(std::abs(scale.x), std::abs(scale.y));
    FillRoundedRect(renderer_.get(), ToSdl(ScreenRect(view)), radius,
                    ToSdl(view.image->color, alpha));
}

void SceneRenderer::DrawLabel(const View& view, Vec3 scale, float alpha) {
    if (!view.text || view.text->text.empty()) {
        return;
    }
    const TextLabel& label = *view.text;
    const int pixelSize =
        static_cast<int>(std::lround(static_cast<float>(label.fontSize) * std::abs(scale.y)));
    TTF_Font* font = fonts_.Face(label.font, label.bold, pixelSize);
    const SDL_Color color = ToSdl(label.color, alpha);
    if (!font || color.a == 0) {
        return;
    }
    const Rect rect = ScreenRect(view);
    TTF_SetFontWrappedAlign(font, WrappedAlign(label.align));
    // Long texts wrap at the label's width, as the game's labels do.
    const auto wrap = static_cast<Uint32>(std::max(0.0f, std::floor(rect.width)));
    SurfacePtr text(TTF_RenderUTF8_Blended_Wrapped(font, label.text.c_str(),
                                                   {color.r, color.g, color.b, 255}, wrap));
    if (!text) {
        return;
    }
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer_.get(), text.get()));
    if (!texture) {
        return;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(texture.get(), color.a);
    const auto w = static_cast<float>(text->w), h = static_cast<float>(text->h);
    float x = rect.x + (rect.width - w) / 2;
    if (label.align == TextLabel::Align::Left) {
        x = rect.x;
    } else if (label.align == TextLabel::Align::Right) {
        x = rect.x + rect.width - w;
    }
    const SDL_FRect target{std::round(x), std::round(rect.y + (rect.height - h) / 2), w, h};
    SDL_RenderCopyF(renderer_.get(), texture.get(), nullptr, &target);
}

void SceneRenderer::DrawParticles(const View& view, Vec3 scale, float alpha, double time) {
    if (!view.particles || view.particles->count <= 0) {
        return;
    }
    const ParticleBurst& burst = *view.particles;
    const double age = time - burst.startTime;
    if (age < 0 || age > burst.lifetime || burst.lifetime <= 0) {
        return;
    }
    // Dots fly out evenly spaced on a ring and fade over the burst's life.
    const Rect rect = ScreenRect(view);
    const float unit = std::min(std::abs(scale.x), std::abs(scale.y));
    const float distance = burst.speed * static_cast<float>(age) * unit;
    const float fade = 1 - static_cast<float>(age / burst.lifetime);
    const SDL_Color color = ToSdl(burst.color, alpha * fade);
    for (int i = 0; i < burst.count; ++i) {
        const float angle =
            2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(burst.count);
        FillDot(renderer_.get(), rect.x + rect.width / 2 + distance * std::cos(angle),
                rect.y + rect.height / 2 + distance * std::sin(angle), kDotRadius * unit, color);
    }
}

bool SceneRenderer::SavePng(const std::filesystem::path& file, std::string* error) const {
    if (!ok()) {
        if (error) {
            *error = error_;
        }
        return false;
    }
    std::string png;
    if (!EncodePng(surface_.get(), png)) {
        if (error) {
            *error = std::string("cannot encode the picture: ") + SDL_GetError();
        }
        return false;
    }
    return WriteWhole(file, png, error);
}

}  // namespace topten
