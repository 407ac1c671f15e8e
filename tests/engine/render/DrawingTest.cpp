/*
 * Renders whole frames and compares a few sampled pixels with colours worked out by hand. The
 * fixture sets up a base camera with two overlays stacked on it. Each test fills the view with
 * flat, unlit squares at chosen distances and layers, or paints triangles over the screen, then
 * takes a screenshot and reads one point of it. As the squares carry no shading, the colour read
 * tells which surface won or how several were blended. Cameras, screen painters and renderer
 * features are changed between screenshots, so the checks within a test depend on their order.
 */
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "tests/support/Pixels.h"

namespace Tests {
namespace {

constexpr int Black = 0x000000, Red = 0xff0000, Green = 0x00ff00, Blue = 0x0000ff, White = 0xffffff;
// Both points lie at mid height, on either side of the centre line where the occluder's edge runs.
constexpr Vec2 Left{0.2f, 0.5f}, Right{0.8f, 0.5f};

/// A base camera that sees layer 0, and two overlay cameras that see layers 1 and 2.
class DrawingTest : public RuntimeTest, public Object {
protected:
    // Layer 0 has to come first, because the overlays are pushed onto the stack of `cameras[0]`.
    // The overlays are disabled as components and are still drawn through that stack; what
    // switches them off is making their object inactive.
    DrawingTest() {
        for (const int layer : {0, 1, 2}) {
            const Ref<Camera> camera = cameras.emplace_back(CreateObject("Camera")->AddComponent<Camera>());
            camera->cullingMask = LayerMask::Only(layer);
            if (layer == 0) continue;
            camera->renderType = CameraRenderType::Overlay;
            camera->clear = ClearMode::Depth;
            camera->SetEnabled(false);
            cameras[0]->stack.push_back(camera);
        }
    }

    /// An unlit square that fills the view.
    Ref<MeshRenderer> Wall(std::string_view color, float distance, int layer = 0, std::string_view material = "") {
        // `material` is pasted in front of `"lit": false`, so a text that isn't empty has to end
        // with a comma. The quad is one unit wide, so at scale 100 it reaches 50 units to each
        // side of its centre.
        const Ref<SceneObject> wall = Build(fmt::format(
            R"({{ "position": [0, 0, {}], "scale": 100, "components": {{ "MeshRenderer":
                  {{ "mesh": "Quad", "color": "{}", "material": {{ {} "lit": false }} }} }} }})",
            distance, color, material));
        wall->SetLayer(layer);
        return wall->GetComponent<MeshRenderer>();
    }

    void LeftOccluder(float distance, int layer) {
        // Centred at x = -50 and 100 wide, the square spans -100 to 0 and so covers just the left
        // half of the view.
        Wall("#ffffff", distance, layer, R"("occluder": true,)")->Owner().SetPosition({-50, 0, distance});
    }

    /// Has the whole screen painted after that camera, or over everything.
    void Paint(const Camera* after, Color color, ScreenBatch batch = {}) {
        // The handler keeps copies of the pointers in `batch`, so the texture and material have to
        // outlive the frames that it paints.
        Global<Graphics>().paintingScreen.Add(this, [=](ScreenPainter& painter, const Camera* camera) {
            // One triangle covers the 1080 by 2400 screen: its long side runs through the far
            // corner, as 1080/2160 + 2400/4800 = 1. The texture coordinates reach 2 at its ends
            // and therefore exactly 1 at the screen's edges.
            const ScreenVertex triangle[] = {
                {{0, 0}, {0, 0}, color}, {{2160, 0}, {2, 0}, color}, {{0, 4800}, {0, 2}, color}};
            // The handler is called for several stages of a frame, and a null camera stands for
            // the one that lies over everything.
            if (camera == after) painter.Draw({triangle, batch.texture, batch.material, batch.clip});
        });
    }

    void GiveBackground() {
        // The material is copied into the handler, so it doesn't depend on the wall it came from.
        // That wall stands at -1, behind the camera, and never shows.
        cameras[0]->background = [quad = Resources::Load<Mesh>("Quad"),
                                  unlit = *Wall("#000000", -1)->material](BackgroundPainter& painter) {
            // The background has a view of its own, far from the scene's camera and facing the
            // other way. Its blue square is only 0.5 away from that view, nearer than the walls of
            // the tests, so depth that leaked from it would hide them.
            painter.SetViewPose({{50, 0, 0}, Euler(0, 180, 0)});
            painter.Draw(*quad, unlit, ComposeMatrix({50, 0, -0.5f}, Euler(0, 180, 0), Vec3(5)), {0, 0, 1, 1});
        };
    }

    // Each call draws a new picture, so it shows whatever was changed just before it.
    static Color Seen(const Vec2& viewport = Vec2(0.5f)) { return ColorAt(Screenshot(), viewport); }

    std::vector<Ref<Camera>> cameras;
};

TEST_F(DrawingTest, OverlayCamerasStackInOrderWhileTheirObjectsAreActive) {
    // The later a camera draws, the farther away its wall is, so blue can win only if each overlay
    // clears the depth first. The white wall is the nearest, but no camera's mask holds layer 3.
    Wall("#ff0000", 1, 0);
    Wall("#00ff00", 2, 1);
    Wall("#0000ff", 3, 2);
    Wall("#ffffff", 0.5f, 3);
    EXPECT_THAT(Seen(), LooksLike(Blue));

    std::ranges::reverse(cameras[0]->stack);
    EXPECT_THAT(Seen(), LooksLike(Green));

    // The stack now runs 2, 1. With camera 1 out, camera 2 is the last to draw.
    cameras[1]->Owner().SetActive(false);
    EXPECT_THAT(Seen(), LooksLike(Blue));

    cameras[2]->clear = ClearMode::Nothing;
    EXPECT_THAT(Seen(), LooksLike(Red)) << "Without a depth clear the nearer wall wins";

    DestroyImmediate(cameras[2]->Owner());
    // One overlay is destroyed, with its entry still in the stack, and the other is inactive.
    // Without the base camera nothing is drawn at all.
    cameras[0]->SetEnabled(false);
    EXPECT_THAT(Seen(), LooksLike(Black));
}

TEST_F(DrawingTest, AnOccluderHidesWhatIsBehindItInEveryCameraOfTheStack) {
    GiveBackground();
    // Only camera 1 has the occluder's layer in its mask, yet it has to hide the walls of cameras
    // 0 and 2 as well. Its own white is never seen: where it hides a wall, the blue background
    // shows.
    LeftOccluder(2, 1);
    for (const int layer : {0, 1, 2}) {
        SCOPED_TRACE(layer);
        const Ref<MeshRenderer> wall = Wall("#ff0000", 3, layer);
        EXPECT_THAT(Seen(Left), LooksLike(Blue));
        EXPECT_THAT(Seen(Right), LooksLike(Red)) << "The background is nearer, but hides nothing";

        // At distance 1 the wall is in front of the occluder at 2.
        wall->Owner().SetPosition({0, 0, 1});
        EXPECT_THAT(Seen(Left), LooksLike(Red));
        // The wall has to go at once, or it would still cover the left side in the next round.
        DestroyImmediate(wall->Owner());
    }

    Wall("#ff0000", 3);
    cameras[1]->Owner().SetActive(false);
    EXPECT_THAT(Seen(Left), LooksLike(Red)) << "No active camera sees the occluder";
}

TEST_F(DrawingTest, ScreenBatchesFollowTheirCameraAndNoOccluderHidesThem) {
    LeftOccluder(0.2f, 0);
    Wall("#ff0000", 3);
    Paint(cameras[0].Get(), {0, 1, 0, 1});
    EXPECT_THAT(Seen(Left), LooksLike(Green));

    // Camera 1 draws after the green paint, so its wall covers green on the right. On the left the
    // occluder hides the wall, and green stays.
    Wall("#0000ff", 3, 1);
    EXPECT_THAT(Seen(Right), LooksLike(Blue));

    // The clip covers x from 540 and y from 1800. The point (0.8, 0.9) is pixel (864, 2160),
    // inside it, where half white over blue gives (0.5, 0.5, 1). The other two points each miss it
    // on one axis.
    Paint(nullptr, {1, 1, 1, 0.5f}, {.clip = ScreenRect{{540, 1800}, {1080, 2400}}});
    EXPECT_THAT(Seen({0.8f, 0.9f}), LooksLike(0x8080ff));
    EXPECT_THAT(Seen(Right), LooksLike(Blue));
    EXPECT_THAT(Seen({0.2f, 0.9f}), LooksLike(Green));
}

TEST_F(DrawingTest, WhatIsBlendedIsDrawnFromBackToFront) {
    // The walls are listed from near to far, so drawing them in the order of creation would fail.
    // Blue is solid and hides the white one behind it. Half green over blue gives (0, 0.5, 0.5),
    // and half red over that gives (0.5, 0.25, 0.25), which is 0x804040.
    Wall("#ff000080", 1);
    // Here the half alpha comes from the material's colour, while the renderer's own colour is
    // opaque.
    Wall("#00ff00", 2, 0, R"("blend": "Alpha", "color": "#ffffff80",)");
    Wall("#0000ff", 3);
    Wall("#ffffff80", 4);
    EXPECT_THAT(Seen(), LooksLike(0x804040));

    // Being nearest, it is added last: 0x804040 + 0x004000. Added before the red wall, it would be
    // halved with the rest and give 0x806040.
    Wall("#004000", 0.5f, 0, R"("blend": "Additive",)");
    EXPECT_THAT(Seen(), LooksLike(0x808040));
}

TEST_F(DrawingTest, InstancesLandWhereTheCameraSaysWithTheirOwnTintAndMirror) {
    Camera& camera = *cameras[0];
    // The camera is turned about all three axes and moved, so a wrong or missing step in the view
    // transform would put the balls elsewhere.
    camera.Owner().SetPose({{3, 1, -2}, Euler(20, 130, 10)});
    const auto place = [&](const Vec2& viewport, const Vec3& scale, const Color& color) {
        const Ref<MeshRenderer> ball = CreateObject("Ball")->AddComponent<MeshRenderer>();
        ball->mesh = Resources::Load<Mesh>("Sphere");
        ball->color = color;
        ball->Owner().SetPosition(camera.ViewportToWorldPoint({viewport, 10}));
        ball->Owner().SetLocalScale(scale);
        return ball;
    };
    const Ref<MeshRenderer> ball = place({0.3f, 0.8f}, Vec3(1), {1, 0, 0, 1});
    place({0.7f, 0.2f}, Vec3(1), {0, 1, 0, 1});
    place({1.05f, 0.5f}, Vec3(2), {0, 0, 1, 1});

    const Bitmap picture = Screenshot();
    // The balls keep their default material instead of an unlit one, so only the strength of the
    // main channel is checked.
    EXPECT_GT(ColorAt(picture, {0.3f, 0.8f}).r, 0.6f);
    EXPECT_GT(ColorAt(picture, {0.7f, 0.2f}).g, 0.6f);
    EXPECT_GT(ColorAt(picture, {0.99f, 0.5f}).b, 0.6f) << "Its centre is out of view, but not all of it";
    EXPECT_THAT(ColorAt(picture), LooksLike(Black));

    // A negative scale reverses the winding of the triangles. A sphere is symmetric, so it has to
    // look as before; if culling didn't follow the mirroring, its inner far side would show.
    ball->Owner().SetLocalScale({-1, 1, 1});
    EXPECT_THAT(Vec3(Seen({0.3f, 0.8f}).ToVec4()), IsNear(ColorAt(picture, {0.3f, 0.8f}).ToVec4(), 0.03f));
}

TEST_F(DrawingTest, TexturesStandUprightShowChangesAndHaveNoDarkFringes) {
    // The upper half gets white columns that alternate with clear ones, and the lower half stays
    // clear.
    Bitmap pixels({64, 64});
    for (int y = 32; y < 64; ++y) {
        for (int x = 0; x < 64; x += 2) std::fill_n(pixels.Pixel(x, y), Bitmap::BytesPerPixel, 255);
    }
    WriteContent("Resources/Stripes.png", EncodePng(pixels));
    const Asset<Texture> stripes = Resources::Load<Texture>("Stripes");
    // A default `Color` is opaque white, so the texture is drawn with no tint.
    Paint(nullptr, {}, {.texture = stripes.get()});

    // At 8 by 8, one pixel spans eight columns of the texture, so stripes average to white at half
    // alpha. Over black that is 0x808080. If the clear pixels' black were averaged in too, it
    // would be 0x404040.
    const auto drawSmall = [] { return Global<Graphics>().DrawNow({8, 8}); };
    EXPECT_THAT(ColorAt(drawSmall(), {0.5f, 0.8f}), LooksLike(0x808080));
    EXPECT_THAT(ColorAt(drawSmall(), {0.5f, 0.2f}), LooksLike(Black));
    cameras[0]->clearColor = {};
    EXPECT_THAT(ColorAt(drawSmall(), {0.5f, 0.8f}), LooksLike(White)) << "The black of clear pixels must not bleed";

    // The new bitmap also differs in size, so the texture has to be set up again and not just
    // refilled.
    stripes->EditPixels() = Bitmap({2, 2}, {0, 1, 0, 1});
    EXPECT_THAT(Seen(), LooksLike(Green));
}

TEST_F(DrawingTest, AnAssetAtADeadOnesAddressIsNotMistakenForIt) {
    std::optional<Texture> texture(std::in_place, Bitmap({1, 1}, {1, 0, 0, 1}));
    Paint(nullptr, {}, {.texture = &*texture});
    EXPECT_THAT(Seen(), LooksLike(Red));
    // `emplace` builds the new texture in the same storage, so the painter's pointer stays valid
    // and unchanged. A cache that goes by address alone would still show red.
    texture.emplace(Bitmap({1, 1}, {0, 0, 1, 1}));
    EXPECT_THAT(Seen(), LooksLike(Blue));
}

TEST_F(DrawingTest, AShaderGetsItsMaterialsParametersAndTheTime) {
    WriteContent("Resources/Shaders/Clock.glsl", R"(
        uniform float _since; uniform int _isOn; uniform vec4 _base;
        vec4 Shade() { return _base + vec4(Time - _since, float(_isOn), 0.0, 0.0); })");
    const Asset<Material> material =
        Wall("#ffffff", 1, 0, R"("shader": "Shaders/Clock", "parameters": { "_base": "#000080" },)")->material;
    // After the wait, `Time - _since` is 0.5. With the base of (0, 0, 0.5) this makes 0x800080.
    material->SetFloat("_since", Time::Now());
    Wait(0.5);
    EXPECT_THAT(Seen(), LooksLike(0x800080));

    material->SetInt("_isOn", 1);
    // The black wall hides the first one, so the colour seen next can only come from the same
    // material used in a screen batch. `_isOn` adds full green.
    Wall("#000000", 0.5f);
    Paint(nullptr, {}, {.material = material.get()});
    EXPECT_THAT(Seen(), LooksLike(0x80ff80));
}

TEST_F(DrawingTest, ABrokenShaderIsReportedOnceAndDrawsMagenta) {
    WriteContent("Resources/Shaders/Typo.glsl", "vec4 Shade() {\n    return colour;\n}");
    Wall("#ffffff", 1, 0, R"("shader": "Shaders/Typo",)");
    // The shader is used in two pictures, but just one problem may be reported. The `0:2` is the
    // line in the file as written, so whatever the engine puts in front of it must not shift the
    // count.
    Screenshot();
    EXPECT_THAT(Seen(), LooksLike(0xff00ff));
    EXPECT_THAT(TakeProblems(), ElementsAre(AllOf(HasSubstr("Shaders/Typo.glsl: 0:2"), HasSubstr("colour"))));
}

TEST_F(DrawingTest, APassMayPutTheBackgroundBackWithoutTouchingTheUi) {
    // The feature is its own pass and queues itself. Its shader takes the left half from the
    // background and leaves the right half as the camera drew it.
    struct Restore : RendererFeature, RenderPass {
        explicit Restore(const Camera& base) : RenderPass(RenderPassEvent::AfterTransparents), camera(base) {}

        void AddRenderPasses(std::vector<RenderPass*>& queue) override { queue.push_back(this); }
        void Execute(RenderContext& context) override {
            context.DrawBackground(camera, *background);
            material.SetTexture("_Background", background);
            // A target can't be read and written in the same draw, so the picture goes through
            // `scratch` and back.
            context.Blit(context.CameraColor(), scratch, &material);
            context.Blit(scratch, context.CameraColor());
        }

        const Camera& camera;
        Asset<RenderTarget> background = std::make_shared<RenderTarget>(glm::ivec2(9, 20));
        RenderTarget scratch{{108, 240}};
        Material material{std::make_shared<Shader>("Restore", R"(uniform sampler2D _Background;
            vec4 Shade() { return Uv.x < 0.5 ? Sample(_Background, Uv) : BaseColor(); })")};
    };
    GiveBackground();
    Wall("#ff0000", 3, 1);
    // The clip is the lowest quarter of the screen. The point (0.2, 0.1) lies in it and also in
    // the half that the pass replaces, so it stays green only if this paint comes after the pass.
    Paint(cameras[2].Get(), {0, 1, 0, 1}, {.clip = ScreenRect{{0, 0}, {1080, 600}}});
    const auto feature = Global<Graphics>().features.emplace_back(std::make_shared<Restore>(*cameras[0]));

    EXPECT_THAT(Seen(Left), LooksLike(Blue));
    EXPECT_THAT(Seen(Right), LooksLike(Red));
    EXPECT_THAT(Seen({0.2f, 0.1f}), LooksLike(Green));
    feature->SetActive(false);
    EXPECT_THAT(Seen(Left), LooksLike(Red));
}

TEST_F(DrawingTest, ParticlesFaceTheCameraOrLieOverTheUi) {
    // The camera looks along +x, so a particle that kept to the world's axes would be seen
    // edge-on.
    cameras[0]->Owner().SetRotation(Euler(0, 90, 0));
    Build(R"({ "position": [5, 0, 0], "components": { "ParticleSystem":
               { "burst": 1, "size": 1, "colors": ["#ff0000"] } } })");
    EXPECT_THAT(Seen(), LooksLike(Red));

    Paint(nullptr, {0, 0, 1, 1});
    // The origin is in screen pixels: (216, 1200) is the point `Left` on a 1080 by 2400 screen.
    Build(R"({ "components": { "ParticleSystem":
               { "burst": 1, "space": "Screen", "origin": [216, 1200, 0], "size": 100, "colors": ["#00ff00"] } } })");
    EXPECT_THAT(Seen(Left), LooksLike(Green));
    EXPECT_THAT(Seen(), LooksLike(Blue));
}

TEST_F(DrawingTest, OnlyAFrameThatIsAskedForIsDrawn) {
    int drawn = 0;
    // The handler paints nothing and only counts frames, so the red clear colour stays visible.
    cameras[0]->background = [&](BackgroundPainter&) { ++drawn; };
    cameras[0]->clearColor = {1, 0, 0, 1};
    Graphics& graphics = Global<Graphics>();
    Frames(2);
    graphics.RequestFrame({45, 100});
    // One request is good for one frame: of these two, and the two before the request, a single
    // one is drawn.
    Frames(2);
    EXPECT_EQ(drawn, 1);
    ASSERT_EQ(graphics.Frame().size, glm::ivec2(45, 100));
    EXPECT_THAT(ColorAt(graphics.Frame()), LooksLike(Red));

    // A size that is refused leaves an empty frame and one report, and drawing has to work again
    // afterwards.
    graphics.RequestFrame({1, 1'000'000});
    Frames();
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("over the limit")));
    EXPECT_THAT(graphics.Frame().bytes, IsEmpty());
    EXPECT_THAT(Seen(), LooksLike(Red));
}

TEST_F(DrawingTest, ACameraDrawsIntoATargetAndAShotIntoANewFolder) {
    // Raised by 50, the square spans y from 0 to 100 and fills the upper half, which shows whether
    // a picture is upside down. It is on an overlay's layer, so rendering the base camera has to
    // bring its stack along.
    Wall("#00ff00", 1, 1)->Owner().SetPosition({0, 50, 1});
    RenderTarget target({20, 40});
    Global<Graphics>().Render(*cameras[0], target);
    const Path file = options.phone.contentOverlay / "new/folder/shot.png";
    Play("shot " + file.string());

    const Bitmap shot = DecodePng(ReadFile(file).value());
    EXPECT_EQ(shot.size, glm::ivec2(540, 1200));
    for (const Bitmap& picture : {Global<Graphics>().ReadPixels(target), shot}) {
        EXPECT_THAT(ColorAt(picture, {0.5f, 0.8f}), LooksLike(Green));
        EXPECT_THAT(ColorAt(picture, {0.5f, 0.2f}), LooksLike(Black));
    }
}

}  // namespace
}  // namespace Tests
