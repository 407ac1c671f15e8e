/*
 * Plays sounds through AudioSource and reads from the simulated speaker which clips were played or
 * are looping. The fixture writes the clip files before it builds a source that names one of them.
 * A separate test follows an ObjectPool through getting, releasing and clearing, using plain
 * numbers as items.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/ObjectPool.h"
#include "tests/support/RuntimeTest.h"

namespace Tests {
namespace {

class AudioTest : public RuntimeTest {
protected:
    AudioTest() {
        WriteContent("Resources/Test/Tune.wav", "RIFF");
        WriteContent("Resources/Test/Noise.wav", "RIFF and nothing more");
        source = Build(R"({"components": {"AudioSource": {"clip": "Test/Tune"}}})")->GetComponent<AudioSource>();
    }

    Ref<AudioSource> source;
};

TEST_F(AudioTest, OneShotsPlayOverTheClipAndAMissingOneIsSilent) {
    source->Play();
    source->PlayOneShot(Resources::Load<AudioClip>("Test/Noise"));
    source->PlayOneShot(Resources::Load<AudioClip>("Test/Missing"));
    EXPECT_THAT(Phone().speaker.TakePlayed(), ElementsAre("Tune", "Noise"));
}

TEST_F(AudioTest, MusicRestartsRestsWhileTheAppIsAwayAndEndsWithItsSource) {
    source->loop = true;
    source->Play();
    // A second Play must replace the running loop, so the speaker still lists one Tune.
    source->Play();
    EXPECT_THAT(Phone().speaker.Looping(), ElementsAre("Tune"));

    Play("pause");
    EXPECT_THAT(Phone().speaker.Looping(), IsEmpty());
    Play("resume\nwait 1");
    EXPECT_THAT(Phone().speaker.Looping(), ElementsAre("Tune"));

    DestroyImmediate(source->Owner());
    EXPECT_THAT(Phone().speaker.Looping(), IsEmpty());
}

TEST(ObjectPoolTest, ReusesItemsUpToItsMaximumAndRefusesASecondRelease) {
    int made = 0;
    std::vector<int> destroyed;
    ObjectPool<int> pool(
        {.create = [&] { return ++made; }, .onDestroy = [&](int item) { destroyed.push_back(item); }, .maxSize = 2});
    // The braced list makes 1, 2 and 3 before the first release. The pool keeps 1 and 2, and 3
    // goes beyond the maximum and is destroyed.
    for (const int item : {pool.Get(), pool.Get(), pool.Get()}) pool.Release(item);
    EXPECT_THAT(destroyed, ElementsAre(3));
    EXPECT_THROW(pool.Release(1), InvalidOperationError);

    // The item released last comes back first. That leaves 1 for Clear to destroy, and the next
    // Get has to create 4.
    EXPECT_EQ(pool.Get(), 2);
    pool.Clear();
    EXPECT_THAT(destroyed, ElementsAre(3, 1));
    EXPECT_EQ(pool.Get(), 4);
}

}  // namespace
}  // namespace Tests
