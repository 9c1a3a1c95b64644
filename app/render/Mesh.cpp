// Mesh: the filled shapes and their soft rims.
#include "Mesh.h"

#include <algorithm>

namespace topten::mesh {

namespace {

// The outward normal of the edge a -> b of an outline, whichever way the outline winds.
P Normal(P a, P b) {
    // An edge running right gives (0, -1), up on the screen, which is outward for an outline that
    // runs clockwise there. Fill turns the result round for the other direction.
    const P along = Normalised(b - a);
    return {along.y, -along.x};
}

}  // namespace

P Normalised(P v) {
    const float length = std::hypot(v.x, v.y);
    // Coinciding points give a zero vector instead of a division by zero.
    return length > 0 ? v * (1 / length) : P{0, 0};
}

P OnCircle(P centre, float radius, float angle) {
    return {centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)};
}

Mesh::Mesh(const Ink& ink, const SDL_FRect& rect, SDL_Color color, bool flipX, bool flipY)
    : ink_(ink),
      unit_(std::min(rect.w, rect.h) / 2),
      centre_{rect.x + rect.w / 2, rect.y + rect.h / 2},
      color_(color),
      flipX_(flipX ? -1.0f : 1.0f),
      flipY_(flipY ? -1.0f : 1.0f) {}

Mesh::Mesh(const Ink& ink, SDL_FPoint centre, float unit, SDL_Color color)
    : ink_(ink), unit_(unit), centre_{centre.x, centre.y}, color_(color), flipX_(1), flipY_(1) {}

void Mesh::Fill(const std::vector<P>& outline, P centre) {
    const int count = static_cast<int>(outline.size());
    if (count < 3) {
        return;
    }
    // Each outline point becomes two vertices: a core half a pixel inside at full alpha and a rim
    // half a pixel outside at zero. Triangles from the middle fill the core, and the quads between
    // core and rim carry the fade, so the true edge lies halfway through it.
    const int middle = Add(centre, 255);
    std::vector<int> core(outline.size()), rim(outline.size());
    for (int i = 0; i < count; ++i) {
        const P before = outline[static_cast<std::size_t>((i + count - 1) % count)];
        const P here = outline[static_cast<std::size_t>(i)];
        const P after = outline[static_cast<std::size_t>((i + 1) % count)];
        const P radial = Normalised(here - centre);
        // The sum of both neighbouring edge normals points along the bisector of the corner.
        P edges = Normalised(Normal(before, here) + Normal(here, after));
        if (edges.x * radial.x + edges.y * radial.y < 0) {
            edges = edges * -1;  // the outline winds the other way
        }
        // The radial part still gives a direction when the two edge normals cancel out.
        // Normalising keeps the offset at half a pixel even on sharp corners, where it would
        // otherwise grow into a spike.
        const P outward = Normalised(radial * 0.5f + edges);
        core[static_cast<std::size_t>(i)] = Add(here - outward * (Pixel() * 0.5f), 255);
        rim[static_cast<std::size_t>(i)] = Add(here + outward * (Pixel() * 0.5f), 0);
    }
    for (int i = 0; i < count; ++i) {
        const auto a = static_cast<std::size_t>(i);
        const auto b = static_cast<std::size_t>((i + 1) % count);
        Triangle(middle, core[a], core[b]);
        Quad(core[a], core[b], rim[b], rim[a]);
    }
}

void Mesh::Polygon(const std::vector<P>& outline) {
    // The mean of the corners serves as the fan's centre, which suits convex outlines. An empty
    // outline makes it NaN, but Fill returns before using it.
    P centre{0, 0};
    for (const P& p : outline) {
        centre = centre + p;
    }
    Fill(outline, centre * (1.0f / static_cast<float>(outline.size())));
}

void Mesh::Disc(P centre, float radius) {
    // The end point is left out because it would repeat the first one; Fill joins the last point
    // to the first itself.
    Fill(Circle(centre, radius, 0, 2 * kPi, false), centre);
}

void Mesh::Rect(float left, float top, float right, float bottom) {
    Polygon({{left, top}, {right, top}, {right, bottom}, {left, bottom}});
}

void Mesh::Stroke(const std::vector<P>& points, float width) {
    // Three points give two quads and three discs; the discs fill the wedge open at each bend and
    // round the ends. A single point leaves just a dot.
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const P along = Normalised(points[i + 1] - points[i]);
        const P side = P{-along.y, along.x} * (width / 2);
        Polygon({points[i] + side, points[i + 1] + side, points[i + 1] - side, points[i] - side});
    }
    for (const P& p : points) {
        Disc(p, width / 2);
    }
}

void Mesh::Arc(P centre, float radius, float from, float to, float width) {
    Stroke(Circle(centre, radius, from, to, true), width);
}

void Mesh::Ring(P centre, float radius, float width) {
    const int segments = Segments(radius);
    const float inner = radius - width / 2, outer = radius + width / 2;
    for (int i = 0; i < segments; ++i) {
        const float a0 = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
        const float a1 = 2 * kPi * static_cast<float>(i + 1) / static_cast<float>(segments);
        const float f = Pixel() * 0.5f;
        // The solid band stops half a pixel short of both edges, and two more quads per segment
        // fade outwards and inwards from it. Segments share no vertices, so each one adds eight.
        const int in0 = Add(OnCircle(centre, inner + f, a0), 255);
        const int in1 = Add(OnCircle(centre, inner + f, a1), 255);
        const int out0 = Add(OnCircle(centre, outer - f, a0), 255);
        const int out1 = Add(OnCircle(centre, outer - f, a1), 255);
        Quad(in0, in1, out1, out0);
        Quad(out0, out1, Add(OnCircle(centre, outer + f, a1), 0),
             Add(OnCircle(centre, outer + f, a0), 0));
        Quad(in0, in1, Add(OnCircle(centre, inner - f, a1), 0),
             Add(OnCircle(centre, inner - f, a0), 0));
    }
}

void Mesh::Shade(float factor) {
    // Fractions are cut off, and repeated calls darken further. The factor must stay between 0 and
    // 1, as a channel above 255 does not fit a Uint8. Alpha is left as it is.
    color_.r = static_cast<Uint8>(static_cast<float>(color_.r) * factor);
    color_.g = static_cast<Uint8>(static_cast<float>(color_.g) * factor);
    color_.b = static_cast<Uint8>(static_cast<float>(color_.b) * factor);
}

void Mesh::Draw(SDL_Renderer* renderer) const {
    if (!indices_.empty()) {
        SDL_RenderGeometry(renderer, ink_.texture, vertices_.data(),
                           static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size()));
    }
}

int Mesh::Segments(float radius) const {
    // The count grows with the radius in pixels: radius 0.92 at 20 pixels per unit gives 14.72, so
    // 14 segments. The limits keep small circles round and large ones cheap.
    return std::clamp(static_cast<int>(radius * unit_ * 0.8f), 12, 96);
}

std::vector<P> Mesh::Circle(P centre, float radius, float from, float to, bool includeEnd) const {
    // A partial turn gets its share of the full circle's segments, at least two: a quarter turn of
    // a circle with 14 segments gets 3.
    const int segments = std::max(
        2, static_cast<int>(static_cast<float>(Segments(radius)) * (to - from) / (2 * kPi)));
    std::vector<P> points;
    for (int i = 0; i < segments + (includeEnd ? 1 : 0); ++i) {
        points.push_back(
            OnCircle(centre, radius,
                     from + (to - from) * static_cast<float>(i) / static_cast<float>(segments)));
    }
    return points;
}

int Mesh::Add(P p, Uint8 alpha) {
    SDL_Vertex vertex{};
    vertex.position = {centre_.x + p.x * unit_ * flipX_, centre_.y + p.y * unit_ * flipY_};
    // The colour's own alpha scales the vertex alpha, so a half-transparent shape still fades to
    // zero at its rim.
    vertex.color = {color_.r, color_.g, color_.b, static_cast<Uint8>(color_.a * alpha / 255)};
    vertex.tex_coord = ink_.centre;
    vertices_.push_back(vertex);
    // Vertices are only ever appended, so an index handed out here stays valid for later
    // triangles.
    return static_cast<int>(vertices_.size()) - 1;
}

}  // namespace topten::mesh
