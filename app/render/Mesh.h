// Mesh: a triangle mesh of filled vector shapes for SDL_RenderGeometry, so symbols and flags come
// out the same on the software and the accelerated renderer. Shapes are written in a unit box
// (y down) mapped onto a square of the target; every filled part gets a one-pixel rim whose
// outer edge is transparent, which smooths the edges without multisampling.
#pragma once

#include <SDL.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "Ink.h"

namespace topten::mesh {

inline constexpr float kPi = std::numbers::pi_v<float>;

struct P {
    float x, y;
};

inline P operator+(P a, P b) {
    return {a.x + b.x, a.y + b.y};
}
inline P operator-(P a, P b) {
    return {a.x - b.x, a.y - b.y};
}
inline P operator*(P a, float s) {
    return {a.x * s, a.y * s};
}

P Normalised(P v);
P OnCircle(P centre, float radius, float angle);

class Mesh {
  public:
    // Drawn with `ink`'s texture when it has one, every vertex on its white. One unit is half
    // the shorter side of `rect`, with (0, 0) at its centre; the flips mirror the shapes about
    // the centre.
    Mesh(const Ink& ink, const SDL_FRect& rect, SDL_Color color, bool flipX = false,
         bool flipY = false);
    // One unit is `unit` pixels, with (0, 0) at `centre`.
    Mesh(const Ink& ink, SDL_FPoint centre, float unit, SDL_Color color);

    // A star-shaped outline filled from `centre` (convex shapes and stars alike).
    void Fill(const std::vector<P>& outline, P centre);
    void Polygon(const std::vector<P>& outline);
    void Disc(P centre, float radius);
    void Rect(float left, float top, float right, float bottom);
    // A thick line through the points with round joins and ends.
    void Stroke(const std::vector<P>& points, float width);
    void Arc(P centre, float radius, float from, float to, float width);
    // A ring as a closed band between two circles.
    void Ring(P centre, float radius, float width);

    void Shade(float factor);
    void SetColor(SDL_Color color) { color_ = color; }
    SDL_Color color() const { return color_; }

    void Draw(SDL_Renderer* renderer) const;

  private:
    float Pixel() const { return unit_ > 0 ? 1 / unit_ : 0; }
    int Segments(float radius) const;
    std::vector<P> Circle(P centre, float radius, float from, float to, bool includeEnd) const;
    int Add(P p, Uint8 alpha);
    void Triangle(int a, int b, int c) { indices_.insert(indices_.end(), {a, b, c}); }
    void Quad(int a, int b, int c, int d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }

    Ink ink_;
    float unit_;
    P centre_;
    SDL_Color color_;
    float flipX_, flipY_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace topten::mesh
