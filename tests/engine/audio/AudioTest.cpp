#include "engine/audio/AudioSource.h"
#include "engine/core/ObjectPool.h"
#include "tests/support/RuntimeTest.h"

namespace Tests {
namespace {

using namespace std::string_literals;

class AudioTest : public RuntimeTest {
protected:
    AudioTest() {
        // 100 bytes a second, a chunk of odd size to step over, and 50 bytes of samples.
        const std::string halfASecond =
            "RIFF\0\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x64\0\0\0\x64\0\0\0\1\0\x08\0"
            "note\1\0\0\0!\0data\x32\0\0\0"s +
            std::string(50, 'x');
        WriteContent("Resources/Test/Tune.wav", halfASecond);
        WriteContent("Resources/Test/Noise.wav", "RIFF and nothing more");
        source = Build(R"({"components": {"AudioSource": {"clip": "Test/Tune"}}})")->GetComponent<AudioSource>();
    }

    Ref<AudioSource> source;
};

TEST_F(AudioTest, AClipPlaysForItsLengthAndIsNotReadToBePlayed) {
    source->Play();
    Wait(0.4);
    EXPECT_TRUE(source->IsPlaying());
    Wait(0.2);
    EXPECT_FALSE(source->IsPlaying());

    const auto damaged = Resources::Load<AudioClip>("Test/Noise");
    source->PlayOneShot(damaged);
    source->PlayOneShot(Resources::Load<AudioClip>("Test/Missing"));
    EXPECT_THAT(Phone().speaker.TakePlayed(), ElementsAre("Tune", "Noise"));
    EXPECT_THROW(damaged->Length(), ContentError);
}

TEST_F(AudioTest, MusicRestartsRestsWhileTheAppIsAwayAndEndsWithItsSource) {
    source->loop = true;
    source->Play();
    source->Play();
    EXPECT_THAT(Phone().speaker.Looping(), ElementsAre("Tune"));

    Play("pause");
    EXPECT_THAT(Phone().speaker.Looping(), IsEmpty());
    Play("resume\nwait 1");
    EXPECT_THAT(Phone().speaker.Looping(), ElementsAre("Tune"));
    EXPECT_TRUE(source->IsPlaying());

    DestroyImmediate(source->Owner());
    EXPECT_THAT(Phone().speaker.Looping(), IsEmpty());
}

TEST(ObjectPoolTest, ReusesItemsUpToItsMaximumAndRefusesASecondRelease) {
    int made = 0;
    std::vector<int> destroyed;
    ObjectPool<int> pool(
        {.create = [&] { return ++made; }, .onDestroy = [&](int item) { destroyed.push_back(item); }, .maxSize = 2});
    for (const int item : {pool.Get(), pool.Get(), pool.Get()}) pool.Release(item);
    EXPECT_THAT(destroyed, ElementsAre(3));
    EXPECT_THROW(pool.Release(1), InvalidOperationError);

    EXPECT_EQ(pool.Get(), 2);
    pool.Clear();
    EXPECT_THAT(destroyed, ElementsAre(3, 1));
    EXPECT_EQ(pool.Get(), 4);
}

}  // namespace
}  // namespace Tests
