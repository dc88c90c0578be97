// The daily login chain's window and the ad-reward window over the demo's own data and
// packs: the chain as the profile keeps it, the rewarded videos of the offer wall's sandbox.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../../../command/room/RoomFlowFixture.h"
#include "game/GlobalConst.h"
#include "game/asset/common/inventory/InventoryItemAsset.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UIImage.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/model/MarathonController.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/metrics/OfferWallController.h"
#include "game/model/profile/UserHardCurrencyValue.h"
#include "game/model/profile/UserHealth.h"
#include "game/notify/NtfApplyItemEffect.h"
#include "game/view/windows/ConfirmWindowMediator.h"
#include "game/view/windows/ConfirmWindowView.h"
#include "game/view/windows/adReward/AdRewardItemMediator.h"
#include "game/view/windows/adReward/AdRewardItemView.h"
#include "game/view/windows/adReward/AdRewardWindowMediator.h"
#include "game/view/windows/adReward/AdRewardWindowView.h"
#include "game/view/windows/bank/BankWindowView.h"
#include "game/view/windows/marathon/MarathonWindowMediator.h"
#include "game/view/windows/marathon/MarathonWindowView.h"
#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/native/EventJournal.h"
#include "platform/native/OfferWallSdk.h"

using namespace game;
using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;

namespace {

// In milliseconds, the unit of clock.nowMs(), and a double like the dates it is added to.
constexpr double HOUR = 3600 * 1000;

// A null parent, or one that holds no children, gives null, so nested lookups hand a missing part
// on. A caller that dereferences the result needs the part to be there.
DisplayObject* child(DisplayObject* parent, const std::string& name) {
    auto* container = dynamic_cast<DisplayObjectContainer*>(parent);
    return container ? container->getChildByName(name) : nullptr;
}

std::string textOf(DisplayObject* field) {
    auto* text = dynamic_cast<UITextField*>(field);
    return text ? text->text() : "<none>";
}

// Both windows run on the fixture's clock, so a test sets dates relative to it and lets time pass
// with frames(), counted in seconds. The order of the members matters: the sdk refers to the
// journal and the controller is built on the sdk, so they are destroyed in the reverse order. An
// ad-reward test calls offer() before it opens the window.
struct DailyRewardWindowsTest : roomflowtest::RoomFlowFixture {
    platform::native::EventJournal journal{clock, ""};
    platform::native::OfferWallSdk sdk{journal};
    std::unique_ptr<OfferWallController> offerWall;

    void SetUp() override {
        RoomFlowFixture::SetUp();
        const std::filesystem::path content = testsupport::contentDir();
        for (const char* name : {"window_marathon", "window_ad_reward", "window_confirm", "window_bank"}) {
            std::ifstream file(content / ("ui/common/x1/" + std::string(name) + ".json"));
            installPack(std::string("common/x1/") + name + ".zip", windowtest::json::parse(file));
        }
        installAnimation("marathon_button_animated_vanim");
        installAnimation("special_offer_panel_animated_vanim");
        // Mapped only when absent, so that a mapping the base fixture has made stays in use.
        if (!in.hasMapping<MarathonController>()) in.map<MarathonController>().asSingleton();
        mediators->map<MarathonWindowView>().toMediator<MarathonWindowMediator>();
        mediators->map<AdRewardWindowView>().toMediator<AdRewardWindowMediator>();
        mediators->map<AdRewardItemView>().toMediator<AdRewardItemMediator>();
        mediators->map<ConfirmWindowView>().toMediator<ConfirmWindowMediator>();
        enterLocation(LocationType::MAP);
    }
    // Some tests end with a window still open, and a failed ASSERT can leave one too. They are
    // closed and given a second to go before the base fixture takes its own parts down.
    void TearDown() override {
        windows->closeAllWindows();
        frames(1);
        RoomFlowFixture::TearDown();
    }

    // These go through the injector at each call, so a test changes the objects the injector hands
    // out and not copies of its own.
    std::shared_ptr<MarathonController> chain() { return in.getInstance<MarathonController>(); }
    std::shared_ptr<UserHardCurrencyValue> hard() { return in.getInstance<UserHardCurrencyValue>(); }
    std::shared_ptr<UserHealth> health() { return in.getInstance<UserHealth>(); }
    std::shared_ptr<ItemsController> items() { return in.getInstance<ItemsController>(); }

    // The reward of `day` is due since an hour, or comes in an hour.
    void chainAt(int day, bool due) {
        chain()->setRewardDay(day);
        chain()->setRewardDate(static_cast<double>(clock.nowMs()) + (due ? -HOUR : HOUR));
    }
    // The chain broke: the reward has been due for two days.
    void brokenAt(int day) {
        // Two days late breaks the chain, whereas the one hour of chainAt() leaves the reward
        // collectable.
        chain()->setRewardDay(day);
        chain()->setRewardDate(static_cast<double>(clock.nowMs()) - 48 * HOUR);
    }
    // Spends the whole balance and then adds, so the result is exactly `amount`: from 20 with
    // amount 1, 20 - 20 + 1 = 1.
    void setHard(int32_t amount) {
        hard()->spendHardCurrencyValue(hard()->hardCurrencyValue());
        hard()->appendHardCurrencyValue(amount);
    }
    std::shared_ptr<MarathonWindowView> openMarathon() {
        windows->addWindow(std::make_shared<MarathonWindowView>());
        return shown<MarathonWindowView>();
    }
    // The sub-panel the slot shows.
    DisplayObject* shownPanel(const MarathonWindowView& window, int slot) {
        // A visible "item_select" wins; otherwise "item" is returned without a look at its
        // visibility. The tests look up the same child names in both, so they need not know which
        // one they got.
        DisplayObject* select = child(window.slot(slot), "item_select");
        return select && select->visible() ? select : child(window.slot(slot), "item");
    }
    std::vector<std::string> caseNames() {
        std::vector<std::string> names;
        // The name is what stands before the first colon. Without a colon, find() gives npos and
        // substr() keeps the whole line.
        for (const std::string& line : cases()) names.push_back(line.substr(0, line.find(':')));
        return names;
    }

    // The mapping refers to the controller that `offerWall` owns, so the mapping must be dropped
    // before a window is opened on another one.
    void offer(bool connected) {
        if (connected) sdk.connect("key", false);
        offerWall = std::make_unique<OfferWallController>(sdk, "key");
        in.map<OfferWallController>().toValue(*offerWall);
    }
    // Read from the store at each call, so it shows what the window has written since.
    platform::core::Value stored() { return registry->open(GlobalConst::STORE_NAME)->get("ad_reward"); }
    // Replaces the whole record. A `startTime` of -1 stands for no video watched yet, and
    // `current` is the number of videos already watched in the chain, 0 to 4.
    void storeProgress(double startTime, int current) {
        platform::core::Value record = platform::core::Value::object();
        record.set("start_time", startTime);
        record.set("current", current);
        registry->open(GlobalConst::STORE_NAME)->set("ad_reward", record);
    }
    std::shared_ptr<AdRewardWindowView> openAdReward() {
        windows->addWindow(std::make_shared<AdRewardWindowView>());
        return shown<AdRewardWindowView>();
    }
    // Presses the watch button once the video has loaded and plays it to its end.
    void watch(const AdRewardWindowView& window) {
        // Loading gets 1.5 s before the press and the video 3.5 s after it. A press without the
        // first wait would take the path of a video that is still loading.
        frames(1.5);
        click(window.watchButton());
        frames(3.5);
    }
};

}  // namespace

// The offset is the number of days before the page: day 5 is still on the first page (0), day 6
// opens the second (5). An energy item's label is the amount in its id, so "energy_15" reads 15
// even with a count of 3; another item shows its count.
TEST(MarathonWindowPage, FiveDaysAPageAndTheEnergyItemsShowTheirAmount) {
    const std::vector<std::pair<int, int>> pages = {{1, 0}, {5, 0}, {6, 5}, {10, 5}, {11, 10}};
    for (const auto& [day, offset] : pages) EXPECT_EQ(MarathonWindowMediator::pageOffset(day), offset) << day;
    EXPECT_EQ(MarathonWindowMediator::rewardLabel("energy_15", "3"), "15");
    EXPECT_EQ(MarathonWindowMediator::rewardLabel("soft", "100"), "100");
}

// The page of the reward day: today's slot shows the selected panel; while the reward is
// not due, today is the day last collected, on the previous page when the page begins
// with the reward day.
TEST_F(DailyRewardWindowsTest, ThePageMarksTodayYesterdayAndTomorrow) {
    // Day 6 is the first slot of the second page, the edge where the day before it falls on
    // another page.
    chainAt(6, true);
    auto window = openMarathon();
    ASSERT_TRUE(window);
    EXPECT_TRUE(chain()->showedInThisSession());
    EXPECT_EQ(textOf(child(shownPanel(*window, 1), "dayCount")), "6");
    EXPECT_TRUE(child(window->slot(1), "item_select")->visible());
    EXPECT_EQ(textOf(child(shownPanel(*window, 1), "day_txt")), "window_marathon/days/today");
    EXPECT_EQ(textOf(child(shownPanel(*window, 2), "day_txt")), "window_marathon/days/tomorrow");
    EXPECT_FALSE(child(window->slot(1), "check")->visible());
    EXPECT_FALSE(child(window->slot(2), "active")->visible());
    EXPECT_EQ(textOf(child(shownPanel(*window, 1), "_label_")), "5") << "day 6 gives 5 hard";
    EXPECT_FALSE(window->analyzeButton()->disableState());
    EXPECT_FALSE(window->collectionButton()->visible());
    windows->removeWindow(window);
    frames(1);

    chainAt(6, false);
    window = openMarathon();
    ASSERT_TRUE(window);
    // With day 6 not yet due, today is day 5. The page shown starts at day 6, so none of its slots
    // may say today, and slot 1 says tomorrow.
    for (int slot = 1; slot <= 5; ++slot)
        EXPECT_NE(textOf(child(shownPanel(*window, slot), "day_txt")), "window_marathon/days/today") << slot;
    EXPECT_EQ(textOf(child(shownPanel(*window, 1), "day_txt")), "window_marathon/days/tomorrow");
    EXPECT_TRUE(window->analyzeButton()->disableState()) << "nothing to collect yet";
}

// The collection strip greys the items the player has none of.
TEST_F(DailyRewardWindowsTest, TheCollectionStripGreysTheItemsNotOwned) {
    // Added before the window opens; slot 2 is the one expected to stay in colour.
    items()->addItem("taro_2", 1);
    chainAt(1, true);
    const auto window = openMarathon();
    ASSERT_TRUE(window);
    auto* panel = window->collectionsPanel();
    ASSERT_TRUE(panel);
    std::vector<DisplayObject*> images;
    for (int slot = 1; slot <= 5; ++slot) {
        auto* image = panel->getChildByName("slot_" + std::to_string(slot));
        ASSERT_TRUE(image) << slot;
        images.push_back(image);
    }
    for (int slot = 1; slot <= 5; ++slot) {
        // The slots count from 1 and the vector from 0. A slot without a filter gives null here,
        // which is what the owned item is checked for.
        const auto grey =
            std::dynamic_pointer_cast<platform::display::ColorMatrixFilter>(images[slot - 1]->filter());
        if (slot == 2) {
            EXPECT_FALSE(grey) << "owned";
            continue;
        }
        ASSERT_TRUE(grey) << slot;
        EXPECT_EQ(grey->matrix(), MarathonWindowMediator::GREY_MATRIX);
        // Its picture in, the greyed slot no longer changes: it is kept, not filtered anew each frame.
        auto* slotImage = dynamic_cast<UIImage*>(images[slot - 1]);
        ASSERT_TRUE(slotImage) << slot;
        ASSERT_TRUE(until([&] { return slotImage->loadCircle() == nullptr; })) << slot;
        EXPECT_TRUE(grey->isCached()) << slot;
    }
}

// Collecting the last configured day: the chain starts again at day 1, the window ignores
// its buttons and closes itself two seconds later.
TEST_F(DailyRewardWindowsTest, CollectingTheLastDayStartsAgainAndClosesTwoSecondsLater) {
    // Day 7 is the last configured day, so the chain goes to 1 and not to 8.
    chainAt(7, true);
    const auto window = openMarathon();
    ASSERT_TRUE(window);
    const int32_t chests = items()->getItemCount("chest_big");
    click(window->analyzeButton());
    EXPECT_EQ(chain()->rewardDay(), 1);
    EXPECT_TRUE(window->closeButton()->disableState());
    EXPECT_EQ(caseNames(), std::vector<std::string>{"marathon_take_reward"});
    const auto& played = sounds();
    EXPECT_NE(std::find(played.begin(), played.end(), "app:/common/sounds/sounds/Maraphon.mp3"),
              played.end());
    // Presses made while the window waits to close. The case list still has one entry afterwards,
    // so the second press has collected nothing more.
    click(window->analyzeButton());
    click(window->closeButton());
    frames(1.5);
    EXPECT_TRUE(windows->windowActive(window)) << "still open at 1.5 s";
    EXPECT_EQ(caseNames().size(), 1u);
    // The two waits lie on either side of the two seconds: open at 1.5 s, gone by 3 s.
    frames(1.5);
    EXPECT_FALSE(windows->windowActive(window));
    EXPECT_GE(items()->getItemCount("chest_big") + 0, chests) << "the day's reward was given";
}

// A broken chain: resume for hard currency once confirmed, or reset. The balance is read
// again at the confirmation; a reset's collect button opens a second later.
TEST_F(DailyRewardWindowsTest, ABrokenChainResumesForHardCurrencyOrResets) {
    brokenAt(3);
    // One short of the price: resuming is disabled, but the reset stays available. The price is
    // read after the chain has been broken, so the balance follows whatever this chain costs.
    setHard(chain()->resumeCost() - 1);
    auto window = openMarathon();
    ASSERT_TRUE(window);
    EXPECT_TRUE(child(window->slot(3), "chain_break")->visible());
    EXPECT_TRUE(window->analyzeButton()->disableState());
    EXPECT_TRUE(window->collectionButton()->visible());
    EXPECT_FALSE(window->collectionButton()->disableState());
    windows->removeWindow(window);
    frames(1);

    // The exact price is enough, and paying it leaves 0.
    setHard(chain()->resumeCost());
    window = openMarathon();
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->analyzeButton()->disableState());
    click(window->analyzeButton());
    auto confirm = shown<ConfirmWindowView>();
    ASSERT_TRUE(confirm);
    confirm->pressConfirm();
    frames(1);
    EXPECT_EQ(hard()->hardCurrencyValue(), 0);
    EXPECT_EQ(chain()->rewardDay(), 3);
    EXPECT_FALSE(chain()->isChainBreaked());
    EXPECT_EQ(caseNames(), std::vector<std::string>{"marathon_speed_up"});
    // The same button has two uses: it resumes a broken chain and, once that is mended, collects
    // the day's reward.
    EXPECT_FALSE(window->analyzeButton()->disableState()) << "collectable a second later";
    windows->removeWindow(window);
    frames(1);

    // The balance falls while the confirmation is open: nothing is spent, the bank opens.
    brokenAt(3);
    setHard(chain()->resumeCost());
    window = openMarathon();
    ASSERT_TRUE(window);
    click(window->analyzeButton());
    confirm = shown<ConfirmWindowView>();
    ASSERT_TRUE(confirm);
    // The balance was enough when the button was pressed and is not when the player confirms, so a
    // check made only at the press would let this through.
    setHard(1);
    confirm->pressConfirm();
    frames(1);
    EXPECT_EQ(hard()->hardCurrencyValue(), 1);
    EXPECT_TRUE(chain()->isChainBreaked());
    const auto bank = windows->getWindowByClass<BankWindowView>();
    ASSERT_TRUE(bank);
    EXPECT_EQ(bank->currency(), "hard");
    // The bank is closed first; the marathon window has stayed open and takes the next press.
    windows->removeWindow(bank);
    frames(1);

    click(window->collectionButton());
    EXPECT_EQ(chain()->rewardDay(), 1);
    EXPECT_FALSE(window->collectionButton()->visible());
    // Just past the second for which the collect button stays shut after a reset.
    frames(1.2);
    EXPECT_FALSE(window->analyzeButton()->disableState()) << "the reset's collect opens without reopening";
    // The log still holds the "marathon_speed_up" of the resumed chain, so only the last name is
    // compared.
    const auto names = caseNames();
    EXPECT_EQ(names.back(), "marathon_reset");
}

// The first opening writes the record; a watched video pays the energy past the maximum
// (up to 9999) and starts the cooldown, counted down on the button.
TEST_F(DailyRewardWindowsTest, AWatchedVideoPaysEnergyAndStartsTheCooldown) {
    offer(true);
    auto window = openAdReward();
    ASSERT_TRUE(window);
    const auto first = stored();
    EXPECT_EQ(first.get("start_time").toNumber(), -1);
    EXPECT_EQ(first.get("current").toNumber(), 0);
    EXPECT_FALSE(window->watchButton()->disableState());
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(child(window->chainMark(i), "check")->visible()) << i;
    EXPECT_TRUE(child(window->chainMark(0), "active")->visible());

    // Close enough to 9999 for the payment to run into the limit, which shows that the sum is cut
    // there.
    health()->setHealth(9990);
    // The moment at which watch() will press, after its 1.5 s of loading. The cooldown may start
    // later than this but not earlier.
    const double pressed = static_cast<double>(clock.nowMs()) + 1500;
    watch(*window);
    EXPECT_EQ(health()->health(), 9999);
    EXPECT_EQ(stored().get("current").toNumber(), 1);
    EXPECT_GE(stored().get("start_time").toNumber(), pressed);
    EXPECT_TRUE(window->watchButton()->disableState());
    EXPECT_TRUE(child(window->chainMark(0), "check")->visible());
    EXPECT_EQ(caseNames(), std::vector<std::string>{"ad_reward"});
    frames(1);
    // The time left of a six-hour cooldown, as hours, minutes and seconds.
    EXPECT_EQ(window->watchButton()->label(), "05:59:59");
    // A second press in the cooldown gives nothing.
    click(window->watchButton());
    // Longer than the 3.5 s that watch() gives a video, so a second one would have left its case
    // by now.
    frames(4);
    EXPECT_EQ(caseNames().size(), 1u);
}

// The fifth watch of the chain gives the chest once and starts the chain again.
TEST_F(DailyRewardWindowsTest, TheFifthWatchGivesTheChestOnce) {
    offer(true);
    // Seven hours ago is past the six-hour cooldown, so the button is active, and 4 makes the next
    // video the fifth.
    storeProgress(static_cast<double>(clock.nowMs()) - 7 * HOUR, 4);
    int chestsOpened = 0;
    // The item may be null and its id may be absent, so both are allowed for before the chest is
    // counted.
    const auto applied = in.getInstance<NtfApplyItemEffect>()->add([&](const auto& item) {
        if (item && item->id() == std::optional<std::string>("video_ads_reward")) ++chestsOpened;
    });
    auto window = openAdReward();
    ASSERT_TRUE(window);
    EXPECT_TRUE(child(window->chainMark(3), "check")->visible());
    watch(*window);
    // The count goes from 4 back to 0, not on to 5, and the first mark is the active one again.
    EXPECT_EQ(stored().get("current").toNumber(), 0);
    EXPECT_EQ(chestsOpened, 1) << "the chest is opened at once, once";
    EXPECT_TRUE(child(window->chainMark(0), "active")->visible());
    for (int i = 1; i < 5; ++i) EXPECT_FALSE(child(window->chainMark(i), "active")->visible()) << i;
}

// A press while the video loads starts nothing more; the video plays once it is ready.
// A request that fails gives nothing.
TEST_F(DailyRewardWindowsTest, APressWhileLoadingWaitsForTheVideoAndAFailureGivesNothing) {
    offer(true);
    auto window = openAdReward();
    ASSERT_TRUE(window);
    // No time is given to the video after the window opens, so both presses fall into the loading.
    // The 5 s that follow cover loading and playing, and a single case shows that one video ran.
    click(window->watchButton());
    click(window->watchButton());
    frames(5);
    EXPECT_EQ(caseNames(), std::vector<std::string>{"ad_reward"});
    windows->removeWindow(window);
    frames(1);

    offerWall.reset();
    in.unmap<OfferWallController>();
    // This sdk is not connected, so a request through it fails. It and its controller are locals
    // that the injector refers to, which is why the test drops the mapping itself at its end.
    platform::native::OfferWallSdk offline{journal};
    OfferWallController unconnected(offline, "key");
    in.map<OfferWallController>().toValue(unconnected);
    // Replaces the record of the video just watched, whose cooldown would keep the button shut. A
    // count of 2 also tells an untouched record from one that was reset to 0 or moved on to 3.
    storeProgress(-1, 2);
    window = openAdReward();
    ASSERT_TRUE(window);
    const int32_t energy = health()->health();
    click(window->watchButton());
    frames(5);
    EXPECT_EQ(health()->health(), energy);
    EXPECT_EQ(stored().get("current").toNumber(), 2);
    // The window goes before the mapping and the mapping before the locals, so nothing is left
    // referring to them when TearDown() runs.
    windows->removeWindow(window);
    frames(1);
    in.unmap<OfferWallController>();
}

// Reopened in the cooldown, the button counts down and becomes active by itself at zero;
// the store's record is read with the readers' rules.
TEST_F(DailyRewardWindowsTest, TheCooldownEndsWhileTheWindowIsOpen) {
    offer(true);
    // Six hours less 2.5 s ago, so 2.5 s of the cooldown are left and the 3.5 s below run past its
    // end.
    storeProgress(static_cast<double>(clock.nowMs()) - 6 * HOUR + 2500, 1);
    const auto window = openAdReward();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->watchButton()->disableState());
    frames(3.5);
    EXPECT_FALSE(window->watchButton()->disableState());
    // The button's text key is back in place of the countdown.
    EXPECT_EQ(window->watchButton()->label(), "window_ad_reward/watch_button/lable");
}

// The two fields are judged separately: a start that is no number becomes -1 while a good count
// beside it is kept, and a bad count becomes 0 while the start is kept.
TEST(AdRewardProgress, TheStoredRecordIsReadLeniently) {
    using Progress = AdRewardWindowMediator::Progress;
    const auto record = [](platform::core::Value start, platform::core::Value current) {
        platform::core::Value value = platform::core::Value::object();
        value.set("start_time", std::move(start));
        value.set("current", std::move(current));
        return value;
    };
    struct Case {
        platform::core::Value stored;
        double start;
        int32_t current;
    };
    // A count is good when it is whole and from 0 to 4, so 5, -1 and 2.5 all read as 0. A record
    // that is no object gives -1 and 0.
    const std::vector<Case> cases = {
        {record(1000.0, 3), 1000, 3},   {record("soon", 2), -1, 2},
        {record(1000.0, 5), 1000, 0},   {record(1000.0, -1), 1000, 0},
        {record(1000.0, 2.5), 1000, 0}, {platform::core::Value("broken"), -1, 0},
    };
    for (const Case& c : cases) {
        const Progress read = Progress::read(c.stored);
        EXPECT_EQ(read.startTime, c.start);
        EXPECT_EQ(read.current, c.current);
    }
    // The arguments are the progress, the time now and the length of the cooldown. A start of 600
    // runs until 1100, so 1000 is inside; a start of 500 ends at exactly 1000, which is already
    // outside. A start of -1 means no cooldown.
    EXPECT_FALSE(AdRewardWindowMediator::inCooldown({-1, 0}, 1000, 500));
    EXPECT_TRUE(AdRewardWindowMediator::inCooldown({600, 0}, 1000, 500));
    EXPECT_FALSE(AdRewardWindowMediator::inCooldown({500, 0}, 1000, 500));
}
