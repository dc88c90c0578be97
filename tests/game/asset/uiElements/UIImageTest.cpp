/*
 * Drives an image control through the fixture's asset loader: SetUp installs a spinner pack and a
 * small test pack, loads the latter through a refer, and takes the control "pic" out of a clip
 * built from it. The tests then set a source and turn the loop until the picture container holds a
 * child or a failure is told. In between they look at the spinner, which stands in for the picture
 * while a load runs. The last test leaves the image aside and puts a spinner on the stage to watch
 * its mediator turn it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <string>

#include "game/asset/uiElements/LoadCircleView.h"
#include "game/asset/uiElements/UIImage.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/asset/xmlui/UILibrary.h"
#include "game/model/assets/atlas/Atlases.h"
#include "game/model/assets/download/resources/UIResourceItem.h"
#include "game/notify/NtfAtlasItemRemoved.h"
#include "game/view/utils/ControlFixture.h"
#include "game/view/utils/LoadCircleMediator.h"
#include "platform/controls/WebImage.h"
#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/Image.h"
#include "platform/render/HeadlessSurface.h"
#include "support/ContentDir.h"
#include "support/PngBytes.h"

using namespace game;
using nlohmann::json;

namespace {

const std::string PACK = "app:/common/x1/image_test.zip";

// The item "control" with the image control "pic" over its bounds (10, 10, 60 by 40).
json imagePack() {
    const json red = {
        {"width", 8},
        {"height", 8},
        {"draw",
         {{{"shape", "rect"}, {"x", 0}, {"y", 0}, {"width", 8}, {"height", 8}, {"fill", "#ff0000"}}}}};
    // The shape's x and y are its centre, so 40 - 60 / 2 = 10 and 30 - 40 / 2 = 10 give the corner
    // (10, 10) at which a picture is expected.
    return {
        {"textures", {{"red", red}}},
        {"items", json::array({
                      {{"libraryName", "red.png"}, {"itemType", "bitmap"}, {"texture", "red"}},
                      {{"libraryName", "pic_skin"},
                       {"itemType", "movie clip"},
                       {"element", json::array({{{"type", "shape"},
                                                 {"name", "image_bounds"},
                                                 {"x", 40},
                                                 {"y", 30},
                                                 {"width", 60},
                                                 {"height", 40}}})}},
                      {{"libraryName", "control"},
                       {"itemType", "movie clip"},
                       {"element", json::array({{{"type", "instance"},
                                                 {"name", "pic"},
                                                 {"libraryItem", "pic_skin"},
                                                 {"property", {{"name", "ui_type"}, {"value", "image"}}}}})}},
                  })}};
}

// The clip is owned here, while image is a plain pointer to one of its children, so image may be
// used only as long as the clip lives.
struct UIImageTest : controltest::ControlFixture {
    std::shared_ptr<UIClip> clip;
    UIImage* image = nullptr;

    void SetUp() override {
        ControlFixture::SetUp();
        // Both mappings are made before getInstance asks for the atlases, which it can only
        // resolve once they are mapped.
        in.map<NtfAtlasItemRemoved>().asSingleton();
        in.map<Atlases>().asSingleton();
        in.getInstance<Atlases>()->register_();
        // The display is a member of the fixture, so the shared pointer gets a deleter that does
        // nothing; the default one would delete an object that was never allocated by new.
        in.map<platform::display::DisplayList>().toValue(
            std::shared_ptr<platform::display::DisplayList>(&display, [](auto*) {}));
        // With this mapping a spinner on the stage gets the mediator that turns it.
        mediators->map<LoadCircleView>().toMediator<LoadCircleMediator>();
        // The spinner's pack comes from the real content folder. If the file cannot be opened,
        // json::parse throws on the empty stream and the test fails here rather than in a later
        // wait.
        std::ifstream spinner(testsupport::contentDir() + "/ui/common/x1/window_load_circle.json");
        installPack("common/x1/window_load_circle.zip", json::parse(spinner));
        installPack("common/x1/image_test.zip", imagePack());
        // Each file is 4 by 4 pixels, unlike the 60 by 40 bounds, so a picture of the right size
        // must have been stretched. No file is written for missing.png, which the failure tests
        // ask for.
        for (const auto& [name, colour] : {std::pair{"a", 0xFF0000FFu}, {"b", 0x00FF00FFu}})
            write(dir / "app" / "images" / (std::string(name) + ".png"), testsupport::pngBytes(4, 4, colour));

        auto refer = std::make_shared<loadertest::TestRefer>(
            std::vector<ResourceParam>{{PACK, ResourceType::UI_LIBRARY, std::nullopt, false, false}});
        assets->registerRefer(refer);
        ASSERT_TRUE(until([&] { return refer->calls == 1; }));
        clip = std::static_pointer_cast<UIResourceItem>(refer->received.at(PACK))
                   ->library()
                   ->createClip("control");
        image = dynamic_cast<UIImage*>(clip->getChildByName("pic"));
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use image
        // without checking it again.
        ASSERT_NE(image, nullptr);
        // Holds the refer beyond SetUp for the whole test, since the clip was made from the
        // library it received.
        _packRefer = refer;
    }
    void TearDown() override {
        // The clip is let go before the base takes its own parts down. From here on image must not
        // be used.
        clip.reset();
        ControlFixture::TearDown();
    }
    int pictures() const { return image->imageContainer()->numChildren(); }
    // A picture already on show satisfies this at once, so a test that changes the source has to
    // know that the container is empty before it waits.
    bool placed() {
        return until([&] { return pictures() > 0; });
    }

private:
    std::shared_ptr<loadertest::TestRefer> _packRefer;
};

}  // namespace

TEST_F(UIImageTest, APictureArrivesInItsBoundsWhileASpinnerWaitsInTheMiddle) {
    int completions = 0;
    image->onComplete = [&] { ++completions; };
    image->setImageSrc("app:/images/a.png");
    const auto circle = image->loadCircle();
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->parent(), image);
    EXPECT_FLOAT_EQ(circle->x(), 10) << "(60 - 40) / 2, from the control's corner";
    // The 40 high spinner fills the height of the bounds, so (40 - 40) / 2 leaves no offset.
    EXPECT_FLOAT_EQ(circle->y(), 0);

    image->setImageSrc("app:/images/a.png");
    EXPECT_EQ(image->loadCircle(), circle) << "the same source changes nothing";

    ASSERT_TRUE(placed());
    // One completion for two calls: setting the same source again started no second load.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(image->loadCircle(), nullptr);
    // The container owns the picture, so this pointer is good only until the source is cleared
    // below.
    auto* picture = image->imageContainer()->getChildAt(0).get();
    // This 10 is the left edge of the bounds in the skin, not the spinner's centring offset, which
    // happens to be the same number.
    EXPECT_FLOAT_EQ(picture->x(), 10);
    EXPECT_FLOAT_EQ(picture->y(), 10);
    EXPECT_FLOAT_EQ(picture->width(), 60);
    EXPECT_FLOAT_EQ(picture->height(), 40);

    // An empty source takes effect inside the call: no turn of the loop lies between it and the
    // checks.
    image->setImageSrc("");
    EXPECT_EQ(pictures(), 0);
    EXPECT_EQ(image->loadCircle(), nullptr) << "cleared without a spinner";
    EXPECT_EQ(image->imageSrc(), "");
}

TEST_F(UIImageTest, ALateCompletionForAReplacedSourceIsDropped) {
    // The loader holds "a" for another user, so its completion is sure to come.
    auto other = std::make_shared<loadertest::TestRefer>(
        std::vector<ResourceParam>{{"app:/images/a.png", ResourceType::IMAGE, std::nullopt, true, false}});
    assets->registerRefer(other);
    std::vector<std::string> failed;
    // Recording the source at the moment of each failure lets one comparison check both how often
    // the owner was told and for which source.
    image->onFailed = [&] { failed.push_back(image->imageSrc()); };
    image->setImageSrc("app:/images/a.png");
    // The source is replaced before the loop has turned, so "a" completes while the image already
    // wants another file. The other refer's call marks that "a" has arrived, and the five turns
    // leave room for a wrong picture to show.
    image->setImageSrc("app:/images/missing.png");
    ASSERT_TRUE(until([&] { return other->calls == 1; }));
    turns(5);
    EXPECT_EQ(pictures(), 0) << "the picture of the old source must not show for the new one";
    EXPECT_TRUE(until([&] { return !failed.empty(); }));
    turns(5);
    EXPECT_EQ(failed, std::vector<std::string>{"app:/images/missing.png"})
        << "told once, for the current source";

    image->setImageSrc("app:/images/b.png");
    ASSERT_TRUE(placed());
    const auto* shown = dynamic_cast<platform::display::Image*>(image->imageContainer()->getChildAt(0).get());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(pictures(), 1);
}

// A load that ended in error is not shown as still loading: the spinner goes, the place
// stays empty and the owner is told, for an asset picture and for a web one. Read from the
// drawn frame: beside the image a spinner of its own turns, drawn once its pack is in.
TEST_F(UIImageTest, AFailedLoadTakesTheSpinnerAwayAndLeavesThePlaceEmpty) {
    // The image at x 100, the reference spinner at 400 and the bare patch at 700 lie far enough
    // apart that their 40 by 40 squares never overlap.
    display.stage().addChild(clip);
    clip->setPosition(100, 100);
    const auto reference = display.stage().addChild(std::make_shared<LoadCircleView>());
    reference->setPosition(400, 100);
    platform::render::HeadlessSurface surface(1334, 750);
    // The 40 by 40 square of a spinner at the stage point, as drawn.
    const auto square = [&](float x, float y) {
        // Draws a fresh frame before reading, so each call sees the present state of the stage.
        display.render(surface.painter());
        return surface.painter().readPixels(static_cast<int>(x), static_cast<int>(y), 40, 40);
    };
    const auto nothing = square(700, 100);
    ASSERT_TRUE(until([&] { return reference->rootClip() != nullptr; }));
    // Shows that the comparison can tell a spinner from bare background; without it the emptiness
    // check in the loop would also pass if no spinner were ever drawn.
    ASSERT_NE(square(400, 100), nothing) << "a waiting spinner is drawn";

    for (const std::string source : {"app:/images/missing.png", "http://127.0.0.1:1/missing.png"}) {
        SCOPED_TRACE(source);
        int failures = 0;
        // Set anew in each pass, because the lambda refers to this pass's own counter.
        image->onFailed = [&] { ++failures; };
        image->setImageSrc(source);
        ASSERT_NE(image->loadCircle(), nullptr);
        ASSERT_TRUE(until([&] { return failures == 1; }));
        EXPECT_EQ(image->loadCircle(), nullptr);
        EXPECT_EQ(pictures(), 0);
        // The control's spinner stood 10 to the right of its corner (100, 100).
        EXPECT_EQ(square(110, 100), nothing) << "the place is left empty";
        image->setImageSrc("");
    }
}

TEST_F(UIImageTest, AFilterSetWhileWaitingGoesToTheNextPicture) {
    EXPECT_EQ(image->filter(), nullptr);
    image->setImageSrc("app:/images/a.png");
    auto grey = std::make_shared<platform::display::ColorMatrixFilter>();
    image->setFilter(grey);
    // The getter answers for the shown picture, so it stays null while the filter is held back;
    // once the picture is placed, the very same filter object comes out.
    EXPECT_EQ(image->filter(), nullptr) << "nothing shown yet";
    ASSERT_TRUE(placed());
    EXPECT_EQ(image->filter(), grey);
    image->setFilter(nullptr);
    EXPECT_EQ(image->filter(), nullptr);
}

TEST_F(UIImageTest, AKeptImageSurvivesDisposalAndDestroyStillClearsIt) {
    image->setDisposable(false);
    image->setImageSrc("app:/images/a.png");
    ASSERT_TRUE(placed());
    // With disposable off, dispose leaves both the picture and the source in place, while destroy
    // below empties the container regardless.
    image->dispose();
    EXPECT_EQ(pictures(), 1);
    EXPECT_EQ(image->imageSrc(), "app:/images/a.png");
    image->destroy();
    EXPECT_EQ(pictures(), 0);
}

TEST_F(UIImageTest, SourcesHoldingHttpAnywhereTakeTheWebPath) {
    // The second source is a local path with "http" only in its file name. It still goes to the
    // web image, but its spinner is already gone at the check, whereas the first source is still
    // waiting.
    for (const std::string source : {"http://127.0.0.1:1/pic.png", "app:/images/http_pic.png"}) {
        SCOPED_TRACE(source);
        image->setImageSrc(source);
        ASSERT_NE(image->webImage(), nullptr);
        EXPECT_EQ(image->webImage()->source(), source);
        EXPECT_EQ(image->getChildAt(-1), image->webImage()) << "over the spinner";
        // An address the web image refuses fails at once, which takes the spinner away.
        EXPECT_EQ(image->loadCircle() != nullptr, source.rfind("http", 0) == 0);
    }
}

TEST_F(UIImageTest, TheSpinnerTurnsTwoHundredthsOfARadianAFrameOnceItsPackIsIn) {
    const auto spinner = display.stage().addChild(std::make_shared<LoadCircleView>());
    ASSERT_TRUE(until([&] { return spinner->rootClip() != nullptr; }));
    auto* found = spinner->rootClip()->getChildByName("circle");
    ASSERT_NE(found, nullptr);
    // Held: leaving the stage disposes the spinner's clip.
    const auto circle = found->sharedSelf();
    // Measured from here, because the spinner may already have turned in the frames spent waiting
    // for its pack.
    const float start = circle->rotation();
    // Frames of 0.5 s and 0.001 s alternate, about 15 s in all. Sixty steps of 0.02 make 1.2 only
    // if the turn is counted by frames and not by time.
    for (int frame = 0; frame < 60; ++frame) display.advanceTime(frame % 2 ? 0.5 : 0.001);
    EXPECT_NEAR(circle->rotation() - start, 1.2, 1e-4) << "per frame, whatever its length";
    spinner->removeFromParent();
    // One frame passes after the spinner leaves the stage before the angle is read; the next frame
    // must then leave it unchanged.
    display.advanceTime(1.0 / 60);
    const float stopped = circle->rotation();
    display.advanceTime(1.0 / 60);
    EXPECT_FLOAT_EQ(circle->rotation(), stopped) << "the mediator is gone";
}
