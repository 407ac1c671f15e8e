/*
 * Checks the small parts that the Kelo code is built from, each by itself. The capture tests
 * render a scene or play a webcam and look at the resulting pixels and textures. The ARUtilities
 * tests are plain arithmetic on poses and matrices and need no runtime. The rest follow the MVCS
 * classes: a context registers under a key, holds the locators for models and services, and owns
 * the invoker through which commands run and listeners hear of them.
 */
#include "kelo/capture/FrameDataCapture.h"
#include "kelo/capture/WebcamRawOutput.h"
#include "kelo/mvcs/Concerns.h"
#include "kelo/mvcs/Context.h"
#include "kelo/mvcs/Observable.h"
#include "kelo/runtime/KeloEditorRuntime.h"
#include "kelo/utils/BasicFiltering.h"
#include "kelo/utils/GPSLookup.h"
#include "kelo/utils/ModuleSettings.h"
#include "tests/support/RuntimeTest.h"

namespace Tests {
namespace {

using namespace Orvane::Kelo::Core;
using namespace CommandPattern;
using namespace LudraUtils;
using namespace MVCS;

// Fails the build if a pure virtual method of the runtime interface is left without an override.
static_assert(!std::is_abstract_v<KeloEditorRuntime>);

// Compares the whole message, not a part of it, and also accepts classes derived from Error.
auto FailsWith(const std::string& message) {
    return ThrowsMessage<Error>(StrEq(message));
}

using Capture = RuntimeTest;

TEST_F(Capture, AFrameHoldsTheSceneAndIsReadyAtOnce) {
    // The cube is unlit, so its pixels have exactly the material's red. Whatever it does not cover
    // shows the camera's blue.
    const Ref<SceneObject> root = Build(R"({
        "components": {"FrameDataCapture": {}, "ARFrameDataCapture": {}, "Camera": {"clearColor": "#0000ff"}},
        "children": [{"position": [0, 1, 4], "components": {"MeshRenderer": {"mesh": "Cube", "material": {"color": "#ff0000", "lit": false}}}}]})");
    const Camera& camera = *root->GetComponent<Camera>();

    std::future<FrameData> capture = root->GetComponent<FrameDataCapture>()->CaptureFrameDataAsync(camera);
    // Waiting for zero seconds only asks for the state, so a capture that finished later would
    // fail here.
    ASSERT_EQ(capture.wait_for(std::chrono::seconds(0)), std::future_status::ready);
    const FrameData frame = capture.get();
    // That is 2,592,000 pixels of 4 bytes each.
    ASSERT_EQ(frame.bytes.size(), 10'368'000u);
    const auto pixelAt = [&](const Vec3& world) {
        // The rows are stored one after another: in a frame 100 wide, the pixel at x = 10, y = 2
        // begins at byte 4 * 210 = 840.
        const glm::ivec2 at = camera.WorldToScreenPoint(world);
        return std::span(frame.bytes).subspan(4 * (at.y * frame.width + at.x), 4);
    };
    EXPECT_THAT(pixelAt({0, 1, 4}), ElementsAre(255, 0, 0, 255));
    // This point mirrors the cube's centre below the camera's axis, so an image stored upside down
    // would swap the two colours.
    EXPECT_THAT(pixelAt({0, -1, 4}), ElementsAre(0, 0, 255, 255));

    // The call itself must return normally; the error travels in the future and comes out at
    // get().
    auto placeholder = root->GetComponent<FrameDataCapture::ARFrameDataCapture>()->CaptureARFrameDataAsync(camera);
    EXPECT_THROW(placeholder.get(), NotImplementedError);
}

TEST_F(Capture, TheWebcamIsShownAndAnnouncedWhileItPlays) {
    const Ref<SceneObject> root =
        Build(R"({"name": "View", "components": {"RawImage": {}, "WebcamRawOutput": {"img": "#View"}}})");
    const Ref<WebcamRawOutput> webcam = root->GetComponent<WebcamRawOutput>();
    // Unplugs all webcams and keeps the list, to plug them in again later.
    const std::vector<std::string> devices = std::exchange(Phone().webcams.pluggedIn, {});
    webcam->InitializeWebCam();
    // Stopping without a webcam is silent, which is why three calls give two problems.
    webcam->StopCapturing();
    webcam->StartCapturing();
    EXPECT_THAT(TakeProblems(),
                ElementsAre("error: No webcam devices found.", "error: WebcamTexture not initialized."));

    std::vector<const Texture*> frames;
    webcam->OnFrameCaptured.Add(webcam.Get(), [&](const Texture& frame) { frames.push_back(&frame); });
    Phone().webcams.pluggedIn = devices;
    // Initializing already starts the webcam; no StartCapturing is needed before frames arrive.
    webcam->InitializeWebCam();
    Frames(7);
    webcam->StopCapturing();
    Frames(7);
    // Seven engine frames bring three webcam frames, and the seven after the stop bring none. The
    // pointers are compared, so the announced texture must be the very object that the image
    // shows.
    EXPECT_THAT(frames, AllOf(SizeIs(3), Each(root->GetComponent<RawImage>()->texture.get())));
    EXPECT_EQ(frames.at(0)->Size(), glm::ivec2(160, 120));
}

TEST(ARUtilities, RotationVectorsBecomePoses) {
    // Three numbers make one vector, whose direction is the axis and whose length is the angle. Id
    // 7 gets a zero vector, which has no axis and must give the identity, and id 9 a quarter turn
    // about z.
    const std::vector<double> rvecs{0, 0, 0, 0, 0, glm::half_pi<double>()};
    const std::vector<double> tvecs{1, 2, 3, 4, 5, 6};
    const auto poses = ARUtils::CreatePoseDataDict(std::array{7, 9}, rvecs, tvecs);
    EXPECT_EQ(poses.at(7).rot, Quat(1, 0, 0, 0));
    EXPECT_THAT(poses.at(9).rot * Axis::Right, IsNear(Axis::Up, 1e-5f));

    // The flag flips the y axis: the height changes sign and the quarter turn runs the other way,
    // so Right now lands on minus Up.
    const PoseData flipped = ARUtils::ConvertMatrixToPoseData(ARUtils::ConvertPoseDataToMatrix(poses.at(9), true));
    EXPECT_EQ(flipped.pos, Vec3(4, -5, 6));
    EXPECT_THAT(flipped.rot * Axis::Right, IsNear(-Axis::Up, 1e-5f));

    // Five numbers are too few for two ids, and the result is empty rather than holding the one
    // complete pose.
    EXPECT_THAT(ARUtils::CreatePoseDataDict(std::array{7, 9}, std::span(rvecs).first(5), tvecs), IsEmpty());
    EXPECT_THAT([] { ARUtils::ConvertRvecTvecToPoseData({}, {}); }, FailsWith("tvec.Count < 3"));
}

TEST(ARUtilities, TheDeadBandHoldsPositionAndRotationApart) {
    const PoseData old{Vec3(0), Quat(1, 0, 0, 0)};
    const PoseData shifted{{0.2f, 0, 0}, Euler(0, 1, 0)};
    const PoseData turned{{0.05f, 0, 0}, Euler(0, 3, 0)};
    ARUtils::PoseDataDict poses{{1, shifted}, {2, turned}, {3, turned}};
    // The limits are 0.1 for distance and 2 degrees for rotation, each applied alone. Pose 1 moved
    // 0.2 but turned 1 degree, so it takes the new position and keeps the old rotation; pose 2 is
    // the reverse. Pose 3 has no old value and passes unchanged.
    ARUtils::LowpassPoseDataDict({{1, old}, {2, old}}, poses, 0.1f, 2);
    EXPECT_THAT(poses, ElementsAre(Pair(1, FieldsAre(shifted.pos, old.rot)), Pair(2, FieldsAre(old.pos, turned.rot)),
                                   Pair(3, FieldsAre(turned.pos, turned.rot))));
}

TEST(ARUtilities, MatricesComeApartAsTheyWerePutTogether) {
    // The second scale mirrors x. A rotation cannot express a mirror, so the sign has to come back
    // in the scale.
    for (const Vec3& scale : {Vec3(2, 3, 4), Vec3(-2, 3, 4)}) {
        Vec3 position, extractedScale;
        Quat rotation;
        ARUtils::DecomposeMatrix(ComposeMatrix({1, 2, 3}, Euler(10, 20, 30), scale), position, rotation,
                                 extractedScale);
        EXPECT_EQ(position, Vec3(1, 2, 3));
        EXPECT_LT(Angle(rotation, Euler(10, 20, 30)), 0.1f);
        EXPECT_THAT(extractedScale, IsNear(scale, 1e-4f));
    }

    const Mat4 projection =
        ARUtils::CalculateProjectionMatrixFromCameraMatrixValues(500, 500, 300, 250, 640, 480, 1, 9);
    const Vec4 onFarPlane = projection * Vec4(0, 0, -9, 1);
    // A point on the optical axis lands on the principal point (300, 250): x is 2 * 300 / 640 - 1
    // = -40 / 640, y is 1 - 2 * 250 / 480 = -20 / 480, and depth is 1 on the far plane.
    EXPECT_THAT(Vec3(onFarPlane) / onFarPlane.w, IsNear(Vec3(-40 / 640.0f, -20 / 480.0f, 1), 1e-5f));
    const Mat4 camera = ARUtils::CameraMatrixValuesFromCalculateProjectionMatrix(projection, 640, 480,
                                                                                 ARUtils::CalculateFOVAngle(480, 500));
    // The vector picks out focal length and centre together: 500 + 300 = 800 and -500 + 250 =
    // -250.
    EXPECT_THAT(Vec3(camera * Vec4(1, -1, 1, 0)), IsNear(Vec3(800, -250, 1), 0.01f));
    EXPECT_FLOAT_EQ(ARUtils::CalculateFrustumSize(1, 90), 2);
}

struct GameContext : Context {
    // Hands its own type to the base, so the locator files it as a GameContext and not as a
    // Context.
    explicit GameContext(const std::string& key) : Context(key, typeid(GameContext)) {}
};
struct Score : BaseModel {};
struct HighScore : Score {};

using Mvcs = RuntimeTest;

TEST_F(Mvcs, AContextHoldsItsKeyUntilItIsDisposedOrDestroyed) {
    // A key made of spaces counts as empty.
    EXPECT_THAT([] { Context("   "); }, FailsWith("Context key cannot be null or empty."));
    Context first("a");
    EXPECT_THAT([] { Context("a"); },
                FailsWith("Context with key 'a' already exists. Must pass in unique contextKey."));
    first.Dispose();
    Context second("a");
    // The key now belongs to the second context, so disposing the first again must not remove it.
    first.Dispose();
    ContextLocator& contexts = ContextLocator::Instance();
    EXPECT_EQ(contexts.GetItem<Context>("a").Get(), &second);

    GameContext derived("b");
    EXPECT_THAT([] { GameContext("b"); }, FailsWith("Item of type GameContext with key 'b' already exists."));
    EXPECT_TRUE(contexts.HasItem<GameContext>("b"));
    derived.Dispose();
    // The temporary dies at the end of the statement, and its destructor must free the key as
    // Dispose does.
    std::ignore = GameContext("b");
    EXPECT_FALSE(contexts.HasItem<GameContext>("b"));
    EXPECT_THAT([&] { contexts.GetItem<IContext>("a"); },
                ThrowsMessage<Error>(HasSubstr("Interfaces are not allowed")));

    // The second context is still alive and registered here. The next Instance() call starts with
    // an empty locator.
    ContextLocator::Destroy();
    EXPECT_FALSE(ContextLocator::Instance().HasItem<Context>("a"));
}

TEST_F(Mvcs, ModelsAreFoundByTheirExactClassAndServicesByTheirStatedType) {
    Context context("game");
    ModelLocator& models = context.GetModelLocator();
    HighScore model, twin, orphan;
    EXPECT_THAT([&] { model.RequireIsInitialized(); }, FailsWith("MustBeInitialized"));
    model.Initialize(context);
    // Repeating it on the same model does nothing, whereas another model of that class is refused
    // below.
    model.Initialize(context);
    EXPECT_EQ(models.GetItem<HighScore>("").Get(), &model);
    EXPECT_THAT([&] { models.RemoveItem<Score>(""); }, FailsWith("Item of type Score with key '' does not exist."));
    EXPECT_THAT([&] { twin.Initialize(context); }, FailsWith("Item of type HighScore with key '' already exists."));
    EXPECT_THAT([&] { orphan.Initialize(nullptr); }, FailsWith("Context is null!"));
    // The failed call still marks the model as initialized, so this flag does not prove that a
    // context was attached.
    EXPECT_TRUE(orphan.IsInitialized());
    EXPECT_THAT(GetTypeHierarchy(&typeid(HighScore)),
                ElementsAre(&typeid(Object), &typeid(IModel), &typeid(BaseModel), &typeid(Score), &typeid(HighScore)));

    const auto lookup = std::make_shared<GPSLookup>();
    context.ServiceLocator.AddService<IGPSCoordinatesProvider>(lookup);
    EXPECT_EQ(context.ServiceLocator.GetService<IGPSCoordinatesProvider>(), lookup);
    EXPECT_THROW(context.ServiceLocator.AddService<IGPSCoordinatesProvider>(lookup), ArgumentError);
    // The service was added under its interface, and asking for its concrete class finds nothing.
    EXPECT_THAT([&] { context.ServiceLocator.GetService<GPSLookup>(); },
                FailsWith("No service of type Orvane.Kelo.Core.LudraUtils.GPSLookup registered."));
}

TEST_F(Mvcs, AnObservableAnnouncesEachAssignmentButNoNull) {
    Object owner;
    std::vector<std::pair<int, int>> heard;
    Observable<int> number;
    // The final true makes the listener hear the current value at once, which gives the first pair
    // (0, 0).
    number.OnValueChanged.AddListener(
        &owner, [&](int before, int now) { heard.emplace_back(before, now); }, true);
    number.SetValue(5);
    number.SetValue(5);
    EXPECT_THAT(heard, ElementsAre(Pair(0, 0), Pair(0, 5), Pair(5, 5)));

    Observable<std::optional<std::string>> text;
    EXPECT_THAT([&] { text.SetValue("a"); }, FailsWith("Previous Value cannot be null."));
    // The value is stored before the null check throws, so the error does not undo the assignment.
    EXPECT_EQ(text.Value(), "a");
    EXPECT_THAT([&] { text.SetValue({}); }, FailsWith("Current Value cannot be null."));
}

/// Writes its letter when it is executed, and the small one when it is undone. 'B' fails; 'Z' cannot be undone.
struct Letter : IExecutableCommand {
    Letter(std::string& paper, char capital) : story(paper), letter(capital) {}

    bool CanUndo() const override { return letter != 'Z'; }
    // The letter is written before the result is decided, so a failing 'B' leaves its mark as
    // well.
    bool Execute(IContext&) override { return story += letter, letter != 'B'; }
    bool Undo(IContext&) override { return story += ToLower({&letter, 1}), letter != 'B'; }

    // The command refers to the caller's text, which must outlive it.
    std::string& story;
    char letter;
};

struct Initial : Letter {
    using Letter::Letter;
};

class Commands : public RuntimeTest {
public:
    // Public because a test is a subclass, and a subclass may not form &Commands::Heard for a
    // protected member.
    void Heard(Letter&) { story += '!'; }
    void HeardUndo(Letter&) { story += '?'; }

    Context context{"game"};
    // Refers into the context, which therefore has to be declared first.
    CommandInvoker& invoker = context.GetCommandInvoker();
    std::string story;
};

TEST_F(Commands, ListenersOfTheExactClassHearOnceWhateverTheResult) {
    for (int i = 0; i < 2; ++i)
        invoker.AddCommandListener<Letter>({this, &Commands::Heard}, {this, &Commands::HeardUndo});
    Letter failing(story, 'B'), lasting(story, 'Z');
    Initial derived(story, 'A');
    EXPECT_FALSE(invoker.ExecuteCommand(failing));
    EXPECT_FALSE(invoker.UndoCommand(failing));
    EXPECT_FALSE(invoker.UndoCommand(lasting));
    EXPECT_TRUE(invoker.ExecuteCommand(derived));
    invoker.RemoveCommandListener<Letter>({this, &Commands::Heard});
    EXPECT_TRUE(invoker.ExecuteCommand(lasting));
    // "B!" and "b?" show that a failure is announced once, although the listeners were added
    // twice. Undoing 'Z' writes and announces nothing. 'A' has no mark because its class is
    // Initial, not Letter, and the last 'Z' has none because the listener was removed.
    EXPECT_EQ(story, "B!b?AZ");
}

TEST_F(Commands, ACompoundRunsAndUndoesAllFirstToLast) {
    BaseCompoundExecutableCommand word;
    // An empty compound counts as a failure.
    EXPECT_FALSE(invoker.ExecuteCommand(word));
    for (const char letter : {'A', 'B', 'C'}) word.Commands().push_back(std::make_unique<Letter>(story, letter));
    EXPECT_FALSE(invoker.ExecuteCommand(word));
    EXPECT_FALSE(invoker.UndoCommand(word));
    // 'B' fails but does not stop 'C', and undoing runs in the same order as executing, not in
    // reverse.
    EXPECT_EQ(story, "ABCabc");
    word.Commands().resize(1);
    EXPECT_TRUE(invoker.ExecuteCommand(word));
}

}  // namespace
}  // namespace Tests
