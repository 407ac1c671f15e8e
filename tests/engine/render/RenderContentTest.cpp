/*
 * Loads cameras, meshes, materials, particle systems and videos from short JSON descriptions and
 * checks the components' own state and arithmetic, without taking screenshots. The fixture builds
 * an object with a single component from its fields, so every test goes through the content loader
 * as well. Expected values come from geometry, motion or the clock and are compared within small
 * tolerances. In the tests that wait, times add up from one step to the next, so a changed wait
 * shifts all the checks after it.
 */
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/VideoPlayer.h"
#include "tests/support/Pixels.h"

namespace Tests {
namespace {

using namespace std::string_literals;

class RenderContentTest : public RuntimeTest {
protected:
    template <class T>
    Ref<T> Add(std::string_view fields) {
        // The component's name in the JSON is taken from the type, so `fields` has to be a whole
        // JSON object, `{}` at the least.
        return Build(fmt::format(R"({{ "components": {{ "{}": {} }} }})", TypeName(typeid(T)), fields))
            ->template GetComponent<T>();
    }
};

TEST_F(RenderContentTest, ACameraConvertsBetweenTheWorldAndTheScreen) {
    // This camera comes first but has no tag, so `Main` has to go by the tag and not by age.
    Add<Camera>("{}");
    const Ref<Camera> camera = Add<Camera>(R"({ "fieldOfView": 90 })");
    camera->Owner().SetTag("MainCamera");
    camera->Owner().SetPose({{1, 2, 3}, Euler(0, 90, 0)});
    EXPECT_EQ(Camera::Main(), camera);

    // The camera looks along +x with -z to its right, so the point is 2 ahead, 2 up and 0.9 to the
    // right. At 90 degrees half the view's height at depth 2 is 2, and half its width is 2 * 1080
    // / 2400 = 0.9. That is exactly the top right corner.
    const Vec3 topRight(3, 4, 2.1f);
    EXPECT_THAT(camera->WorldToScreenPoint(topRight), IsNear(Vec3(1080, 2400, 2), 0.01f));
    EXPECT_THAT(camera->ViewportToWorldPoint({1, 1, 2}), IsNear(topRight, 1e-4f));
    // This point is one unit behind the camera, which a negative depth tells.
    EXPECT_LT(camera->WorldToViewportPoint({0, 2, 3}).z, 0);

    const Ray ray = camera->ScreenPointToRay({1080, 2400});
    EXPECT_THAT(ray.PointAt(glm::distance(ray.origin, topRight)), IsNear(topRight, 1e-4f));
}

TEST_F(RenderContentTest, SolidsAreClosedAndFaceOutwardsInEveryDetail) {
    // The volumes follow from the shapes: a ball of diameter 1 has pi / 6 = 0.524, and the L has
    // an area of 3 times 0.5. In the group, the ball at scale 2 has 4.189, and the cube of 0.8
    // counts twice as it is mirrored, adding 1.024.
    const std::pair<std::string_view, float> volumes[] = {
        {R"("Sphere")", 0.524f},
        {R"("Cube")", 1},
        {R"("RoundedCube")", 0.945f},
        {R"("Cylinder")", 0.785f},
        {R"("Cone")", 0.262f},
        {R"("Capsule")", 1.309f},
        {R"({ "shape": "Torus", "radius": 0.1 })", 0.079f},
        {R"({ "shape": "Lathe", "points": [[0, 0], [1, 0], [1, 0], [1, 2], [1, 2], [0, 2]] })", 6.283f},
        // An L, listed clockwise.
        {R"({ "shape": "Extrusion", "points": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]],
              "smooth": false, "padded": false, "thickness": 0.5 })",
         1.5f},
        {R"({ "shape": "Extrusion", "points": [[1, 0], [0, 1], [-1, 0], [0, -1]], "thickness": 0.01 })", 0.0295f},
        {R"({ "shape": "Group", "parts": [{ "shape": "Sphere", "scale": 2 },
              { "shape": "Cube", "position": [3, 0, 0], "rotation": [0, 30, 0], "scale": 0.8, "mirrored": true }] })",
         5.213f},
    };
    for (const auto& [shape, expected] : volumes) {
        const Asset<Mesh> mesh = Add<MeshRenderer>(fmt::format(R"({{ "mesh": {} }})", shape))->mesh;
        for (const DetailLevel detail :
             {DetailLevel::High, DetailLevel::Medium, DetailLevel::Low, DetailLevel::Lowest}) {
            SCOPED_TRACE(fmt::format("{} {}", shape, ToText(detail)));
            const auto& [vertices, indices] = mesh->GetGeometry(detail);
            float volume = 0;
            int inwardNormals = 0;
            // Each triangle forms a pyramid with one fixed point, and its signed volume is added
            // up. For a closed surface that faces outwards, the parts outside the solid cancel and
            // its volume remains.
            for (std::size_t i = 0; i < indices.size(); i += 3) {
                const Vertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
                const Vec3 area = glm::cross(b.position - a.position, c.position - a.position);
                // Measured from far outside, a hole would show.
                volume += glm::dot(a.position - Vec3(7, 8, 9), area) / 6;
                // A triangle without area gives 0 and is counted as well, so repeated points in an
                // outline must not leave such triangles behind.
                inwardNormals += glm::dot(area, a.normal + b.normal + c.normal) <= 0;
            }
            // The coarser levels cut off much of a round shape, so they get a far wider tolerance.
            EXPECT_NEAR(volume, expected, expected * (detail == DetailLevel::High ? 0.06f : 0.45f));
            EXPECT_EQ(inwardNormals, 0);
        }
    }
}

TEST_F(RenderContentTest, WrongContentIsAnErrorThatNamesIt) {
    WriteContent("Resources/Torn.png", "not a picture");
    // The second text is the part of the message that leads to the mistake: the resource's name or
    // the path of the field.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"({ "mesh": "Lathe" })", "no resource \"Lathe\""},
        {R"({ "mesh": { "shape": "Extrusion", "points": [[0, 0], [1, 1]] } })", "mesh.points"},
        {R"({ "mesh": { "shape": "Sphere", "radius": 2 } })", "mesh.radius"},
        {R"({ "mesh": { "shape": "Group", "parts": [{ "shape": "Cube", "scale": [1, 0, 1] }] } })", "scale"},
        {R"({ "material": { "texture": "Torn" } })", "Resources/Torn.png"},
        {R"({ "material": { "parameters": { "_map": "Missing" } } })", "parameters._map"},
    };
    for (const auto& wrong : cases) {
        EXPECT_THAT([&] { Add<MeshRenderer>(wrong.first); }, ThrowsMessage<ContentError>(HasSubstr(wrong.second)));
    }
    // Index 2 has no vertex, as there are only two. A mesh made in code reports this as a wrong
    // argument and not as wrong content.
    EXPECT_THROW(Mesh(Geometry{{{}, {}}, {0, 1, 2}}), ArgumentError);
}

TEST_F(RenderContentTest, ARenderersOwnMaterialLeavesTheSharedOneAlone) {
    WriteContent("Resources/Materials/Stone.json", R"({ "parameters": { "_wetness": 0.5 } })");
    const Ref<MeshRenderer> renderer = Add<MeshRenderer>(R"({ "material": "Materials/Stone" })");
    // The first call gives the renderer a copy of its own, and the next call returns that same
    // copy, where the change is still found. The copy keeps the parameters of the shared material.
    renderer->OwnMaterial()->SetInt("_Cull", 0);
    EXPECT_EQ(renderer->OwnMaterial()->cull, CullMode::Off);
    EXPECT_EQ(renderer->material->GetFloat("_wetness"), 0.5f);

    const Asset<Material> shared = Resources::Load<Material>("Materials/Stone");
    EXPECT_EQ(shared->name, "Stone");
    EXPECT_EQ(shared->cull, CullMode::Back);
}

TEST_F(RenderContentTest, ParticlesComeInABurstAndAtARateWithoutTheGamesRandomNumbers) {
    // The first number after the seed is noted and the seed set again. If the particles drew from
    // the same sequence, the last check would get a later number.
    Random::Seed(5);
    const float firstDraw = Random::Value();
    Random::Seed(5);

    // The rate gives 0.52 * 20 = 10.4, so ten whole particles join the ten of the burst.
    const Ref<ParticleSystem> system = Add<ParticleSystem>(
        R"({ "playOnEnable": false, "burst": 10, "rate": 20, "duration": 0.52, "lifetime": 2,
             "direction": [1, 0, 0], "spread": 0, "speed": 3, "gravity": 10 })");
    EXPECT_FALSE(system->IsPlaying());
    system->Play();
    EXPECT_EQ(system->ParticleCount(), 10u);

    // Particles that are already out stay where they are in the world when their object moves.
    // After one second the first is at x = 3 and y = -10 / 2 = -5, with z still 0.
    system->Owner().SetPosition({0, 0, 50});
    Wait(1);
    EXPECT_EQ(system->ParticleCount(), 20u);
    EXPECT_THAT(system->LookOf(0).position, IsNear(Vec3(3, -5, 0), 0.01f));
    // At 2.6 s even the last particle, born by 0.52 s and living 2 s, is gone, and only then does
    // the system stop playing.
    Wait(1.6);
    EXPECT_FALSE(system->IsPlaying());
    EXPECT_EQ(Random::Value(), firstDraw);
}

TEST_F(RenderContentTest, LoopingParticlesKeepToTheirLimitUntilStopped) {
    const Ref<ParticleSystem> system = Add<ParticleSystem>(R"({ "rate": 1e9, "loop": true, "maxParticles": 7 })");
    Wait(2.5);
    EXPECT_EQ(system->ParticleCount(), 7u);
    // Stopping ends the supply only. The system counts as playing until the particles still alive
    // have died.
    system->Stop();
    EXPECT_TRUE(system->IsPlaying());
    Wait(1.1);
    EXPECT_FALSE(system->IsPlaying());
}

TEST_F(RenderContentTest, AVideoPlaysItsPicturesInTime) {
    // One pixel: red for 0.2 s, then blue for 0.5 s.
    const auto picture = [](char hundredths, char code) {
        return "\x21\xf9\x04\x00"s + hundredths + "\0\0\0\x2c\0\0\0\0\1\0\1\0\0\2\2"s + code + "\1\0"s;
    };
    WriteContent("Packed/Clip.gif",
                 "GIF89a\1\0\1\0\x80\0\0\xff\0\0\0\0\xff"s + picture(20, 0x44) + picture(50, 0x4c) + ';');
    const Ref<VideoPlayer> player = Add<VideoPlayer>(R"({ "url": "Packed/Clip.gif" })");
    // The player isn't told about this renderer; it finds the one on its own object, even when
    // that is added later.
    const Ref<MeshRenderer> screen = player->Owner().AddComponent<MeshRenderer>();
    const auto shown = [&] { return screen->material->texture->Pixels().ColorAt(0, 0); };
    player->Prepare();
    ASSERT_TRUE(WaitUntil([&] { return player->IsPrepared(); }, 1));

    // Preparing doesn't start the clock. This wait is longer than the first picture lasts, and red
    // still shows.
    Wait(0.3);
    EXPECT_THAT(shown(), LooksLike(0xff0000));
    player->Play();
    // From here on the clip's time counts: 0.3 s is in the blue part, and 0.8 s is 0.1 s into the
    // second round, so red again.
    Wait(0.3);
    EXPECT_THAT(shown(), LooksLike(0x0000ff));
    Wait(0.5);
    EXPECT_THAT(shown(), LooksLike(0xff0000));

    player->loop = false;
    // At 1.5 s the second round, which ends at 1.4 s, is over. Without looping the player stops
    // and leaves its last picture standing.
    Wait(0.7);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_THAT(shown(), LooksLike(0x0000ff));
}

TEST_F(RenderContentTest, AVideoThatIsMissingOrNoGifIsReported) {
    WriteContent("Packed/Clip.mp4", "some other format");
    const Ref<VideoPlayer> player = Add<VideoPlayer>("{}");
    // The same player is used for both, so a failed start must not keep it from trying and
    // reporting the next address.
    for (const std::string url : {"Packed/Clip.mp4", "Packed/Missing.gif"}) {
        player->url = url;
        player->Play();
        Frames(3);
        EXPECT_FALSE(player->IsPlaying());
        // Exactly one problem is expected in each round, so a failure must not be reported again
        // on every frame.
        EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr(url)));
    }
}

}  // namespace
}  // namespace Tests
