// IconPainter: a small triangle mesh per symbol. Shapes are written in a unit box from -1 to 1
// (y down) and mapped onto the icon's square; every filled part gets a one-pixel rim whose outer
// edge is transparent, which smooths the edges without multisampling.
#include "IconPainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace topten {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

struct P {
    float x, y;
};

P operator+(P a, P b) {
    return {a.x + b.x, a.y + b.y};
}
P operator-(P a, P b) {
    return {a.x - b.x, a.y - b.y};
}
P operator*(P a, float s) {
    return {a.x * s, a.y * s};
}

P Normalised(P v) {
    const float length = std::hypot(v.x, v.y);
    return length > 0 ? v * (1 / length) : P{0, 0};
}

P OnCircle(P centre, float radius, float angle) {
    return {centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)};
}

class Mesh {
  public:
    Mesh(const SDL_FRect& rect, SDL_Color color, bool flipX, bool flipY)
        : unit_(std::min(rect.w, rect.h) / 2),
          centre_{rect.x + rect.w / 2, rect.y + rect.h / 2},
          color_(color),
          flipX_(flipX ? -1.0f : 1.0f),
          flipY_(flipY ? -1.0f : 1.0f) {}

    // A star-shaped outline filled from `centre` (convex shapes and stars alike).
    void Fill(const std::vector<P>& outline, P centre) {
        const int count = static_cast<int>(outline.size());
        if (count < 3) {
            return;
        }
        const int middle = Add(centre, 255);
        std::vector<int> core(outline.size()), rim(outline.size());
        for (int i = 0; i < count; ++i) {
            const P before = outline[static_cast<std::size_t>((i + count - 1) % count)];
            const P here = outline[static_cast<std::size_t>(i)];
            const P after = outline[static_cast<std::size_t>((i + 1) % count)];
            const P radial = Normalised(here - centre);
            P edges = Normalised(Normal(before, here) + Normal(here, after));
            if (edges.x * radial.x + edges.y * radial.y < 0) {
                edges = edges * -1;  // the outline winds the other way
            }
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

    void Polygon(const std::vector<P>& outline) {
        P centre{0, 0};
        for (const P& p : outline) {
            centre = centre + p;
        }
        Fill(outline, centre * (1.0f / static_cast<float>(outline.size())));
    }

    void Disc(P centre, float radius) { Fill(Circle(centre, radius, 0, 2 * kPi, false), centre); }

    void Rect(float left, float top, float right, float bottom) {
        Polygon({{left, top}, {right, top}, {right, bottom}, {left, bottom}});
    }

    // A thick line through the points with round joins and ends.
    void Stroke(const std::vector<P>& points, float width) {
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            const P along = Normalised(points[i + 1] - points[i]);
            const P side = P{-along.y, along.x} * (width / 2);
            Polygon(
                {points[i] + side, points[i + 1] + side, points[i + 1] - side, points[i] - side});
        }
        for (const P& p : points) {
            Disc(p, width / 2);
        }
    }

    void Arc(P centre, float radius, float from, float to, float width) {
        Stroke(Circle(centre, radius, from, to, true), width);
    }

    // A ring as a closed band between two circles.
    void Ring(P centre, float radius, float width) {
        const int segments = Segments(radius);
        const float inner = radius - width / 2, outer = radius + width / 2;
        for (int i = 0; i < segments; ++i) {
            const float a0 = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
            const float a1 = 2 * kPi * static_cast<float>(i + 1) / static_cast<float>(segments);
            const float f = Pixel() * 0.5f;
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

    void Shade(float factor) {
        color_.r = static_cast<Uint8>(static_cast<float>(color_.r) * factor);
        color_.g = static_cast<Uint8>(static_cast<float>(color_.g) * factor);
        color_.b = static_cast<Uint8>(static_cast<float>(color_.b) * factor);
    }
    void SetColor(SDL_Color color) { color_ = color; }
    SDL_Color color() const { return color_; }

    void Draw(SDL_Renderer* renderer) const {
        if (!indices_.empty()) {
            SDL_RenderGeometry(renderer, nullptr, vertices_.data(),
                               static_cast<int>(vertices_.size()), indices_.data(),
                               static_cast<int>(indices_.size()));
        }
    }

  private:
    float Pixel() const { return unit_ > 0 ? 1 / unit_ : 0; }

    int Segments(float radius) const {
        return std::clamp(static_cast<int>(radius * unit_ * 0.8f), 12, 96);
    }

    std::vector<P> Circle(P centre, float radius, float from, float to, bool includeEnd) const {
        const int segments = std::max(
            2, static_cast<int>(static_cast<float>(Segments(radius)) * (to - from) / (2 * kPi)));
        std::vector<P> points;
        for (int i = 0; i < segments + (includeEnd ? 1 : 0); ++i) {
            points.push_back(OnCircle(
                centre, radius,
                from + (to - from) * static_cast<float>(i) / static_cast<float>(segments)));
        }
        return points;
    }

    // The outward normal of the edge a -> b of an outline, whichever way the outline winds.
    static P Normal(P a, P b) {
        const P along = Normalised(b - a);
        return {along.y, -along.x};
    }

    int Add(P p, Uint8 alpha) {
        SDL_Vertex vertex{};
        vertex.position = {centre_.x + p.x * unit_ * flipX_, centre_.y + p.y * unit_ * flipY_};
        vertex.color = {color_.r, color_.g, color_.b, static_cast<Uint8>(color_.a * alpha / 255)};
        vertices_.push_back(vertex);
        return static_cast<int>(vertices_.size()) - 1;
    }
    void Triangle(int a, int b, int c) { indices_.insert(indices_.end(), {a, b, c}); }
    void Quad(int a, int b, int c, int d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }

    float unit_;
    P centre_;
    SDL_Color color_;
    float flipX_, flipY_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

void Gear(Mesh& mesh) {
    mesh.Ring({0, 0}, 0.5f, 0.32f);
    for (int i = 0; i < 8; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / 8;
        const P along{std::cos(a), std::sin(a)};
        const P side = P{-along.y, along.x} * 0.14f;
        mesh.Polygon({along * 0.55f + side * 1.2f, along * 0.92f + side, along * 0.92f - side,
                      along * 0.55f - side * 1.2f});
    }
}

void Bag(Mesh& mesh) {
    mesh.Polygon({{-0.72f, -0.3f}, {0.72f, -0.3f}, {0.62f, 0.85f}, {-0.62f, 0.85f}});
    mesh.Arc({0, -0.3f}, 0.36f, kPi, 2 * kPi, 0.14f);
}

void Coin(Mesh& mesh) {
    const SDL_Color face = mesh.color();
    mesh.Disc({0, 0}, 0.92f);
    mesh.Shade(0.78f);
    mesh.Ring({0, 0}, 0.68f, 0.1f);
    mesh.Rect(-0.1f, -0.38f, 0.1f, 0.38f);
    mesh.SetColor(face);
}

void Lock(Mesh& mesh) {
    mesh.Arc({0, -0.2f}, 0.38f, kPi, 2 * kPi, 0.17f);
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
    mesh.Stroke({{-0.68f, -0.42f}, {0.68f, -0.42f}}, 0.08f);
    mesh.Stroke({{-0.68f, 0.42f}, {0.68f, 0.42f}}, 0.08f);
}

void Question(Mesh& mesh) {
    mesh.Arc({0, -0.3f}, 0.38f, -kPi * 1.05f, kPi * 0.45f, 0.2f);
    const P end = OnCircle({0, -0.3f}, 0.38f, kPi * 0.45f);
    mesh.Stroke({end, {0, 0.05f}, {0, 0.3f}}, 0.2f);
    mesh.Disc({0, 0.72f}, 0.14f);
}

void Gift(Mesh& mesh) {
    mesh.Rect(-0.72f, -0.05f, 0.72f, 0.88f);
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
        const float radius = i % 2 == 0 ? 0.95f : 0.4f;
        outline.push_back(OnCircle({0, 0.08f}, radius, -kPi / 2 + kPi * static_cast<float>(i) / 5));
    }
    mesh.Fill(outline, {0, 0.08f});
}

}  // namespace

void DrawIcon(SDL_Renderer* renderer, Icon::Shape shape, const SDL_FRect& rect, SDL_Color color) {
    using Shape = Icon::Shape;
    const bool mirrored = shape == Shape::Next;
    Mesh mesh(rect, color, mirrored, shape == Shape::Dislike);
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
