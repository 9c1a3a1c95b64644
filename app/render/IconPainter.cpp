// IconPainter: a small triangle mesh per symbol, written in a unit box from -1 to 1 (y down) and
// mapped onto the icon's square.
#include "IconPainter.h"

#include <cmath>
#include <vector>

#include "Mesh.h"

namespace topten {

namespace {

using mesh::kPi;
using mesh::Mesh;
using mesh::OnCircle;
using mesh::P;

// Builds each symbol as a set of overlapping parts in one mesh and sends them to the renderer in a
// single call. DrawIcon sets up the mesh and picks the shape, the helpers append their parts in
// the mesh's current colour, and the final Draw submits everything, so parts added later lie over
// earlier ones. Helpers that need a darker detail save the colour, shade it, add the detail and
// put the colour back.
void Gear(Mesh& mesh) {
    mesh.Ring({0, 0}, 0.5f, 0.32f);
    for (int i = 0; i < 8; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / 8;
        const P along{std::cos(a), std::sin(a)};
        // Half the tooth's width, at right angles to `along`: 0.14 at the tip and 0.168 at the
        // root. The root starts at 0.55, inside the ring's outer edge at 0.66, so no gap shows
        // between them.
        const P side = P{-along.y, along.x} * 0.14f;
        mesh.Polygon({along * 0.55f + side * 1.2f, along * 0.92f + side, along * 0.92f - side,
                      along * 0.55f - side * 1.2f});
    }
}

void Bag(Mesh& mesh) {
    mesh.Polygon({{-0.72f, -0.3f}, {0.72f, -0.3f}, {0.62f, 0.85f}, {-0.62f, 0.85f}});
    // With y down, the angles from pi to 2 pi run over the top: from (-0.36, -0.3) through (0,
    // -0.66) to (0.36, -0.3), both ends on the bag's upper edge.
    mesh.Arc({0, -0.3f}, 0.36f, kPi, 2 * kPi, 0.14f);
}

void Coin(Mesh& mesh) {
    const SDL_Color face = mesh.color();
    mesh.Disc({0, 0}, 0.92f);
    // Vertices take the colour current when they are added, so the disc already in the mesh keeps
    // the full colour and just the ring and bar come out darker.
    mesh.Shade(0.78f);
    mesh.Ring({0, 0}, 0.68f, 0.1f);
    mesh.Rect(-0.1f, -0.38f, 0.1f, 0.38f);
    mesh.SetColor(face);
}

void Lock(Mesh& mesh) {
    mesh.Arc({0, -0.2f}, 0.38f, kPi, 2 * kPi, 0.17f);
    // The legs carry on from the arc's ends and reach 0.05 into the body, whose top is at 0, so
    // the shackle and body stay joined.
    mesh.Stroke({{-0.38f, -0.2f}, {-0.38f, 0.05f}}, 0.17f);
    mesh.Stroke({{0.38f, -0.2f}, {0.38f, 0.05f}}, 0.17f);
    mesh.Polygon({{-0.66f, 0.0f}, {0.66f, 0.0f}, {0.66f, 0.9f}, {-0.66f, 0.9f}});
    const SDL_Color body = mesh.color();
    mesh.Shade(0.55f);
    mesh.Disc({0, 0.36f}, 0.13f);
    mesh.Rect(-0.05f, 0.36f, 0.05f, 0.64f);
    mesh.SetColor(body);
}

void Thumb(Mesh& mesh) {
    mesh.Rect(-0.88f, -0.05f, -0.52f, 0.85f);
    mesh.Polygon(
        {{-0.42f, -0.05f}, {0.62f, -0.05f}, {0.78f, 0.1f}, {0.62f, 0.85f}, {-0.42f, 0.85f}});
    mesh.Stroke({{-0.3f, 0.0f}, {-0.02f, -0.5f}, {0.02f, -0.82f}}, 0.26f);
}

void Note(Mesh& mesh) {
    mesh.Disc({-0.42f, 0.55f}, 0.26f);
    mesh.Disc({0.5f, 0.38f}, 0.26f);
    mesh.Stroke({{-0.2f, 0.55f}, {-0.2f, -0.62f}}, 0.13f);
    mesh.Stroke({{0.72f, 0.38f}, {0.72f, -0.82f}}, 0.13f);
    mesh.Polygon({{-0.26f, -0.56f}, {0.78f, -0.9f}, {0.78f, -0.62f}, {-0.26f, -0.3f}});
}

void Speaker(Mesh& mesh) {
    mesh.Polygon({{-0.9f, -0.28f},
                  {-0.5f, -0.28f},
                  {-0.05f, -0.72f},
                  {-0.05f, 0.72f},
                  {-0.5f, 0.28f},
                  {-0.9f, 0.28f}});
    mesh.Arc({-0.05f, 0}, 0.42f, -kPi / 4, kPi / 4, 0.12f);
    mesh.Arc({-0.05f, 0}, 0.78f, -kPi / 4, kPi / 4, 0.12f);
}

void Globe(Mesh& mesh) {
    mesh.Ring({0, 0}, 0.82f, 0.12f);
    std::vector<P> meridian;
    // Half an ellipse from the top (0, -0.82) through (0.36, 0) to the bottom; the loop after the
    // first stroke mirrors the same points for the left half.
    for (int i = 0; i <= 24; ++i) {
        const float a = -kPi / 2 + kPi * static_cast<float>(i) / 24;
        meridian.push_back({0.36f * std::cos(a), 0.82f * std::sin(a)});
    }
    mesh.Stroke(meridian, 0.1f);
    for (P& p : meridian) {
        p.x = -p.x;
    }
    mesh.Stroke(meridian, 0.1f);
    mesh.Stroke({{-0.82f, 0}, {0.82f, 0}}, 0.1f);
    // At a height of 0.42 the circle of radius 0.82 is about 0.70 wide to each side, so ends at
    // 0.68 run into the ring without crossing it.
    mesh.Stroke({{-0.68f, -0.42f}, {0.68f, -0.42f}}, 0.08f);
    mesh.Stroke({{-0.68f, 0.42f}, {0.68f, 0.42f}}, 0.08f);
}

void Question(Mesh& mesh) {
    mesh.Arc({0, -0.3f}, 0.38f, -kPi * 1.05f, kPi * 0.45f, 0.2f);
    // Centre, radius and angle must match the arc above, or the stem no longer starts where the
    // hook ends.
    const P end = OnCircle({0, -0.3f}, 0.38f, kPi * 0.45f);
    mesh.Stroke({end, {0, 0.05f}, {0, 0.3f}}, 0.2f);
    mesh.Disc({0, 0.72f}, 0.14f);
}

void Gift(Mesh& mesh) {
    mesh.Rect(-0.72f, -0.05f, 0.72f, 0.88f);
    // The lid stops at -0.08 and the box starts at -0.05, which leaves a thin line between them.
    mesh.Rect(-0.85f, -0.38f, 0.85f, -0.08f);
    const SDL_Color box = mesh.color();
    mesh.Shade(0.7f);
    mesh.Rect(-0.12f, -0.38f, 0.12f, 0.88f);
    mesh.SetColor(box);
    mesh.Ring({-0.26f, -0.58f}, 0.18f, 0.1f);
    mesh.Ring({0.26f, -0.58f}, 0.18f, 0.1f);
}

void Star(Mesh& mesh) {
    std::vector<P> outline;
    for (int i = 0; i < 10; ++i) {
        // Ten points, 36 degrees apart, alternate between tips and notches, the first tip pointing
        // straight up. Moving the centre down by 0.08 balances the height: the tips reach from
        // -0.87 to about 0.85.
        const float radius = i % 2 == 0 ? 0.95f : 0.4f;
        outline.push_back(OnCircle({0, 0.08f}, radius, -kPi / 2 + kPi * static_cast<float>(i) / 5));
    }
    mesh.Fill(outline, {0, 0.08f});
}

}  // namespace

void DrawIcon(SDL_Renderer* renderer, const Ink& ink, Icon::Shape shape, const SDL_FRect& rect,
              SDL_Color color) {
    using Shape = Icon::Shape;
    const bool mirrored = shape == Shape::Next;
    // Next is the left-pointing arrow mirrored, and Dislike is the thumb turned upside down, so
    // each pair shares one drawing.
    Mesh mesh(ink, rect, color, mirrored, shape == Shape::Dislike);
    switch (shape) {
        case Shape::Settings:
            Gear(mesh);
            break;
        case Shape::Back:
        case Shape::Previous:
        case Shape::Next:
            mesh.Stroke({{0.3f, -0.62f}, {-0.32f, 0}, {0.3f, 0.62f}}, 0.24f);
            break;
        case Shape::Shop:
            Bag(mesh);
            break;
        case Shape::Coin:
            Coin(mesh);
            break;
        case Shape::Lock:
            Lock(mesh);
            break;
        case Shape::Tick:
            mesh.Stroke({{-0.62f, 0.02f}, {-0.18f, 0.46f}, {0.66f, -0.5f}}, 0.24f);
            break;
        case Shape::Play:
            mesh.Polygon({{-0.42f, -0.68f}, {0.68f, 0}, {-0.42f, 0.68f}});
            break;
        case Shape::Like:
        case Shape::Dislike:
            Thumb(mesh);
            break;
        case Shape::Star:
            Star(mesh);
            break;
        case Shape::Close:
            mesh.Stroke({{-0.55f, -0.55f}, {0.55f, 0.55f}}, 0.22f);
            mesh.Stroke({{0.55f, -0.55f}, {-0.55f, 0.55f}}, 0.22f);
            break;
        case Shape::Music:
            Note(mesh);
            break;
        case Shape::Sound:
            Speaker(mesh);
            break;
        case Shape::Language:
            Globe(mesh);
            break;
        case Shape::Help:
            Question(mesh);
            break;
        case Shape::Gift:
            Gift(mesh);
            break;
    }
    mesh.Draw(renderer);
}

}  // namespace topten
