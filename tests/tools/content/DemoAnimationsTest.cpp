/*
 * Builds demo animations straight from their JSON sources and looks up, by name, the timelines,
 * clips and child parts in the result. demo turns a source path into a pack, which a bundle or a
 * keyframe library then wraps; the tests using a library create a movie from it and walk down its
 * children. Names are matched as written, so renaming a part in a source means changing the
 * lookups here too.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "AnimationBuilder.h"
#include "platform/anim/KeyframeAnimLibrary.h"
#include "platform/anim/VectorAnimBundle.h"
#include "platform/display/Stage.h"

using namespace platform;
using ::testing::ElementsAre;

// The demo packs carry the parts the game's views find by name.
namespace {

std::shared_ptr<anim::AnimationPack> demo(const std::string& path) {
    // path is relative to the animation sources and doubles as the name the pack is read under.
    const auto file = std::filesystem::path(KESTROVA_SOURCE_DIR) / "content/animations" / path;
    return anim::AnimationPack::read(content::AnimationBuilder::buildFile(file), path);
}

}  // namespace

TEST(DemoAnimations, EveryVectorPackHasARootTimelineNamedLikeItsBundle) {
    for (const char* path :
         {"common/x1/exclamation_animated_vanim.json", "common/x1/novelty_panel_animated_vanim.json",
          "common/x1/profit_panel_animated_vanim.json", "storage/common/minigames/minigame_pair_ui.json",
          "storage/minigames/pair/pack_harbour.json", "preloader/loader.json",
          "preloader/loader_button_animated.json"}) {
        const anim::VectorAnimBundle bundle(demo(path));
        // The timeline is asked for by the bundle's own name, so no second list of names is kept
        // here.
        EXPECT_NE(bundle.getTimeline(bundle.name()), nullptr) << path;
    }
}

TEST(DemoAnimations, TheSplashClipHasItsHundredAndOneFramesAndNamedParts) {
    anim::KeyframeAnimLibrary library(demo("preloader/loader.json"));
    display::Stage stage(1334, 750);
    auto clip = stage.addChild(library.createMovie("loader"));
    EXPECT_EQ(clip->totalFrames(), 101);
    EXPECT_FALSE(clip->loop());  // stops by itself on frame 101
    for (const char* name :
         {"logoEN", "logoRU", "pers", "info", "tf_hint", "btnPlay", "secondLoader", "updateWindow",
          "bar_full_anim", "helicopter_full_anim", "police_full_anim", "promo_full_anim", "yacht_full_anim"})
        EXPECT_NE(clip->getChildByName(name), nullptr) << name;
    // Child order matters here as well as the name: index 11 is the twelfth child.
    EXPECT_EQ(clip->getChildAt(11)->name(), "play_still");  // the picture the button animation replaces
    EXPECT_NE(clip->getMovieByName("btnPlay")->getChildByName("label"), nullptr);
    auto* update = clip->getMovieByName("updateWindow");
    for (const char* name : {"label", "info_text", "btn_ok"})
        EXPECT_NE(update->getChildByName(name), nullptr) << name;
    EXPECT_NE(update->getMovieByName("btn_ok")->getChildByName("label"), nullptr);
    // Frame p shows the bar filled to p percent.
    clip->gotoAndStop(50);
    // The fill is a horizontal scale, so frame 50 gives 0.5 and frame 100 gives 1.
    EXPECT_NEAR(clip->getChildByName("bar_fill")->scaleX(), 0.5, 1e-4);
    clip->gotoAndStop(100);
    EXPECT_NEAR(clip->getChildByName("bar_fill")->scaleX(), 1, 1e-4);
}

TEST(DemoAnimations, ThePairBoardHasLevelsOfOptionsOfBoxesWithTheirSequences) {
    anim::KeyframeAnimLibrary library(demo("storage/common/minigames/minigame_pair_ui.json"));
    auto root = library.createMovie("minigame_pair_ui");
    auto* board = root->getMovieByName("screen");
    ASSERT_NE(board, nullptr);
    for (int level = 1; level <= 5; ++level) {
        auto* levelClip = board->getMovieByName("level" + std::to_string(level));
        ASSERT_NE(levelClip, nullptr) << level;
        // The child count is the upper bound, so a level must hold options numbered from 1 without
        // gaps and nothing else.
        for (int option = 1; option <= levelClip->numChildren(); ++option) {
            auto* optionClip = levelClip->getMovieByName("option" + std::to_string(option));
            ASSERT_NE(optionClip, nullptr) << level << "/" << option;
            // Boxes are matched in pairs, so an odd count would leave one without a partner.
            EXPECT_EQ(optionClip->numChildren() % 2, 0) << level << "/" << option;
            for (const auto& box : optionClip->children()) {
                const auto* boxClip = dynamic_cast<anim::TimelineMovie*>(box.get());
                ASSERT_NE(boxClip, nullptr);
                // ElementsAre compares order as well as spelling, so mach and missmach must stay
                // as written.
                EXPECT_THAT(boxClip->sequenceNames(),
                            ElementsAre("closed", "open", "opened", "close", "mach", "missmach"));
                EXPECT_NE(boxClip->getChildByName("imageContainer"), nullptr);
            }
        }
    }
    anim::KeyframeAnimLibrary pictures(demo("storage/minigames/pair/pack_harbour.json"));
    const auto picturesRoot = pictures.createMovie("pack_harbour");
    auto* items = picturesRoot->getMovieByName("screen")->getMovieByName("itemsContainer");
    ASSERT_NE(items, nullptr);
    EXPECT_GE(items->numChildren(), 6);  // the largest option has six pairs
}

TEST(DemoAnimations, TheRoomBackgroundIsTheMovieRoomBack) {
    anim::KeyframeAnimLibrary library(demo("storage/rooms/pier_back.json"));
    auto back = library.createMovie("Room_back");
    int backgroundParts = 0;
    for (const auto& child : back->children()) {
        const auto* movie = dynamic_cast<anim::TimelineMovie*>(child.get());
        // A child that is not a movie stops the test, because the [bg] parts are looked for one
        // level down.
        ASSERT_NE(movie, nullptr) << child->name();
        // Summed over the children, so a single [bg] part in one of them is enough.
        backgroundParts += static_cast<int>(movie->getChildrenByName("[bg]").size());
    }
    EXPECT_GT(backgroundParts, 0);
}
