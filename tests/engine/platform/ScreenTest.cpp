#include "engine/platform/Screen.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ScreenTest, ASizeLargerThanTheRoomShrinksInProportionAndASmallerOneStays) {
    struct Case {
        PixelSize size, room, expected;
    };
    const Case cases[] = {
        // A wide window on a portrait screen.
        {{1280, 720}, {1080, 1890}, {1080, 607}},
        {{1280, 720}, {1920, 1050}, {1280, 720}},
        {{1280, 720}, {1280, 720}, {1280, 720}},
        {{540, 960}, {1600, 870}, {489, 870}},
        // Never less than a pixel.
        {{4000, 10}, {100, 100}, {100, 1}},
        // A display that tells nothing.
        {{1280, 720}, {0, 0}, {1280, 720}},
    };
    for (const Case& c : cases) {
        const PixelSize fitted = c.size.ShrunkToFit(c.room);
        EXPECT_EQ(fitted, c.expected) << c.size.width << "x" << c.size.height << " in " << c.room.width << "x"
                                      << c.room.height << " gave " << fitted.width << "x" << fitted.height;
    }
}

} // namespace
} // namespace engine
