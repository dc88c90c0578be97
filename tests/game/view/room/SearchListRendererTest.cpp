/*
 * Checks the entries of the room's search list on a stage, with clips built from the room UI pack.
 * SetUp() maps the notifications and the word entries' mediators, entry() wraps an item with a
 * title, and onStage() puts a view up and waits for its clip. From there a test calls the view
 * directly or dispatches a notification, which reaches the view by way of its mediator. TearDown()
 * takes the views off the stage before the base fixture goes down.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/model/assets/text/TextItem.h"
#include "game/model/room/IPlayRoomItemInfo.h"
#include "game/model/room/PlayRoomItemType.h"
#include "game/model/room/roomMode/PhraseInfo.h"
#include "game/notify/NtfPlayRoomItemInStackChanged.h"
#include "game/notify/NtfPlayRoomReady.h"
#include "game/notify/NtfRoomItemNameFilter.h"
#include "game/notify/NtfTutorRoomTopPanelAnimate.h"
#include "game/utils/TweenAnimationUtils.h"
#include "game/utils/trigger/SuspendedTrigger.h"
#include "game/view/room/stack/ItemMixedWordsRenderView.h"
#include "game/view/room/stack/ItemShadowRendererMediator.h"
#include "game/view/room/stack/ItemShadowRendererView.h"
#include "game/view/room/stack/ItemWordInvisibleInkRendererView.h"
#include "game/view/room/stack/ItemWordRendererMediator.h"
#include "game/view/room/stack/ItemWordRendererView.h"
#include "game/view/utils/ControlFixture.h"
#include "platform/display/Juggler.h"
#include "platform/display/Stage.h"
#include "platform/display/Tween.h"
#include "support/ContentDir.h"

using namespace game;
namespace pd = platform::display;

namespace {

class Title : public TextItem {
public:
    explicit Title(std::string text) : _text(std::move(text)) {}
    // Ignores its arguments, so the text on show comes from the string given to the constructor
    // alone.
    std::string renderEx(const Value&, const std::vector<Value>&) const override { return _text; }

private:
    std::string _text;
};

// An item of the list with a title ("" for none).
class ListedItem : public IPlayRoomItemInfo {
public:
    // An empty string gives a null title, not a title with empty text; this is how the tests make
    // an item that has none.
    explicit ListedItem(const std::string& title)
        : _title(title.empty() ? nullptr : std::make_shared<Title>(title)) {}

    std::string toString() const override { return _name; }
    const std::string& clipName() const override { return _name; }
    const PlayRoomItemType& type() const override { return PlayRoomItemType::ITEM; }
    const std::string& dataName() const override { return _name; }
    const std::string& name() const override { return _name; }
    const std::string& id() const override { return _name; }
    const std::string& shortName() const override { return _name; }
    bool visible() const override { return true; }
    void setVisible(bool) override {}
    bool inStack() const override { return true; }
    void setInStack(bool) override {}
    std::shared_ptr<TextItem> textTitle() const override { return _title; }
    SuspendedTrigger& suspendTrigger() override { return _trigger; }
    PropertyChangedSignal& propertyChangedSignal() override { return _changed; }

private:
    std::string _name = "room:item_01";
    std::shared_ptr<TextItem> _title;
    SuspendedTrigger _trigger;
    PropertyChangedSignal _changed;
};

// The pointer is cast to the interface before it is stored, the same type the tests ask for with
// as<IPlayRoomItemInfo>().
platform::controls::ListItem entry(const std::string& title) {
    return platform::controls::ListItem(
        std::static_pointer_cast<IPlayRoomItemInfo>(std::make_shared<ListedItem>(title)));
}

// The room UI pack as the game builds it, and the entries' mediators as the game maps them.
struct SearchListRendererTest : controltest::ControlFixture {
    std::vector<std::shared_ptr<BaseItemRendererView>> shown;

    void SetUp() override {
        ControlFixture::SetUp();
        TweenAnimationUtils::useJuggler(&display.juggler());
        // Singletons, so that the instance a test dispatches on is the one the mediators listen
        // to.
        in.map<NtfPlayRoomReady>().asSingleton();
        in.map<NtfPlayRoomItemInStackChanged>().asSingleton();
        in.map<NtfTutorRoomTopPanelAnimate>().asSingleton();
        in.map<NtfRoomItemNameFilter>().asSingleton();
        mediators->map<ItemWordRendererView>().toMediator<ItemWordRendererMediator>();
        mediators->map<ItemMixedWordsRenderView>().toMediator<ItemMixedWordsRenderMediator>();
        std::ifstream file(std::filesystem::path(testsupport::contentDir()) /
                           "ui/common/x1/control_room_ui.json");
        installPack("common/x1/control_room_ui.zip", controltest::json::parse(file));
    }
    void TearDown() override {
        // A test may have taken its view down already, so the stage is checked first. The views go
        // while the juggler is still set, since leaving the stage also ends a running pulse.
        for (const auto& view : shown)
            if (view->stage()) view->removeFromParent();
        shown.clear();
        TweenAnimationUtils::useJuggler(nullptr);
        ControlFixture::TearDown();
    }

    // The entry on the stage with its clip in.
    template <class View>
    std::shared_ptr<View> onStage(const platform::controls::ListItem& data = {}) {
        auto view = std::make_shared<View>();
        // The item goes in before the view reaches the stage; a default ListItem leaves the view
        // without one.
        if (data) view->setData(data);
        display.stage().addChild(view);
        shown.push_back(view);
        // A failing ASSERT_TRUE returns without a value, which a function with a result does not
        // allow, so EXPECT_TRUE is used here.
        EXPECT_TRUE(until([&] { return view->clip() != nullptr; }));
        return view;
    }
};

}  // namespace

TEST_F(SearchListRendererTest, AWordEntryTakesNoRoomUntilItsClipComesThenShowsTheItemGivenBefore) {
    auto view = std::make_shared<ItemWordRendererView>();
    EXPECT_FLOAT_EQ(view->width(), BaseItemRendererView::UNSIZED);
    view->setData(entry("old TV set"));
    display.stage().addChild(view);
    shown.push_back(view);
    // The clip may already be there, so the empty size is checked only while it is missing.
    if (!view->clip()) {
        EXPECT_FLOAT_EQ(view->width(), 0);
        EXPECT_FLOAT_EQ(view->height(), 0);
    }
    ASSERT_TRUE(until([&] { return view->clip() != nullptr; }));
    ASSERT_NE(view->nameField(), nullptr);
    EXPECT_EQ(view->shownText(), "old TV set");
    // With nothing shown before, the old title is the first title in capitals; the next item
    // replaces it with the previous title as it stood.
    EXPECT_EQ(view->oldTitle(), "OLD TV SET");
    EXPECT_GT(view->width(), 0);
    EXPECT_FLOAT_EQ(view->scaleY(), 0.8f);
    ASSERT_NE(view->panel(), nullptr);
    EXPECT_FLOAT_EQ(view->panel()->scaleY(), 0.8f);

    // The next item: the old title is the one shown before.
    view->setData(entry("a big red key"));
    EXPECT_EQ(view->shownText(), "a big red key");
    EXPECT_EQ(view->oldTitle(), "old TV set");
    // An item without a title shows none.
    view->setData(entry(""));
    EXPECT_EQ(view->shownText(), "");
}

TEST_F(SearchListRendererTest, ANameFilterPicksTheEntryShowingTheTitleInLowerCaseAndItsPulseSurvivesABlink) {
    struct Case {
        std::string shown;
        bool picked;
    };
    // The item's title is lowered and compared with the text on show as it stands: Key becomes
    // key, which differs from Key, so that entry is not picked.
    for (const Case& c : {Case{"Key", false}, Case{"key", true}}) {
        const auto item = entry(c.shown);
        const auto view = onStage<ItemWordRendererView>(item);
        const uint32_t colour = view->nameField()->color();
        in.getInstance<NtfRoomItemNameFilter>()->dispatch(item.as<IPlayRoomItemInfo>());
        EXPECT_EQ(view->pulsing(), c.picked) << c.shown;
        if (!c.picked) continue;
        EXPECT_EQ(view->nameField()->color(), ItemWordRendererView::PULSE_COLOR);
        // Past a whole pulse it pulses on.
        for (int i = 0; i < 90; ++i) display.advanceTime(1.0 / 60);
        EXPECT_TRUE(view->pulsing());
        // True stops the pulse and has to put the colour and the scale back as they were; false
        // starts it again without a new filter.
        in.getInstance<NtfTutorRoomTopPanelAnimate>()->dispatch(true);
        EXPECT_FALSE(view->pulsing());
        EXPECT_EQ(view->nameField()->color(), colour);
        EXPECT_FLOAT_EQ(view->nameField()->scaleX(), 1);
        in.getInstance<NtfTutorRoomTopPanelAnimate>()->dispatch(false);
        EXPECT_TRUE(view->pulsing());
    }
}

TEST_F(SearchListRendererTest, AMixedWordsEntryShowsTheTitleMixed) {
    struct Case {
        std::string title, mixed;
    };
    // In these cases the last letter of a word moves to its front, as set becomes tse, and TV
    // comes ahead of old. A word of equal letters stays as it is, and a title of spaces alone
    // gives an empty text.
    for (const Case& c : {Case{"old TV set", "VT dol tse"}, Case{"a big red key", "a gbi dre yke"},
                          Case{"ab", "ba"}, Case{"aaa", "aaa"}, Case{"   ", ""}}) {
        const auto view = onStage<ItemMixedWordsRenderView>(entry(c.title));
        ASSERT_NE(view->nameField(), nullptr);
        EXPECT_EQ(view->nameField()->text(), c.mixed) << c.title;
    }
}

TEST_F(SearchListRendererTest, WordEntriesCentreTheirClipInTheSizeTheListGivesAndShadowEntriesDoNot) {
    mediators->map<ItemShadowRendererView>().toMediator<ItemShadowRendererMediator>();
    const auto word = onStage<ItemWordRendererView>(entry("old TV set"));
    const auto mixed = onStage<ItemMixedWordsRenderView>(entry("old TV set"));
    const auto shadow = onStage<ItemShadowRendererView>(entry("old TV set"));
    for (const auto& view : {std::static_pointer_cast<BaseItemRendererView>(word),
                             std::static_pointer_cast<BaseItemRendererView>(mixed),
                             std::static_pointer_cast<BaseItemRendererView>(shadow)}) {
        const bool centres = view != shadow;
        const float clipWidth = view->clip()->width();
        const float clipHeight = view->clip()->height();
        EXPECT_FLOAT_EQ(view->clip()->x(), 0) << "the renderer takes the clip's size";
        // The clip's size is read before this, because the entry takes its size from the clip
        // until one is set. The extra 100 and 40 are split evenly, giving 50 and 20; a shadow
        // entry leaves its clip at 0.
        view->setWidth(clipWidth + 100);
        view->setHeight(clipHeight + 40);
        EXPECT_FLOAT_EQ(view->clip()->x(), centres ? 50 : 0);
        EXPECT_FLOAT_EQ(view->clip()->y(), centres ? 20 : 0);
    }
}

TEST_F(SearchListRendererTest, AnInvisibleInkEntryShowsAThirdOfTheLettersAndHandsItsPhraseToTheUpdater) {
    const auto count = [](const std::string& text) {
        int letters = 0;
        // Counts the letters that can be read, leaving out spaces and the sign that stands for a
        // hidden letter.
        for (const auto& c : PhraseInfo::splitCharacters(text))
            if (c != PhraseInfo::hiddenLiter && c != " ") ++letters;
        return letters;
    };
    struct Case {
        std::string title;
        int shown;
    };
    // The third is rounded down: 10 letters give 3 and 2 letters give 0, so a very short word
    // shows nothing.
    for (const Case& c : {Case{"lighthouse", 3}, Case{"ab", 0}}) {
        const auto view = onStage<ItemWordInvisibleInkRendererView>(entry(c.title));
        ASSERT_NE(view->inkField(), nullptr);
        EXPECT_EQ(view->nameField(), nullptr);
        EXPECT_EQ(count(view->phrase()), c.shown) << c.title;
        // Hidden letters are replaced, not removed, so the phrase stays as long as the title.
        EXPECT_EQ(PhraseInfo::splitCharacters(view->phrase()).size(),
                  PhraseInfo::splitCharacters(c.title).size());
        EXPECT_EQ(view->originalPhrase(), c.title);
        view->setNewPhrase("LIGHT");
        EXPECT_EQ(view->inkField()->text(), "LIGHT");
    }
    // Before its clip an entry has no phrase and takes none.
    ItemWordInvisibleInkRendererView waiting;
    waiting.setNewPhrase("X");
    EXPECT_EQ(waiting.phrase(), "");
}

TEST_F(SearchListRendererTest, AnEntryWithoutAnItemBecomesAnEmptyPlaceWhenTheListChanges) {
    const auto empty = onStage<ItemWordRendererView>();
    const auto holding = onStage<ItemWordRendererView>(entry("net"));
    // The notification carries no item. The entry without data turns blank in answer, while the
    // one holding an item keeps its text.
    in.getInstance<NtfPlayRoomItemInStackChanged>()->dispatch(nullptr);
    EXPECT_TRUE(empty->isBlank());
    EXPECT_FLOAT_EQ(empty->panel()->scaleY(), 0.8f);
    EXPECT_EQ(empty->shownText(), "");
    EXPECT_FALSE(holding->isBlank());
    EXPECT_EQ(holding->shownText(), "net");
}

TEST_F(SearchListRendererTest, APulseEndsWithItsMediator) {
    const auto item = entry("key");
    const auto view = onStage<ItemWordRendererView>(item);
    in.getInstance<NtfRoomItemNameFilter>()->dispatch(item.as<IPlayRoomItemInfo>());
    ASSERT_TRUE(view->pulsing());
    // Taken while the view still has its field, and used afterwards only as a key to look up
    // tweens in the juggler.
    const void* field = pd::Tween::identity(view->nameField());
    ASSERT_TRUE(display.juggler().containsTweens(field));
    view->removeFromParent();
    EXPECT_FALSE(view->pulsing());
    // A tween left in the juggler would go on changing a field whose entry has left the stage.
    EXPECT_FALSE(display.juggler().containsTweens(field));
}
