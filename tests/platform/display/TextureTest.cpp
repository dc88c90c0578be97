/*
 * Checks how textures are built from PNG bytes or raw pixels, cut into regions, drawn and hit. Two
 * helpers make the input: gradient writes a pixel's position into its colour, so a misplaced pixel
 * shows up as a wrong value, and encodePng turns such pixels into real PNG bytes in memory. The
 * Texture and TextureAtlas tests read pixels and sizes back directly, while the Image tests render
 * a Stage into a RecordingPainter and inspect the uploads and quads it noted. MovieClip is
 * advanced by hand, so its timing does not depend on a clock.
 */
#include <gtest/gtest.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "RecordingPainter.h"
#include "platform/core/Error.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/display/TextureAtlas.h"

using namespace platform::display;

namespace {

// Straight RGBA of a w x h picture whose pixel (x, y) has red x, green y, and alpha 255
// except where `transparent` says.
std::vector<uint8_t> gradient(int w, int h, bool (*transparent)(int, int) = nullptr) {
    std::vector<uint8_t> rgba;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The coordinate is cut to a byte, so columns stay distinct up to 256 pixels; the
            // widest picture made here has 16.
            rgba.push_back(static_cast<uint8_t>(x));
            rgba.push_back(static_cast<uint8_t>(y));
            rgba.push_back(0);
            // A transparent pixel keeps its red and green, because the colours are not multiplied
            // by alpha at this stage.
            rgba.push_back(transparent && transparent(x, y) ? 0 : 255);
        }
    return rgba;
}

// Runs the stb writer with a callback in place of a file. The callback must be a plain function
// pointer, so the lambda captures nothing and reaches the vector through the context argument. It
// appends, which gives the right bytes however many pieces the output comes in.
std::vector<uint8_t> encodePng(int w, int h, const std::vector<uint8_t>& rgba) {
    std::vector<uint8_t> out;
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            auto* bytes = static_cast<std::vector<uint8_t>*>(context);
            bytes->insert(bytes->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
        },
        &out, w, h, 4, rgba.data(), w * 4);
    return out;
}

}  // namespace

TEST(Texture, DecodesPngBytesWithPremultipliedAlpha) {
    std::vector<uint8_t> rgba = gradient(4, 3);
    // Pixel (1, 1) of a picture 4 wide is number 1 * 4 + 1 = 5; with four bytes a pixel, its alpha
    // is the fourth of them.
    rgba[4 * 5 + 3] = 128;  // pixel (1, 1) half transparent
    const auto texture = Texture::fromImageBytes(encodePng(4, 3, rgba), 1, "gradient.png");
    EXPECT_EQ(texture->nativeWidth(), 4);
    EXPECT_EQ(texture->nativeHeight(), 3);
    EXPECT_FLOAT_EQ(texture->width(), 4);
    const auto& pixels = texture->rootPixels();
    EXPECT_EQ(pixels[4 * 6 + 0], 2);  // (2, 1): red 2, opaque
    EXPECT_EQ(pixels[4 * 5 + 3], 128);
    // Premultiplying gives 1 * 128 / 255 = 0.502, so this tells rounding (1) from truncation (0).
    EXPECT_EQ(pixels[4 * 5 + 1], 1);  // green 1 at half alpha rounds to 1
    // alphaAt takes a position, not an index: (1.5, 1.5) is the centre of pixel (1, 1).
    EXPECT_EQ(texture->alphaAt(1.5f, 1.5f), 128);

    // The second argument is the pixels per point: at 2, the 4x3 pixels measure 2 by 1.5 points.
    const auto retina = Texture::fromImageBytes(encodePng(4, 3, rgba), 2);
    EXPECT_FLOAT_EQ(retina->width(), 2);
    EXPECT_FLOAT_EQ(retina->height(), 1.5);
}

TEST(Texture, CorruptOrEmptyBytesGiveClearErrors) {
    std::vector<uint8_t> png = encodePng(8, 8, gradient(8, 8));
    // Half of a valid file starts with a proper signature and fails later, whereas the 64 equal
    // bytes fail at the very start; both paths must end in the same kind of error.
    std::vector<uint8_t> truncated(png.begin(), png.begin() + static_cast<long>(png.size() / 2));
    std::vector<uint8_t> garbage(64, 0x5a);
    for (const auto* bytes : {&truncated, &garbage}) {
        try {
            Texture::fromImageBytes(*bytes, 1, "room.png");
            FAIL() << "decoded corrupt bytes";
        } catch (const platform::core::Error& e) {
            // The name passed in is used for the message alone, so that a failed load can be
            // traced to its asset. Only the prefix is compared, as the reason differs between the
            // two inputs.
            EXPECT_NE(std::string(e.what()).find("Cannot decode room.png: "), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(Texture::fromImageBytes(std::vector<uint8_t>{}, 1, "empty.png"), platform::core::Error);
    // A chunk that claims more bytes than there are is refused before anything is sized by it.
    std::vector<uint8_t> claims = png;
    const auto idat = std::search(claims.begin(), claims.end(), std::begin("IDAT"), std::end("IDAT") - 1);
    ASSERT_NE(idat, claims.end());
    const uint8_t oneGigabyte[4] = {0x40, 0, 0, 0};
    // A PNG chunk stores its length in the four bytes before its type, most significant byte
    // first, so 40 00 00 00 reads as 0x40000000 = 1073741824, the number expected in the message.
    std::copy_n(oneGigabyte, 4, idat - 4);
    try {
        Texture::fromImageBytes(claims, 1, "room.png");
        FAIL() << "decoded a chunk that runs past the end";
    } catch (const platform::core::Error& e) {
        EXPECT_STREQ(
            e.what(),
            "Cannot decode room.png: its IDAT chunk of 1073741824 bytes runs past the end of the data");
    }
    // A 2x2 picture needs 2 * 2 * 4 = 16 bytes; a buffer of another size would be read past its
    // end.
    EXPECT_THROW(Texture::fromPixels(2, 2, std::vector<uint8_t>(3)), std::invalid_argument);
}

TEST(TextureAtlas, SubTexturesWithTrimAndQuarterTurns) {
    // A 2x3 picture (red = x, green = y) stored turned clockwise at (4, 1) in a 10x10
    // atlas: there it is 3 wide and 2 tall, its top-left pixel at the region's top-right.
    std::vector<uint8_t> atlasPixels(10 * 10 * 4, 0);
    for (int py = 0; py < 3; ++py)
        for (int px = 0; px < 2; ++px) {
            // Rows become columns counted from the right. Pixel (0, 0) lands at (6, 1) and pixel
            // (1, 2) at (4, 2), which are opposite corners of the region.
            const int sx = 4 + (2 - py), sy = 1 + px;  // turned clockwise
            uint8_t* p = &atlasPixels[(static_cast<size_t>(sy) * 10 + static_cast<size_t>(sx)) * 4];
            // Steps of 100 keep the values far apart and within a byte: red is 0 or 100, green 0,
            // 100 or 200.
            p[0] = static_cast<uint8_t>(px * 100);
            p[1] = static_cast<uint8_t>(py * 100);
            p[3] = 255;
        }
    auto texture = Texture::fromPixels(10, 10, atlasPixels);
    TextureAtlas atlas(texture);
    // The region is given as it lies in the atlas, 3 by 2; the last argument says it is turned, so
    // the texture reports 2 by 3. The names are added out of order on purpose for the sorting
    // check below.
    atlas.addRegion("walk_02", Rect{4, 1, 3, 2}, std::nullopt, true);
    // A negative frame origin is the margin cut away: the 2x2 content sits at (1, 2) inside a
    // picture of 5 by 6.
    atlas.addRegion("walk_01", Rect{0, 0, 2, 2}, Rect{-1, -2, 5, 6});
    atlas.addRegion("idle", Rect{0, 0, 1, 1});

    const auto turned = atlas.getTexture("walk_02");
    ASSERT_NE(turned, nullptr);
    EXPECT_FLOAT_EQ(turned->width(), 2);
    EXPECT_FLOAT_EQ(turned->height(), 3);
    // Each pixel of the picture comes back where it belongs.
    for (int py = 0; py < 3; ++py)
        for (int px = 0; px < 2; ++px) {
            // Sampling at pixel centres keeps rounding errors from tipping into a neighbour. For
            // (0, 0) the atlas position should be (6.5, 1.5), which truncates to pixel (6, 1).
            const Point uv = turned->rootUV((px + 0.5f) / 2, (py + 0.5f) / 3);
            const int ax = static_cast<int>(uv.x * 10), ay = static_cast<int>(uv.y * 10);
            const uint8_t* p =
                &texture->rootPixels()[(static_cast<size_t>(ay) * 10 + static_cast<size_t>(ax)) * 4];
            EXPECT_EQ(p[0], px * 100) << px << "," << py;
            EXPECT_EQ(p[1], py * 100) << px << "," << py;
        }
    EXPECT_EQ(turned->alphaAt(0.5f, 2.5f), 255);

    const auto trimmed = atlas.getTexture("walk_01");
    EXPECT_FLOAT_EQ(trimmed->width(), 5);  // the untrimmed size
    EXPECT_FLOAT_EQ(trimmed->height(), 6);
    EXPECT_EQ(trimmed->alphaAt(0, 0), 0);  // in the trimmed margin

    EXPECT_EQ(atlas.getNames("walk"), (std::vector<std::string>{"walk_01", "walk_02"}));
    // Pointers are compared here, so a repeated lookup must return the same texture object, not an
    // equal copy.
    EXPECT_EQ(atlas.getTextures("walk").front(), trimmed);
    EXPECT_EQ(atlas.getTextures().size(), 3u);
    EXPECT_EQ(atlas.getTexture("run"), nullptr);
    // The region would reach from 8 to 12 in an atlas of 10.
    EXPECT_THROW(atlas.addRegion("outside", Rect{8, 8, 4, 4}), std::invalid_argument);
}

// Values that are no numbers fail every comparison: each must be refused, not let through.
TEST(TextureAtlas, RegionsAndFramesOfNoFinitePositiveAreaAreRefused) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    const auto texture = Texture::fromPixels(8, 8, std::vector<uint8_t>(8 * 8 * 4, 255));
    const struct {
        Rect region;
        std::optional<Rect> frame;
    } refused[] = {{{nan, 0, 2, 2}, std::nullopt},     {{0, nan, 2, 2}, std::nullopt},
                   {{0, 0, nan, 2}, std::nullopt},     {{0, 0, 2, nan}, std::nullopt},
                   {{-inf, 0, 2, 2}, std::nullopt},    {{0, 0, inf, 2}, std::nullopt},
                   {{0, 0, 0, 2}, std::nullopt},       {{0, 0, 2, -1}, std::nullopt},
                   {{0, 0, 2, 2}, Rect{nan, 0, 4, 4}}, {{0, 0, 2, 2}, Rect{0, -inf, 4, 4}},
                   {{0, 0, 2, 2}, Rect{0, 0, inf, 4}}, {{0, 0, 2, 2}, Rect{0, 0, 4, nan}}};
    // The first eight cases spoil the region and the last four the frame. The message prints the
    // numbers, since a bare failure in the loop would not tell which case it was.
    for (const auto& c : refused)
        EXPECT_THROW(Texture::fromTexture(texture, c.region, c.frame), std::invalid_argument)
            << c.region.x << " " << c.region.y << " " << c.region.width << " " << c.region.height
            << (c.frame ? " with a frame" : "");
    // The limits are inclusive: a region that ends exactly at the texture's edge is allowed, and a
    // frame may be larger than its region.
    EXPECT_NO_THROW(Texture::fromTexture(texture, {0, 0, 8, 8}, Rect{-1, -1, 10, 10})) << "the whole texture";
}

TEST(Image, DrawsItsTextureUploadedOnceAndPlacesTrimmedContent) {
    testsupport::RecordingPainter painter;
    Stage stage(100, 100);
    auto root = Texture::fromPixels(10, 10, gradient(10, 10));
    // The 4x4 content lies at (2, 1) in an 8x8 frame, so the image measures 8 although it draws
    // only 4.
    auto trimmed = Texture::fromTexture(root, Rect{0, 0, 4, 4}, Rect{-2, -1, 8, 8});
    auto image = stage.addChild(std::make_shared<Image>(trimmed));
    EXPECT_FLOAT_EQ(image->width(), 8);
    image->setPosition(10, 20);
    image->setScale(2);
    auto second = stage.addChild(std::make_shared<Image>(root));
    second->setSmoothing(false);

    EXPECT_TRUE(painter.created.empty());  // nothing uploaded before drawing
    stage.renderFrame(painter);
    // The second frame shows that the upload is kept. It also leaves just two quads, as the
    // recorder holds those of the latest frame.
    stage.renderFrame(painter);
    EXPECT_EQ(painter.created.size(), 1u);  // one root, uploaded once
    ASSERT_EQ(painter.quads.size(), 2u);
    const auto& q = painter.quads[0];
    // Position plus scaled offset: 10 + 2 * 2 = 14 across and 20 + 1 * 2 = 22 down. The far corner
    // is at 10 + (2 + 4) * 2 = 22.
    EXPECT_FLOAT_EQ(q.vertices[0].x, 14);  // frame offset 2 at scale 2
    EXPECT_FLOAT_EQ(q.vertices[0].y, 22);
    EXPECT_FLOAT_EQ(q.vertices[3].x, 22);  // 4 wide at scale 2
    // Texture coordinates refer to the root: the region ends at 4 of its 10 pixels.
    EXPECT_FLOAT_EQ(q.vertices[3].u, 0.4f);
    EXPECT_TRUE(q.smoothing);
    EXPECT_FALSE(painter.quads[1].smoothing);

    // Swapping keeps the size until readjusted; a disposed texture draws nothing.
    image->setTexture(root);
    // Still 8 at scale 2; readjusting takes the new texture's 10 and gives 20.
    EXPECT_FLOAT_EQ(image->width(), 16);
    image->readjustSize();
    EXPECT_FLOAT_EQ(image->width(), 20);
    root->dispose();
    stage.renderFrame(painter);
    EXPECT_TRUE(painter.quads.empty());
}

TEST(Image, AMipmappedTextureIsUploadedWithItsLevelsAndSwitchingUploadsAgain) {
    testsupport::RecordingPainter painter;
    Stage stage(100, 100);
    auto root = Texture::fromPixels(8, 8, gradient(8, 8));
    // The flag is set on the root, which owns the pixels to upload; the region drawn below only
    // refers to it.
    root->setMipMapping(true);
    auto part = Texture::fromTexture(root, Rect{0, 0, 4, 4});
    EXPECT_TRUE(part->mipMapping()) << "a region answers for its root";
    stage.addChild(std::make_shared<Image>(part));
    stage.renderFrame(painter);
    ASSERT_EQ(painter.created.size(), 1u);
    EXPECT_TRUE(painter.created[0]->mipmaps);

    // Levels are chosen at upload time, so a change of the flag has to replace the uploaded
    // texture at the next draw.
    root->setMipMapping(false);
    stage.renderFrame(painter);
    ASSERT_EQ(painter.created.size(), 2u);
    EXPECT_FALSE(painter.created[1]->mipmaps);
    EXPECT_EQ(painter.quads.size(), 1u);
}

TEST(Image, TooLargeForThePainterIsSkipped) {
    testsupport::RecordingPainter painter;
    painter.maxSize = 8;
    Stage stage(100, 100);
    // One side over the limit is enough: 16 is too wide though 4 would fit. Drawing goes on
    // without an upload or an exception.
    stage.addChild(std::make_shared<Image>(Texture::fromPixels(16, 4, gradient(16, 4))));
    stage.renderFrame(painter);
    EXPECT_TRUE(painter.quads.empty());
    EXPECT_TRUE(painter.created.empty());
}

TEST(PixelHitArea, OnlyDrawnPixelsAreHit) {
    // A 4x4 picture whose left half is transparent.
    auto texture = Texture::fromPixels(4, 4, gradient(4, 4, [](int x, int) { return x < 2; }));
    auto image = std::make_shared<Image>(texture);
    image->setPixelHitArea(std::make_shared<PixelHitArea>(PixelHitArea::fromTexture(*texture)));
    EXPECT_EQ(image->hitTest({1, 1}), nullptr);
    EXPECT_EQ(image->hitTest({3, 1}), image.get());
    image->readjustSize(8, 8);  // stretched: the area follows
    // At twice the size, x = 3 falls on picture column 1, which is transparent, and x = 6 on
    // column 3, which is drawn.
    EXPECT_EQ(image->hitTest({3, 1}), nullptr);
    EXPECT_EQ(image->hitTest({6, 1}), image.get());

    // Coarser sampling marks a cell when any of its pixels is drawn.
    BitmapData bitmap(4, 4);
    // The colour is ARGB with alpha in the top byte, so this black pixel is fully opaque and
    // counts as drawn.
    bitmap.setPixel32(1, 1, 0xff000000);
    PixelHitArea coarse(bitmap, 2);
    // With cells of 2 pixels, (1, 1) marks the cell that also covers (0, 0), while (2, 2) belongs
    // to the next one.
    EXPECT_TRUE(coarse.hitTest(0, 0));
    EXPECT_FALSE(coarse.hitTest(2, 2));
    PixelHitArea fine(bitmap, 1);
    EXPECT_FALSE(fine.hitTest(0, 0));
    EXPECT_TRUE(fine.hitTest(1.5f, 1.5f));
    bitmap.setPixel32(3, 3, 0x08ffffff);  // below the threshold
    EXPECT_FALSE(PixelHitArea(bitmap).hitTest(3, 3));
    // A cell size of 0 cannot divide the picture into cells, so it is refused.
    EXPECT_THROW(PixelHitArea(bitmap, 0), std::invalid_argument);
}

TEST(MovieClip, PlaysLoopsStopsAndCompletes) {
    std::vector<std::shared_ptr<Texture>> frames;
    frames.reserve(4);
    // The frames have equal pixels but are separate objects, so comparing pointers tells which one
    // is shown.
    for (int i = 0; i < 4; ++i) frames.push_back(Texture::fromPixels(2, 2, gradient(2, 2)));
    MovieClip clip(frames, 4);  // 0.25 s a frame
    int completes = 0;
    clip.addEventListener(Event::COMPLETE, [&](Event&) { ++completes; });
    clip.advanceTime(0.3);
    EXPECT_EQ(clip.currentFrame(), 1);
    EXPECT_EQ(clip.texture(), frames[1]);
    // 0.3 + 0.75 = 1.05 s of a 1 s clip; the 0.05 s left over carries into the next round and
    // lands in frame 0.
    clip.advanceTime(0.75);  // past the end: loops
    EXPECT_EQ(clip.currentFrame(), 0);
    EXPECT_EQ(completes, 1);

    clip.setLoop(false);
    // Without looping, the surplus time is dropped: the clip rests on its last frame and completes
    // once, so advancing it further reports nothing more.
    clip.advanceTime(2);
    EXPECT_EQ(clip.currentFrame(), 3);
    EXPECT_FALSE(clip.isPlaying());
    EXPECT_EQ(completes, 2);
    clip.advanceTime(1);
    EXPECT_EQ(completes, 2);

    clip.gotoAndStop(2);
    clip.advanceTime(1);
    EXPECT_EQ(clip.currentFrame(), 2);
    clip.setFrameDuration(2, 1.0);
    clip.play();
    // With the default 0.25 s the clip would have moved on; the longer duration set for this frame
    // holds it there.
    clip.advanceTime(0.9);
    EXPECT_EQ(clip.currentFrame(), 2);
    EXPECT_EQ(clip.totalFrames(), 4);
    // Unlike gotoAndStop, which stays at the given frame, stop goes back to the first.
    clip.stop();
    EXPECT_EQ(clip.currentFrame(), 0);
    EXPECT_THROW(clip.gotoAndStop(4), std::out_of_range);
    EXPECT_THROW(MovieClip({}, 12), std::invalid_argument);
}
