/*
 * Opens the collections window over the fixture's player state and checks what its cards, tabs,
 * search, wish strip and info windows show, then plays the hand-in of a complete collection. Time
 * moves by hand: a test steps frames of 1/60 s and waits for cards or pictures before it looks at
 * them. Most touches are dispatched straight to a display object, while one test sends a pointer
 * through the stage. The hand-in tests add a clock that starts at the press of the collect button,
 * and note on it when pickups and the end of the show are signalled. Items have to be given before
 * the window opens when a test relies on card order or counts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "CollectionsWindowFixture.h"
#include "game/asset/common/collections/CollectionAsset.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UIGreenButton.h"
#include "game/asset/uiElements/UIImage.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/uiElements/UITextInput.h"
#include "game/command/collections/AnimateCollectionCollect.h"
#include "game/view/windows/collections/CollectionInfoWindowView.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchEvent.h"
#include "platform/render/HeadlessSurface.h"
#include "platform/runtime/InputEvent.h"
#include "support/DrawnBox.h"

using namespace game;
using namespace collectionwindowtest;
using platform::display::DisplayObjectContainer;
using platform::display::Touch;
using platform::display::TouchEvent;
using platform::display::TouchPhase;

namespace {

// Shared helpers for finding parts of a card, touching them and letting time pass. The lookups go
// through child(), which gives null for a missing parent or a child of another type, so tests
// check the pointer where absence is a possible result.
struct CollectionsWindowTest : CollectionsWindowFixture {
    std::shared_ptr<CollectionAsset> asset(const std::string& id) {
        return in.getInstance<Collections>()->getCollectionAsset(id);
    }
    // A finger down and up on the object.
    static void tap(platform::display::DisplayObject* object) {
        // A failed ASSERT here leaves tap() only; the calling test runs on and fails later at
        // whatever the touch should have caused.
        ASSERT_NE(object, nullptr);
        // The touch is addressed to the object itself, with no position and no hit test. A tap
        // therefore reaches a picture even if it is scrolled out of view or covered.
        for (TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
            auto finger = std::make_shared<Touch>(1);
            finger->setPhase(phase);
            finger->setTarget(object->sharedSelf());
            TouchEvent event({finger}, false, false);
            object->dispatchEvent(event);
        }
    }
    // The picture of a slot panel of a card.
    UIImage* picture(const std::string& id, const std::string& panel) {
        return child<UIImage>(cardPart(id, panel), "item");
    }
    UITextField* text(const std::string& id, const std::string& panel, const std::string& name) {
        return child<UITextField>(cardPart(id, panel), name);
    }
    // Finds the first window of type W that was given to the windows list, open or still waiting.
    // The stack is searched before the queue, so a caller that cares which of the two holds the
    // window has to check that itself.
    template <class W>
    std::shared_ptr<W> handed() {
        for (const auto* list : {&windows->windowsStack(), &windows->windowQueue()})
            for (const auto& shown : *list)
                if (auto found = std::dynamic_pointer_cast<W>(shown)) return found;
        return nullptr;
    }
    // Steps both the display and the loop, since either can carry work forward. It leaves the
    // hand-in tests' `now` alone.
    void turn(double seconds) {
        // The small tolerance absorbs rounding in the repeated sum: 0.6 s gives 36 frames, not a
        // 37th because the total came out a hair under 0.6.
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60) {
            advance(1.0 / 60);
            loop->turn();
        }
    }
    // The search field holds `key` and its button is lifted.
    void search(const std::string& key) {
        auto* panel = part<DisplayObjectContainer>("search_panel");
        ASSERT_NE(panel, nullptr);
        UITextInput* input = nullptr;
        // The input is found by type among the panel's direct children, and the loop stops at the
        // first one.
        for (int i = 0; i < panel->numChildren() && !input; ++i)
            input = dynamic_cast<UITextInput*>(panel->getChildAt(i).get());
        ASSERT_NE(input, nullptr);
        // The key has to be in the field before the button is tapped, because the tap is what
        // starts the search.
        input->setText(key);
        tap(panel->getChildByName("search_btn"));
    }
};

}  // namespace

TEST_F(CollectionsWindowTest, TheSortPutsHigherWeightsFirstAndStoryBeforeOtherOnATie) {
    struct Case {
        std::vector<std::pair<std::string, int>> list;
        std::vector<std::string> sorted;
    };
    // The cases are a plain weight order, one tie given in both input orders so that the result
    // can't come from the input, a tie without a story that keeps its order, and a mix. In the
    // last, "maps" and "clocks" tie at 100 and the story goes first, with "lamps" at 0 behind
    // them.
    for (const Case& c : {
             Case{{{"clocks", 30}, {"lamps", 40}}, {"lamps", "clocks"}},
             Case{{{"clocks", 30}, {"pearls", 30}}, {"pearls", "clocks"}},
             Case{{{"pearls", 30}, {"clocks", 30}}, {"pearls", "clocks"}},
             Case{{{"lamps", 10}, {"clocks", 10}, {"idol", 10}}, {"lamps", "clocks", "idol"}},
             Case{{{"lamps", 0}, {"maps", 100}, {"clocks", 100}}, {"maps", "clocks", "lamps"}},
         }) {
        CollectionWindowMediator::Entries entries;
        for (const auto& [id, weight] : c.list)
            entries.push_back(std::make_shared<CollectionWindowEntry>(asset(id), weight));
        // The sort is called directly on entries made here and reorders them in place, so this
        // test needs no open window.
        CollectionWindowMediator::sortEntries(entries);
        std::vector<std::string> ids;
        for (const auto& entry : entries) ids.push_back(*entry->asset->id());
        EXPECT_EQ(ids, c.sorted);
    }
}

TEST_F(CollectionsWindowTest, EveryCardIsBuiltAfterTheOneBeforeHasItsPicturesAndEverySlotShowsOne) {
    give({"pearl_1", "lamp_1", "lamp_2"});
    open();
    // Four is the size of the collections tab: "pearls", "lamps", "clocks" and "maps". The four
    // artefacts belong to the other tab.
    ASSERT_TRUE(allCards(4)) << cards().size() << " cards built";
    for (const auto& made : cards()) {
        SCOPED_TRACE(*made->collection()->id());
        EXPECT_TRUE(made->loaded());
        for (const char* name : {"itemSlot0", "reward", "activator0"}) {
            auto* panel = child<DisplayObjectContainer>(made->rootClip().get(), name);
            // A panel may rightly be absent: "lamps" has no activators, so its card has no
            // "activator0".
            if (!panel) continue;
            auto* image = child<UIImage>(panel, "item");
            ASSERT_NE(image, nullptr) << name;
            ASSERT_NE(image->imageContainer(), nullptr) << name;
            // Exactly one child means that a picture has arrived and that nothing else is left in
            // the container beside it.
            EXPECT_EQ(image->imageContainer()->numChildren(), 1) << name << " shows " << image->imageSrc();
        }
    }
}

TEST_F(CollectionsWindowTest,
       TheCollectionsTabPutsTheQuestsAndTheRequestedCollectionFirstTheArtefactsTabDoesNot) {
    // Owned: clocks 3 items (30), lamps 3 (30, earlier in the list), idol 1, mask 1.
    give({"lamp_1", "lamp_2", "lamp_3"});
    // "idol" is an artefact, so it has no card in the first tab; there the request for "maps" is
    // what lifts a card to 100.
    quests->questCollection = "idol";
    open("maps");
    ASSERT_TRUE(allCards(4));
    // The weights are 100 for "maps", 30 for "lamps", 30 for "clocks" and 0 for "pearls". The tie
    // at 30 falls to "lamps", which PROJECT lists earlier.
    EXPECT_EQ(cardIds(), (std::vector<std::string>{"maps", "lamps", "clocks", "pearls"}))
        << "the requested story collection weighs 100 with none owned";
    EXPECT_EQ(visibleIds(), (std::vector<std::string>{"maps", "lamps"}));

    tap(part("btn_artifacts"));
    ASSERT_TRUE(allCards(4));
    EXPECT_EQ(cardIds(), (std::vector<std::string>{"idol", "mask", "crown", "helmet"}))
        << "the quest's artefact gets no 100; equal weights keep the list order";
    EXPECT_TRUE(part<UIButton>("btn_artifacts")->checkedState());
    EXPECT_FALSE(part<UIButton>("btn_collections")->checkedState());
    // Other sounds may have been played as well, so the tab sound is looked for anywhere in the
    // record.
    EXPECT_NE(std::find(sounds().begin(), sounds().end(), CollectionWindowMediator::TAB_SOUND),
              sounds().end());
}

// The steps build on each other: the key "lamp" is still in the field when the tabs are switched,
// which is how the test shows that a switch drops the filter and not the text.
TEST_F(CollectionsWindowTest, ASearchShowsTheMatchesAndAnEmptyKeyOrATabSwitchShowsTheWholeTab) {
    open();
    ASSERT_TRUE(allCards(4));
    search("lamp");
    ASSERT_TRUE(allCards(1));
    // "clocks" is made of lamp items and still does not match, so the ids of a collection's items
    // play no part in this result.
    EXPECT_EQ(cardIds(), std::vector<std::string>{"lamps"});
    search("no such thing");
    ASSERT_TRUE(allCards(0));
    EXPECT_FLOAT_EQ(container()->maxVerticalScrollPosition(), 0) << "an empty list has no scroll range";
    search("");
    EXPECT_TRUE(allCards(4));
    search("lamp");
    ASSERT_TRUE(allCards(1));
    tap(part("btn_artifacts"));
    EXPECT_TRUE(allCards(4)) << "the new tab whole, although the field still holds the key";
    tap(part("btn_collections"));
    EXPECT_TRUE(allCards(4));
}

TEST_F(CollectionsWindowTest, AScrollEndingOnTheThirdCardShowsTheThirdAndFourthInBothTabs) {
    open();
    for (const char* tab : {"btn_collections", "btn_artifacts"}) {
        SCOPED_TRACE(tab);
        tap(part(tab));
        ASSERT_TRUE(allCards(4));
        // Read again after each switch, because the two tabs hold different cards.
        const auto ids = cardIds();
        // In the second round this also shows that a tab switch returns the list to its top, since
        // the first round left it scrolled to the third card.
        EXPECT_EQ(visibleIds(), (std::vector<std::string>{ids[0], ids[1]}));
        // Page indexes count from 0, so vertical page 2 is the third card. The 0.6 s that follow
        // outlast the 0.3 s scroll.
        container()->scrollToPageIndex(0, 2, 0.3);
        turn(0.6);
        EXPECT_EQ(visibleIds(), (std::vector<std::string>{ids[2], ids[3]}));
    }
}

TEST_F(CollectionsWindowTest, APictureTappedDuringAScrollOpensNothingAndAfterItOpensItsInfoWindow) {
    give({"lamp_1"});
    open();
    ASSERT_TRUE(allCards(4));
    container()->scrollToPageIndex(0, 1, 0.5);
    // 0.1 s into a scroll of 0.5 s the list is still moving. The later 0.6 s bring the total to
    // 0.7 s, past its end, and the same tap then works.
    turn(0.1);
    tap(picture("lamps", "itemSlot0"));
    EXPECT_EQ(handed<CollectionInfoWindowView>(), nullptr);
    turn(0.6);
    tap(picture("lamps", "itemSlot0"));
    // The window may be on the stack or in the queue; handed() accepts both.
    const auto info = handed<CollectionInfoWindowView>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(*info->asset()->id(), "lamp_1");
    EXPECT_EQ(info->type(), CollectionInfoWindowView::COLLECTION_ITEM);
}

TEST_F(CollectionsWindowTest, CountsActivatorsAndRewardsShowWhatIsOwnedAndWhatIsPaid) {
    // "pearl_1" is given twice for the count "x2". Three salts less the two removed below leave
    // one, and three teas are one more than "clocks" asks for.
    give({"pearl_1", "pearl_1", "salt", "lamp_1", "salt", "salt", "tea", "tea", "tea"});
    items()->removeItem("salt", 2);
    open();
    ASSERT_TRUE(allCards(4));
    struct Count {
        std::string collection, panel, field, text;
        uint32_t color;
    };
    // The one salt is measured against each collection's own need: 1/3 is short for "pearls", 1/1
    // is enough for "clocks". The owned number is not capped at the need, as 3/2 for tea shows.
    // The colour changes with the result, for item counts between none and some, for activators
    // between short and met.
    for (const Count& c : {
             Count{"pearls", "itemSlot0", "item_count", "x2", 0x188E1C},
             Count{"pearls", "itemSlot1", "item_count", "x0", 0xA8121C},
             Count{"pearls", "reward", "item_count", "x0", 0xA8121C},
             Count{"pearls", "activator0", "activator_count_txt", "1/3", 0xFF6666},
             Count{"clocks", "activator0", "activator_count_txt", "1/1", 0xC8CEC9},
             Count{"clocks", "activator1", "activator_count_txt", "3/2", 0xC8CEC9},
         }) {
        SCOPED_TRACE(c.collection + " " + c.panel);
        const auto* field = text(c.collection, c.panel, c.field);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->text(), c.text);
        EXPECT_EQ(field->color(), c.color);
    }
    struct Panels {
        std::string collection;
        std::vector<std::string> kept, removed;
    };
    // Unused slots are taken off the card, not just hidden. "pearls" pays three rewards but its
    // card has two reward pictures, so the third, tea, is not shown there.
    for (const Panels& p : {
             Panels{"pearls",
                    {"activator0", "reward_image0", "reward_image1"},
                    {"activator1", "activator2", "activator3"}},
             Panels{"clocks",
                    {"activator0", "activator1", "reward_image0", "reward_image_txt0"},
                    {"activator2", "activator3", "reward_image1", "reward_image_txt1"}},
             Panels{"lamps", {}, {"activator0", "activator1", "activator2", "activator3", "reward_image0"}},
         }) {
        SCOPED_TRACE(p.collection);
        const auto* clip = card(p.collection)->rootClip().get();
        const auto* pay = child<DisplayObjectContainer>(clip, "reward_panel");
        // Activators sit on the card's clip and reward pictures inside its "reward_panel", so one
        // name is looked for in both places.
        const auto has = [&](const std::string& name) {
            return clip->getChildByName(name) != nullptr || pay->getChildByName(name) != nullptr;
        };
        for (const auto& name : p.kept) EXPECT_TRUE(has(name)) << name;
        for (const auto& name : p.removed) EXPECT_FALSE(has(name)) << name;
    }
    const auto* pay = cardPart("pearls", "reward_panel");
    EXPECT_EQ(child<UITextField>(pay, "money_txt")->text(), "120");
    EXPECT_EQ(child<UIImage>(pay, "reward_image0")->imageSrc(), "app:/items/bomb.png");
    EXPECT_EQ(child<UITextField>(pay, "reward_image_txt0")->text(), "2");
    EXPECT_EQ(child<UIImage>(pay, "reward_image1")->imageSrc(), "app:/items/laser.png");
    // The laser reward gives no count in PROJECT, which is read as 1.
    EXPECT_EQ(child<UITextField>(pay, "reward_image_txt1")->text(), "1");
}

TEST_F(CollectionsWindowTest, TheCollectButtonIsOffWhileTheUnlockQuestIsOpenOrAnItemIsMissing) {
    give({"pearl_1", "pearl_2", "pearl_3", "map_1", "lamp_1"});
    open();
    ASSERT_TRUE(allCards(4));
    struct Button {
        std::string collection;
        bool disabled;
    };
    // "pearls" has its three items but no salt (0 of 3) and stays enabled. "maps" has its single
    // item, yet its quest "q_maps" is not completed. "lamps" has one item of five.
    for (const Button& b : {Button{"pearls", false}, Button{"maps", true}, Button{"lamps", true}}) {
        SCOPED_TRACE(b.collection);
        auto* button = cardPart<UIGreenButton>(b.collection, "btn_collect");
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->disableState(), b.disabled) << "an activator short never disables it";
        // The button's animation is there exactly when the button can be pressed.
        EXPECT_EQ(button->getChildByName(CollectionMediator::BUTTON_ANIMATION_NAME) != nullptr, !b.disabled);
    }
}

TEST_F(CollectionsWindowTest, AStoryNeverHandedInHidesItsUnownedItemsUntilFoundOrHandedIn) {
    give({"pearl_1"});
    open();
    ASSERT_TRUE(allCards(4));
    EXPECT_EQ(picture("pearls", "itemSlot0")->imageSrc(), "app:/items/pearl_1.png");
    EXPECT_EQ(picture("pearls", "itemSlot0")->filter(), nullptr);
    // The hidden state covers the collection's own reward as well as its unowned items: both show
    // the unknown picture, greyed by a filter.
    for (const char* panel : {"itemSlot1", "reward"}) {
        SCOPED_TRACE(panel);
        EXPECT_EQ(picture("pearls", panel)->imageSrc(), CollectionItemMediator::UNKNOWN_ITEM);
        EXPECT_NE(picture("pearls", panel)->filter(), nullptr);
    }
    EXPECT_EQ(picture("pearls", "activator0")->imageSrc(), "app:/items/salt.png")
        << "activators show themselves";
    EXPECT_EQ(picture("lamps", "itemSlot0")->imageSrc(), "app:/items/lamp_1.png") << "not a story";
    // A collection that is not a story gives its unowned item away: the real picture, with the
    // filter alone marking it as not owned.
    EXPECT_NE(picture("lamps", "itemSlot0")->filter(), nullptr);
    tap(picture("pearls", "itemSlot1"));
    EXPECT_EQ(handed<CollectionInfoWindowView>(), nullptr) << "a hidden item opens nothing";

    // Found while the window is open: its own picture, ungreyed; the count keeps the old number.
    give({"pearl_2"});
    EXPECT_EQ(picture("pearls", "itemSlot1")->imageSrc(), "app:/items/pearl_2.png");
    EXPECT_EQ(picture("pearls", "itemSlot1")->filter(), nullptr);
    EXPECT_EQ(text("pearls", "itemSlot1", "item_count")->text(), "x0");
}

TEST_F(CollectionsWindowTest, APictureThatCannotBeHadShowsTheUnknownItemAndItsCardStillCompletes) {
    give({"pearl_1", "pearl_2", "pearl_3"});
    open();
    ASSERT_TRUE(allCards(4));
    // The item is owned, so its filter goes once the slot is settled. The picture is checked after
    // that, when the replacement for the missing file has had its turn.
    ASSERT_TRUE(until([&] { return picture("pearls", "itemSlot2")->filter() == nullptr; }));
    const auto* image = picture("pearls", "itemSlot2");
    EXPECT_EQ(image->imageSrc(), CollectionItemMediator::UNKNOWN_ITEM) << "pearl_3's picture is missing";
    // The unknown picture takes the place of the failed one and is not stacked on it.
    EXPECT_EQ(image->imageContainer()->numChildren(), 1);
}

// Each card in view draws inside its frame, in the drawn frame: what the card draws, its
// lower row of activators, paid rewards and collect button included, lies within what its
// "bg" draws. "pearls" fills every part of that row.
TEST_F(CollectionsWindowTest, EveryCardInViewDrawsInsideItsFrame) {
    // The owned pearl puts "pearls" ahead of the three collections with nothing owned, and so into
    // view. The check on `shown` below holds that condition, as the fullest card is the one worth
    // measuring.
    give({"pearl_1", "salt", "tea"});
    open();
    ASSERT_TRUE(allCards(4));
    const auto shown = visibleIds();
    ASSERT_NE(std::find(shown.begin(), shown.end(), "pearls"), shown.end());
    platform::render::HeadlessSurface surface(1334, 750);
    for (const std::string& id : shown) {
        SCOPED_TRACE(id);
        auto* frame = cardPart<platform::display::DisplayObject>(id, "bg");
        ASSERT_NE(frame, nullptr);
        // Both boxes are taken from what is really drawn on the same surface, so they can be
        // compared directly.
        const auto drawnFrame = testsupport::drawnBox(display, surface, *frame);
        const auto drawnCard = testsupport::drawnBox(display, surface, *card(id));
        // A frame that draws nothing gives no box to measure the card against.
        ASSERT_FALSE(drawnFrame.empty());
        EXPECT_TRUE(drawnCard.inside(drawnFrame))
            << "the card draws " << drawnCard << ", its frame " << drawnFrame;
    }
}

namespace {

// Every reward line under the object, in display order.
void rewardLines(const DisplayObjectContainer* parent, std::vector<std::string>& out) {
    // A reward view is written out as "id count", such as "bomb 2", and not searched further.
    // Other objects are descended into; one that is no container becomes null in the cast, and the
    // loop condition then ends that branch.
    for (int i = 0; parent && i < parent->numChildren(); ++i) {
        const auto* object = parent->getChildAt(i).get();
        if (const auto* line = dynamic_cast<const CollectionRewardView*>(object))
            out.push_back(line->itemID() + " " + std::to_string(line->count()));
        else
            rewardLines(dynamic_cast<const DisplayObjectContainer*>(object), out);
    }
}

// Adds the show that follows a hand-in and a record of its signals. Times are seconds since the
// last handIn() and advance through frame() alone, so a test that measures the show must step with
// frame(), not turn().
struct CollectionsHandInTest : CollectionsWindowTest {
    struct Drop {
        double at;
        std::string picture;
        double life;
    };
    std::vector<Drop> drops;
    std::vector<double> ended;
    // Seconds since the collect button was pressed. The signal handlers copy it into `drops` and
    // `ended`.
    double now = 0;

    void SetUp() override {
        // The base set-up has to come first, because it prepares the injector and the command map
        // used below.
        CollectionsWindowTest::SetUp();
        // Without this mapping the collect notice would not start the show whose timing is tested
        // here.
        wiring.commands->map<NtfAnimateCollectionCollect, AnimateCollectionCollect>();
        // The connections are scoped, so they are kept in `listening`; dropping the returned value
        // would end the subscription at once.
        listening.push_back(in.getInstance<NtfGenerateDropItem>()->add(
            [this](const std::string& picture, uint32_t, double life) {
                drops.push_back({now, picture, life});
            }));
        listening.push_back(in.getInstance<NtfAnimateCollectComplete>()->add(
            [this](const std::string&) { ended.push_back(now); }));
    }
    void frame() {
        // `now` moves between the two steps. A signal sent inside advance() is noted with the
        // previous frame's time, one sent inside the loop's turn with the new one, which is part
        // of why the checks allow two frames.
        advance(1.0 / 60);
        now += 1.0 / 60;
        loop->turn();
    }
    // The collect button's press, straight from its click signal.
    void handIn(const std::string& id) {
        auto* button = cardPart<UIGreenButton>(id, "btn_collect");
        ASSERT_NE(button, nullptr);
        ASSERT_FALSE(button->disableState());
        button->onClick().dispatch(button);
        // Reset after the dispatch, so whatever the press does at once comes before time 0 and the
        // show is timed from here.
        now = 0;
    }
};

}  // namespace

TEST_F(CollectionsHandInTest, FiveItemsFlyOneAfterAnotherIntoTheRewardAndTheCompletedWindowFollows) {
    // One of each lamp item makes "lamps" complete. It has neither activators nor rewards, so what
    // the show drops is the least a collection gives.
    give({"lamp_1", "lamp_2", "lamp_3", "lamp_4", "lamp_5"});
    open();
    ASSERT_TRUE(allCards(4));
    std::vector<UIImage*> pictures;
    std::vector<float> startX;
    for (int i = 0; i < 5; ++i) {
        pictures.push_back(picture("lamps", "itemSlot" + std::to_string(i)));
        // The resting positions are stored before the press, since a flight is recognised by a
        // picture leaving its x.
        startX.push_back(pictures.back()->x());
    }
    UIImage* reward = picture("lamps", "reward");
    const float rewardY = reward->y();
    handIn("lamps");
    ASSERT_EQ(animations, std::vector<std::string>{"lamps lamps lamp_1 lamp_2 lamp_3 lamp_4 lamp_5"});
    // The items are gone right after the press, before a frame has passed, so the show is display
    // only and can't be what pays.
    EXPECT_EQ(items()->getItemCount("lamp_1"), 0) << "paid before the show";

    // Locked while the show runs.
    tap(part("btn_close"));
    tap(part("btn_artifacts"));
    EXPECT_EQ(cardIds().front(), "lamps");
    EXPECT_TRUE(cardPart<UIGreenButton>("pearls", "btn_collect")->disableState());

    // -1 stands for "not seen yet". Each value is written once, at the first frame where its
    // condition holds.
    std::vector<double> starts(5, -1), arrivals(5, -1);
    double dropStart = -1, dropEnd = -1;
    // The limit of 6 s lies beyond the expected end at 5 s, so a show that never ends fails the
    // checks below and does not hang the test.
    while (now < 6 && ended.empty()) {
        frame();
        for (int i = 0; i < 5; ++i) {
            if (starts[i] < 0 && pictures[i]->x() != startX[i]) starts[i] = now;
            if (arrivals[i] < 0 && !pictures[i]->visible()) arrivals[i] = now;
        }
        // The reward first jumps more than 300 above its place and then falls back; it counts as
        // landed within half a unit of its old y. The landing is looked for only once the jump has
        // been seen, because the reward also rests there before.
        if (dropStart < 0 && reward->y() < rewardY - 300) dropStart = now;
        if (dropStart > 0 && dropEnd < 0 && std::abs(reward->y() - rewardY) < 0.5f) dropEnd = now;
    }
    // One frame plus a little slack for rounding. Checks use two of these, about 0.033 s.
    const double frameTime = 1.0 / 60 + 1e-6;
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        // Starts are 0.35 s apart but arrivals only 0.1 s apart, so later flights are shorter: the
        // first takes 1.2 s (0 to 1.2), the last 0.2 s (1.4 to 1.6).
        EXPECT_NEAR(starts[i], 0.35 * i, 2 * frameTime);
        EXPECT_NEAR(arrivals[i], 1.2 + 0.1 * i, 2 * frameTime);
    }
    EXPECT_NEAR(dropStart, 1.2, 2 * frameTime);
    EXPECT_NEAR(dropEnd, 2.0, 2 * frameTime);
    // With no rewards configured, the pickups are the collection's own picture, cash and
    // experience, released together at 2.5 s.
    ASSERT_EQ(drops.size(), 3u);
    EXPECT_EQ(drops[0].picture, "app:/items/lamps.png");
    EXPECT_EQ(drops[1].picture, "cash");
    EXPECT_EQ(drops[2].picture, "exp");
    for (const Drop& drop : drops) {
        EXPECT_NEAR(drop.at, 2.5, 2 * frameTime);
        EXPECT_EQ(drop.life, 1500);
    }
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_NEAR(ended[0], 5.0, 2 * frameTime);
    const auto completed = handed<CollectionCompletedWindowView>();
    ASSERT_NE(completed, nullptr);
    EXPECT_EQ(completed->collectionID(), "lamps");
}

TEST_F(CollectionsHandInTest,
       TheCompletedWindowOpensOnceTheCollectionsWindowHasLeftAndListsEveryRewardClearOfItsButton) {
    // Three salts are exactly the price, so the activator reads 0/3 after the hand-in.
    give({"pearl_1", "pearl_2", "pearl_3", "salt", "salt", "salt"});
    open();
    ASSERT_TRUE(allCards(4));
    handIn("pearls");
    // After the first hand-in a story shows every item's own picture, greyed while not owned.
    EXPECT_EQ(picture("pearls", "itemSlot1")->imageSrc(), "app:/items/pearl_2.png");
    EXPECT_NE(picture("pearls", "itemSlot1")->filter(), nullptr);
    EXPECT_EQ(text("pearls", "activator0", "activator_count_txt")->text(), "0/3");
    EXPECT_EQ(items()->getItemCount("bomb"), 2);
    EXPECT_EQ(items()->getItemCount("tea"), 4) << "the third reward is paid although the card shows two";

    while (now < 5.5 && ended.empty()) frame();
    ASSERT_EQ(ended.size(), 1u);
    std::vector<std::string> pickups;
    for (const Drop& drop : drops) pickups.push_back(drop.picture);
    // The order is the collection itself, its three rewards as PROJECT lists them, then cash and
    // experience. Tea is among them although the card has no picture for it.
    EXPECT_EQ(pickups,
              (std::vector<std::string>{"app:/items/pearls.png", "app:/items/bomb.png",
                                        "app:/items/laser.png", "app:/items/tea.png", "cash", "exp"}));
    const auto completed = handed<CollectionCompletedWindowView>();
    ASSERT_NE(completed, nullptr);
    EXPECT_NE(std::find(windows->windowQueue().begin(), windows->windowQueue().end(), completed),
              windows->windowQueue().end())
        << "queued while the collections window is still there";
    // The condition steps the frames itself, so the collections window can slide out and the
    // completed one can load and open while the test waits.
    ASSERT_TRUE(until([&] {
        frame();
        return completed->isWindowReady();
    }));
    EXPECT_EQ(windows->getWindowByClass<CollectionWindowView>(), nullptr)
        << "the collections window has gone";
    auto* animation = child<DisplayObjectContainer>(completed->rootClip().get(), "animation");
    ASSERT_NE(animation, nullptr);
    ASSERT_GT(animation->numChildren(), 0);
    // The holder is taken as the last child of the panel, the one drawn on top.
    const auto* holder =
        dynamic_cast<AnimatedWindowView*>(animation->getChildAt(animation->numChildren() - 1).get());
    ASSERT_NE(holder, nullptr);
    EXPECT_NE(holder->movie(), nullptr) << "shown only once its animation is in";
    std::vector<std::string> lines;
    rewardLines(completed->rootClip().get(), lines);
    // The money comes first, as "soft", followed by all three rewards with the count of 1 filled
    // in for the laser.
    EXPECT_EQ(lines, (std::vector<std::string>{"soft 120", "bomb 2", "laser 1", "tea 4"}));

    // In the drawn frame the strip of those rewards keeps clear of the share button: what
    // each draws, seen with the other hidden, shares no pixel.
    auto* strip = child<DisplayObjectContainer>(completed->rootClip().get(), "drop_panel");
    auto* share = child<DisplayObjectContainer>(completed->rootClip().get(), "btn_share");
    ASSERT_TRUE(strip && share);
    platform::render::HeadlessSurface surface(1334, 750);
    // Each of the two must be visible while its own box is taken, so the share button is put back
    // before the strip is hidden.
    share->setVisible(false);
    const auto drawnStrip = testsupport::drawnBox(display, surface, *strip);
    share->setVisible(true);
    strip->setVisible(false);
    const auto drawnShare = testsupport::drawnBox(display, surface, *share);
    strip->setVisible(true);
    // Two empty boxes would say nothing about an overlap, so both must have drawn something first.
    ASSERT_FALSE(drawnStrip.empty());
    ASSERT_FALSE(drawnShare.empty());
    EXPECT_FALSE(drawnStrip.intersects(drawnShare))
        << "the rewards draw " << drawnStrip << ", the share button " << drawnShare;
    windows->removeWindow(completed);
}

// The player's finger on the collect button's face, through the stage's input, once the
// button has its skin.
TEST_F(CollectionsHandInTest, AFingerOnTheCollectButtonHandsTheCollectionIn) {
    give({"lamp_1", "lamp_2", "lamp_3", "lamp_4", "lamp_5"});
    open();
    ASSERT_TRUE(allCards(4));
    auto* button = cardPart<UIGreenButton>("lamps", "btn_collect");
    ASSERT_NE(button, nullptr);
    // Until the skin is there the button has no face to press.
    ASSERT_TRUE(until([&] {
        frame();
        return button->skin() != nullptr;
    })) << "the button gets its skin";
    turn(1);
    auto* face = button->getChildByName("_out");
    ASSERT_NE(face, nullptr);
    // The centre of the face's bounds is used as the pointer's position. Unlike in tap(), no
    // target is named, so the stage has to find the button under that point.
    const auto bounds = face->getBounds(nullptr);
    const float x = bounds.x + bounds.width / 2, y = bounds.y + bounds.height / 2;
    for (auto phase :
         {platform::runtime::PointerEvent::Phase::Down, platform::runtime::PointerEvent::Phase::Up}) {
        // Down and up each get a time step of their own, so the press is handled before the
        // release arrives.
        display.handleInput(platform::runtime::PointerEvent{phase, 0, x, y});
        // The stage hands queued touches out on its own time step.
        display.advanceTime(1.0 / 60);
        frame();
    }
    // A single entry shows that one press hands in once.
    EXPECT_EQ(animations, std::vector<std::string>{"lamps lamps lamp_1 lamp_2 lamp_3 lamp_4 lamp_5"});
}

// The window may leave while the show runs (a change of screen): the show moves none of
// the gone card's pictures and still hands the completed window over on time.
TEST_F(CollectionsHandInTest, AWindowGoneDuringTheShowStillGetsItsCompletedWindow) {
    give({"lamp_1", "lamp_2", "lamp_3", "lamp_4", "lamp_5"});
    open();
    ASSERT_TRUE(allCards(4));
    // Holding the card keeps it alive after its window has gone, so its parent can still be asked
    // for.
    const auto lamps = card("lamps");
    handIn("lamps");
    while (now < 0.5) frame();
    // At 0.5 s two pictures have started (0 and 0.35 s) and the third, due at 0.7 s, has not, so
    // the window is taken away with flights both under way and still to come.
    windows->removeWindow(window);
    // The fixture's own reference is dropped too; otherwise the test itself would keep the window
    // alive.
    window.reset();
    ASSERT_TRUE(until([&] {
        frame();
        return lamps->parent() == nullptr;
    })) << "the card goes with its window";
    while (now < 6 && ended.empty()) frame();
    ASSERT_EQ(ended.size(), 1u);
    // The same 5 s as with the window still open: losing the card neither shortens nor delays the
    // show.
    EXPECT_NEAR(ended[0], 5.0, 2 * (1.0 / 60 + 1e-6));
    const auto completed = handed<CollectionCompletedWindowView>();
    ASSERT_NE(completed, nullptr);
    EXPECT_EQ(completed->collectionID(), "lamps");
    windows->removeWindow(completed);
}

TEST_F(CollectionsWindowTest, TheWishStripFillsTheFirstEmptySlotAndAWishTooManyChangesNothing) {
    const auto wishes = in.getInstance<UserWishes>();
    for (const char* id : {"bomb", "laser", "tea"}) ASSERT_TRUE(wishes->addToWishes(id));
    open();
    // Gives the panel and the item view of a slot, numbered from 1 as in "wish_item_1". Either may
    // be null, and the loop stops at the first view found.
    const auto slotOf = [&](int number) {
        auto* panel = child<DisplayObjectContainer>(part<DisplayObjectContainer>("wish_panel"),
                                                    "wish_item_" + std::to_string(number));
        CollectionWishPanelItemView* slot = nullptr;
        for (int i = 0; panel && i < panel->numChildren() && !slot; ++i)
            slot = dynamic_cast<CollectionWishPanelItemView*>(panel->getChildAt(i).get());
        return std::make_pair(panel, slot);
    };
    // Writes the strip as text: "-" for an empty slot, the item's id for a filled one, with "+" if
    // its delete button is visible and "?" if it is not.
    const auto shown = [&] {
        std::vector<std::string> out;
        for (int number = 1; number <= 5; ++number) {
            const auto [panel, slot] = slotOf(number);
            const auto* button = child<UIButton>(panel, "btn_delete");
            // The button is asked only when the slot holds an item, so an empty slot is not
            // required to have one.
            out.push_back(slot && slot->itemId() ? *slot->itemId() + (button->visible() ? "+" : "?") : "-");
        }
        return out;
    };
    EXPECT_EQ(shown(), (std::vector<std::string>{"bomb+", "laser+", "tea+", "-", "-"}));
    EXPECT_EQ(child<UIImage>(slotOf(2).first, "wish_item_image")->imageSrc(), "app:/items/laser.png");

    wishes->removeFromWishes("laser");
    // Removing a wish leaves a gap; "tea" stays in slot 3 and does not move up.
    EXPECT_EQ(shown(), (std::vector<std::string>{"bomb+", "-", "tea+", "-", "-"}));
    wishes->addToWishes("salt");
    EXPECT_EQ(shown(), (std::vector<std::string>{"bomb+", "salt+", "tea+", "-", "-"})) << "slot 2, not 4";
    wishes->addToWishes("lamp_1");
    wishes->addToWishes("lamp_2");
    // Five wishes fill the strip, so the sixth is refused and the slots stay as they were.
    EXPECT_FALSE(wishes->addToWishes("lamp_3"));
    EXPECT_EQ(shown(), (std::vector<std::string>{"bomb+", "salt+", "tea+", "lamp_1+", "lamp_2+"}));

    // The delete button works on the wishes themselves: the slot empties and "bomb" is no longer
    // wished for.
    tap(child<UIButton>(slotOf(1).first, "btn_delete"));
    EXPECT_EQ(shown(), (std::vector<std::string>{"-", "salt+", "tea+", "lamp_1+", "lamp_2+"}));
    EXPECT_FALSE(wishes->isItemInWishes("bomb"));
    EXPECT_EQ(sounds().back(), CollectionsWishPanelItemMediator::REMOVE_SOUND);
}

TEST_F(CollectionsWindowTest, TheInfoWindowOffersOnlyWhatTheItemAllows) {
    struct Case {
        std::string item, kind;
        bool buy, find, money;
    };
    // "lamp_1" has no price, so no money panel. "salt" costs 50 soft and shows one. "map_1" has
    // canBeFind set to "false", which takes its find button away.
    for (const Case& c : {
             Case{"lamp_1", CollectionInfoWindowView::COLLECTION_ITEM, false, true, false},
             Case{"salt", CollectionInfoWindowView::ACTIVATOR_ITEM, false, true, true},
             Case{"map_1", CollectionInfoWindowView::COLLECTION_ITEM, false, false, false},
         }) {
        SCOPED_TRACE(c.item);
        const auto info = std::make_shared<CollectionInfoWindowView>(items()->getItemAsset(c.item), c.kind);
        windows->addWindow(info);
        ASSERT_TRUE(loaded(*info));
        // Waits at most 120 frames, two seconds, for the window to finish opening.
        for (int i = 0; i < 120 && !info->isWindowReady(); ++i) advance(1.0 / 60);
        const auto* clip = info->rootClip().get();
        const auto* buy = child<UIButton>(clip, "btn_buy");
        const auto* wish = child<UIButton>(clip, "btn_wish");
        ASSERT_TRUE(buy && wish);
        EXPECT_EQ(buy->visible(), c.buy);
        EXPECT_FLOAT_EQ(wish->y(), buy->y()) << "the wish button takes the buy button's place";
        EXPECT_EQ(child<UIButton>(clip, "btn_find")->visible(), c.find);
        EXPECT_EQ(child(clip, "money_panel")->visible(), c.money);
        windows->removeWindow(info);
    }
}

TEST_F(CollectionsWindowTest, WithFiveWishesTheWishButtonAddsNothingAndClosesTheInfoWindow) {
    const auto wishes = in.getInstance<UserWishes>();
    // Five wishes fill the list beforehand, and "lamp_1" is not among them, so its absence at the
    // end shows that the tap added nothing.
    for (const char* id : {"bomb", "laser", "tea", "salt", "lamp_2"}) ASSERT_TRUE(wishes->addToWishes(id));
    const auto info = std::make_shared<CollectionInfoWindowView>(items()->getItemAsset("lamp_1"),
                                                                 CollectionInfoWindowView::COLLECTION_ITEM);
    windows->addWindow(info);
    ASSERT_TRUE(loaded(*info));
    for (int i = 0; i < 120 && !info->isWindowReady(); ++i) advance(1.0 / 60);
    tap(child(info->rootClip().get(), "btn_wish"));
    EXPECT_FALSE(wishes->isItemInWishes("lamp_1"));
    EXPECT_EQ(wishes->wishes().size(), 5u);
    // The window needs some frames to close. If it is still active after two seconds, the check
    // below fails.
    for (int i = 0; i < 120 && windows->windowActive(info); ++i) advance(1.0 / 60);
    EXPECT_FALSE(windows->windowActive(info));
}

// The info window's picture: the item's own, or the unknown item when its file cannot be
// had; either way the loading circle goes.
TEST_F(CollectionsWindowTest, TheInfoWindowShowsTheUnknownItemForAMissingPicture) {
    // PROJECT points "pearl_3" at a picture file that does not exist, while "lamp_1" has a real
    // one.
    for (const auto& [item, source] : {std::pair<std::string, std::string>{"lamp_1", "app:/items/lamp_1.png"},
                                       {"pearl_3", CollectionInfoWindowMediator::UNKNOWN_ITEM}}) {
        SCOPED_TRACE(item);
        const auto info = std::make_shared<CollectionInfoWindowView>(
            items()->getItemAsset(item), CollectionInfoWindowView::COLLECTION_ITEM);
        windows->addWindow(info);
        ASSERT_TRUE(loaded(*info));
        auto* image = child<UIImage>(child<DisplayObjectContainer>(info->rootClip().get(), "slot"), "image");
        ASSERT_NE(image, nullptr);
        // The circle's removal marks the end of loading for both outcomes, so the source is
        // compared only after it, once a failed picture has been replaced.
        EXPECT_TRUE(until([&] {
            advance(1.0 / 60);
            return image->loadCircle() == nullptr;
        })) << "the picture is placed";
        EXPECT_EQ(image->imageSrc(), source);
        windows->removeWindow(info);
    }
}
