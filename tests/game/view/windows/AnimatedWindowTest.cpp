/*
 * Checks how a holder on the stage gets its animated movie, and how the name of the animation pack
 * follows from the holder's source. The fixture writes a built pack into the application folder
 * and maps the holder's view to its mediator, so adding a holder to the stage starts the work and
 * turning the loop brings the movie in. Each test hands in a counter for the holder's callback and
 * reads it after the loop has turned.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "AnimationBuilder.h"
#include "game/asset/uiElements/AnimatedWindowView.h"
#include "game/model/assets/download/resources/VectorAnimZipResourceItem.h"
#include "game/view/utils/ControlFixture.h"
#include "game/view/windows/AnimatedWindowMediator.h"
#include "platform/anim/VectorAnimClip.h"
#include "platform/display/Sprite.h"
#include "support/ContentDir.h"
#include "support/TurnUntil.h"

using namespace game;

namespace {

constexpr const char* SOURCE = "app:/common/x1/special_offer_panel.zip";
constexpr const char* PACK = "app:/common/x1/special_offer_panel_animated_vanim.zip";

// The game's glow animation built into the application folder; holders on the stage get
// their mediators from the map.
struct AnimatedWindowTest : controltest::ControlFixture {
    void SetUp() override {
        ControlFixture::SetUp();
        mediators->map<AnimatedWindowView>().toMediator<AnimatedWindowMediator>();
        // The static keeps the built bytes for later tests in the same process, so the JSON is
        // converted once, while the file is written again in each SetUp.
        static const std::vector<uint8_t> bytes = content::AnimationBuilder::buildFile(
            std::filesystem::path(testsupport::contentDir()) /
            "animations/common/x1/special_offer_panel_animated_vanim.json");
        const auto file = dir / "app/common/x1/special_offer_panel_animated_vanim.zip";
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    // The callback keeps a reference to the counter, so the counter must outlive the holder; the
    // tests declare it first.
    std::shared_ptr<AnimatedWindowView> holder(int& calls, std::string position = "") {
        return std::make_shared<AnimatedWindowView>(
            SOURCE, true, [&calls] { ++calls; }, std::move(position));
    }
    // Lets late loads and callbacks come, if any would.
    void settle() {
        // The condition is never true, so only the 300 ms limit ends the wait.
        testsupport::turnUntil(
            *loop, [] { return false; }, std::chrono::milliseconds(300));
    }
    // Gives null both when the key is absent and when the entry is of another type.
    std::shared_ptr<VectorAnimZipResourceItem> cachedPack() const {
        const auto found = assets->cache().find(PACK);
        return found == assets->cache().end()
                   ? nullptr
                   : std::dynamic_pointer_cast<VectorAnimZipResourceItem>(found->second);
    }
};

}  // namespace

TEST(AnimatedWindowPackName, FollowsTheSourceAndTheVectorMarker) {
    const std::pair<std::string, std::string> cases[] = {
        {"app:/common/x1/exclamation.zip", "app:/common/x1/exclamation_animated.zip"},
        {"app:/common/x1/exclamation.zip_vanim", "app:/common/x1/exclamation_animated_vanim.zip"},
        {"app:/common/x{=$scale_factor}/arrow_yellow.zip_vanim",
         "app:/common/x{=$scale_factor}/arrow_yellow_animated_vanim.zip"},
        {"glow", "glow_animated.zip"},
    };
    for (const auto& [source, pack] : cases)
        EXPECT_EQ(AnimatedWindowMediator::packName(source), pack) << source;
    // The holder adds the marker behind ".zip", and packName moves it in front:
    // "special_offer_panel.zip_vanim" becomes "special_offer_panel_animated_vanim.zip", the name
    // in PACK.
    EXPECT_EQ(AnimatedWindowView(SOURCE, true).source(),
              std::string(SOURCE) + AnimatedWindowView::VECTOR_MARKER);
    EXPECT_EQ(AnimatedWindowView(SOURCE, true).name(), SOURCE);
}

TEST_F(AnimatedWindowTest, TwoHoldersOfOnePackShareItAndEachPlaysItsOwnCopy) {
    int firstCalls = 0;
    int secondCalls = 0;
    const auto first = holder(firstCalls);
    const auto second = holder(secondCalls, "bottom");
    display.stage().addChild(first);
    display.stage().addChild(second);
    ASSERT_TRUE(until([&] { return first->movie() && second->movie(); }));

    EXPECT_EQ(firstCalls, 1);
    EXPECT_EQ(secondCalls, 1);
    // A display object has one parent, so a clip shared by both would leave the first holder when
    // the second took it.
    EXPECT_NE(first->movie(), second->movie());
    ASSERT_NE(cachedPack(), nullptr);
    int packs = 0;
    // Each comparison adds 0 or 1. Matching a part of the key also counts an entry stored under a
    // different spelling, which a lookup of PACK would miss.
    for (const auto& entry : assets->cache())
        packs += entry.first.find("special_offer_panel") != std::string::npos;
    EXPECT_EQ(packs, 1);
    for (const auto& h : {first, second}) {
        const auto clip = std::dynamic_pointer_cast<platform::anim::VectorAnimClip>(h->movie());
        ASSERT_NE(clip, nullptr);
        EXPECT_TRUE(clip->isPlaying());
        // The last child is drawn on top of the others.
        EXPECT_EQ(h->getChildAt(h->numChildren() - 1), h->movie());
        EXPECT_EQ(h->movie()->x(), 0);
        EXPECT_EQ(h->movie()->y(), 0);
    }
    EXPECT_EQ(std::static_pointer_cast<platform::anim::VectorAnimClip>(first->movie())->timeline(),
              std::static_pointer_cast<platform::anim::VectorAnimClip>(second->movie())->timeline());
    EXPECT_GT(first->movie()->scaleY(), 0);
    EXPECT_LT(second->movie()->scaleY(), 0) << "\"bottom\" is upside down";

    // A holder added once the pack has converted gets its copy from the loaded pack.
    int lateCalls = 0;
    const auto late = holder(lateCalls);
    display.stage().addChild(late);
    ASSERT_TRUE(until([&] { return late->movie() != nullptr; }));
    EXPECT_EQ(lateCalls, 1);
    EXPECT_EQ(std::static_pointer_cast<platform::anim::VectorAnimClip>(late->movie())->timeline(),
              std::static_pointer_cast<platform::anim::VectorAnimClip>(first->movie())->timeline());

    // Nothing runs again while the holders stay, nor once they leave.
    settle();
    for (const auto& h : {first, second, late}) display.stage().removeChild(h.get());
    // Each counter was already 1 and can only grow, so a sum of 3 means that none has moved.
    EXPECT_EQ(firstCalls + secondCalls + lateCalls, 3);
}

TEST_F(AnimatedWindowTest, AHolderRemovedBeforeItsPackIsInGetsNoMovieAndNoCallback) {
    int removedCalls = 0;
    int keptCalls = 0;
    const auto removed = holder(removedCalls);
    const auto kept = holder(keptCalls);
    display.stage().addChild(removed);
    display.stage().addChild(kept);
    display.stage().removeChild(removed.get());
    // The kept holder proves that the pack did arrive; without it, a missing movie in the removed
    // holder could just mean that loading was not finished.
    ASSERT_TRUE(until([&] { return kept->movie() != nullptr; }));
    settle();

    EXPECT_EQ(keptCalls, 1);
    EXPECT_EQ(removedCalls, 0);
    EXPECT_EQ(removed->movie(), nullptr);
    EXPECT_EQ(removed->numChildren(), 0);
}
