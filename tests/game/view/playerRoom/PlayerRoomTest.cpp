#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PlayerRoomFixture.h"
#include "game/GlobalConst.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/model/dataStorage/table/DecorTableRecord.h"
#include "game/model/playerRoom/Decor.h"
#include "game/model/playerRoom/DecorController.h"
#include "game/model/playerRoom/DecorWindows.h"
#include "game/model/profile/UserHealth.h"
#include "game/model/windows/WindowsList.h"
#include "game/notify/NtfGenerateDropItem.h"
#include "game/view/playerRoom/CoffeeMediator.h"
#include "game/view/playerRoom/CoffeeView.h"
#include "game/view/playerRoom/PlayerRoomMediator.h"
#include "game/view/playerRoom/PlayerRoomView.h"
#include "game/view/playerRoom/StarsPanelView.h"
#include "game/view/playerRoom/decor/DecorClockView.h"
#include "game/view/playerRoom/decor/DecorView.h"
#include "game/view/playerRoom/windows/DecorWindowViews.h"
#include "game/view/playerRoom/windows/PlayerRoomInfoView.h"
#include "platform/runtime/LocalStore.h"
#include "platform/runtime/LocalStoreRegistry.h"

using namespace game;
using namespace playerroomtest;
namespace pd = platform::display;

namespace {

json levels(const std::vector<int>& numbers, int unlock = 1) {
    json list = json::array();
    for (const int n : numbers)
        list.push_back({{"name", std::to_string(n)},
                        {"unlockLevel", unlock},
                        {"price", n == 0 ? 0 : 100},
                        {"comfortCount", n * 4},
                        {"upgradeTime", n == 2 ? 90 : 5}});
    return list;
}

json pieces() {
    json list = json::array();
    for (const auto& [name, numbers, unlock] :
         {std::tuple{"sofa", std::vector<int>{0, 1, 2}, 1}, std::tuple{"lamp", std::vector<int>{1, 2, 3}, 1},
          std::tuple{"armchair", std::vector<int>{0, 1, 2}, 1},
          std::tuple{"curtains", std::vector<int>{0, 1, 2}, 1},
          std::tuple{"bookshelf", std::vector<int>{0, 1}, 5}})
        list.push_back({{"name", name}, {"upgrades", {{"upgradelevel", levels(numbers, unlock)}}}});
    return list;
}

std::string textOf(pd::DisplayObjectContainer* clip, const char* name) {
    auto* field = clip ? dynamic_cast<UITextField*>(clip->getChildByName(name)) : nullptr;
    return field ? field->text() : "<none>";
}

bool has(const std::vector<std::string>& lines, const std::string& part) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return line.find(part) != std::string::npos; });
}

// Whether a window of that class is open or waits in the queue.
template <class V>
bool waiting(const WindowsList& windows) {
    for (const auto& list : {windows.windowsStack(), windows.windowQueue()})
        for (const auto& window : list)
            if (std::dynamic_pointer_cast<V>(window)) return true;
    return false;
}

struct PlayerRoomTest : PlayerRoomFixture {
    void SetUp() override {
        PlayerRoomFixture::SetUp();
        if (HasFatalFailure()) return;
        startDecor(pieces());
    }
};

}  // namespace

// The room is ready, and its entry sound plays, once every placed skin and the coffee
// table are in: a piece with nothing to show is not waited for, and a skin whose pack
// fails counts as ready with a line, so the screen never stays behind the fader.
TEST_F(PlayerRoomTest, TheRoomIsReadyOnceEveryPlacedThingIsInAFailingSkinCountsAsReady) {
    removeSkin("decor_item_armchair0.zip");
    int skinsAtReady = 0;
    onReady = [&] {
        for (const char* name : {"sofa", "curtains"}) skinsAtReady += skin(name) && skin(name)->rootClip();
        EXPECT_EQ(played(PlayerRoomMediator::ENTER_SOUND), 0) << "the sound comes with the ready report";
    };
    openRoom();
    ASSERT_EQ(contentReady, 1);
    EXPECT_EQ(skinsAtReady, 2);
    EXPECT_EQ(played(PlayerRoomMediator::ENTER_SOUND), 1);
    EXPECT_EQ(skin("lamp"), nullptr) << "level 0 without a zero level shows nothing";
    EXPECT_EQ(skin("bookshelf"), nullptr) << "a locked piece gets no placement";
    ASSERT_TRUE(skin("armchair"));
    EXPECT_EQ(skin("armchair")->rootClip(), nullptr);
    EXPECT_TRUE(has(decorLog, "decor_item_armchair0.zip did not load"));
    // A skin swapped later reports again; the room says nothing more.
    piece("sofa")->record()->setLevel(1);
    piece("sofa")->startUpgrade();
    play(1.5);
    EXPECT_EQ(contentReady, 1);
    EXPECT_EQ(played(PlayerRoomMediator::ENTER_SOUND), 1);
}

TEST_F(PlayerRoomTest, EachEntryBuildsTheRoomAgainWithItsOwnSound) {
    openRoom();
    closeRoom();
    openRoom();
    EXPECT_EQ(contentReady, 2);
    EXPECT_EQ(played(PlayerRoomMediator::ENTER_SOUND), 2);
}

// The skin shown: the level being built, with its clock and shine, while an upgrade
// runs; the chosen level otherwise; the new level once an upgrade completes in the room,
// and only after its fade-in the complete window. Taps during the swap lead nowhere.
TEST_F(PlayerRoomTest, TheSkinFollowsTheUpgradeAndTheChoiceAndTheCompletionOpensItsWindowAfterTheFade) {
    const auto lamp = piece("lamp");
    lamp->record()->setLevel(1);
    ASSERT_TRUE(lamp->startUpgrade());
    const auto sofa = piece("sofa");
    sofa->record()->setLevel(2);
    sofa->record()->setChosen(1);
    openRoom();
    ASSERT_TRUE(skin("lamp"));
    EXPECT_EQ(skin("lamp")->level(), 2);
    auto* clockView = dynamic_cast<DecorClockView*>(skin("lamp")->getChildByName("decor_clock_clock"));
    ASSERT_TRUE(clockView);
    ASSERT_TRUE(until([&] { return clockView->rootClip() != nullptr; }));
    // An hour and a half, less the moment the room took to come.
    const std::string shownTime = textOf(clockView->rootClip().get(), "text");
    EXPECT_TRUE(shownTime == "01:30:00" || shownTime == "01:29:59") << shownTime;
    ASSERT_TRUE(skin("sofa"));
    EXPECT_EQ(skin("sofa")->level(), 1);

    lamp->speedUpByTutorial();
    DecorView* fading = skin("lamp");
    ASSERT_TRUE(fading);
    tap(*fading);
    play(0.2);
    EXPECT_EQ(windows->topWindow(), nullptr) << "a tap during the swap";
    play(0.3);
    ASSERT_TRUE(until([&] { return skin("lamp") && skin("lamp")->rootClip(); }));
    EXPECT_EQ(skin("lamp")->level(), 2);
    EXPECT_EQ(skin("lamp")->getChildByName("decor_clock_clock"), nullptr) << "no clock once built";
    EXPECT_FALSE(waiting<WindowDecorCompleteView>(*windows)) << "no complete window before the fade-in";
    play(0.5);
    EXPECT_TRUE(waiting<WindowDecorCompleteView>(*windows));
    enter(LocationType::PLAYER_ROOM);
    windows->closeAllWindows();
    tap(*skin("lamp"));
    EXPECT_TRUE(std::dynamic_pointer_cast<WindowDecorView>(windows->topWindow()))
        << "a piece below its maximum opens its window";
    windows->closeAllWindows();
    tap(*skin("sofa"));
    EXPECT_TRUE(std::dynamic_pointer_cast<WindowDecorSelectView>(windows->topWindow()))
        << "a piece at its maximum";
    windows->closeAllWindows();
}

// A first upgrade that completes in the room fades the piece's first skin in.
TEST_F(PlayerRoomTest, APieceWithNothingToShowGetsItsSkinWhenItsFirstUpgradeCompletes) {
    openRoom();
    ASSERT_EQ(skin("lamp"), nullptr);
    ASSERT_TRUE(piece("lamp")->startUpgrade());
    EXPECT_EQ(skin("lamp"), nullptr) << "level 0 has nothing to show while level 1 is built";
    piece("lamp")->speedUpByTutorial();
    ASSERT_TRUE(until([&] { return skin("lamp") && skin("lamp")->rootClip(); }));
    EXPECT_EQ(skin("lamp")->level(), 1);
    play(0.6);
    EXPECT_TRUE(waiting<WindowDecorCompleteView>(*windows));
}

// The cup of a table never used is full; a tap grants it all inside its case, once, and
// empties the cup; a last use in the future offers nothing; the grant stops at 9999.
TEST_F(PlayerRoomTest, TheCoffeeTableGrantsItsCupOnceAndNeverMoreThanTheCap) {
    std::vector<uint32_t> pickups;
    listening.push_back(
        in.getInstance<NtfGenerateDropItem>()->add([&](const std::string& kind, uint32_t count, double) {
            EXPECT_EQ(kind, "energy");
            pickups.push_back(count);
        }));
    openRoom();
    auto* table = coffee();
    ASSERT_TRUE(table && table->rootClip());
    auto* clip = table->rootClip().get();
    EXPECT_EQ(textOf(clip, CoffeeView::LABEL), "100");
    auto* states = dynamic_cast<pd::DisplayObjectContainer*>(clip->getChildByName(CoffeeView::STATES));
    ASSERT_TRUE(states);
    EXPECT_TRUE(states->getChildByName("Coffe_6")->visible());
    EXPECT_FALSE(states->getChildByName("Coffe_5")->visible());
    const auto health = in.getInstance<UserHealth>();
    const int before = health->health();
    const auto clicks = played(CoffeeMediator::SOUND);
    tap(*clip->getChildByName(CoffeeView::TABLE));
    EXPECT_EQ(health->health(), before + 100);
    EXPECT_EQ(pickups, std::vector<uint32_t>{11});
    EXPECT_EQ(played(CoffeeMediator::SOUND), clicks + 1);
    EXPECT_EQ(textOf(clip, CoffeeView::LABEL), "0");
    tap(*clip->getChildByName(CoffeeView::TABLE));
    EXPECT_EQ(health->health(), before + 100) << "nothing on offer right after a use";
    EXPECT_EQ(pickups.size(), 1u);
    EXPECT_EQ(played(CoffeeMediator::SOUND), clicks + 1);
    closeRoom();

    const auto store = platform::runtime::LocalStoreRegistry::current().open(GlobalConst::STORE_NAME);
    platform::core::Value future = platform::core::Value::object();
    future.set(CoffeeMediator::START_TIME, static_cast<double>(clock.nowMs()) + 3600000);
    store->set(CoffeeMediator::STORE_KEY, future);
    openRoom();
    ASSERT_TRUE(coffee() && coffee()->rootClip());
    EXPECT_EQ(textOf(coffee()->rootClip().get(), CoffeeView::LABEL), "0")
        << "a clock set back offers nothing";
    closeRoom();

    future.set(CoffeeMediator::START_TIME, 0);
    store->set(CoffeeMediator::STORE_KEY, future);
    health->setHealth(9990);
    openRoom();
    ASSERT_TRUE(coffee() && coffee()->rootClip());
    tap(*coffee()->rootClip()->getChildByName(CoffeeView::TABLE));
    EXPECT_EQ(health->health(), 9999);
}

// The full-comfort window stays in the queue while the player is not in the apartment and
// opens there.
TEST_F(PlayerRoomTest, TheFullComfortWindowWaitsForTheApartment) {
    enter(LocationType::MAP);
    in.getInstance<DecorWindows>()->openMaxComfort();
    EXPECT_EQ(windows->topWindow(), nullptr) << "not over the map";
    enter(LocationType::PLAYER_ROOM);
    const auto shown = std::dynamic_pointer_cast<PlayerRoomInfoView>(windows->topWindow());
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->type(), PlayerRoomInfoView::MAX_COMFORT);
}

// The stars sit flush right under the bar (20 lower on this 1334 × 750 screen), show the
// comfort at the second level's bound as two full stars, follow a completed upgrade, and
// open the comfort window when tapped.
TEST_F(PlayerRoomTest, TheStarsShowTheComfortFollowUpgradesAndOpenTheComfortWindow) {
    for (const char* name : {"sofa", "armchair", "curtains"}) piece(name)->record()->setLevel(2);
    piece("lamp")->record()->setLevel(1);
    ASSERT_EQ(decor().currentComfort(), 28);
    piece("lamp")->record()->setLevel(0);
    piece("sofa")->record()->setLevel(1);
    ASSERT_EQ(decor().currentComfort(), 20);
    enter(LocationType::PLAYER_ROOM);
    const auto stars = open(std::make_shared<StarsPanelView>(nullptr));
    ASSERT_TRUE(stars->rootClip());
    EXPECT_FLOAT_EQ(stars->x(), 1334 - 360);
    EXPECT_FLOAT_EQ(stars->y(), 20);
    const auto fills = [&] {
        std::vector<float> shown;
        for (int n = 1; n <= 5; ++n) {
            auto* slot = dynamic_cast<pd::DisplayObjectContainer*>(
                stars->rootClip()->getChildByName("slot" + std::to_string(n)));
            pd::DisplayObject* star = slot ? slot->getChildByName("clip") : nullptr;
            if (!star) return std::vector<float>{};
            shown.push_back(!star->visible() ? 0.0f : star->mask() ? star->mask()->scaleX() : 1.0f);
        }
        return shown;
    };
    // 20 of the second level's 10 … 25.
    EXPECT_EQ(fills(), (std::vector<float>{1, 10.0f / 15, 0, 0, 0}));
    ASSERT_TRUE(piece("lamp")->startUpgrade());
    piece("lamp")->speedUpByTutorial();
    EXPECT_EQ(fills(), (std::vector<float>{1, 14.0f / 15, 0, 0, 0})) << "redrawn at the completion";
    tap(*stars->rootClip()->getChildByName("bg"));
    const auto shown = std::dynamic_pointer_cast<PlayerRoomInfoView>(windows->topWindow());
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->type(), PlayerRoomInfoView::COMFORT_INFO);
}
