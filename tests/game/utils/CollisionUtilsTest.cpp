#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "game/utils/AtlasPacker.h"
#include "game/utils/CollisionUtils.h"

using namespace platform::display;
using game::AtlasPacker;
using game::CollisionUtils;

namespace {
void expectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_FLOAT_EQ(r.x, x);
    EXPECT_FLOAT_EQ(r.y, y);
    EXPECT_FLOAT_EQ(r.width, w);
    EXPECT_FLOAT_EQ(r.height, h);
}

// An 8x8 picture: a filled 4x4 square in its middle, the rest transparent.
BitmapData square() {
    BitmapData bitmap(8, 8);
    for (int y = 2; y < 6; ++y)
        for (int x = 2; x < 6; ++x) bitmap.setPixel32(x, y, 0xffcc2200);
    return bitmap;
}
}  // namespace

TEST(CollisionUtils, OnlyOpaquePixelsOfAPictureAreHits) {
    const BitmapData bitmap = square();
    auto texture = Texture::fromBitmapData(bitmap);
    auto image = std::make_shared<Image>(texture);
    image->setScale(3);  // the image's own space is what counts
    Bitmap picture(std::make_shared<const BitmapData>(bitmap));
    picture.setScale(0.5f);
    struct Case {
        Point point;
        bool hit;
    } cases[] = {{{3, 3}, true},  {{5.9f, 5.9f}, true}, {{1, 1}, false},
                 {{6, 3}, false}, {{-1, 3}, false},     {{20, 3}, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(CollisionUtils::hitTestBitMapData(bitmap, c.point) != nullptr, c.hit)
            << c.point.x << "," << c.point.y;
        EXPECT_EQ(CollisionUtils::hitTestTexture(texture, c.point) != nullptr, c.hit)
            << c.point.x << "," << c.point.y;
        EXPECT_EQ(CollisionUtils::hitTestImage(*image, c.point) != nullptr, c.hit)
            << c.point.x << "," << c.point.y;
        EXPECT_EQ(CollisionUtils::hitTestBitMap(picture, c.point) != nullptr, c.hit)
            << c.point.x << "," << c.point.y;
    }
    // A mask is kept for repeated tests and answers itself.
    auto mask = CollisionUtils::getPixelMaskFromImage(*image);
    EXPECT_EQ(mask->texture(), texture);
    EXPECT_EQ(mask->hitTest({4, 4}), mask.get());
    EXPECT_EQ(mask->hitTest({0, 0}), nullptr);
    // A bitmap's mask shows the bitmap's own texture.
    EXPECT_EQ(CollisionUtils::getPixelMaskFromBitMap(picture)->texture(), picture.texture());
    EXPECT_THROW(Bitmap{nullptr}, std::invalid_argument);
}

TEST(AtlasPacker, FirstPlaceAndLookAheadWithoutTaking) {
    AtlasPacker packer(2048, 2048);
    expectRect(packer.getPlace(100, 50), 0, 0, 100, 50);
    EXPECT_EQ(packer.freeRectangles().size(), 1u);  // unchanged
    const auto placed = packer.quickInsert(100, 50);
    ASSERT_TRUE(placed);
    expectRect(*placed, 0, 0, 100, 50);
    // Right of it and below it remain, as maximal rectangles.
    EXPECT_EQ(packer.freeRectangles().size(), 2u);
    const auto next = packer.quickInsert(100, 50);
    ASSERT_TRUE(next);
    EXPECT_FLOAT_EQ(next->x + next->y, 100);  // beside or under the first, never over it
}

TEST(AtlasPacker, TooLargeRequestsGetNothing) {
    AtlasPacker packer(64, 64);
    EXPECT_FALSE(packer.quickInsert(65, 10));
    expectRect(packer.getPlace(10, 65), 0, 0, 0, 0);
    ASSERT_TRUE(packer.quickInsert(64, 40));
    EXPECT_FALSE(packer.quickInsert(10, 30));  // only 24 rows left
    expectRect(packer.getPlace(64, 24), 0, 40, 64, 24);
    EXPECT_FALSE(packer.quickInsert(0, 5));
    EXPECT_THROW(AtlasPacker(0, 10), std::invalid_argument);
}

TEST(AtlasPacker, BestAreaFitAndNoOverlaps) {
    AtlasPacker packer(100, 100);
    ASSERT_TRUE(packer.quickInsert(60, 100));  // free: a 40x100 column
    ASSERT_TRUE(packer.quickInsert(40, 30));   // free: 40x70 below it
    // The smallest fitting free rectangle wins.
    expectRect(packer.getPlace(40, 70), 60, 30, 40, 70);

    // Many boxes: none overlaps another, all inside the bin.
    AtlasPacker big(256, 256);
    std::vector<Rect> placed;
    for (int i = 0; i < 60; ++i) {
        if (auto r = big.quickInsert(10 + (i * 7) % 23, 8 + (i * 5) % 19)) placed.push_back(*r);
    }
    ASSERT_GT(placed.size(), 50u);
    for (size_t i = 0; i < placed.size(); ++i) {
        const Rect& a = placed[i];
        EXPECT_TRUE(a.x >= 0 && a.y >= 0 && a.x + a.width <= 256 && a.y + a.height <= 256);
        for (size_t j = i + 1; j < placed.size(); ++j) {
            const Rect& b = placed[j];
            const bool overlap =
                a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
            EXPECT_FALSE(overlap) << i << " and " << j;
        }
    }
    // No free rectangle lies inside another after pruning.
    const auto& free = big.freeRectangles();
    for (size_t i = 0; i < free.size(); ++i)
        for (size_t j = 0; j < free.size(); ++j) {
            if (i == j) continue;
            const auto &a = free[i], &b = free[j];
            EXPECT_FALSE(a.x >= b.x && a.y >= b.y && a.x + a.width <= b.x + b.width &&
                         a.y + a.height <= b.y + b.height);
        }
}
