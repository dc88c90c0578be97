/*
 * Tests three view helpers: a range of integers drawn without repetition, a lock kept by named and
 * unnamed holds, and a viget that opens an item's information on a tap. The range and the lock are
 * called directly. The viget is driven by pointer events on a display list, and what it asks for
 * is read from the injected notification, whose listener fills opened.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/asset/common/AssetEnvironment.h"
#include "game/asset/common/inventory/ItemKinds.h"
#include "game/notify/NtfShowItemInfo.h"
#include "game/view/utils/ItemWithInfoViget.h"
#include "game/view/utils/Lock.h"
#include "game/view/utils/RandomRange.h"
#include "platform/core/Random.h"
#include "platform/display/DisplayList.h"
#include "platform/display/Quad.h"

using namespace game;
using platform::core::Value;
using Phase = platform::runtime::PointerEvent::Phase;

TEST(RandomRangeTest, DrawsEveryIntegerOfTheRangeOnceThenZero) {
    platform::core::Random random(7);
    RandomRange range(random, 3);
    // A single bound means 0 up to and including it, so 3 gives four values.
    EXPECT_EQ(range.length(), 4);
    std::vector<int> drawn;
    drawn.reserve(4);
    for (int i = 0; i < 4; ++i) drawn.push_back(range.next());
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, (std::vector<int>{0, 1, 2, 3}));
    // An exhausted range answers 0, which is also a value it can draw; length() tells the two
    // apart.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(range.next(), 0);
    EXPECT_EQ(range.length(), 0);
    // The upper end comes first: this asks for 5 up to 2.
    EXPECT_EQ(RandomRange(random, 2, 5).length(), 0) << "from above to: empty";
}

TEST(LockTest, AnswersWhetherTheActiveStateFlippedAndSaysSoOnce) {
    Lock lock;
    int changes = 0;
    lock.addEventListener(Lock::CHANGE, [&](platform::display::Event&) { ++changes; });
    struct Step {
        const char* what;
        bool result;
        int changes;
    };
    // The rows run in order on one lock. Keys form a set: a second lock(a) adds nothing, and after
    // unlock(a) the key b still holds the lock, so the flip comes with unlock(b). The expected
    // changes are a running total, which grows exactly where the result is true.
    const std::vector<std::pair<Step, std::function<bool()>>> steps = {
        {{"unlock() while free", false, 0}, [&] { return lock.unlock(); }},
        {{"reset() while free", false, 0}, [&] { return lock.reset(); }},
        {{"lock(a)", true, 1}, [&] { return lock.lock("a"); }},
        {{"lock(a) again", false, 1}, [&] { return lock.lock("a"); }},
        {{"lock(b)", false, 1}, [&] { return lock.lock("b"); }},
        {{"unlock(a)", false, 1}, [&] { return lock.unlock("a"); }},
        {{"unlock(a) again", false, 1}, [&] { return lock.unlock("a"); }},
        {{"unlock(b)", true, 2}, [&] { return lock.unlock("b"); }},
        {{"lock(c, false) unlocks", false, 2}, [&] { return lock.lock("c", false); }},
    };
    for (const auto& [step, run] : steps) {
        SCOPED_TRACE(step.what);
        EXPECT_EQ(run(), step.result);
        EXPECT_EQ(changes, step.changes);
    }
    EXPECT_TRUE(lock.free());

    lock.lock("drag");
    // An unnamed hold is counted in n and not listed among the keys.
    lock.lock();
    EXPECT_TRUE(lock.keyIsSet("drag"));
    EXPECT_FALSE(lock.keyIsSet("rotate"));
    EXPECT_EQ(lock.toString(), "Lock {active:true, n:1, keys:[drag]}");
    EXPECT_TRUE(lock.reset());
    EXPECT_EQ(lock.toString(), "Lock {active:false, n:0, keys:[]}");
}

TEST(LockTest, StartsActiveWithUnnamedHolds) {
    // Two unnamed holds from the start: the first unlock() leaves one, the second frees the lock.
    Lock lock(2);
    int changes = 0;
    lock.addEventListener(Lock::CHANGE, [&](platform::display::Event&) { ++changes; });
    EXPECT_TRUE(lock.active());
    EXPECT_FALSE(lock.unlock());
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(lock.unlock());
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(lock.free());
}

namespace {

struct ItemWithInfoTest : ::testing::Test {
    platform::display::DisplayList display{200, 200};
    std::shared_ptr<AssetEnvironment> env = std::make_shared<AssetEnvironment>("common", nullptr);
    std::shared_ptr<NtfShowItemInfo> ntf = std::make_shared<NtfShowItemInfo>();
    std::vector<std::string> opened;
    std::shared_ptr<AssetItem> shown;
    platform::mvc::Injector in;

    void SetUp() override {
        in.map<NtfShowItemInfo>().toValue(ntf);
        ntf->add([this](const std::shared_ptr<AssetItem>& item, const std::string& kind) {
            opened.push_back((item == shown ? "shown:" : "other:") + kind);
        });
    }
    std::shared_ptr<ItemWithInfoViget> viget(std::shared_ptr<AssetItem> asset) {
        auto picture = display.stage().addChild(std::make_shared<platform::display::Quad>(50, 50));
        // Taken before the move below, which leaves asset null.
        shown = asset;
        auto made = std::make_shared<ItemWithInfoViget>(std::move(asset), picture);
        in.injectInto(made);
        made->register_();
        return made;
    }
    void pointer(Phase phase, float x = 10, float y = 10) {
        display.handleInput(platform::runtime::PointerEvent{phase, 0, x, y});
        display.advanceTime(1.0 / 60);
    }
    void touch(int moves) {
        pointer(Phase::Down);
        // x swings between 10 and 11 so that successive moves differ. The release repeats the last
        // move's place: after four moves both are at 11.
        for (int i = 0; i < moves; ++i) pointer(Phase::Move, 10 + static_cast<float>(i % 2), 10);
        pointer(Phase::Up, 10 + static_cast<float>((moves + 1) % 2), 10);
    }
};

}  // namespace

TEST_F(ItemWithInfoTest, ATapOpensTheInformationADragDoesNotAndEachTouchCountsItsOwnMoves) {
    const auto item = viget(std::make_shared<AssetItem>(env, Value::fromJson(R"({"id": "lamp"})")));
    touch(4);
    EXPECT_EQ(opened, (std::vector<std::string>{"shown:"}));
    touch(5);
    EXPECT_EQ(opened.size(), 1u) << "five moves make a drag";
    // Seven moves and then three: a count carried over would make the second touch a drag too.
    touch(7);
    touch(3);
    EXPECT_EQ(opened.size(), 2u) << "a tap after a long drag still opens the information";
    item->remove();
    touch(0);
    EXPECT_EQ(opened.size(), 2u);
}

TEST_F(ItemWithInfoTest, AChestOfTheInventoryOpensWithItsKind) {
    const auto chest = std::make_shared<ChestItemAsset>(env, Value::fromJson(R"({"id": "chest_1"})"));
    const auto fromInventory = viget(chest);
    fromInventory->itemFromDrop = false;
    touch(0);
    // Without this the first viget would still be registered when the second one is touched.
    fromInventory->remove();
    const auto asDrop = viget(chest);
    touch(0);
    EXPECT_EQ(opened, (std::vector<std::string>{"shown:from_inv", "shown:"}));
}
