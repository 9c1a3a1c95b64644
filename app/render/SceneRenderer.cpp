// SceneRenderer: the tree walk and the drawing of each component.
#include "SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "FittedLabel.h"
#include "FlagPainter.h"
#include "HoverFace.h"
#include "IconPainter.h"
#include "platform/Engine.h"
#include "platform/View.h"

namespace topten {

namespace {

// The radius in scene units, which DrawParticles multiplies by the view's scale, so a burst on a
// view at scale 0.5 has dots of 3.5 pixels.
constexpr float kDotRadius = 7;
// Stand-in sizes for changing labels: a ladder of four steps per doubling, so one cached
// texture serves every size up to 19 % below it. Small sizes are cheap to render exactly.
constexpr int kExactBelow = 12;
constexpr float kStepsPerDoubling = 4;

// Clamps before converting, since a value above 1 would wrap round in a Uint8: 1.2 would give 306
// and be stored as 50. In range it rounds to the nearest step, so 0.5 becomes 128.
Uint8 Channel(float value) {
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

// `alpha` is what has been gathered down the tree; it fades the colour's own alpha and leaves red,
// green and blue as they are.
SDL_Color ToSdl(Color color, float alpha) {
    return {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a * alpha)};
}

SDL_FRect ToSdl(const Rect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

int LadderSizeAbove(int pixelSize) {
    if (pixelSize < kExactBelow) {
        return pixelSize;
    }
    const float step = std::ceil(std::log2(static_cast<float>(pixelSize)) * kStepsPerDoubling);
    return std::max(pixelSize,
                    static_cast<int>(std::ceil(std::exp2(step / kStepsPerDoubling) - 1e-3f)));
}

}  // namespace

// The shapes, text caches and fitted sizes are built from `fonts_` and the atlases, so those must
// stay declared before them in the class: members are initialised in declaration order, whatever
// order this list has.
SceneRenderer::SceneRenderer(SDL_Renderer* renderer, std::vector<std::filesystem::path> fontFolders)
    : renderer_(renderer),
      fonts_(std::move(fontFolders)),
      atlas_(renderer, SDL_ScaleModeNearest),
      scaledAtlas_(renderer, SDL_ScaleModeLinear),
      shapes_(renderer, atlas_),
      texts_(atlas_, fonts_),
      scaledTexts_(scaledAtlas_, fonts_),
      fittedSizes_(fonts_) {}

// The hover face is worked out before the walk because DrawImage compares each view with it.
// `hovered_` is followed here, so the button must still exist at each call, or SetHovered must
// have been given null.
bool SceneRenderer::Draw(const View& root, double time) {
    exact_ = true;
    if (SDL_GetRendererOutputSize(renderer_, &width_, &height_) != 0) {
        // With no known size, DrawImage's whole-target test fails and backgrounds are filled the
        // ordinary way.
        width_ = height_ = 0;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    hoveredFace_ = hovered_ ? HoveredFace(*hovered_) : std::nullopt;
    DrawView(root, {1, 1, 1}, 1, time);
    atlas_.EndFrame();
    scaledAtlas_.EndFrame();
    // Only labels that passed through TextureSize in this frame are remembered. One that was
    // hidden for a frame counts as new when it returns and starts at its exact size.
    lastSizes_.swap(sizes_);
    sizes_.clear();
    return exact_;
}

void SceneRenderer::DrawView(const View& view, Vec3 scale, float alpha, double time) {
    if (!view.activeSelf()) {
        return;
    }
    // The gathered scale is used for corner radii, font sizes and particles; positions come from
    // ScreenRect and its like, called on the view itself.
    scale = {scale.x * view.localScale.x, scale.y * view.localScale.y, scale.z * view.localScale.z};
    alpha *= std::clamp(view.alpha, 0.0f, 1.0f);
    if (alpha > 0) {
        DrawImage(view, scale, alpha);
        if (view.icon) {
            DrawIcon(renderer_, shapes_.ink(), view.icon->shape, ToSdl(ScreenRect(view)),
                     ToSdl(view.icon->color, alpha));
        }
        if (view.flag) {
            DrawFlag(renderer_, shapes_.ink(), view.flag->country, ToSdl(ScreenRect(view)), alpha);
        }
        // Larger text grows each label only as far as its rect has room.
        if (view.text && (view.text->minFontSize > 0 || view.engine().device().textScale > 1)) {
            // This path takes its texture at the size it draws, so it never marks the frame as
            // inexact.
            DrawFittedLabel(view, scale, alpha);
        } else {
            DrawLabel(view, scale, alpha);
        }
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
    // The smaller of the two scales keeps corners round when a view is stretched unevenly.
    const float radius = view.image->cornerRadius * std::min(std::abs(scale.x), std::abs(scale.y));
    const SDL_FRect rect = ToSdl(FaceRect(view));
    const bool hovered = hoveredFace_ && hoveredFace_->view == &view;
    const SDL_Color color = ToSdl(hovered ? hoveredFace_->color : view.image->color, alpha);
    // An opaque background over the whole target hides all drawn before it, just as a clear to
    // its colour does: on a GPU the fill costs a blended pass over every pixel, the clear next
    // to nothing.
    const bool whole = width_ > 0 && rect.x <= 0.5f && rect.y <= 0.5f &&
                       rect.x + rect.w >= static_cast<float>(width_) - 0.5f &&
                       rect.y + rect.h >= static_cast<float>(height_) - 0.5f;
    // A clear replaces pixels without blending and cannot round corners, so it stands in for the
    // fill only when the colour is fully opaque and the radius is under half a pixel.
    if (whole && color.a == 255 && radius < 0.5f) {
        SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, 255);
        SDL_RenderClear(renderer_);
        return;
    }
    shapes_.FillRoundedRect(rect, radius, color);
}

int SceneRenderer::TextureSize(const View& view, int pixelSize) {
    sizes_[&view] = pixelSize;
    const auto last = lastSizes_.find(&view);
    if (last == lastSizes_.end() || last->second == pixelSize) {
        return pixelSize;
    }
    const int size = LadderSizeAbove(pixelSize);
    exact_ = exact_ && size == pixelSize;
    return size;
}

void SceneRenderer::DrawLabel(const View& view, Vec3 scale, float alpha) {
    if (!view.text || view.text->text.empty()) {
        return;
    }
    const TextLabel& label = *view.text;
    const int pixelSize =
        static_cast<int>(std::lround(static_cast<float>(label.fontSize) * std::abs(scale.y)));
    const SDL_Color color = ToSdl(label.color, alpha);
    if (pixelSize <= 0 || color.a == 0) {
        return;
    }
    const int textureSize = TextureSize(view, pixelSize);
    const float shrink = static_cast<float>(pixelSize) / static_cast<float>(textureSize);
    const Rect rect = TextRect(view);
    // Long texts wrap at the label's width, as the game's labels do.
    const int wrap = static_cast<int>(std::max(0.0f, std::floor(rect.width / shrink)));
    const bool scaled = textureSize != pixelSize;
    const TextPlace* text = (scaled ? scaledTexts_ : texts_).Get(label, textureSize, wrap);
    if (!text) {
        return;
    }
    SDL_Texture* texture = (scaled ? scaledAtlas_ : atlas_).texture();
    // Colour and alpha mods belong to the texture, which all labels of the atlas share, so they
    // are set anew before each copy.
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    const float w = static_cast<float>(text->place.w) * shrink;
    const float h = static_cast<float>(text->place.h) * shrink;
    float x = rect.x + (rect.width - w) / 2;
    if (label.align == TextLabel::Align::Left) {
        x = rect.x;
    } else if (label.align == TextLabel::Align::Right) {
        x = rect.x + rect.width - w;
    }
    const SDL_FRect target{std::round(x), std::round(rect.y + (rect.height - h) / 2), w, h};
    SDL_RenderCopyF(renderer_, texture, &text->place, &target);
}

void SceneRenderer::DrawFittedLabel(const View& view, Vec3 scale, float alpha) {
    const TextLabel& label = *view.text;
    const SDL_Color color = ToSdl(label.color, alpha);
    if (label.text.empty() || color.a == 0) {
        return;
    }
    const Rect rect = TextRect(view);
    const float unit = std::abs(scale.y);
    const float textScale = std::max(1.0f, view.engine().device().textScale);
    // At least 1, which also keeps the clamp for `smallest` valid, as its lower bound must not
    // exceed its upper one.
    const int largest =
        std::max(1, static_cast<int>(std::lround(label.fontSize * unit * textScale)));
    // Without a minimum of its own, a label enlarged by the text scale may shrink back to its
    // normal size but no further: size 20 at text scale 1.5 is fitted between 30 and 20.
    const int floor = label.minFontSize > 0 ? label.minFontSize : label.fontSize;
    const int smallest = std::clamp(static_cast<int>(std::lround(floor * unit)), 1, largest);
    const int size = fittedSizes_.SizeFor(view, largest, smallest, rect);
    // Zero is what a single line passes, so a wrapping label in a very narrow rect passes at least
    // 1.
    const int wrap = label.singleLine ? 0 : std::max(1, static_cast<int>(std::floor(rect.width)));
    const TextPlace* text = texts_.Get(label, size, wrap);
    if (!text) {
        return;
    }
    SDL_Texture* texture = atlas_.texture();
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    // A line too long keeps its end: the picture's left part is cut off at the rect.
    const int shown = std::min(text->place.w, static_cast<int>(std::floor(rect.width)));
    // A picture 300 wide in a rect of 240 is copied from 60 pixels in, so its last 240 pixels
    // show.
    const SDL_Rect source{text->place.x + text->place.w - shown, text->place.y, shown,
                          text->place.h};
    const float share = label.align == TextLabel::Align::Left    ? 0
                        : label.align == TextLabel::Align::Right ? 1
                                                                 : 0.5f;
    const auto w = static_cast<float>(shown), h = static_cast<float>(text->place.h);
    const SDL_FRect target{std::round(rect.x + (rect.width - w) * share),
                           std::round(rect.y + (rect.height - h) / 2), w, h};
    SDL_RenderCopyF(renderer_, texture, &source, &target);
}

void SceneRenderer::DrawParticles(const View& view, Vec3 scale, float alpha, double time) {
    if (!view.particles || view.particles->count <= 0) {
        return;
    }
    const ParticleBurst& burst = *view.particles;
    // `time` must run on the same clock as `startTime`. A burst set to start later has a negative
    // age and is not drawn yet.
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
    // With a count of 8 the dots stand 45 degrees apart, the first straight to the right of the
    // rect's centre.
    for (int i = 0; i < burst.count; ++i) {
        const float angle =
            2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(burst.count);
        shapes_.FillDot(rect.x + rect.width / 2 + distance * std::cos(angle),
                        rect.y + rect.height / 2 + distance * std::sin(angle), kDotRadius * unit,
                        color);
    }
}

}  // namespace topten
