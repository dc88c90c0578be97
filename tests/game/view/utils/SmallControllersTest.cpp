/*
 * Drives five small UI helpers from outside: page dots, a paged layout, a drop-down list, a slider
 * and a search box. The controllers work on display trees with named children, which the fixtures
 * build. Input goes in as scroll positions, pointer events or setter calls. Results are read from
 * the state of the tree and, for the last three, from propertyChangedSignal(), whose std::any
 * holds a type that depends on the controller. Three tests also call destroy() and repeat the
 * input to see that nothing reacts.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "game/asset/uiElements/ISearchable.h"
#include "game/asset/uiElements/PackControlFixture.h"
#include "game/asset/uiElements/UITextInput.h"
#include "game/asset/xmlui/UIPackFixture.h"
#include "game/view/utils/DropDownListController.h"
#include "game/view/utils/ScrollIndicatorController.h"
#include "game/view/utils/SearchController.h"
#include "game/view/utils/SliderController.h"
#include "game/view/utils/UICustomSlideShowLayout.h"
#include "platform/controls/ControlsInput.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/core/Error.h"
#include "platform/display/Juggler.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

using namespace game;
using namespace controlstest;
using platform::display::DisplayObject;
using platform::display::Quad;
using platform::display::Sprite;
using platform::display::TextField;
using Phase = platform::runtime::PointerEvent::Phase;

namespace {

std::shared_ptr<Quad> named(const std::string& name, float width = 10, float height = 10) {
    auto quad = std::make_shared<Quad>(width, height);
    quad->setName(name);
    return quad;
}

// --- the page dots ---

// An indicator of `dots` dots after its two other children, beside a list whose
// content is 3000 high seen through 1000.
struct IndicatorFixture {
    explicit IndicatorFixture(int dots = 5) {
        indicator->addChild(named("bg"));
        indicator->addChild(named("frame"));
        // Names start at Shape2, so five dots are Shape2 to Shape6 and dot k is Shape(k + 2).
        for (int k = 0; k < dots; ++k) indicator->addChild(named("Shape" + std::to_string(k + 2)));
        // Content of 3000 in a view of 1000 leaves a scroll range of 0 to 2000.
        scroller->setSize(100, 1000);
        scroller->setContentSize(100, 3000);
    }
    // The dots that have a filter.
    std::vector<int> lit() const {
        std::vector<int> out;
        // The 2 has two roles: it discounts the children that come before the dots, and it is the
        // number in the first dot's name. The lookup must succeed, since filter() is called on its
        // result unchecked.
        for (int k = 0; k + 2 < indicator->numChildren(); ++k)
            if (indicator->getChildByName("Shape" + std::to_string(k + 2))->filter()) out.push_back(k);
        return out;
    }

    // Must stay declared before the scroller, whose initialiser uses it: members are built in this
    // order and destroyed in reverse.
    platform::display::Juggler juggler;
    std::shared_ptr<Sprite> indicator = std::make_shared<Sprite>();
    std::shared_ptr<platform::controls::ScrollContainer> scroller =
        std::make_shared<platform::controls::ScrollContainer>(juggler);
};

TEST(ScrollIndicatorControllerTest, LightsTheEndsOnlyAtTheEndsAndAnInnerDotBetween) {
    IndicatorFixture f;
    ScrollIndicatorController indicator(f.indicator, f.scroller, {0, 0, 100, 1000});
    // Positions 10 and 1990 are almost at an end, yet must light dots 1 and 3, because the first
    // and last dots are kept for the ends themselves. The middle of the range, 1000, lights dot 2.
    const std::vector<std::pair<float, int>> cases = {{0, 0}, {2000, 4}, {1000, 2}, {10, 1}, {1990, 3}};
    for (const auto& [position, dot] : cases) {
        SCOPED_TRACE(position);
        f.scroller->setVerticalScrollPosition(position);
        indicator.updateScrollCursorPosition();
        EXPECT_EQ(f.lit(), std::vector<int>{dot});
    }
    // The last case left the list at 1990, so dot 0 can only come from the argument.
    indicator.updateScrollCursorPosition(true);
    EXPECT_EQ(f.lit(), std::vector<int>{0}) << "set to the start whatever the position";
}

TEST(ScrollIndicatorControllerTest, RepaintsOnlyWhenThePageChangesAndFollowsCompletedScrolls) {
    IndicatorFixture f;
    ScrollIndicatorController indicator(f.indicator, f.scroller, {0, 0, 100, 1000});
    indicator.updateScrollCursorPosition(true);
    // Kept so that the later check can compare identity, which tells an untouched dot from one
    // given another filter of the same look.
    const auto first = f.indicator->getChildByName("Shape2")->filter();
    ASSERT_NE(first, nullptr);
    indicator.updateScrollCursorPosition();
    EXPECT_EQ(f.indicator->getChildByName("Shape2")->filter(), first) << "the same page is not painted again";

    // With a duration of 0 the scroll completes within the call: the juggler is not advanced, and
    // updateScrollCursorPosition() is not called by the test.
    f.scroller->scrollToPosition(0, 2000, 0);
    EXPECT_EQ(f.lit(), std::vector<int>{4}) << "a completed scroll relights the dots";
    indicator.destroy();
    // Position 1000 would light dot 2, so dot 4 staying lit shows that the controller did not
    // react.
    f.scroller->scrollToPosition(0, 1000, 0);
    EXPECT_EQ(f.lit(), std::vector<int>{4}) << "no longer followed once destroyed";
}

TEST(ScrollIndicatorControllerTest, AListNoTallerThanItsAreaOrWithoutDotsIsSafe) {
    IndicatorFixture f;
    f.scroller->setContentSize(100, 1000);
    // Content of 1000 in an area of 1200 leaves no distance to scroll, so there is no positive
    // range to derive a page from. One dot must still be lit; which one is left open.
    ScrollIndicatorController indicator(f.indicator, f.scroller, {0, 0, 100, 1200});
    f.scroller->setVerticalScrollPosition(5);
    indicator.updateScrollCursorPosition();
    ASSERT_EQ(f.lit().size(), 1u);

    // Without dots there is no page to pick, and the update must get through that at a position
    // between the ends.
    IndicatorFixture none(0);
    ScrollIndicatorController empty(none.indicator, none.scroller, {0, 0, 100, 1000});
    none.scroller->setVerticalScrollPosition(500);
    EXPECT_NO_THROW(empty.updateScrollCursorPosition());
}

// --- the paged layout ---

TEST(UICustomSlideShowLayoutTest, ContentHeightCountsRowsOfItemsAndPages) {
    struct Case {
        const char* name;
        int items, perRow, rowsPerPage;
        float height;
    };
    // A row is the page height divided by the rows per page, and the number of rows is the items
    // divided by the items per row, rounded up. So 13 / 5 gives 3 rows of 600 / 2 = 300, and 7
    // rows of 600 / 3 = 200 make 1400. The items' own height of 40 plays no part.
    const std::vector<Case> cases = {
        {"13 items, 5 a row, 2 rows a page: 3 rows of 300", 13, 5, 2, 900},
        {"one item a row, 3 rows a page", 7, 1, 3, 1400},
        {"no items, one a row: one page", 0, 1, 2, 600},
        {"no items, several a row: nothing", 0, 5, 2, 0},
    };
    platform::controls::ViewPortBounds bounds;
    bounds.explicitWidth = 800;
    bounds.explicitHeight = 600;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UICustomSlideShowLayout layout;
        layout.setDirection(platform::controls::Direction::Vertical);
        layout.setUseVirtualLayout(false);
        layout._itemsPerPageX = c.perRow;
        layout._itemsPerPageY = c.rowsPerPage;
        // Owns the quads, while the layout gets raw pointers, so it has to live until layout() has
        // returned.
        std::vector<std::shared_ptr<Quad>> quads;
        std::vector<DisplayObject*> items;
        quads.reserve(static_cast<size_t>(c.items));
        items.reserve(static_cast<size_t>(c.items));
        for (int i = 0; i < c.items; ++i) items.push_back(quads.emplace_back(named("q", 50, 40)).get());
        const auto result = layout.layout(items, &bounds);
        EXPECT_FLOAT_EQ(result.contentHeight, c.height);
        EXPECT_FLOAT_EQ(result.contentWidth, 800);
        EXPECT_FLOAT_EQ(result.viewPortHeight, 600);
    }
}

TEST(UICustomSlideShowLayoutTest, PlacesRowsUnlessPlacedByHandAndKeepsRowsForVirtualisedItems) {
    platform::controls::ViewPortBounds bounds;
    bounds.explicitWidth = 400;
    bounds.explicitHeight = 600;
    UICustomSlideShowLayout layout;
    layout.setDirection(platform::controls::Direction::Vertical);
    layout.setUseVirtualLayout(false);
    layout.setHorizontalAlign(platform::controls::HorizontalAlign::Center);
    layout.setVerticalAlign(platform::controls::VerticalAlign::Top);
    layout.paddings().top = 10;
    layout._itemsPerPageY = 2;
    auto a = named("a", 100, 50);
    auto b = named("b", 100, 50);
    auto hidden = named("hidden", 100, 50);
    layout.layout({a.get(), b.get()}, &bounds);
    // Centred in a width of 400: (400 - 100) / 2 = 150. The top padding moves an item within its
    // row, so b lands at 300 + 10 and not directly below a.
    EXPECT_FLOAT_EQ(a->x(), 150);
    EXPECT_FLOAT_EQ(a->y(), 10);
    EXPECT_FLOAT_EQ(b->y(), 310) << "two rows a page";

    // A position the layout would not compute itself, so finding it again shows the two flags at
    // work. The content height still counts two rows of 300.
    a->setPosition(7, 8);
    layout._manualSetPositionX = true;
    layout._manualSetPositionY = true;
    const auto placedByHand = layout.layout({a.get(), b.get()}, &bounds);
    EXPECT_FLOAT_EQ(a->x(), 7);
    EXPECT_FLOAT_EQ(a->y(), 8);
    EXPECT_FLOAT_EQ(placedByHand.contentHeight, 600);

    // A virtual list hands over the items in view and counts the others: they keep
    // their rows, so the content is as tall as all rows together.
    layout._manualSetPositionX = layout._manualSetPositionY = false;
    layout.setUseVirtualLayout(true);
    // With 3 items before, 2 handed over and 5 after there are 10 rows. The count before also sets
    // the first row, so a moves to row 3. The by-hand flags had to be cleared first, or its y
    // would stay at 8.
    layout.setBeforeVirtualizedItemCount(3);
    layout.setAfterVirtualizedItemCount(5);
    const auto virtualised = layout.layout({a.get(), b.get()}, &bounds);
    EXPECT_FLOAT_EQ(a->y(), 3 * 300 + 10);
    EXPECT_FLOAT_EQ(virtualised.contentHeight, 10 * 300);
    // A scroll of 900 skips three rows of 300 and a height of 600 shows two, hence indices 3 and 4
    // of 10 items.
    EXPECT_EQ(layout.getVisibleIndicesAtScrollPosition(0, 900, 400, 600, 10), (std::vector<int>{3, 4}));
}

// --- the drop-down list ---

struct DropDownFixture {
    DropDownFixture() {
        list->addChild(named("bg_selected", 120, 30));
        selectedText->setName("txt_selected");
        // The text covers the same 120 x 30 as bg_selected and lies above it, so if it were
        // touchable it would be hit by the taps in its place.
        selectedText->setTouchable(false);
        list->addChild(selectedText);
        auto container = std::make_shared<Sprite>();
        container->setName("drop_down_list_bg");
        // The container hangs below the head, which is 30 high, so a y on the stage is 30 more
        // than a y inside it.
        container->setY(30);
        // Must be the first child: it then lies behind the rows added later, and items() counts on
        // it being child 0.
        container->addChild(background);
        list->addChild(container);
        display.stage().addChild(list);
    }
    platform::display::DisplayObjectContainer& container() const {
        return *list->getChildByName("drop_down_list_bg")->asContainer();
    }
    std::vector<TextField*> items() const {
        std::vector<TextField*> out;
        // Starts at 1 to skip the background. A child that is not a TextField would come out as
        // null.
        for (int i = 1; i < container().numChildren(); ++i)
            out.push_back(dynamic_cast<TextField*>(container().getChildAt(i).get()));
        return out;
    }
    // Coordinates are those of the stage, where the list sits at the origin. Time moves on after
    // each event, so press and release fall into separate frames.
    void tap(float x, float y) {
        display.handleInput(platform::runtime::PointerEvent{Phase::Down, 0, x, y});
        display.advanceTime(1.0 / 60);
        display.handleInput(platform::runtime::PointerEvent{Phase::Up, 0, x, y});
        display.advanceTime(1.0 / 60);
    }

    platform::display::DisplayList display{400, 400};
    std::shared_ptr<Sprite> list = std::make_shared<Sprite>();
    std::shared_ptr<TextField> selectedText = std::make_shared<TextField>(120, 30, "", [] {
        platform::display::TextFormat format;
        format.size = 17;
        return format;
    }());
    std::shared_ptr<Quad> background = std::make_shared<Quad>(110, 10);
};

TEST(DropDownListControllerTest, OpensWithTheOtherValuesAndPickingOneSelectsItAndCloses) {
    DropDownFixture f;
    DropDownListController list(f.list, {"en", "de", "fr"}, "en");
    EXPECT_FALSE(f.background->visible()) << "closed at first";
    EXPECT_EQ(f.selectedText->text(), "en");
    std::vector<std::string> sent;
    // any_cast needs the exact type that was sent, here std::string; another type would throw.
    auto connection = list.propertyChangedSignal().add(
        [&](const std::any& value) { sent.push_back(std::any_cast<std::string>(value)); });

    f.tap(10, 10);
    ASSERT_TRUE(f.background->visible());
    // Two rows of 30 and 15 more make 75. The rows start at 10 and are 30 apart, and each is set
    // in by 5 on both sides of the 110 wide background, which leaves a width of 100.
    EXPECT_FLOAT_EQ(f.background->height(), 75);
    const auto items = f.items();
    // The selected "en" is left out, so three values give two rows in their given order. The
    // ASSERT ends the test on a wrong count, before the rows are indexed.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->text(), "de");
    EXPECT_FLOAT_EQ(items[0]->y(), 10);
    EXPECT_EQ(items[1]->text(), "fr");
    EXPECT_FLOAT_EQ(items[1]->y(), 40);
    EXPECT_FLOAT_EQ(items[1]->x(), 5);
    EXPECT_FLOAT_EQ(items[1]->width(), 100);
    EXPECT_FLOAT_EQ(items[1]->format().size, 17) << "the look of the selected text";

    // 30 for the container, 40 for the second row and 5 to land inside it.
    f.tap(20, 30 + 40 + 5);
    EXPECT_EQ(sent, std::vector<std::string>{"fr"});
    EXPECT_EQ(list.selected(), "fr");
    EXPECT_EQ(f.selectedText->text(), "fr");
    EXPECT_FALSE(f.background->visible());
    EXPECT_TRUE(f.items().empty());

    // The first tap opens and the next one closes. No value is picked in between, so the number of
    // sent values stays at 1.
    f.tap(10, 10);
    f.tap(10, 10);
    EXPECT_FALSE(f.background->visible()) << "a second tap closes";
    EXPECT_EQ(sent.size(), 1u);
}

TEST(DropDownListControllerTest, SelectingAndRowHeights) {
    DropDownFixture f;
    // The constructor accepts a start value that is not in the list, whereas setSelected() ignores
    // one.
    DropDownListController list(f.list, {"en", "de", "fr"}, "ru");
    list.setSelected("it");
    EXPECT_FALSE(f.background->visible()) << "a value not in the list changes nothing";
    EXPECT_EQ(list.selected(), "ru");

    // A height of 0 leaves the list closed, while the positive height below fills it with rows
    // without a tap.
    list.setItemHeight(0);
    EXPECT_FALSE(f.background->visible());
    list.setItemHeight(20);
    EXPECT_EQ(f.items().size(), 3u) << "a selected value not among them: every value is listed";
    // Three rows are listed, but the height counts the values less one: 2 x 20 + 15 = 55.
    EXPECT_FLOAT_EQ(f.background->height(), 55) << "sized for one row fewer";

    // Choosing a listed value while the rows are out rebuilds them without it, so three rows
    // become two.
    list.setSelected("de");
    EXPECT_EQ(f.selectedText->text(), "de");
    EXPECT_EQ(f.items().size(), 2u);
    list.clearContainer();
    EXPECT_TRUE(f.items().empty());
    EXPECT_TRUE(f.container().visible()) << "the container stays";
}

// --- controls over packs: slider and search box ---

class PackControllersTest : public PackControlFixture {
protected:
    // The track starts at 10 and is 210 wide, and the knob's bounds are 10 wide, so the knob's x
    // runs from 10 to 210, a travel of 200. Several tests below rely on these numbers.
    std::shared_ptr<UIClip> sliderClip() {
        return clipOf(uipacktest::pack(json::array({
            uipacktest::bitmap("red.png", "red"),
            uipacktest::bitmap("green.png", "green"),
            uipacktest::bitmap("blue.png", "blue"),
            uipacktest::clip("control", json::array({
                                            shape("slider_bounds", 10, 100, 210, 20),
                                            shape("slider_btn_bounds", 0, 100, 10, 20),
                                            instance("on", "green.png", {{"x", 300}}),
                                            instance("off", "blue.png", {{"x", 320}}),
                                            instance("btn", "red.png", {{"x", 10}, {"y", 100}}),
                                        })),
        })));
    }
    // The button's name is a parameter because the search box takes either "search_btn" or "icon",
    // and destroy() treats the two differently.
    std::shared_ptr<UIClip> searchClip(const std::string& button) {
        return clipOf(uipacktest::pack(json::array({
            uipacktest::bitmap("red.png", "red"),
            uipacktest::clip("control", json::array({
                                            shape("search_bounds", 20, 30, 200, 40),
                                            instance(button, "red.png", {{"x", 300}, {"y", 40}}),
                                        })),
        })));
    }
};

TEST_F(PackControllersTest, SliderReadsItsEndsWithinHalfAPercentAndHoldsTheKnobOnTheTrack) {
    const auto clip = sliderClip();
    SliderController slider(clip);
    auto* knob = clip->getChildByName("btn");
    // The value is (x - 10) / 200. At 10.5 that is 0.0025 and at 209.5 it is 0.9975; both lie
    // within 0.005 of an end and so read as exactly 0 and 1.
    const std::vector<std::pair<float, double>> reads = {{10.5f, 0}, {209.5f, 1}, {110, 0.5}};
    for (const auto& [x, value] : reads) {
        knob->setX(x);
        EXPECT_DOUBLE_EQ(slider.value(), value) << x;
    }
    int sent = 0;
    auto connection = slider.propertyChangedSignal().add([&](const std::any&) { ++sent; });
    // Values outside 0 to 1 are clamped, so the knob stops at 210 and at 10. At 0 the "off"
    // picture is opaque and "on" is at half alpha; at 0.25, with the knob at 10 + 0.25 x 200 = 60,
    // the two swap.
    slider.setValue(1.2);
    EXPECT_FLOAT_EQ(knob->x(), 210);
    slider.setValue(-1);
    EXPECT_FLOAT_EQ(knob->x(), 10);
    EXPECT_FLOAT_EQ(clip->getChildByName("off")->alpha(), 1);
    EXPECT_FLOAT_EQ(clip->getChildByName("on")->alpha(), 0.5f);
    slider.setValue(0.25);
    EXPECT_FLOAT_EQ(knob->x(), 60);
    EXPECT_FLOAT_EQ(clip->getChildByName("on")->alpha(), 1);
    EXPECT_FLOAT_EQ(clip->getChildByName("off")->alpha(), 0.5f);
    EXPECT_EQ(sent, 0) << "setValue sends nothing";
}

TEST_F(PackControllersTest, DraggingTheKnobSendsTheValueOnEveryMoveAndTheRelease) {
    const auto clip = sliderClip();
    display.stage().addChild(clip);
    SliderController slider(clip);
    std::vector<double> sent;
    auto connection = slider.propertyChangedSignal().add(
        [&](const std::any& v) { sent.push_back(std::any_cast<double>(v)); });
    // The press lands 2 to the right of the knob's corner and the drag keeps that offset: a
    // pointer at 62 puts the knob at 60, which is 50 / 200 = 0.25. The press itself sends nothing,
    // so two moves and the release make three values.
    pointer(Phase::Down, 12, 102);
    pointer(Phase::Move, 62, 102);
    pointer(Phase::Move, 500, 102);
    pointer(Phase::Up, 500, 102);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_DOUBLE_EQ(sent[0], 0.25);
    EXPECT_DOUBLE_EQ(sent[1], 1) << "held at the end of the track";
    EXPECT_DOUBLE_EQ(sent[2], 1);
    EXPECT_FLOAT_EQ(clip->getChildByName("btn")->x(), 210);

    slider.destroy();
    // 212 is on the knob where the drag left it, so before destroy() this would have been a new
    // drag.
    pointer(Phase::Down, 212, 102);
    pointer(Phase::Move, 100, 102);
    EXPECT_EQ(sent.size(), 3u) << "a destroyed slider hears nothing";
}

TEST_F(PackControllersTest, SliderOrSearchBoxWithoutTheirPartsSayWhatIsMissing) {
    // This clip has no "btn", which fails the slider; once its bounds are taken out below, it
    // fails the search box as well.
    const auto clip = searchClip("icon");
    platform::controls::ControlsInput input(display.stage());
    try {
        SliderController slider(clip);
        FAIL() << "a slider needs its knob";
    } catch (const platform::core::Error& e) {
        EXPECT_NE(std::string(e.what()).find("\"btn\""), std::string::npos) << e.what();
    }
    // The shared pointer keeps the shape alive while it is removed from its parent.
    const auto bounds = clip->getChildByName("search_bounds")->sharedSelf();
    bounds->removeFromParent();
    try {
        SearchController search(clip, input);
        FAIL() << "a search box needs its bounds";
    } catch (const platform::core::Error& e) {
        EXPECT_NE(std::string(e.what()).find("\"search_bounds\""), std::string::npos) << e.what();
    }
}

struct Named : ISearchable {
    explicit Named(std::string n) : name(std::move(n)) {}
    std::string valueToSearch() const override { return name; }
    std::string name;
};

std::vector<std::string> names(const SearchController::Entries& entries) {
    std::vector<std::string> out;
    // The cast is unchecked, so each entry must be a Named, as are all those made in these tests.
    for (const auto& e : entries) out.push_back(static_cast<Named&>(*e).name);
    return out;
}

TEST_F(PackControllersTest, SearchMatchesTheKeyAsPlainTextWithItsFirstHyphenABlankAndAnyCase) {
    const auto clip = searchClip("search_btn");
    platform::controls::ControlsInput input(display.stage());
    SearchController search(clip, input);
    auto entries = std::make_shared<SearchController::Entries>();
    for (const char* name : {"Anna Bell", "anna-bell", "Jean-Luc Picard", "Mary-Jane-Watson",
                             "Mary Jane-Watson", "Bob (work)", "Bob.work", "ÉLODIE Straße", "Дмитрий"})
        entries->push_back(std::make_shared<Named>(name));
    search.setArrayToSearch(entries);
    struct Case {
        const char* key;
        std::vector<std::string> found;
    };
    // Key and name are folded alike. "Mary-Jane-Watson" becomes "mary jane-watson" and the key
    // "mary-jane-w" becomes "mary jane-w", so they match; "Mary Jane-Watson" becomes "mary jane
    // watson" and does not. Brackets and dots have no pattern meaning, so "[" simply finds
    // nothing. Case is folded beyond ASCII but accents count, so "elo" misses "ÉLODIE". An empty
    // key finds every entry.
    const std::vector<Case> cases = {
        {"a-b", {"Anna Bell", "anna-bell"}},
        {"A B", {"Anna Bell", "anna-bell"}},
        {"jean luc", {"Jean-Luc Picard"}},
        {"mary-jane-w", {"Mary-Jane-Watson"}},
        {"jane-watson", {"Mary Jane-Watson"}},
        {"(", {"Bob (work)"}},
        {".", {"Bob.work"}},
        {"[", {}},
        {"elo", {}},
        {"élodie", {"ÉLODIE Straße"}},
        {"ДМИТ", {"Дмитрий"}},
        {"",
         {"Anna Bell", "anna-bell", "Jean-Luc Picard", "Mary-Jane-Watson", "Mary Jane-Watson", "Bob (work)",
          "Bob.work", "ÉLODIE Straße", "Дмитрий"}},
    };
    for (const auto& c : cases) EXPECT_EQ(names(search.find(c.key)), c.found) << "key \"" << c.key << "\"";
    // Added without another setArrayToSearch(), so a controller that had copied the entries could
    // not find it.
    entries->push_back(std::make_shared<Named>("Bob later"));
    EXPECT_EQ(names(search.find("bob l")), std::vector<std::string>{"Bob later"})
        << "the caller's array itself";
}

TEST_F(PackControllersTest, SearchBoxSendsWhatTheTypedKeyFindsWhenTheButtonIsLifted) {
    for (const char* button : {"search_btn", "icon"}) {
        SCOPED_TRACE(button);
        const auto clip = searchClip(button);
        display.stage().addChild(clip);
        platform::controls::ControlsInput input(display.stage());
        SearchController search(clip, input);
        EXPECT_FLOAT_EQ(search.textInput().x(), 20);
        EXPECT_FLOAT_EQ(search.textInput().y(), 30);
        EXPECT_FLOAT_EQ(search.textInput().width(), 200);
        // The input is a child of the clip itself, so its position is in the same coordinates as
        // "search_bounds".
        ASSERT_EQ(search.textInput().parent(), clip.get());
        auto entries = std::make_shared<SearchController::Entries>(
            SearchController::Entries{std::make_shared<Named>("Anna"), std::make_shared<Named>("Bob")});
        search.setArrayToSearch(entries);
        search.textInput().setText("bo");
        std::vector<std::vector<std::string>> sent;
        // The payload is the list of found entries by value, not a shared pointer like the one
        // given to setArrayToSearch().
        auto connection = search.propertyChangedSignal().add([&](const std::any& found) {
            sent.push_back(names(std::any_cast<SearchController::Entries>(found)));
        });
        pointer(Phase::Down, 302, 42);
        EXPECT_TRUE(sent.empty()) << "only the lift searches";
        pointer(Phase::Up, 302, 42);
        EXPECT_EQ(sent, std::vector<std::vector<std::string>>{{"Bob"}});

        search.destroy();
        EXPECT_EQ(entries->size(), 2u) << "the caller's array is left whole";
        // The connection is still in scope, so the count of 0 is the work of destroy() and not of
        // the listener going away.
        EXPECT_EQ(search.propertyChangedSignal().listenerCount(), 0u);
        EXPECT_EQ(clip->getChildByName("icon"), nullptr) << "the icon goes with the box";
        // The clip began with its bounds and the button, and the input made three children.
        // destroy() removes the input in both cases and the button only when it is an "icon",
        // which leaves 1 child or 2.
        EXPECT_EQ(clip->numChildren(), std::string(button) == "icon" ? 1 : 2) << "and so does the input";
        pointer(Phase::Down, 302, 42);
        pointer(Phase::Up, 302, 42);
        EXPECT_EQ(sent.size(), 1u);
        // Without this the clip would stay on the stage into the next pass, whose button sits at
        // the same place.
        clip->removeFromParent();
    }
}

}  // namespace
