/*
 * Feeds the picture scale simulated frame times and checks which size and edge quality it settles
 * on. Each frame asks for a size, works out its cost and reports that back, so every choice
 * affects the next.
 */
#include "hosts/desktop/window/PictureScale.h"
#include "tests/support/RuntimeTest.h"

namespace Tests {
namespace {

TEST(PictureScale, SettlesOnTheBestPictureThatTheMachineHasTimeFor) {
    constexpr glm::ivec2 Shown{450, 1000};
    constexpr struct {
        float fullSizeSeconds;
        Edges edges;
        bool isFullSize;
    } Machines[] = {{0.004f, Edges::Smooth, true},
                    {0.012f, Edges::Sharp, true},
                    {0.06f, Edges::Sharp, false},
                    {0.003f, Edges::Smooth, true}};

    // One scale serves them in turn, as when a quiet machine gets busy and then quiet again.
    Desktop::PictureScale scale;
    for (const auto& [fullSizeSeconds, edges, isFullSize] : Machines) {
        SCOPED_TRACE(fullSizeSeconds);
        for (int frame = 0; frame < 600; ++frame) {
            const float share = static_cast<float>(scale.Apply(Shown).y) / Shown.y;
            // Cost follows the pixel count, hence the squared share, and smooth edges triple it.
            // At 0.012 seconds smooth would take 0.036, over the limit of 1/30, so sharp edges at
            // full size win.
            const float seconds = fullSizeSeconds * share * share * (scale.Edges() == Edges::Smooth ? 3 : 1);
            scale.Observe(seconds);
            // The first 400 frames are for settling.
            if (frame < 400) continue;
            ASSERT_LT(seconds, 1.0f / 30);
            ASSERT_EQ(scale.Edges(), edges);
            ASSERT_EQ(scale.Apply(Shown) == Shown, isFullSize);
        }
    }
}

}  // namespace
}  // namespace Tests
