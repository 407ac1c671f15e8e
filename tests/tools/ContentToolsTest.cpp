/*
 * Exercises the content tools end to end: a packing list that gathers files into a zip archive, a
 * synthesiser that turns a text score into samples, and the clips behind the app's sound events.
 * The packing test works in a temporary folder and judges the archive by reading it back. The
 * score tests go from text through `Hear` to samples, then measure pitch by counting sign changes.
 * The last test loads real resources, so a change of content alone can fail it.
 */
#include <sstream>

#include "engine/files/ZipReader.h"
#include "framework/audio/AudioManager.h"
#include "pack/PackingList.h"
#include "synth/Synthesiser.h"
#include "tests/support/RuntimeTest.h"

namespace Tests {
namespace {

using namespace Tools;

std::vector<float> Hear(const std::string& score) {
    std::istringstream text(score);
    return Synthesise(Score::Parse(text));
}

/// Of a pure tone, in the half second that begins at `second`.
float PitchAt(const std::vector<float>& samples, int second) {
    // A sine changes sign twice in each cycle, so the crossings in half a second equal the cycles
    // in a whole one: 440 Hz makes 220 cycles and about 440 crossings.
    int crossings = 0;
    for (int i = second * SampleRate; i < second * SampleRate + SampleRate / 2; ++i) {
        crossings += (samples.at(i) < 0) != (samples.at(i + 1) < 0);
    }
    return static_cast<float>(crossings);
}

TEST(PackingListTest, BadContentIsNamedAndLeavesTheLastArchiveWhole) {
    const TemporaryFolder folder;
    const Path archive = folder.Get() / "app.zip", generated = folder.Get() / "generated";
    WriteFile(folder.Get() / "a font", "glyphs");
    WriteFile(folder.Get() / "list", "Fonts/A.ttf\t" + (folder.Get() / "a font").string() + "\n");
    WriteFile(generated / "Config/Game.json", "{}");

    PackingList list;
    list.AddListed(folder.Get() / "list");
    list.AddFolder(generated);
    list.Pack(archive);
    // The folder is in the list already, so its file would take a name twice.
    EXPECT_THAT([&] { list.AddFolder(generated); }, ThrowsMessage<std::runtime_error>(HasSubstr("Config/Game.json")));

    WriteFile(generated / "Config/Game.json", "{\n  \"rounds\": 3,\n}");
    EXPECT_THAT([&] { list.Pack(archive); },
                ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("Config/Game.json"), HasSubstr("line 3"))));
    EXPECT_EQ(ZipReader(archive).Read("Config/Game.json"), "{}");
    EXPECT_EQ(ZipReader(archive).Read("Fonts/A.ttf"), "glyphs");
}

TEST(SynthesiserTest, NotesSoundAtTheirPitchInTheirTurnAndWithinTheLevel) {
    // A4 lasts for seconds 0 and 1 because `-` holds it, `|` takes no time, and Bb4 fills second
    // 2. The second flute line carries on from there: `.*2` rests for seconds 3 and 4, and F#5 is
    // second 5.
    const std::vector<float> samples = Hear("step 1\nlevel 0.8\nflute 1 A4 - | Bb4\n# Carried on.\nflute 0.5 .*2 F#5");
    for (const auto& [second, hertz] : {std::pair{0, 440}, {1, 440}, {2, 466}, {4, 0}, {5, 740}}) {
        EXPECT_NEAR(PitchAt(samples, second), hertz, 0.02 * hertz) << "at second " << second;
    }
    EXPECT_FLOAT_EQ(std::max(std::ranges::max(samples), -std::ranges::min(samples)), 0.8f);
    EXPECT_NEAR(samples.back(), 0, 1e-3);
}

TEST(SynthesiserTest, ALoopRunsIntoItsStartAsIfItWerePlayedOn) {
    const std::vector<float> loop = Hear("step 0.2\nloop\nbell 1 C5 . . G5\nbass 1 C3 .");
    const std::vector<float> playedOn = Hear("step 0.2\nloop\nbell 1 C5 . . G5 C5 . . G5\nbass 1 C3 . C3 . C3 . C3 .");
    // Four bell steps of 0.2 seconds make 0.8 seconds. The bass has two steps and repeats to fill
    // them.
    ASSERT_EQ(loop.size(), SampleRate * 4 / 5);
    // The second round is compared, since only there does the ringing of a round before it sound
    // too.
    EXPECT_THAT(loop, Pointwise(FloatNear(1e-4f), std::vector(playedOn.begin() + std::ssize(loop), playedOn.end())));
    EXPECT_NE(loop.front(), 0) << "the last bell rings on";
}

TEST(SynthesiserTest, AMistakeInAScoreIsPointedOut) {
    // The kick's 3 steps are refused because they do not divide the bell's 4.
    const std::pair<const char*, const char*> mistakes[] = {
        {"step 0.1\nkazoo 1 C5", "line 2: \"kazoo\" is no instrument"},
        {"bell 1 C5+H5", "\"H5\" is no note"},
        {"bell 1 C5>", "is no note"},
        {"bell C5", "\"bell\" needs a number"},
        {"bell 1 C5*0", "\"C5*0\" needs a number"},
        {"level 2\nbell 1 C5", "\"level\" needs a number"},
        {"loop\nbell 1 C5*4\nkick 1 x . .", "\"kick\" has 3 steps"},
        {"loop\nbell 1", "plays no note"},
        {"", "nothing to play"},
    };
    for (const auto& mistake : mistakes) {
        EXPECT_THAT([&] { Hear(mistake.first); }, ThrowsMessage<std::runtime_error>(HasSubstr(mistake.second)));
    }
}

using ShippedSoundsTest = RuntimeTest;

TEST_F(ShippedSoundsTest, EverySoundEventHasAClipOfAFittingLength) {
    using Templates::Shared::SFX_EVENT;
    Instantiate(Resources::Load<Prefab>("Prefabs/AudioManager"));
    const auto sounds = Resources::Load<Templates::Shared::AudioData>("Config/AudioData");
    for (const std::string_view name : EnumNames<SFX_EVENT>()) {
        if (name.empty()) continue;
        const Asset<AudioClip> clip = sounds->ClipFor(ParseEnum<SFX_EVENT>(name).value());
        ASSERT_TRUE(clip) << name;
        // The length follows from the file size alone, at two bytes for each 16-bit sample of a
        // single channel.
        const double seconds = static_cast<double>(clip->ReadFile().size()) / sizeof(std::int16_t) / Tools::SampleRate;
        EXPECT_THAT(seconds, name.starts_with("BGM") ? AllOf(Gt(15), Lt(40)) : AllOf(Gt(0), Lt(5))) << name;
    }
}

}  // namespace
}  // namespace Tests
