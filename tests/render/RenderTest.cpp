// World drawing: camera mapping, draw order, sprites, lines, particles, the animator and
// pictures read from data, checked on the pixels of an offscreen target.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/ContentPaths.h"
#include "engine/io/SceneLoader.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/GameLoop.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Painter.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/PictureLibrary.h"
#include "engine/render/RegisterRenderComponents.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenLayer.h"
#include "engine/render/SoftwareTriangles.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Window.h"
#include "engine/ui/WorldText.h"
#include "tests/support/LogCapture.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace engine;

namespace {

// The test colours use only 0 and 1 per channel, so sky, red and green differ from each other by a
// full step in two channels. The fixture makes kSky the camera's background, so a pixel reading
// kSky is one that nothing was drawn over.
constexpr Color kSky{0.0f, 0.0f, 1.0f, 1.0f};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};

std::string Describe(const Color& c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

::testing::AssertionResult Near(const std::optional<Color>& got, const Color& want) {
    if (!got) return ::testing::AssertionFailure() << "no pixel";
    // The result is the largest difference over red, green and blue; alpha is not compared.
    const float d = std::fmax(std::fabs(got->r - want.r), std::fmax(std::fabs(got->g - want.g), std::fabs(got->b - want.b)));
    // The tolerance covers two steps of an 8-bit channel. A wanted 0.5 may be stored as 127, which
    // reads back as 0.498: off by 0.002, well under the limit of about 0.0098.
    if (d <= 2.5f / 255.0f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel " << Describe(*got) << ", wanted " << Describe(want);
}

/// A 200 x 100 offscreen target and a main camera at the origin showing 20 x 10 world units
/// (10 pixels per unit), with small pictures written to a content folder of its own.
class RenderTest : public ::testing::Test {
protected:
    // Pictures go to disk first, then the content root is pointed at them and the picture library
    // is cleared, all before anything is drawn. Root and library are reached through static calls,
    // so they outlive one test; without the reset a picture from an earlier test could answer for
    // this one's.
    void SetUp() override {
        // The folder carries the test's name, so two tests of this fixture running at the same
        // time in separate processes do not delete each other's pictures.
        root_ = std::filesystem::temp_directory_path() /
                ("sitecrew_render_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(root_ / "pictures");
        WritePicture("Square", R"({"shapes": [{"type": "rect", "center": [0, 0], "size": [1, 1], "color": "#ffffff"}]})");
        // RightHalf and TopHalf are deliberately lopsided: a mirrored drawing of Square would look
        // the same as an unmirrored one.
        WritePicture("RightHalf", R"({"shapes": [{"type": "polygon", "points": [[0, -0.5], [0.5, -0.5], [0.5, 0.5], [0, 0.5]], "color": "#ffffff"}]})");
        WritePicture("TopHalf", R"({"shapes": [{"type": "rect", "center": [0, 0.25], "size": [1, 0.5], "color": "#ffffff"}]})");
        // Long and thin, so that a sample point tells which way it is turned.
        WritePicture("Bar", R"({"shapes": [{"type": "rect", "center": [0, 0], "size": [2, 0.2], "color": "#ffffff"}]})");
        ContentPaths::SetRoot(root_.string());
        PictureLibrary::Clear();
        // A fatal failure here makes gtest skip the test body, so no test reads pixels from a
        // target that was not created.
        ASSERT_TRUE(render.CreateOffscreen(200, 100));
        // The name matters: Camera::Main prefers the camera on an object called "Main Camera".
        GameObject& cam = scene().CreateObject("Main Camera");
        camera = cam.AddComponent<Camera>();
        camera->backgroundColor = kSky;
    }
    // The root and the library are reset before the folder goes, so nothing set up here still
    // refers to deleted files when the next test starts.
    void TearDown() override {
        ContentPaths::SetRoot("");
        PictureLibrary::Clear();
        std::filesystem::remove_all(root_);
    }
    void WritePicture(const std::string& name, const std::string& json) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the file is complete before a draw reads it.
        std::ofstream(root_ / "pictures" / (name + ".json")) << json;
    }
    Scene& scene() { return engine.ActiveScene(); }
    // Each call makes a new object that stays in the scene until the test ends. Tests that loop
    // over cases therefore disable their sprites after each case, or the earlier ones would still
    // be drawn.
    SpriteRenderer* Sprite(const std::string& picture, Vec2 at, Color color, Vec2 scale = {1, 1}) {
        GameObject& o = scene().CreateObject(picture);
        o.transform.SetPosition(at);
        o.transform.SetLocalScale(scale);
        SpriteRenderer* s = o.AddComponent<SpriteRenderer>();
        s->sprite = picture;
        s->color = color;
        return s;
    }
    /// The pixel under a world point.
    std::optional<Color> At(Vec2 world) {
        // Example with the camera at the origin: world (-1, 0) maps to pixel (90, 50). Flooring
        // instead of a plain cast keeps a point just off the left or top edge outside: -0.5
        // becomes -1, where a cast would give pixel 0.
        const Vec2 p = camera->WorldToScreen(world, render.ScreenSize());
        return render.ReadPixel(static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y)));
    }
    void Draw() { render.Draw(); }

    // Declared before render because render's initializer calls AddSystem on it; members are
    // initialized in the order they are declared.
    Engine engine;
    // The engine takes over the unique_ptr, and this reference stays usable for as long as the
    // engine does.
    RenderSystem& render = engine.AddSystem(std::make_unique<RenderSystem>());
    // Set in SetUp; the camera's object belongs to the scene, so this pointer is not deleted here.
    Camera* camera = nullptr;

private:
    std::filesystem::path root_;
};

}  // namespace

TEST(CameraTest, WorldAndScreenRoundTripAtTwoSizes) {
    Engine engine;
    Camera* camera = engine.ActiveScene().CreateObject("Main Camera").AddComponent<Camera>();
    for (Vec2 screen : {Vec2{200, 100}, Vec2{1280, 720}}) {
        for (float size : {5.0f, 9.5f}) {
            camera->orthographicSize = size;
            camera->transform().SetPosition({2, 1});
            // Pixels per world unit: the screen height shows 2 * size units. For 200 x 100 at size
            // 5 that is 100 / 10 = 10; for 1280 x 720 at size 9.5 it is about 37.9.
            const float ppu = screen.y / (2 * size);
            // The camera's position is the screen centre; the top right corner is size * aspect away.
            EXPECT_NEAR(camera->WorldToScreen({2, 1}, screen).x, screen.x / 2, 1e-3);
            EXPECT_NEAR(camera->WorldToScreen({2, 1}, screen).y, screen.y / 2, 1e-3);
            // At 200 x 100 and size 5 the corner is (2 + 10, 1 + 5) = (12, 6) and must map to
            // pixel (200, 0). The y of 0 shows that the screen's y runs down while the world's
            // runs up.
            const Vec2 corner = camera->WorldToScreen({2 + screen.x / 2 / ppu, 1 + size}, screen);
            EXPECT_NEAR(corner.x, screen.x, 1e-2);
            EXPECT_NEAR(corner.y, 0, 1e-2);
            // The last point lies far outside the view at both screen sizes, so the mapping must
            // not clamp to the screen.
            for (Vec2 p : {Vec2{0, 0}, Vec2{-7.5f, 3.25f}, Vec2{100, -40}}) {
                const Vec2 back = camera->ScreenToWorld(camera->WorldToScreen(p, screen), screen);
                EXPECT_NEAR(back.x, p.x, 1e-3) << size << " " << screen.x;
                EXPECT_NEAR(back.y, p.y, 1e-3) << size << " " << screen.x;
            }
        }
    }
}

TEST(CameraTest, MainIsTheNamedCameraElseTheFirst) {
    Engine engine;
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera* other = engine.ActiveScene().CreateObject("Other").AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), other);
    // The named camera is created second, so a rule that just took the first one would fail here.
    Camera* main = engine.ActiveScene().CreateObject("Main Camera").AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), main);
    // A disabled camera drops out of the choice altogether, so the lookup falls back to the other
    // one and does not return the named camera or null.
    main->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), other);
}

TEST_F(RenderTest, SpriteLandsWhereTheCameraMapsIt) {
    // Moving the camera off the origin makes the test notice a draw that ignores it. World (3, 2)
    // is 2 units right of and 2 above the camera: pixel (100 + 20, 50 - 20) = (120, 30).
    camera->transform().SetPosition({1, 0});
    Sprite("Square", {3, 2}, kRed, {2, 2});  // world x 2..4, y 1..3: pixels x 110..130, y 20..40
    Draw();
    EXPECT_TRUE(Near(render.ReadPixel(120, 30), kRed));
    // One pixel inside the top left corner at (110, 20), so a square drawn too small or shifted
    // right or down is caught. The sky samples below stand about three pixels outside the edges.
    EXPECT_TRUE(Near(render.ReadPixel(111, 21), kRed));
    EXPECT_TRUE(Near(render.ReadPixel(107, 30), kSky));
    EXPECT_TRUE(Near(render.ReadPixel(133, 30), kSky));
    EXPECT_TRUE(Near(render.ReadPixel(120, 43), kSky));
}

// Both sprites cover the same pixels, so the colour read back names the one drawn last. A higher
// sorting order wins first, then a higher draw order, then the later creation.
TEST_F(RenderTest, OrderIsSortingOrderThenDrawOrderThenCreation) {
    struct Case {
        int sortFirst, drawFirst, sortSecond, drawSecond;
        Color top;
    };
    // The first sprite made is red, the second green, both on the same spot.
    const Case cases[] = {
        {0, 3000, 0, 3000, kGreen},  // tie: the later one on top
        {1, 3000, 0, 3000, kRed},    // sorting order beats creation
        {0, 3000, -1, 9000, kRed},   // sorting order beats draw order
        {0, 3000, 0, 2000, kRed},    // scenery draw order goes behind
        {5, 2002, 5, 2000, kRed},
    };
    for (const Case& c : cases) {
        SpriteRenderer* first = Sprite("Square", {0, 0}, kRed);
        SpriteRenderer* second = Sprite("Square", {0, 0}, kGreen);
        first->sortingOrder = c.sortFirst;
        first->drawOrder = c.drawFirst;
        second->sortingOrder = c.sortSecond;
        second->drawOrder = c.drawSecond;
        Draw();
        EXPECT_TRUE(Near(At({0, 0}), c.top)) << c.sortFirst << "/" << c.drawFirst << " vs " << c.sortSecond << "/" << c.drawSecond;
        // Both sprites are switched off before the next pair is made; a leftover with sorting
        // order 5 or 1 would otherwise cover a later pair with lower orders.
        first->SetEnabled(false);
        second->SetEnabled(false);
    }
}

TEST_F(RenderTest, TintMultipliesAndHiddenRenderersDrawNothing) {
    // The picture is white, so white times the tint leaves the tint itself on the screen.
    SpriteRenderer* s = Sprite("Square", {0, 0}, Color(0.5f, 1.0f, 0.0f, 1.0f), {3, 3});
    Draw();
    EXPECT_TRUE(Near(At({0, 0}), Color(0.5f, 1.0f, 0.0f)));
    // The blend is 0.5 * red + 0.5 * blue, which gives (0.5, 0, 0.5).
    s->color = Color(1, 0, 0, 0.5f);  // half over the blue sky
    Draw();
    EXPECT_TRUE(Near(At({0, 0}), Color(0.5f, 0.0f, 0.5f)));
    s->color = kRed;
    s->SetEnabled(false);
    Draw();
    EXPECT_TRUE(Near(At({0, 0}), kSky));
    // Enabled again before the object is switched off, so the inactive object is the only thing
    // that can hide the sprite in the last check.
    s->SetEnabled(true);
    s->gameObject().SetActive(false);
    Draw();
    EXPECT_TRUE(Near(At({0, 0}), kSky));
}

TEST_F(RenderTest, AnUnchangedFrameIsNotDrawnAgain) {
    SpriteRenderer* s = Sprite("Square", {0, 0}, kRed, {3, 3});
    Draw();
    // The count after the first draw is the baseline. The later steps add one each: the colour
    // makes it drawn + 1, the move + 2, the new target + 3 and Invalidate + 4.
    const int64_t drawn = render.FramesDrawn();
    Draw();
    Draw();
    EXPECT_EQ(render.FramesDrawn(), drawn) << "the same picture is kept, not drawn again";
    EXPECT_TRUE(Near(At({0, 0}), kRed));
    // A plain field write with no call to announce it: Draw has to find the change by itself.
    s->color = kGreen;
    Draw();
    EXPECT_EQ(render.FramesDrawn(), drawn + 1);
    EXPECT_TRUE(Near(At({0, 0}), kGreen));
    // World x 20 is pixel 300, and the square is 30 pixels wide, so it spans about 285 to 315 on a
    // target 200 wide.
    s->transform().SetPosition({20, 0});  // off screen
    Draw();
    EXPECT_TRUE(Near(At({0, 0}), kSky)) << "a move is a change too";
    // The size is the same as before, so the redraw must come from the target being new and not
    // from a change of size.
    ASSERT_TRUE(render.CreateOffscreen(200, 100));
    Draw();
    EXPECT_EQ(render.FramesDrawn(), drawn + 3) << "a new target starts empty";
    EXPECT_TRUE(Near(At({0, 0}), kSky));
    // Nothing in the scene changes between the last draw and this one, so only the request can
    // raise the count.
    render.Invalidate();
    Draw();
    EXPECT_EQ(render.FramesDrawn(), drawn + 4) << "drawn in full when asked";
}

TEST(SoftwareTrianglesTest, SetExactlyThePixelsSdlSets) {
    // Random opaque batches, drawn by SDL's software renderer and by SoftwareTriangles: the
    // pictures must match byte for byte (quads split either way, thin, fractional, off the
    // picture, fans and strips of many triangles).
    const int w = 160, h = 120;
    // Both surfaces share one format with four bytes per pixel, which is what the byte comparison
    // further down counts on.
    SDL_Surface* bySdl = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* byUs = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    // This renderer draws straight into bySdl's pixels, so it has to be destroyed before that
    // surface is freed.
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(bySdl);
    ASSERT_TRUE(renderer);
    ASSERT_TRUE(SoftwareTriangles::Supports(byUs));
    // A fixed seed repeats the same batches on every run, so a reported round number leads back to
    // the same triangles.
    Random random(12345);
    // Maps NextSigned's range of -1 to 1 onto low to high: -1 gives low, 0 the midpoint and 1
    // gives high.
    const auto coordinate = [&](float low, float high) {
        const float t = static_cast<float>((random.NextSigned() + 1.0) / 2.0);
        return low + (high - low) * t;
    };
    int mismatches = 0;
    // The loop ends after the first round that differs, so one fault does not produce hundreds of
    // messages. The four kinds take turns, 100 rounds each.
    for (int round = 0; round < 400 && mismatches == 0; ++round) {
        std::vector<SDL_Vertex> v;
        std::vector<int> idx;
        // The casts wrap at 256, so the colour varies from round to round: round 7 gives red 259 -
        // 256 = 3. Alpha stays 255 because the comparison is for opaque batches.
        const SDL_Color color{static_cast<Uint8>(round * 37), static_cast<Uint8>(round * 11), 200, 255};
        const int kind = round % 4;
        if (kind == 0) {  // an axis-aligned quad, split along either diagonal
            const float x0 = coordinate(-40, w), y0 = coordinate(-40, h);
            // The width and height may come out close to 0, which gives the thin quads, and the
            // start may lie up to 40 pixels off the left or top.
            const float x1 = x0 + coordinate(0, 80), y1 = y0 + coordinate(0, 80);
            for (const SDL_FPoint p : {SDL_FPoint{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}) v.push_back({p, color, {0, 0}});
            // Rounds of this kind are multiples of 4, so round % 8 is 0 or 4 and the splits
            // alternate: round 0 cuts along corners 0 and 2, round 4 along corners 1 and 3.
            idx = round % 8 < 4 ? std::vector<int>{0, 1, 2, 0, 2, 3} : std::vector<int>{0, 1, 3, 1, 2, 3};
        } else if (kind == 1) {  // a fan of a random polygon, as Painter's pictures come
            const float cx = coordinate(-20, w + 20), cy = coordinate(-20, h + 20);
            // Between 3 and 11 corners.
            const int n = 3 + round % 9;
            for (int i = 0; i < n; ++i) {
                const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(n);
                // A new radius for each corner can make the outline concave, so triangles of the
                // fan may overlap. Being opaque and of one colour, an overlap does not change the
                // wanted pixels.
                const float r = coordinate(1, 90);
                v.push_back({{cx + r * std::cos(a), cy + r * std::sin(a)}, color, {0, 0}});
            }
            // The triangles all share corner 0: n = 5 gives (0,1,2), (0,2,3) and (0,3,4), that is
            // n - 2 triangles.
            for (int i = 1; i + 1 < n; ++i) idx.insert(idx.end(), {0, i, i + 1});
        } else {  // loose triangles anywhere, some tiny, some huge
            // Kind 2 stays within 8 pixels of its centre on each axis; kind 3 reaches 400, well
            // past the picture's edges, which exercises the clipping.
            const float spread = kind == 2 ? 8.0f : 400.0f;
            for (int t = 0; t < 6; ++t) {
                const float x = coordinate(-50, w + 50), y = coordinate(-50, h + 50);
                for (int k = 0; k < 3; ++k) {
                    v.push_back({{x + coordinate(-spread, spread), y + coordinate(-spread, spread)}, color, {0, 0}});
                    // The corner just added gets its own index, so these triangles share no
                    // vertices: 6 triangles make 18 vertices and 18 indices.
                    idx.push_back(static_cast<int>(v.size()) - 1);
                }
            }
        }
        // Both surfaces start each round from the same fill, so a difference belongs to this
        // round's batch alone.
        SDL_FillRect(bySdl, nullptr, 0xFF102030u);
        SDL_FillRect(byUs, nullptr, 0xFF102030u);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_RenderGeometry(renderer, nullptr, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
        // SDL queues render commands; without the flush the pixels could be compared before SDL
        // has written them.
        SDL_RenderFlush(renderer);
        SoftwareTriangles::Fill(byUs, SDL_Rect{0, 0, w, h}, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()), color);
        // Rows are compared one by one because a surface's pitch may exceed w * 4, and the padding
        // bytes are no part of the picture. The sum counts differing rows, not pixels.
        for (int y = 0; y < h; ++y)
            mismatches += std::memcmp(static_cast<Uint8*>(bySdl->pixels) + y * bySdl->pitch,
                                      static_cast<Uint8*>(byUs->pixels) + y * byUs->pitch, static_cast<size_t>(w) * 4) != 0;
        EXPECT_EQ(mismatches, 0) << "round " << round << " (kind " << kind << ")";
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(bySdl);
    SDL_FreeSurface(byUs);
}

TEST_F(RenderTest, APartChangedIsDrawnAgainToTheSamePixelsAsAWholeFrame) {
    Sprite("Square", {-2, 0}, kRed, {3, 3});
    // Translucent shapes are the hard case for a partial redraw: if old pixels were not cleared
    // first, the same shape would blend over itself and come out stronger than in a whole frame.
    SpriteRenderer* changing = Sprite("Square", {1, 0.5f}, Color(0, 1, 0, 0.5f), {2.5f, 1.5f});
    SpriteRenderer* moving = Sprite("Bar", {3, -3}, Color(1, 0, 0, 0.7f));
    Sprite("Square", {2, 2}, Color(1, 1, 0, 0.4f), {1.5f, 1.5f});  // over the others
    Draw();
    // Reads all 20,000 pixels. The coordinates stay inside the 200 x 100 target, which is why the
    // optional is dereferenced without a check.
    const auto picture = [&] {
        std::vector<Color> pixels;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 200; ++x) pixels.push_back(*render.ReadPixel(x, y));
        return pixels;
    };
    // Exact equality with alpha included, unlike Near: a partial redraw may not differ from a
    // whole one even by rounding.
    const auto same = [](const std::vector<Color>& a, const std::vector<Color>& b) {
        for (size_t i = 0; i < a.size(); ++i)
            if (!(a[i].r == b[i].r && a[i].g == b[i].g && a[i].b == b[i].b && a[i].a == b[i].a)) return false;
        return true;
    };
    for (int step = 0; step < 6; ++step) {
        SCOPED_TRACE(step);
        // Integer division, so k runs 0, 0, 1, 1, 2, 2 and each value serves one move and one
        // colour change. Step 4 puts the bar at (3.74, 2.22); step 5 gives the square alpha 0.7.
        const float k = static_cast<float>(step / 2);
        if (step % 2) changing->color = Color(0.1f * k, 1, 0, 0.3f + 0.2f * k);
        else moving->transform().SetPosition({3.0f + 0.37f * k, -3.0f + 2.61f * k});  // off its old place
        Draw();  // only the changed part
        // The partial result must be copied before Invalidate and the second Draw, which overwrite
        // the target with the reference picture.
        const std::vector<Color> part = picture();
        render.Invalidate();
        Draw();  // everything
        EXPECT_TRUE(same(part, picture()));
    }
}

TEST_F(RenderTest, FlipMirrorsAboutTheObjectsAxes) {
    struct Case {
        const char* picture;
        bool flipX, flipY;
        Vec2 filled, empty;
    };
    const Case cases[] = {
        {"RightHalf", false, false, {1, 0}, {-1, 0}},
        {"RightHalf", true, false, {-1, 0}, {1, 0}},
        {"TopHalf", false, false, {0, 1}, {0, -1}},
        {"TopHalf", false, true, {0, -1}, {0, 1}},
        {"RightHalf", false, true, {1, 0}, {-1, 0}},  // flipping y leaves a left-right picture alone
    };
    // At scale 4 the filled half reaches 2 units from the object's centre, so the samples 1 unit
    // out sit in the middle of the filled and the empty half.
    for (const Case& c : cases) {
        SpriteRenderer* s = Sprite(c.picture, {0, 0}, kRed, {4, 4});
        s->flipX = c.flipX;
        s->flipY = c.flipY;
        Draw();
        EXPECT_TRUE(Near(At(c.filled), kRed)) << c.picture << " " << c.flipX << c.flipY;
        EXPECT_TRUE(Near(At(c.empty), kSky)) << c.picture << " " << c.flipX << c.flipY;
        s->SetEnabled(false);
    }
}

TEST_F(RenderTest, RotationTurnsCounterClockwiseThroughTheParentChain) {
    SpriteRenderer* bar = Sprite("Bar", {0, 0}, kRed, {2, 2});  // 4 x 0.4 along x
    Draw();
    // The offset of 0.05 is half a pixel: it keeps the sample off the line between two pixels,
    // where rounding would pick the side.
    EXPECT_TRUE(Near(At({1.5f, 0.05f}), kRed));
    EXPECT_TRUE(Near(At({0.05f, 1.5f}), kSky));

    GameObject& parent = scene().CreateObject("Parent");
    parent.transform.SetPosition({-4, 0});
    parent.transform.SetRotation(90);
    bar->gameObject().SetParent(&parent, false);
    // The bar now runs from y = -1 to y = 3 at x = -4. The two red samples below lie near its
    // ends, and the sky sample at x = -2.5 would be covered if the bar still lay flat.
    bar->transform().SetLocalPosition({1, 0});  // 90 degrees turns local x into world y: centre (-4, 1)
    Draw();
    EXPECT_TRUE(Near(At({-3.95f, 2.5f}), kRed));
    EXPECT_TRUE(Near(At({-3.95f, -0.4f}), kRed));
    EXPECT_TRUE(Near(At({-2.5f, 1.05f}), kSky));

    bar->transform().SetLocalRotation(-45);  // net 45 degrees: up and to the right
    Draw();
    // 1.06 along both axes is about 1.5 along the diagonal, inside the bar's half length of 2. The
    // mirrored point in the next check would be red if the bar leaned the other way.
    EXPECT_TRUE(Near(At({-4 + 1.06f, 1 + 1.06f}), kRed));
    EXPECT_TRUE(Near(At({-4 - 1.06f, 1 + 1.06f}), kSky));
}

TEST_F(RenderTest, LineInWorldOrLocalSpace) {
    LineRenderer* world = scene().CreateObject("Wire").AddComponent<LineRenderer>();
    // Two segments with a corner at (0, -2). At width 0.4 the line reaches 0.2 to each side, so
    // the sample at y = -2.05 is on it and the one at y = -1.5 is not.
    world->positions = {{-6, -2}, {0, -2}, {0, -4}};
    world->width = 0.4f;
    world->color = kGreen;
    world->transform().SetPosition({5, 5});  // ignored in world space
    GameObject& holder = scene().CreateObject("Holder");
    holder.transform.SetPosition({3, 2});
    holder.transform.SetRotation(90);
    LineRenderer* local = holder.AddComponent<LineRenderer>();
    local->useWorldSpace = false;
    // The count comes first, because SetPosition only fills places that exist.
    local->SetPositionCount(2);
    local->SetPosition(0, {0, 0});
    local->SetPosition(1, {2, 0});  // turned to run from (3, 2) up to (3, 4)
    local->SetPosition(7, {9, 9});  // out of range: ignored
    local->color = kRed;
    local->width = 0.4f;
    Draw();
    EXPECT_TRUE(Near(At({-3, -2.05f}), kGreen));
    EXPECT_TRUE(Near(At({0.05f, -3}), kGreen));
    EXPECT_TRUE(Near(At({-3, -1.5f}), kSky));
    EXPECT_TRUE(Near(At({3.02f, 3}), kRed));
    EXPECT_TRUE(Near(At({4, 2.5f}), kSky));
    // The write to index 7 did not lengthen the line either.
    EXPECT_EQ(local->PositionCount(), 2);
}

TEST_F(RenderTest, MissingOrBrokenPictureLogsOnceAndDrawsNothing) {
    WritePicture("BadJson", "{\"shapes\": [");
    WritePicture("BadShape", R"({"shapes": [{"type": "circle", "center": [0, 0], "radius": -1, "color": "#ff0000"}]})");
    WritePicture("BadColor", R"({"shapes": [{"type": "rect", "center": [0, 0], "size": [1, 1], "color": "red"}]})");
    WritePicture("NoShapes", R"({"paths": []})");
    struct Case {
        std::string name, expect;
    };
    // Each name is paired with words its log line must contain. The last one would lead to the
    // real Square file if it were simply joined to the folder, so it has to be refused as a name.
    const Case cases[] = {{"Nope", "missing"},         {"BadJson", "not valid JSON"},
                          {"BadShape", "shape 0"},     {"BadColor", "color"},
                          {"NoShapes", "\"shapes\""},  {"../pictures/Square", "not a valid picture name"}};
    for (const Case& c : cases) {
        // A new capture for each case, so the count of one line below covers this picture only.
        testsupport::LogCapture log;
        SpriteRenderer* s = Sprite(c.name, {0, 0}, kRed, {4, 4});
        Draw();
        // The second draw checks that the problem is reported once and not on every frame.
        Draw();
        EXPECT_TRUE(Near(At({0, 0}), kSky)) << c.name;
        // Fatal on purpose: the checks below index lines[0], which must exist.
        ASSERT_EQ(log.lines.size(), 1u) << c.name;
        EXPECT_NE(log.lines[0].find(c.expect), std::string::npos) << log.lines[0];
        EXPECT_NE(log.lines[0].find("drawn as nothing"), std::string::npos) << log.lines[0];
        s->SetEnabled(false);
    }
}

TEST_F(RenderTest, PictureSwappedAtRunTime) {
    SpriteRenderer* s = Sprite("RightHalf", {0, 0}, kRed, {4, 4});
    Draw();
    EXPECT_TRUE(Near(At({-1, 0}), kSky));
    // Only the name is changed, so the renderer has to pick up the new picture on the next draw.
    // Square fills the left half that RightHalf left empty.
    s->sprite = "Square";
    Draw();
    EXPECT_TRUE(Near(At({-1, 0}), kRed));
    s->sprite.clear();
    Draw();
    // Both earlier pictures covered this point, so sky here means that neither is drawn any more.
    EXPECT_TRUE(Near(At({1, 0}), kSky));
}

TEST_F(RenderTest, ScreenLayersDrawOverTheWorldByDrawOrder) {
    class Fill : public ScreenLayer {
    public:
        Fill(Color c, int order) : color(c), order(order) {}
        // Fills only the left half, pixels 0 to 100, so the right half still shows the world
        // beneath.
        void Draw(Painter& painter, Vec2 size) override { painter.FillRect({0, 0}, {size.x / 2, size.y}, color); }
        int DrawOrder() const override { return order; }
        Color color;
        int order;
    };
    Sprite("Square", {0, 0}, kRed, {100, 100});
    // The layers live on the stack and are passed by address, so each is removed again before the
    // test ends; the fixture's render system outlives them.
    Fill top(kGreen, 10), under(Color(1, 1, 0, 1), 5);
    // Added highest first: if layers were drawn in the order they were added, yellow would end up
    // on top.
    render.AddScreenLayer(&top);
    render.AddScreenLayer(&under);
    // Added a second time on purpose. The single removal at the end must be enough to bring back
    // the red world.
    render.AddScreenLayer(&under);
    Draw();
    EXPECT_TRUE(Near(render.ReadPixel(50, 50), kGreen));
    EXPECT_TRUE(Near(render.ReadPixel(150, 50), kRed));
    render.RemoveScreenLayer(&top);
    Draw();
    EXPECT_TRUE(Near(render.ReadPixel(50, 50), Color(1, 1, 0)));
    render.RemoveScreenLayer(&under);
    Draw();
    EXPECT_TRUE(Near(render.ReadPixel(50, 50), kRed));
}

TEST_F(RenderTest, ParticleBurstIsTheSameForTheSameSeedAndEnds) {
    // Plays one burst to its end and returns which pixels were red after its first 0.1 s, as one
    // bool per pixel in row order.
    auto snapshot = [&](int seed) {
        ParticleBurst* burst = scene().CreateObject("Boom").AddComponent<ParticleBurst>();
        burst->seed = seed;
        burst->lifetime = 0.5f;
        // Equal start and end colours keep the particles red whatever their age, so the threshold
        // test below finds them.
        burst->startColor = burst->endColor = kRed;
        burst->Play();
        engine.Frame(0.1f);
        std::vector<bool> red;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 200; ++x) red.push_back(render.ReadPixel(x, y)->r > 0.5f);
        // Five more frames bring the total to 0.6 s, past the lifetime of 0.5 s.
        for (int i = 0; i < 5; ++i) engine.Frame(0.1f);
        EXPECT_FALSE(burst->IsPlaying());
        GameObject::Destroy(burst->gameObject());
        // A frame of no length after Destroy, so that the next snapshot does not start with the
        // old burst still in the scene.
        engine.Frame(0.0f);
        return red;
    };
    const std::vector<bool> first = snapshot(7);
    // Guards the comparison after it: two pictures without a single particle would be equal as
    // well.
    EXPECT_GT(std::count(first.begin(), first.end(), true), 20);
    EXPECT_EQ(snapshot(7), first);
    EXPECT_NE(snapshot(8), first);
}

TEST_F(RenderTest, AnimatorBoolChoosesTheClip) {
    GameObject& arrow = scene().CreateObject("Arrow");
    SpriteRenderer* sprite = arrow.AddComponent<SpriteRenderer>();
    Animator* anim = arrow.AddComponent<Animator>();
    // Two clips with different axes and ranges, so a position tells which is playing: on moves x
    // from 0 to 2 in one second, off moves y from 5 to 6 and back in two.
    anim->onTimes = {0, 1};
    anim->onPositions = {{0, 0}, {2, 0}};
    anim->onLoop = false;
    anim->offTimes = {0, 1, 2};
    anim->offPositions = {{0, 5}, {0, 6}, {0, 5}};
    anim->offScales = {{1, 1}};  // one key for three times: ignored, with a log line
    anim->offVisible = false;

    // A bool that was not set reads false, so the animator begins with the off clip.
    EXPECT_FALSE(anim->GetBool("isActive"));
    engine.Frame(0.5f);  // off clip at 0.5 s
    // Halfway between the keys y = 5 at 0 s and y = 6 at 1 s.
    EXPECT_NEAR(arrow.transform.LocalPosition().y, 5.5f, 1e-4);
    EXPECT_EQ(arrow.transform.LocalScale(), Vec2(1, 1));
    // offVisible also reaches the sprite renderer on the same object and disables it.
    EXPECT_FALSE(sprite->Enabled());
    engine.Frame(2.0f);  // loops: 2.5 s is 0.5 s into the second round
    EXPECT_NEAR(arrow.transform.LocalPosition().y, 5.5f, 1e-4);

    anim->SetBool("isActive", true);
    EXPECT_TRUE(anim->GetBool("isActive"));
    // No frame has run since SetBool, so the visibility changes within that call.
    EXPECT_TRUE(sprite->Enabled());
    engine.Frame(0.25f);  // the on clip starts from its first key
    // 0.25 s into a clip that covers 2 units in one second gives x = 0.5. Had the off clip's 2.5 s
    // been carried over, x would already be 2.
    EXPECT_NEAR(arrow.transform.LocalPosition().x, 0.5f, 1e-4);
    EXPECT_NEAR(arrow.transform.LocalPosition().y, 0.0f, 1e-4);
    engine.Frame(3.0f);  // does not loop: holds its last key
    EXPECT_NEAR(arrow.transform.LocalPosition().x, 2.0f, 1e-4);

    {
        testsupport::LogCapture log;
        // A name the animator does not use for choosing a clip is logged the first time only, and
        // the checks below show that isActive keeps its value.
        anim->SetBool("other", false);
        anim->SetBool("other", false);
        EXPECT_EQ(log.lines.size(), 1u);
    }
    EXPECT_TRUE(anim->GetBool("isActive"));
    EXPECT_FALSE(anim->GetBool("other"));

    Time::setTimeScale(0);  // a stopped clock stops the clip
    anim->SetBool("isActive", false);
    engine.Frame(0.5f);
    // The off clip stands on its first key. With time running, the 0.5 s frame would have brought
    // y to 5.5.
    EXPECT_EQ(arrow.transform.LocalPosition(), Vec2(0, 5));
}

TEST_F(RenderTest, HeadlessDrawsNothingAndSavesNothing) {
    // A separate system without a target, not the fixture's render, so each call here has nothing
    // to draw into.
    RenderSystem headless;
    EXPECT_FALSE(headless.HasTarget());
    EXPECT_EQ(headless.ScreenSize(), Vec2(0, 0));
    headless.EndFrame();
    EXPECT_FALSE(headless.ReadPixel(0, 0));
    EXPECT_FALSE(headless.SavePng((std::filesystem::temp_directory_path() / "sitecrew_none.png").string()));
    // A width of 0 is refused and must leave the system without a target, not with an empty one.
    EXPECT_FALSE(headless.CreateOffscreen(0, 10));
    EXPECT_FALSE(headless.HasTarget());
}

TEST(RenderSceneTest, SceneFileDrawsTheTruckAndSavesAPng) {
    // Has to come before the load, since the scene file's components are created by their
    // registered types.
    RegisterRenderComponents();
    const std::string file = std::string(SITECREW_SOURCE_DIR) + "/tests/render/data/RenderDemo.json";
    const std::optional<std::string> text = ContentPaths::ReadText(file);
    ASSERT_TRUE(text);
    Engine engine;
    // A load issue of any kind becomes error text and a null scene, so LoadSceneNow fails instead
    // of running a half-read scene. The lambda holds text and file by reference; both are declared
    // before the engine and so outlive it.
    engine.SetSceneSource([&](const std::string& name, std::string& error) -> std::unique_ptr<Scene> {
        LoadReport report;
        auto scene = SceneLoader::LoadSceneText(name, *text, file, report);
        for (const LoadIssue& issue : report.issues) error += issue.ToString() + "\n";
        return report.issues.empty() ? std::move(scene) : nullptr;
    });
    RenderSystem& render = engine.AddSystem(std::make_unique<RenderSystem>());
    ASSERT_TRUE(render.CreateOffscreen(640, 360));
    // Capturing starts just before the load, so the check for an empty log covers loading and the
    // first frame.
    testsupport::LogCapture log;
    ASSERT_TRUE(engine.LoadSceneNow("RenderDemo"));
    engine.Frame(1.0f / 60.0f);
    // gtest evaluates the streamed part only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();

    const Camera* camera = Camera::Main();
    ASSERT_NE(camera, nullptr);
    auto at = [&](Vec2 world) {
        const Vec2 p = camera->WorldToScreen(world, render.ScreenSize());
        // A plain cast is enough here: the sampled points are on the screen, where the coordinates
        // are positive.
        return render.ReadPixel(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    EXPECT_TRUE(Near(at({1.3f, 0.2f}), Color(0xf2 / 255.0f, 0xc2 / 255.0f, 0x30 / 255.0f)));  // cab
    EXPECT_TRUE(Near(at({1.5f, -0.5f}), Color(0x4a / 255.0f, 0x4a / 255.0f, 0x4a / 255.0f)));  // front hub
    EXPECT_TRUE(Near(at({0, 3}), Color(0x8e / 255.0f, 0xcd / 255.0f, 0xf0 / 255.0f)));        // sky
    const auto png = std::filesystem::temp_directory_path() / "sitecrew_render_demo.png";
    EXPECT_TRUE(render.SavePng(png.string()));
    // Catches a file that was created but holds next to no picture data.
    EXPECT_GT(std::filesystem::file_size(png), 1000u);
    std::filesystem::remove(png);
}

TEST(WindowTest, SdlEventsBecomeFingersKeysAndQuit) {
    // The last argument 0 keeps a driver already chosen in the environment. It must be set before
    // Open, where SDL picks its video driver.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    Engine engine;
    Window window;
    if (!window.Open({"test", 320, 200, false})) GTEST_SKIP() << "no SDL video driver here";
    // SDL copies the event into its queue, so e can be reused right after the call.
    auto push = [](SDL_Event e) { SDL_PushEvent(&e); };
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 30;
    e.button.y = 40;
    push(e);
    e = {};
    e.type = SDL_FINGERDOWN;
    e.tfinger.fingerId = 9001;
    // SDL gives touch positions as fractions of the window: 0.5 * 320 = 160 and 0.25 * 200 = 50,
    // the position expected below.
    e.tfinger.x = 0.5f;
    e.tfinger.y = 0.25f;
    push(e);
    e.tfinger.fingerId = 77;
    push(e);
    e = {};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_LEFT;
    push(e);
    e.key.keysym.sym = SDLK_a;
    push(e);
    e.key.keysym.sym = SDLK_SPACE;
    push(e);
    // PumpEvents takes the SDL events in, and the frame after it makes them readable through
    // Input.
    window.PumpEvents(engine);
    engine.Frame(0.0f);

    const Input& input = engine.GetInput();
    ASSERT_EQ(input.PointerEvents().size(), 3u);
    EXPECT_EQ(input.PointerEvents()[0].finger, 0);
    EXPECT_EQ(input.PointerEvents()[0].position, Vec2(30, 40));
    // SDL's touch ids can be any number, so they are replaced by small ones in order of arrival:
    // 9001 becomes 1 and 77 becomes 2, while the mouse has 0.
    EXPECT_EQ(input.PointerEvents()[1].finger, 1);
    EXPECT_EQ(input.PointerEvents()[1].position, Vec2(160, 50));
    EXPECT_EQ(input.PointerEvents()[2].finger, 2);
    for (const char* key : {"left", "a", "space"}) EXPECT_TRUE(input.GetKeyDown(key)) << key;
    EXPECT_EQ(input.ScreenSize(), window.Size());

    e = {};
    e.type = SDL_FINGERUP;
    // Only the first touch is lifted. It must come back as finger 1, which shows that the number
    // was remembered from the earlier frame.
    e.tfinger.fingerId = 9001;
    push(e);
    e = {};
    e.type = SDL_QUIT;
    push(e);
    window.PumpEvents(engine);
    engine.Frame(0.0f);
    // One event, not four: the presses of the previous frame are gone.
    ASSERT_EQ(input.PointerEvents().size(), 1u);
    EXPECT_EQ(input.PointerEvents()[0].type, PointerEvent::Type::Up);
    EXPECT_EQ(input.PointerEvents()[0].finger, 1);
    EXPECT_TRUE(engine.QuitRequested());
}

TEST(WindowTest, GameLoopRunsFramesIntoTheWindowUntilQuit) {
    class QuitAfterThree : public Component {
    public:
        void Update() override {
            // Quits from inside the third update, while the loop is still busy with that frame.
            if (++frames == 3) Engine::Current().Quit();
        }
        int frames = 0;
    };
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    Engine engine;
    Window window;
    if (!window.Open({"test", 320, 200, false})) GTEST_SKIP() << "no SDL video driver here";
    RenderSystem& render = engine.AddSystem(std::make_unique<RenderSystem>());
    render.UseRenderer(window.Renderer());
    EXPECT_EQ(render.ScreenSize(), window.Size());
    engine.ActiveScene().CreateObject("Main Camera").AddComponent<Camera>();
    auto* quitter = engine.ActiveScene().CreateObject("Quitter").AddComponent<QuitAfterThree>();
    GameLoop::Run(engine, window);
    // Exactly 3: the loop returns after the frame that asked to quit and does not start a fourth.
    EXPECT_EQ(quitter->frames, 3);
}

TEST_F(RenderTest, WorldTextStandsCentredOnItsObjectAndScalesWithTheCamera) {
    GameObject& sign = scene().CreateObject("Sign");
    sign.transform.SetPosition({-5, 0});  // pixels x 50, y 50 with the camera at the origin
    auto* text = sign.AddComponent<WorldText>();
    text->text = "HH";
    // 4 units at 10 pixels per unit.
    text->characterSize = 4.0f;  // 40 pixels per line
    text->color = kRed;
    Draw();
    // Counts clearly red pixels in a box whose right and bottom limits are left out. Letter edges
    // that are half blended with the blue sky have red 0.5 and are not counted.
    auto redIn = [&](int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (const auto c = render.ReadPixel(x, y); c && c->r > 0.6f && c->g < 0.4f) ++n;
        return n;
    };
    // The box is 40 x 40 pixels around the object's pixel (50, 50), so text that merely started at
    // the object could not pass unless enough of it fell inside.
    EXPECT_GT(redIn(30, 30, 70, 70), 50) << "the letters are drawn around the object";
    EXPECT_EQ(redIn(100, 0, 200, 100), 0) << "and nowhere else";
}
