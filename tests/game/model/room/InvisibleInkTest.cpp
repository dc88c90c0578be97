/*
 * Checks how a name of the search list is first shown partly hidden and how an updater then
 * reveals it letter by letter. The first tests call the phrase helper directly. The fixture's
 * tests go the whole way: the list-created notification runs a mode check, which maps a running
 * updater in the injector; display frames drive its clock; every four seconds it sends a request,
 * and the fixture answers with its names. Each name records the updater's time when its text
 * changes, so the tests compare reveal times. Names must be shown before the updater is started,
 * or they get no clock.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "RoomProfileFixture.h"
#include "game/command/room/GameModeCheck.h"
#include "game/model/room/PlayRoomInfo.h"
#include "game/model/room/RoomGameModeType.h"
#include "game/model/room/roomMode/ICurrentPhraseState.h"
#include "game/model/room/roomMode/ItemWordInvisibleInkLiterUpdater.h"
#include "game/model/room/roomMode/PhraseInfo.h"
#include "game/notify/NtfPlayRoomAnomalyAnimate.h"
#include "game/notify/NtfPlayRoomClosed.h"
#include "game/notify/NtfPlayRoomFreezeTime.h"
#include "game/notify/NtfPlayRoomScorePaused.h"
#include "game/notify/NtfPlayRoomScoreResumed.h"
#include "game/notify/NtfPlayRoomUnFreezeTime.h"
#include "game/notify/NtfRequestCurrentWordItemsState.h"
#include "game/notify/NtfWordItemsListBoxCreated.h"
#include "game/utils/TextCase.h"
#include "platform/core/Error.h"
#include "platform/core/Random.h"
#include "platform/display/DisplayList.h"
#include "platform/mvc/CommandMap.h"

using namespace game;

namespace {

const std::string HIDDEN = PhraseInfo::hiddenLiter;

// How a first form keeps the text: each position either the hidden letter or the text's
// own character in upper case, spaces in place; the count of letters shown.
int checkedShown(const std::string& text, const std::string& form) {
    // Splitting by character keeps positions aligned even where a letter takes several bytes, as
    // Cyrillic does in UTF-8.
    const auto source = PhraseInfo::splitCharacters(text);
    const auto shown = PhraseInfo::splitCharacters(form);
    // ASSERT_EQ cannot be used in a function that returns a value, so a wrong length is only
    // recorded here and the loop stops at the shorter of the two.
    EXPECT_EQ(shown.size(), source.size()) << form;
    int letters = 0;
    for (size_t i = 0; i < std::min(source.size(), shown.size()); ++i) {
        if (source[i] == " ") {
            EXPECT_EQ(shown[i], " ") << "the blank at " << i << " of " << form;
        } else if (shown[i] != HIDDEN) {
            EXPECT_EQ(shown[i], TextCase::toUpperCase(source[i])) << "position " << i << " of " << form;
            ++letters;
        }
    }
    return letters;
}

// Blanks do not count towards the share: "a bcd" at 0.5 has four letters, so two are shown. A
// share below zero shows nothing and is not refused.
TEST(PhraseInfo, TheFirstFormShowsTheShareOfLettersDroppingTheFraction) {
    struct Case {
        std::string text;
        double share;
        int shown;
    };
    const std::vector<Case> cases = {
        {"abcdefghij", 0.33, 3},                        // 3.3
        {"ab", 0.33, 0},         {"cabinet", 0.33, 2},  // 2.31
        {"a bcd", 0.5, 2},                              // four letters, the blank kept
        {"old tv set", 1, 8},    {"key", 0, 0},        {"key", -0.5, 0},
        {"ключ", 0.5, 2},  // Cyrillic letters count one each and come back in upper case
    };
    // The generator decides which letters are shown, never how many, so the expected counts do not
    // depend on the seed.
    platform::core::Random random(3);
    for (const Case& c : cases) {
        const std::string form = PhraseInfo::getInitalPercentInkedPhrase(c.text, c.share, random);
        EXPECT_EQ(checkedShown(c.text, form), c.shown) << c.text << " at " << c.share << ": " << form;
    }
    // At a share of 1 no choice is left to chance, so the whole text can be compared.
    EXPECT_EQ(PhraseInfo::getInitalPercentInkedPhrase("old tv set", 1, random), "OLD TV SET");
    // A text with no letters has nothing to hide and comes back as it was.
    EXPECT_EQ(PhraseInfo::getInitalPercentInkedPhrase("   ", 0.33, random), "   ");
    EXPECT_EQ(PhraseInfo::getInitalPercentInkedPhrase("", 0.33, random), "");
}

TEST(PhraseInfo, AShareAboveOneOrNoNumberIsRefused) {
    platform::core::Random random(3);
    // NaN compares false with every number, so a plain "greater than one" test would let it
    // through; it has a case of its own for that reason.
    for (double share : {1.01, std::nan("")}) {
        try {
            PhraseInfo::getInitalPercentInkedPhrase("key", share, random);
            ADD_FAILURE() << share << " was taken";
        } catch (const platform::core::Error& error) {
            EXPECT_STREQ(error.what(), "Percent should be in 0-1 bounds");
        }
    }
}

// Each draw shows two of four letters, so 200 draws should show each position about 100 times. The
// bounds of 60 and 140 lie more than five standard deviations away, yet a choice that favoured the
// start or the end of the name would break them.
TEST(PhraseInfo, TheShownLettersFallAnywhereInTheName) {
    platform::core::Random random(5);
    std::vector<int> shownAt(4, 0);
    for (int draw = 0; draw < 200; ++draw) {
        const auto form =
            PhraseInfo::splitCharacters(PhraseInfo::getInitalPercentInkedPhrase("abcd", 0.5, random));
        for (size_t i = 0; i < form.size(); ++i)
            if (form[i] != HIDDEN) ++shownAt[i];
    }
    for (size_t i = 0; i < shownAt.size(); ++i) {
        EXPECT_GT(shownAt[i], 60) << "position " << i;
        EXPECT_LT(shownAt[i], 140) << "position " << i;
    }
}

TEST(PhraseInfo, HiddenPositionsAreCountedByCharacterAndJoinBackUnchanged) {
    const std::string text = "К" + HIDDEN + "Ю " + HIDDEN + "Z";
    // The six characters are К, hidden, Ю, blank, hidden and Z, which puts the hidden ones at 1
    // and 4. Counted in bytes, the Cyrillic letters would push both positions further on.
    PhraseInfo phrase(text);
    EXPECT_EQ(phrase.phraseContainer.size(), 6u);
    EXPECT_EQ(phrase.replacer, (std::vector<int>{1, 4}));
    EXPECT_EQ(phrase.generateNewPhrase(), text);
    // The phrase is joined from the container, so replacing one entry is enough to reveal it;
    // position 1 stays hidden.
    phrase.phraseContainer[4] = "Ё";
    EXPECT_EQ(phrase.generateNewPhrase(), "К" + HIDDEN + "Ю ЁZ");
}

// A name of the search list as a renderer shows it.
struct ShownName : ICurrentPhraseState {
    std::string shown;
    std::string title;
    std::vector<double> changedAt;
    // Not owned, and set by startInk(). While it is null a change is recorded at -1, which cannot
    // be mistaken for a tick.
    const ItemWordInvisibleInkLiterUpdater* clock = nullptr;

    ShownName(std::string text, std::string original) : shown(std::move(text)), title(std::move(original)) {}
    std::string phrase() const override { return shown; }
    void setNewPhrase(const std::string& text) override {
        shown = text;
        changedAt.push_back(clock ? clock->runningTime() : -1);
    }
    std::string originalPhrase() const override { return title; }
    // Counted afresh from the text now shown, so it cannot drift from what setNewPhrase() stored.
    int hidden() const { return static_cast<int>(PhraseInfo(shown).replacer.size()); }
};

// The invisible-ink room over registered room profiles: the command mapped to the list's
// creation as the room configuration maps it, the frames of a display list, and the
// search list answering the updater's requests with its names.
struct InvisibleInkTest : roomtest::RoomProfileFixture {
    std::shared_ptr<platform::display::DisplayList> displayList =
        std::make_shared<platform::display::DisplayList>(1334, 750);
    std::unique_ptr<platform::mvc::CommandMap> commands;
    std::vector<std::shared_ptr<ShownName>> names;
    std::vector<platform::mvc::ScopedConnection> listening;
    int requests = 0;

    void SetUp() override {
        RoomProfileFixture::SetUp();
        injector->map<platform::display::DisplayList>().toValue(displayList);
        // The notifications are singletons so that the test, the command and the updater all meet
        // on the same object; separate instances would never hear each other.
        injector->map<NtfPlayRoomClosed>().asSingleton();
        injector->map<NtfPlayRoomScorePaused>().asSingleton();
        injector->map<NtfPlayRoomScoreResumed>().asSingleton();
        injector->map<NtfPlayRoomFreezeTime>().asSingleton();
        injector->map<NtfPlayRoomUnFreezeTime>().asSingleton();
        injector->map<NtfPlayRoomAnomalyAnimate>().asSingleton();
        injector->map<NtfRequestCurrentWordItemsState>().asSingleton();
        commands = std::make_unique<platform::mvc::CommandMap>(*injector);
        commands->map<NtfWordItemsListBoxCreated, GameModeCheck>();
        listening.push_back(ntf<NtfRequestCurrentWordItemsState>()->add([this](const auto& list) {
            ++requests;
            for (const auto& name : names) list->push_back(name);
        }));
    }
    void TearDown() override {
        // The listeners and the command map depend on the injector's objects, so they go before
        // the base class tears down.
        listening.clear();
        commands.reset();
        RoomProfileFixture::TearDown();
    }

    template <class N>
    std::shared_ptr<N> ntf() {
        return injector->getInstance<N>();
    }

    std::shared_ptr<PlayRoomInfo> roomOf(const RoomGameModeType& mode) {
        const auto profile = registered(room(
            R"({"name": "pier", "roomSkillLevel": [{"name": "1", "skillPointsMax": 30, "enterCost": 1,
                "easyCount": 2, "time": 90, "gameMode": [{"name": "words"}]}]})"));
        // The mode under test replaces the "words" mode of the JSON, so one room description
        // serves every mode.
        profile->setGameMode(mode);
        return std::make_shared<PlayRoomInfo>(profile);
    }

    // The list box built in an invisible-ink room: its updater, running.
    std::shared_ptr<ItemWordInvisibleInkLiterUpdater> startInk() {
        // The command runs within the dispatch, so the mapping can be looked up straight after it.
        ntf<NtfWordItemsListBoxCreated>()->dispatch(roomOf(RoomGameModeType::WORDS_INVISIBLE_INK));
        // No mapping means that the mode check did not start an updater. The null result lets the
        // caller's ASSERT_TRUE report it.
        if (!injector->hasMapping<ItemWordInvisibleInkLiterUpdater>()) return nullptr;
        auto updater = injector->getInstance<ItemWordInvisibleInkLiterUpdater>();
        for (const auto& name : names) name->clock = updater.get();
        return updater;
    }
    std::shared_ptr<ShownName> show(const std::string& shown, const std::string& title) {
        names.push_back(std::make_shared<ShownName>(shown, title));
        return names.back();
    }
    // Frames of a quarter second (the last one shorter) until the updater's clock reads t.
    void runTo(const ItemWordInvisibleInkLiterUpdater& updater, double t) {
        // The tolerance keeps a rounding remainder from asking for one more tiny frame. To reach
        // 3.9 from zero takes fifteen quarters to 3.75 and a last frame of 0.15. The loop ends
        // only if frames move the updater's clock, so the updater must be running.
        while (updater.runningTime() < t - 1e-9)
            displayList->advanceTime(std::min(0.25, t - updater.runningTime()));
    }
    int hiddenInAll() const {
        int count = 0;
        for (const auto& name : names) count += name->hidden();
        return count;
    }
};

TEST_F(InvisibleInkTest, OnlyTheInvisibleInkListStartsTheUpdater) {
    for (const RoomGameModeType* mode :
         {&RoomGameModeType::WORDS, &RoomGameModeType::MIXED_WORDS, &RoomGameModeType::SHADOWS})
        ntf<NtfWordItemsListBoxCreated>()->dispatch(roomOf(*mode));
    EXPECT_FALSE(injector->hasMapping<ItemWordInvisibleInkLiterUpdater>());
    // The same dispatch with the right mode does start one, which shows that the check above did
    // not pass merely because the command was never mapped.
    const auto updater = startInk();
    ASSERT_TRUE(updater);
    EXPECT_TRUE(updater->running());
}

TEST_F(InvisibleInkTest, EachTickRevealsOneLetterAmongAllNamesInUpperCase) {
    const auto cup = show(HIDDEN + HIDDEN + "P", "cup");
    const auto key = show("K" + HIDDEN + HIDDEN, "key");
    const auto updater = startInk();
    ASSERT_TRUE(updater);
    // Quarter seconds are exact in binary, so the clock meets 4, 8 and 12 exactly and the times
    // can be compared without a tolerance.
    runTo(*updater, 12.25);
    std::vector<double> reveals = cup->changedAt;
    reveals.insert(reveals.end(), key->changedAt.begin(), key->changedAt.end());
    // Which name a tick picks is left to chance, so the times of both are merged and sorted before
    // comparing.
    std::sort(reveals.begin(), reveals.end());
    EXPECT_EQ(reveals, (std::vector<double>{4, 8, 12}));
    // Four letters were hidden at the start and three ticks have passed.
    EXPECT_EQ(hiddenInAll(), 1);
    // Whatever came out is the title's own letter, upper-cased.
    checkedShown("cup", cup->shown);
    checkedShown("key", key->shown);
    runTo(*updater, 16.25);
    EXPECT_EQ(cup->shown, "CUP");
    EXPECT_EQ(key->shown, "KEY");
    // Nothing is left to reveal: later ticks ask, and change nothing.
    const int asked = requests;
    // The ticks at 20 and 24 account for the two further requests.
    runTo(*updater, 24.25);
    EXPECT_EQ(requests, asked + 2);
    // One change for each letter that was hidden: a name is not set again to the text it already
    // shows.
    EXPECT_EQ(cup->changedAt.size() + key->changedAt.size(), 4u);
}

TEST_F(InvisibleInkTest, ATickWhilePausedIsLostAndTheClockGoesOn) {
    const auto key = show(HIDDEN + HIDDEN + HIDDEN, "key");
    const auto updater = startInk();
    ASSERT_TRUE(updater);
    // The pause lasts from 3.9 to 4.5 and covers the tick at 4. That reveal is not made up on
    // resuming: the next comes at 8, not at 4.5 or four seconds after it.
    runTo(*updater, 3.9);
    ntf<NtfPlayRoomScorePaused>()->dispatch();
    runTo(*updater, 4.5);
    ntf<NtfPlayRoomScoreResumed>()->dispatch();
    runTo(*updater, 12.25);
    EXPECT_EQ(key->changedAt, (std::vector<double>{8, 12}));
}

TEST_F(InvisibleInkTest, TheLastPauseOrResumeHeardDecides) {
    const auto updater = startInk();
    ASSERT_TRUE(updater);
    struct Step {
        std::function<void()> send;
        bool paused;
    };
    const std::vector<Step> steps = {
        {[&] { ntf<NtfPlayRoomFreezeTime>()->dispatch(); }, true},
        {[&] { ntf<NtfPlayRoomScorePaused>()->dispatch(); }, true},
        {[&] { ntf<NtfPlayRoomUnFreezeTime>()->dispatch(); }, false},  // no count of sources
        {[&] { ntf<NtfPlayRoomAnomalyAnimate>()->dispatch(false); }, true},
        {[&] { ntf<NtfPlayRoomScoreResumed>()->dispatch(); }, false},
        {[&] { ntf<NtfPlayRoomAnomalyAnimate>()->dispatch(false); }, true},
        {[&] { ntf<NtfPlayRoomAnomalyAnimate>()->dispatch(true); }, false},
    };
    // The steps share one updater and build on each other, so their order matters. After a freeze
    // and a pause, a single unfreeze is enough to resume. For the anomaly notification, false
    // pauses and true resumes.
    for (size_t i = 0; i < steps.size(); ++i) {
        steps[i].send();
        EXPECT_EQ(updater->paused(), steps[i].paused) << "step " << i;
    }
}

TEST_F(InvisibleInkTest, TheRoomsCloseStopsTheUpdaterAndTakesItsMappingOff) {
    const auto key = show(HIDDEN + HIDDEN + HIDDEN, "key");
    // Only a weak pointer is kept, as the shared one returned by startInk() would itself hold the
    // updater alive and hide whether the close let go of it.
    std::weak_ptr<ItemWordInvisibleInkLiterUpdater> watched = startInk();
    ASSERT_FALSE(watched.expired());
    // Two seconds is short of the first tick at 4, which is why no request at all is expected at
    // the end.
    runTo(*watched.lock(), 2);
    ntf<NtfPlayRoomClosed>()->dispatch(nullptr);
    EXPECT_FALSE(injector->hasMapping<ItemWordInvisibleInkLiterUpdater>());
    EXPECT_TRUE(watched.expired());
    // Ten more seconds would have held several ticks, had the updater still been listening to
    // frames. The resume after them checks that it cannot be woken either. The name's clock
    // pointer is stale by now, so no name may change here.
    for (int frame = 0; frame < 40; ++frame) displayList->advanceTime(0.25);
    ntf<NtfPlayRoomScoreResumed>()->dispatch();
    EXPECT_TRUE(key->changedAt.empty());
    EXPECT_EQ(requests, 0);
}

TEST_F(InvisibleInkTest, ATitleShorterThanTheShownTextGivesNoLetterPastItsEnd) {
    const auto odd = show(HIDDEN + HIDDEN + HIDDEN + HIDDEN, "ab");
    const auto updater = startInk();
    ASSERT_TRUE(updater);
    // Calling update() directly makes ten ticks without frames or requests, more than the four
    // hidden positions need. The title "ab" has letters for positions 0 and 1 only, so 2 and 3
    // must stay hidden however often a tick comes.
    for (int tick = 0; tick < 10; ++tick) updater->update({odd});
    const auto shown = PhraseInfo::splitCharacters(odd->shown);
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[2], HIDDEN);
    EXPECT_EQ(shown[3], HIDDEN);
}

}  // namespace
