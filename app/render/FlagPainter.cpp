// FlagPainter: each flag is painted from its widest field inwards, so every stripe's soft edge
// lies on a colour of the flag, never on the panel behind it. The box runs from -1.5 to 1.5
// across and -1 to 1 down.
#include "FlagPainter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Mesh.h"

namespace topten {

namespace {

constexpr float kHalfWidth = 1.5f;
constexpr float kFrame = 0.05f;

class FlagBrush {
  public:
    FlagBrush(mesh::Mesh& mesh, float alpha) : mesh_(mesh), alpha_(alpha) {}

    FlagBrush& operator()(Uint8 r, Uint8 g, Uint8 b) {
        mesh_.SetColor({r, g, b, static_cast<Uint8>(std::lround(255 * alpha_))});
        return *this;
    }
    FlagBrush& operator()(SDL_Color color) { return (*this)(color.r, color.g, color.b); }
    void Field() { mesh_.Rect(-kHalfWidth, -1, kHalfWidth, 1); }
    // Horizontal band from `top` to `bottom`, vertical band from `left` to `right`.
    void Band(float top, float bottom) { mesh_.Rect(-kHalfWidth, top, kHalfWidth, bottom); }
    void Column(float left, float right) { mesh_.Rect(left, -1, right, 1); }
    mesh::Mesh& mesh() { return mesh_; }

  private:
    mesh::Mesh& mesh_;
    float alpha_;
};

// Three horizontal stripes: paint the bottom colour over the whole field, then the middle over
// the upper two thirds, then the top.
void Tricolour(FlagBrush& paint, SDL_Color top, SDL_Color middle, SDL_Color bottom) {
    paint(bottom).Field();
    paint(middle).Band(-1, 1.0f / 3);
    paint(top).Band(-1, -1.0f / 3);
}

// Three vertical stripes, hoist to fly.
void VerticalTricolour(FlagBrush& paint, SDL_Color hoist, SDL_Color middle, SDL_Color fly) {
    paint(fly).Field();
    paint(middle).Column(-kHalfWidth, 0.5f);
    paint(hoist).Column(-kHalfWidth, -0.5f);
}

// A cross shifted to the hoist: its upright runs from `left` to `right`, its bar is `bar` high.
void NordicCross(FlagBrush& paint, SDL_Color field, SDL_Color cross, float left, float right,
                 float bar) {
    paint(field).Field();
    paint(cross).Column(left, right);
    paint.Band(-bar / 2, bar / 2);
}

// A diagonal band from corner to corner, `across` wide along the edges it meets.
void Diagonal(mesh::Mesh& shapes, bool rising, float across) {
    const float s = rising ? -1.0f : 1.0f;
    const float down = across * 2 / 3;
    shapes.Polygon({{-kHalfWidth, -s},
                    {-kHalfWidth + across, -s},
                    {kHalfWidth, s * (1 - down)},
                    {kHalfWidth, s},
                    {kHalfWidth - across, s},
                    {-kHalfWidth, -s * (1 - down)}});
}

void UnionJack(FlagBrush& paint) {
    paint(1, 33, 105).Field();
    paint(255, 255, 255);
    Diagonal(paint.mesh(), false, 0.42f);
    Diagonal(paint.mesh(), true, 0.42f);
    paint(200, 16, 46);
    Diagonal(paint.mesh(), false, 0.14f);
    Diagonal(paint.mesh(), true, 0.14f);
    paint(255, 255, 255).Band(-1.0f / 3, 1.0f / 3);
    paint.Column(-0.25f, 0.25f);
    paint(200, 16, 46).Band(-0.2f, 0.2f);
    paint.Column(-0.15f, 0.15f);
}

void Turkey(FlagBrush& paint) {
    paint(227, 10, 23).Field();
    paint(255, 255, 255).mesh().Disc({-0.45f, 0}, 0.5f);
    paint(227, 10, 23).mesh().Disc({-0.33f, 0}, 0.4f);
    std::vector<mesh::P> star;
    const mesh::P centre{0.22f, 0};
    for (int i = 0; i < 10; ++i) {
        const float radius = i % 2 == 0 ? 0.25f : 0.1f;
        star.push_back(
            mesh::OnCircle(centre, radius, mesh::kPi + mesh::kPi * static_cast<float>(i) / 5));
    }
    paint(255, 255, 255).mesh().Fill(star, centre);
}

void Portugal(FlagBrush& paint) {
    paint(218, 41, 28).Field();
    paint(0, 102, 0).Column(-kHalfWidth, -0.3f);
    paint(255, 204, 0).mesh().Ring({-0.3f, 0}, 0.42f, 0.1f);
    paint(218, 41, 28).mesh().Rect(-0.52f, -0.3f, -0.08f, 0.3f);
    paint(255, 255, 255).mesh().Rect(-0.42f, -0.2f, -0.18f, 0.2f);
}

}  // namespace

void DrawFlag(SDL_Renderer* renderer, const Ink& ink, Flag::Country country, const SDL_FRect& rect,
              float alpha) {
    using Country = Flag::Country;
    const float unit = std::min(rect.w / (2 * kHalfWidth), rect.h / 2);
    mesh::Mesh shapes(ink, {rect.x + rect.w / 2, rect.y + rect.h / 2}, unit, {0, 0, 0, 0});
    FlagBrush paint(shapes, alpha);
    paint(40, 44, 60)
        .mesh()
        .Rect(-kHalfWidth - kFrame, -1 - kFrame, kHalfWidth + kFrame, 1 + kFrame);
    constexpr SDL_Color white{255, 255, 255, 255};
    switch (country) {
        case Country::UnitedKingdom:
            UnionJack(paint);
            break;
        case Country::Denmark:
            NordicCross(paint, {200, 16, 46, 255}, white, -0.53f, -0.2f, 0.29f);
            break;
        case Country::France:
            VerticalTricolour(paint, {0, 35, 149, 255}, white, {237, 41, 57, 255});
            break;
        case Country::Germany:
            Tricolour(paint, {0, 0, 0, 255}, {221, 0, 0, 255}, {255, 206, 0, 255});
            break;
        case Country::Russia:
            Tricolour(paint, white, {0, 57, 166, 255}, {213, 43, 30, 255});
            break;
        case Country::Spain:
            paint(170, 21, 27).Field();
            paint(241, 191, 0).Band(-0.5f, 0.5f);
            break;
        case Country::Sweden:
            NordicCross(paint, {0, 106, 167, 255}, {254, 204, 0, 255}, -0.56f, -0.19f, 0.4f);
            break;
        case Country::Turkey:
            Turkey(paint);
            break;
        case Country::Poland:
            paint(220, 20, 60).Field();
            paint(255, 255, 255).Band(-1, 0);
            break;
        case Country::Portugal:
            Portugal(paint);
            break;
        case Country::Italy:
            VerticalTricolour(paint, {0, 146, 70, 255}, white, {206, 43, 55, 255});
            break;
        case Country::Netherlands:
            Tricolour(paint, {174, 28, 40, 255}, white, {33, 70, 139, 255});
            break;
    }
    shapes.Draw(renderer);
}

}  // namespace topten
