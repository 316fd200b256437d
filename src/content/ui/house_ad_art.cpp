/*
 * Paints the house ads' posters and icons from plain shapes such as gradients, boxes, capsules and
 * polygons. The two public functions make a canvas, let draw_scene pick a scene by its style name
 * and then add what is theirs: title, caption and badge on a poster, rounded corners on an icon.
 * Scenes place things by fractions of the width and height but size their figures by the shorter
 * side, so the same code serves posters and square icons. Painting order is depth: what is drawn
 * later covers what was drawn before.
 */
#include "content/ui/house_ad_art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "platform/render/picture_canvas.h"

namespace content {
namespace {

using engine::Color;
using engine::PictureCanvas;
using engine::Vec2;

constexpr Color kInk = Color::hex(0x15181d);

// A stickman's joints in figure units (one unit: hip to head top, about),
// y down, hip at the origin.
struct Pose {
    // The two entries of each array are the two sides of the body: elbow[0] and hand[0] form one
    // arm, knee[0] and foot[0] one leg. Scenes attach props by index (hand 0 holds the bow and the
    // bat, foot 0 places the ball), so swapping the sides of a pose moves its prop to the other
    // limb.
    Vec2 head, neck;
    std::array<Vec2, 2> elbow, hand, knee, foot;
};

constexpr Pose kRun{{0.08f, -0.62f},
                    {0.05f, -0.45f},
                    {{{0.20f, -0.30f}, {-0.12f, -0.28f}}},
                    {{{0.30f, -0.42f}, {-0.20f, -0.14f}}},
                    {{{0.22f, 0.18f}, {-0.10f, 0.22f}}},
                    {{{0.20f, 0.46f}, {-0.32f, 0.34f}}}};
constexpr Pose kJumpKick{{-0.10f, -0.60f},
                         {-0.05f, -0.42f},
                         {{{-0.22f, -0.32f}, {0.10f, -0.46f}}},
                         {{{-0.36f, -0.20f}, {0.20f, -0.60f}}},
                         {{{0.28f, -0.05f}, {-0.10f, 0.22f}}},
                         {{{0.58f, -0.14f}, {-0.04f, 0.46f}}}};
constexpr Pose kGuard{{0.0f, -0.64f},
                      {0.0f, -0.45f},
                      {{{0.16f, -0.28f}, {-0.14f, -0.28f}}},
                      {{{0.24f, -0.44f}, {-0.06f, -0.42f}}},
                      {{{0.12f, 0.22f}, {-0.10f, 0.22f}}},
                      {{{0.16f, 0.46f}, {-0.16f, 0.46f}}}};
// Both arms reach towards +x, so the figure has to be mirrored to reach for someone on its left,
// as draw_zombie does.
constexpr Pose kShamble{{0.13f, -0.60f},
                        {0.06f, -0.43f},
                        {{{0.30f, -0.38f}, {0.28f, -0.31f}}},
                        {{{0.52f, -0.40f}, {0.50f, -0.32f}}},
                        {{{0.04f, 0.22f}, {-0.08f, 0.20f}}},
                        {{{0.10f, 0.46f}, {-0.16f, 0.46f}}}};
constexpr Pose kSwing{{-0.04f, -0.63f},
                      {-0.02f, -0.45f},
                      {{{-0.20f, -0.50f}, {-0.14f, -0.40f}}},
                      {{{-0.12f, -0.66f}, {-0.06f, -0.62f}}},
                      {{{0.14f, 0.20f}, {-0.12f, 0.22f}}},
                      {{{0.20f, 0.46f}, {-0.20f, 0.46f}}}};
constexpr Pose kKick{{-0.06f, -0.63f},
                     {-0.03f, -0.45f},
                     {{{0.16f, -0.34f}, {-0.22f, -0.30f}}},
                     {{{0.30f, -0.30f}, {-0.34f, -0.36f}}},
                     {{{0.26f, 0.10f}, {-0.04f, 0.22f}}},
                     {{{0.50f, 0.04f}, {-0.06f, 0.46f}}}};

// Draws `pose` with its hip at `at`, `size` pixels a figure unit; `facing`
// -1 mirrors it.
void stickman(PictureCanvas& c, const Pose& pose, Vec2 at, float size, Color color,
              float facing = 1) {
    // Figure units to pixels; only x is multiplied by facing, so a mirrored figure keeps its hip
    // in place. With at = (200, 300), size 100 and facing -1, the joint (0.58, -0.14) lands on
    // (142, 286).
    auto p = [&](Vec2 v) { return Vec2{at.x + v.x * size * facing, at.y + v.y * size}; };
    const float limb = size * 0.045f;
    c.capsule(p({0, 0}), p(pose.neck), limb * 1.15f, color);
    for (int side = 0; side < 2; ++side) {
        c.capsule(p(pose.neck), p(pose.elbow[side]), limb, color);
        c.capsule(p(pose.elbow[side]), p(pose.hand[side]), limb, color);
        c.capsule(p({0, 0}), p(pose.knee[side]), limb * 1.1f, color);
        c.capsule(p(pose.knee[side]), p(pose.foot[side]), limb * 1.1f, color);
    }
    c.circle(p(pose.head), size * 0.11f, color);
}

// Finds where stickman puts a hand, by the same mapping. It must get the same pose, place, size
// and facing as the stickman call, or the prop floats beside the fist; a change to the mapping
// there belongs here too.
Vec2 hand_of(const Pose& pose, int side, Vec2 at, float size, float facing = 1) {
    return {at.x + pose.hand[side].x * size * facing, at.y + pose.hand[side].y * size};
}

void speed_lines(PictureCanvas& c, float w, float h, Color color) {
    for (int i = 0; i < 7; ++i) {
        float y = h * (0.35f + 0.07f * i);
        // The remainder scatters the starts without random numbers, so a picture comes out the
        // same each time: for i from 0 to 6 it is 0, 2, 4, 1, 3, 0, 2, giving starts between 0.05
        // and 0.49 of the width.
        float x = w * (0.05f + 0.11f * ((i * 37) % 5));
        c.capsule({x, y}, {x + w * 0.16f, y}, h * 0.004f + 1, color);
    }
}

// ---- the five games ----

void draw_racer(PictureCanvas& c, float w, float h) {
    c.vertical_gradient(Color::hex(0x1a0f3c), Color::hex(0xc2308f));
    // City skyline.
    for (int i = 0; i < 9; ++i) {
        // The remainder runs 0, 1, 2, 3 and starts again, so neighbouring buildings differ: their
        // heights go from 0.18 to 0.33 of the picture.
        float bw = w * 0.09f, bh = h * (0.18f + 0.05f * ((i * 5) % 4));
        float x = w * (0.04f + 0.115f * i);
        // A box is given by its centre and half its size, so lifting the centre by half the height
        // stands each building on the line at 0.62 of the height, however tall it is.
        c.box({x, h * 0.62f - bh * 0.5f}, {bw * 0.5f, bh * 0.5f}, 2, Color::hex(0x2b1550));
        for (int win = 0; win < 3; ++win)
            c.box({x, h * 0.62f - bh * (0.25f + 0.22f * win)}, {bw * 0.25f, h * 0.01f}, 1,
                  Color::hex(0xffd84a, 0.7f));
    }
    c.box({w * 0.5f, h * 0.81f}, {w * 0.5f, h * 0.19f}, 0, Color::hex(0x221a2e));
    for (int i = 0; i < 6; ++i)
        c.box({w * (0.08f + 0.18f * i), h * 0.82f}, {w * 0.045f, h * 0.008f}, 2,
              Color::hex(0xf2f2f2, 0.8f));
    speed_lines(c, w, h, Color::hex(0x5ff2ff, 0.55f));
    // The car, its driver in the window.
    const float u = std::min(w, h);
    Vec2 car{w * 0.5f, h * 0.72f};
    c.box({car.x, car.y}, {u * 0.36f, u * 0.07f}, u * 0.05f, Color::hex(0x1fe0ff));
    // Cabin, window and driver's head are laid over each other in this order; painted sooner, the
    // head would vanish behind the window.
    c.box({car.x - u * 0.04f, car.y - u * 0.1f}, {u * 0.17f, u * 0.06f}, u * 0.05f,
          Color::hex(0x0fb5d1));
    c.box({car.x - u * 0.04f, car.y - u * 0.1f}, {u * 0.13f, u * 0.04f}, u * 0.03f,
          Color::hex(0x0b1a2a));
    c.circle({car.x - u * 0.06f, car.y - u * 0.115f}, u * 0.028f, kInk);
    for (float dx : {-0.22f, 0.22f}) {
        c.circle({car.x + u * dx, car.y + u * 0.07f}, u * 0.06f, kInk);
        c.circle({car.x + u * dx, car.y + u * 0.07f}, u * 0.025f, Color::hex(0xb0b0b0));
    }
    c.circle({car.x + u * 0.35f, car.y - u * 0.01f}, u * 0.018f, Color::hex(0xfff4a0));
}

void draw_siege(PictureCanvas& c, float w, float h) {
    c.vertical_gradient(Color::hex(0x3a6ea5), Color::hex(0xf4a259));
    const float u = std::min(w, h);
    c.circle({w * 0.8f, h * 0.3f}, u * 0.09f, Color::hex(0xffe08a));
    c.box({w * 0.5f, h * 0.9f}, {w * 0.5f, h * 0.1f}, 0, Color::hex(0x4a6b2f));
    // The tower with its battlements.
    Vec2 tower{w * 0.68f, h * 0.58f};
    c.box(tower, {u * 0.13f, h * 0.26f}, 0, Color::hex(0x6d6875));
    // Five merlons 0.055 u apart and 0.044 u wide leave gaps of 0.011 u; the outer ones end at
    // 0.132 u, about flush with the wall's half width of 0.13 u.
    for (int i = -2; i <= 2; ++i)
        c.box({tower.x + i * u * 0.055f, tower.y - h * 0.28f}, {u * 0.022f, u * 0.03f}, 0,
              Color::hex(0x6d6875));
    c.box({tower.x, tower.y + h * 0.14f}, {u * 0.045f, h * 0.12f}, u * 0.04f, kInk);
    c.box({tower.x + u * 0.02f, tower.y - h * 0.41f}, {u * 0.06f, u * 0.03f}, 0,
          Color::hex(0xd62828));
    // The pole runs along the flag's left edge: 0.02 u minus the flag's half width of 0.06 u is
    // the same -0.04 u.
    c.capsule({tower.x - u * 0.04f, tower.y - h * 0.44f}, {tower.x - u * 0.04f, tower.y - h * 0.3f},
              u * 0.006f, kInk);
    // An archer drawing on it.
    Vec2 hip{w * 0.26f, h * 0.66f};
    const float size = u * 0.42f;
    stickman(c, kGuard, hip, size, kInk);
    Vec2 grip = hand_of(kGuard, 0, hip, size);
    // The bow is two straight strokes that meet 0.08 of the figure's size ahead of the hand, so it
    // bulges towards the tower.
    c.capsule({grip.x, grip.y - size * 0.25f}, {grip.x + size * 0.08f, grip.y}, size * 0.018f,
              Color::hex(0x7a4a1e));
    c.capsule({grip.x + size * 0.08f, grip.y}, {grip.x, grip.y + size * 0.25f}, size * 0.018f,
              Color::hex(0x7a4a1e));
    for (int i = 0; i < 3; ++i) {
        Vec2 a{w * (0.42f + 0.06f * i), h * (0.4f - 0.05f * i)};
        c.capsule(a, {a.x + u * 0.08f, a.y - u * 0.025f}, u * 0.005f + 0.5f, kInk);
    }
}

void draw_zombie(PictureCanvas& c, float w, float h) {
    c.vertical_gradient(Color::hex(0x0d1b12), Color::hex(0x3c6e47));
    const float u = std::min(w, h);
    c.circle({w * 0.2f, h * 0.25f}, u * 0.1f, Color::hex(0xe8f5c8));
    c.box({w * 0.5f, h * 0.9f}, {w * 0.5f, h * 0.1f}, 0, Color::hex(0x1b2b1f));
    // The shelter.
    Vec2 house{w * 0.2f, h * 0.7f};
    c.box(house, {u * 0.16f, u * 0.12f}, 0, Color::hex(0x2a2a2a));
    c.polygon({{house.x - u * 0.2f, house.y - u * 0.12f},
               {house.x, house.y - u * 0.3f},
               {house.x + u * 0.2f, house.y - u * 0.12f}},
              Color::hex(0x3a2a1a));
    c.box({house.x, house.y + u * 0.03f}, {u * 0.04f, u * 0.09f}, 0, Color::hex(0xffc94a, 0.9f));
    // The survivor with a bat, the horde coming.
    const float size = u * 0.38f;
    Vec2 hero{w * 0.45f, h * 0.68f};
    stickman(c, kSwing, hero, size, kInk);
    Vec2 grip = hand_of(kSwing, 0, hero, size);
    c.capsule(grip, {grip.x - size * 0.25f, grip.y - size * 0.2f}, size * 0.03f,
              Color::hex(0x9c6b3c));
    // The figures step away to the right, shrinking from 0.9 to 0.74 of the hero's size, and the
    // middle one stands slightly lower to break the row. Facing -1 turns their outstretched arms
    // to the hero.
    for (int i = 0; i < 3; ++i)
        stickman(c, kShamble, {w * (0.64f + 0.13f * i), h * (0.7f + 0.02f * (i % 2))},
                 size * (0.9f - 0.08f * i), Color::hex(0x7fbf5a), -1);
}

void shuriken(PictureCanvas& c, Vec2 at, float r, Color color) {
    std::vector<Vec2> star;
    // Eight corners 45 degrees apart, alternately at the full radius and at 0.35 of it, make a
    // star with four points.
    for (int i = 0; i < 8; ++i) {
        float angle = i * 3.14159265f / 4;
        float radius = i % 2 == 0 ? r : r * 0.35f;
        star.push_back({at.x + std::cos(angle) * radius, at.y + std::sin(angle) * radius});
    }
    c.polygon(star, color);
    c.circle(at, r * 0.15f, Color::hex(0xd62828));
}

void draw_ninja(PictureCanvas& c, float w, float h) {
    c.vertical_gradient(Color::hex(0x5b0e2d), Color::hex(0xf26b38));
    const float u = std::min(w, h);
    c.circle({w * 0.62f, h * 0.42f}, u * 0.3f, Color::hex(0xffc857, 0.9f));
    // Rooftops.
    std::vector<Vec2> roofs{{0, h},
                            {0, h * 0.78f},
                            {w * 0.12f, h * 0.72f},
                            {w * 0.25f, h * 0.78f},
                            {w * 0.25f, h * 0.82f},
                            {w * 0.45f, h * 0.82f},
                            {w * 0.58f, h * 0.74f},
                            {w * 0.72f, h * 0.8f},
                            {w, h * 0.76f},
                            {w, h}};
    c.polygon(roofs, Color::hex(0x1b0b14));
    const float size = u * 0.44f;
    Vec2 hip{w * 0.45f, h * 0.48f};
    stickman(c, kJumpKick, hip, size, kInk);
    // The headband's tails.
    Vec2 head{hip.x + kJumpKick.head.x * size, hip.y + kJumpKick.head.y * size};
    // The tails start 0.09 of the size from the head's centre, inside its radius of 0.11, so no
    // gap shows. The head's place is worked out without a facing factor, which holds only while
    // this figure is drawn unmirrored.
    c.capsule({head.x - size * 0.09f, head.y}, {head.x - size * 0.3f, head.y - size * 0.04f},
              size * 0.02f, Color::hex(0xd62828));
    c.capsule({head.x - size * 0.09f, head.y}, {head.x - size * 0.28f, head.y + size * 0.06f},
              size * 0.02f, Color::hex(0xd62828));
    shuriken(c, {w * 0.8f, h * 0.3f}, u * 0.05f, Color::hex(0xdcdcdc));
    shuriken(c, {w * 0.88f, h * 0.45f}, u * 0.035f, Color::hex(0xdcdcdc));
}

void soccer_ball(PictureCanvas& c, Vec2 at, float r) {
    c.circle(at, r, Color::white());
    // On a 128 pixel icon the ball's radius is 6.4 and 0.08 of that only about 0.5, so the lower
    // limit keeps the outline a full pixel.
    c.ring(at, r, std::max(1.0f, r * 0.08f), kInk);
    std::vector<Vec2> patch;
    for (int i = 0; i < 5; ++i) {
        float angle = -3.14159265f / 2 + i * 2 * 3.14159265f / 5;
        patch.push_back({at.x + std::cos(angle) * r * 0.38f, at.y + std::sin(angle) * r * 0.38f});
    }
    c.polygon(patch, kInk);
}

void draw_soccer(PictureCanvas& c, float w, float h) {
    c.vertical_gradient(Color::hex(0x2d8ae0), Color::hex(0xa8d8ff));
    const float u = std::min(w, h);
    // The pitch from 60 % of the height down, in seven mown stripes.
    for (int i = 0; i < 7; ++i)
        c.box({w * 0.5f, h * (0.6f + 0.4f / 7 * (i + 0.5f))}, {w * 0.5f, h * 0.2f / 7 + 1}, 0,
              i % 2 ? Color::hex(0x3f9b3a) : Color::hex(0x4caf45));
    // Given only 0.6 of the width, the longest line ends at 0.39 of the picture, short of the
    // goal.
    speed_lines(c, w * 0.6f, h, Color::hex(0xffffff, 0.4f));
    // The goal.
    Vec2 goal{w * 0.8f, h * 0.6f};
    const float gw = u * 0.22f, gh = u * 0.16f;
    c.capsule({goal.x - gw, goal.y}, {goal.x - gw, goal.y - gh}, u * 0.01f, Color::white());
    c.capsule({goal.x + gw, goal.y}, {goal.x + gw, goal.y - gh}, u * 0.01f, Color::white());
    c.capsule({goal.x - gw, goal.y - gh}, {goal.x + gw, goal.y - gh}, u * 0.01f, Color::white());
    // The posts are two gw apart and the strings a third of gw, so 1 to 5 fill the inside; 0 and 6
    // would lie on the posts.
    for (int i = 1; i < 6; ++i)
        c.capsule({goal.x - gw + i * gw / 3, goal.y - gh}, {goal.x - gw + i * gw / 3, goal.y},
                  u * 0.002f + 0.5f, Color::hex(0xffffff, 0.5f));
    const float size = u * 0.42f;
    Vec2 hip{w * 0.3f, h * 0.66f};
    stickman(c, kKick, hip, size, kInk);
    Vec2 toe{hip.x + kKick.foot[0].x * size, hip.y + kKick.foot[0].y * size};
    soccer_ball(c, {toe.x + u * 0.09f, toe.y - u * 0.05f}, u * 0.05f);
}

// The fighters' own look, for a style nobody drew.
void draw_brawl(PictureCanvas& c, float w, float h) {
    c.vertical_gradient(Color::hex(0x27303b), Color::hex(0x8a3a3a));
    const float u = std::min(w, h);
    c.box({w * 0.5f, h * 0.88f}, {w * 0.5f, h * 0.12f}, 0, Color::hex(0x1b1f24));
    stickman(c, kJumpKick, {w * 0.4f, h * 0.55f}, u * 0.42f, kInk);
    stickman(c, kGuard, {w * 0.68f, h * 0.66f}, u * 0.4f, Color::hex(0x5a1e1e), -1);
}

// Matches the style exactly, upper and lower case included; an empty or unknown name falls through
// to the brawl, so a scene is painted for any input. A new style needs its own line here.
void draw_scene(PictureCanvas& c, std::string_view art, float w, float h) {
    if (art == "racer") return draw_racer(c, w, h);
    if (art == "siege") return draw_siege(c, w, h);
    if (art == "zombie") return draw_zombie(c, w, h);
    if (art == "ninja") return draw_ninja(c, w, h);
    if (art == "soccer") return draw_soccer(c, w, h);
    draw_brawl(c, w, h);
}

// Upper case, as the posters write titles (ASCII letters; others stay).
std::string shouted(std::string_view s) {
    std::string out(s);
    for (char& ch : out) {
        // "Ninja 2" becomes "NINJA 2", while the bytes of an accented UTF-8 letter fall outside
        // the range and pass unchanged.
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    }
    return out;
}

}  // namespace

std::shared_ptr<const engine::Picture> draw_house_poster(std::string_view art,
                                                         const PosterText& text, int width,
                                                         int height) {
    PictureCanvas c(width, height);
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    draw_scene(c, art, w, h);
    const float u = std::min(w, h);
    const bool portrait = h > w;
    const float title_y = h * (portrait ? 0.12f : 0.14f);
    // For 800 x 450 the title sits at 63 and the band ends at 63 + 45 = 108; the box's centre and
    // half height are both 54, so it starts at the top edge.
    const float band_bottom = title_y + u * 0.1f;
    c.box({w * 0.5f, band_bottom * 0.5f}, {w * 0.5f, band_bottom * 0.5f}, 0,
          Color::hex(0x000000, 0.35f));
    c.text(shouted(text.title), {w * 0.5f, title_y}, static_cast<int>(u * 0.11f), true,
           Color::white(), kInk, std::max(1, static_cast<int>(u * 0.008f)),
           static_cast<int>(w * 0.94f));
    // At 0.13 u below the title the caption is centred past the end of the band, on the scene
    // itself.
    if (!text.caption.empty())
        c.text(text.caption, {w * 0.5f, title_y + u * 0.13f}, static_cast<int>(u * 0.05f), true,
               Color::hex(0xffe08a), kInk, 1, static_cast<int>(w * 0.94f));
    if (!text.badge.empty()) {
        Vec2 badge{w * (portrait ? 0.5f : 0.83f), h * (portrait ? 0.9f : 0.86f)};
        // The darker box is 0.01 u larger on each side and shows as a border around the lighter
        // one.
        c.box(badge, {u * 0.2f, u * 0.065f}, u * 0.06f, Color::hex(0x3a8a4a));
        c.box(badge, {u * 0.19f, u * 0.055f}, u * 0.05f, Color::hex(0x4fd06a));
        c.text(text.badge, badge, static_cast<int>(u * 0.06f), true, Color::white(), kInk, 1,
               static_cast<int>(u * 0.36f));
    }
    return c.finish();
}

std::shared_ptr<const engine::Picture> draw_house_icon(std::string_view art, int size) {
    PictureCanvas c(size, size);
    const float s = static_cast<float>(c.width());
    draw_scene(c, art, s, s);
    // Comes after the scene, since anything painted later would fill the corners again.
    c.round_corners(s * 0.2f);
    return c.finish();
}

}  // namespace content
