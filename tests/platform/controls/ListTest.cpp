/*
 * Drives a list of 100 text entries through real pointer input and scroll calls, and checks which
 * renderers it shows, where, and with what data. The fixture's factory makes rows that count how
 * often they are given data and report taps into a shared vector. Tests change the scroll
 * position, data, layout or factory and then compare rows(), which pairs a row's text with its
 * place in the view port. Tests without the fixture cover the default renderer, item identity and
 * the events of the collection, on which the list's updates rest.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ControlsFixture.h"
#include "platform/controls/DefaultListItemRenderer.h"
#include "platform/controls/LinearLayout.h"
#include "platform/controls/List.h"
#include "platform/controls/TiledRowsLayout.h"
#include "platform/core/Error.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/TouchEvent.h"

using namespace platform::controls;
using platform::display::DisplayObject;
using platform::display::Quad;
using platform::display::TouchEvent;
using platform::display::TouchPhase;

namespace {

// A 200 by 30 row that remembers what it was given and the taps that end on it.
class Row : public platform::display::Sprite, public IListItemRenderer {
public:
    // The quad gives the row its size, since a sprite has none of its own.
    explicit Row(float width = 200, float height = 30) { addChild(std::make_shared<Quad>(width, height)); }
    std::string text() const {
        // Data of another type, or none, yields a null pointer and so "?".
        const auto s = data().as<std::string>();
        return s ? *s : std::string("?");
    }
    // Counts the times data was handed over, which tells a row left alone from one filled again
    // with the same entry.
    int shown = 0;
    std::vector<std::string>* taps = nullptr;

protected:
    void dataChanged() override { ++shown; }
};

struct ListFixture : controls_test::ControlsFixture {
    // The juggler belongs to the display in the base class, which is built before these members
    // and so is ready here.
    std::shared_ptr<List> list = std::make_shared<List>(juggler());
    std::shared_ptr<ListCollection> data = std::make_shared<ListCollection>();
    std::vector<std::string> taps;

    void SetUp() override {
        for (int i = 0; i < 100; ++i)
            data->addItem(std::make_shared<std::string>("item " + std::to_string(i)));
        list->setSize(200, 300);
        list->setItemRendererFactory([this] {
            auto row = std::make_shared<Row>();
            // The listener captures a bare pointer: a shared one, kept by the row's own listener,
            // would hold the row alive for good.
            Row* self = row.get();
            row->addEventListener<TouchEvent>(TouchEvent::TOUCH, [this, self](TouchEvent& e) {
                // The text is read when the tap ends, not when the row is made, because a reused
                // row shows other entries later on. The isScrolling check keeps the end of a drag
                // from counting as a tap.
                if (e.getTouch(self, TouchPhase::Ended) && !list->isScrolling()) taps.push_back(self->text());
            });
            return row;
        });
        list->setDataProvider(data);
        display.stage().addChild(list);
    }

    // "text@y" of each row in view, top to bottom, in the list's space.
    std::vector<std::string> rows() {
        std::vector<std::string> out;
        for (DisplayObject* object : list->activeRenderers()) {
            auto* row = dynamic_cast<Row*>(object);
            // A row's y is in the content's space, and the content moves up as the list scrolls.
            // At scroll 1015, row 33 lies at 990 and so shows at -25.
            out.push_back(row->text() + "@" +
                          std::to_string(static_cast<int>(row->y() + list->content().y())));
        }
        return out;
    }
};

}  // namespace

TEST_F(ListFixture, OnlyTheRowsInViewHaveRenderersAndScrollingReusesThem) {
    // 300 of height over rows of 30. One renderer beyond these ten is tolerated below.
    EXPECT_EQ(list->activeRenderers().size(), 10u);
    EXPECT_EQ(rows().front(), "item 0@0");
    EXPECT_EQ(rows().back(), "item 9@270");
    EXPECT_FLOAT_EQ(list->maxVerticalScrollPosition(), 100 * 30 - 300);
    const size_t created = list->createdRenderers().size();
    EXPECT_LE(created, 11u);

    // Drag through the list and move to its end: no renderer is made on the way.
    for (int i = 0; i < 5; ++i) dragAndHold(100, 280, 100, 20, 0.2);
    // Five drags of 260 points could give at most 1300, so the bound leaves room for movement that
    // does not turn into scrolling.
    EXPECT_GT(list->verticalScrollPosition(), 1000);
    list->scrollToPosition(0, 2700, 0.5);
    // Longer than the half second of the scroll, which advances only with frames. A duration of 0,
    // as used below, takes effect without any frame.
    seconds(0.6);
    EXPECT_EQ(rows().front(), "item 90@0");
    EXPECT_EQ(rows().back(), "item 99@270");
    list->scrollToPosition(0, 1015, 0);
    EXPECT_EQ(list->activeRenderers().size(), 11u);  // a row cut at each edge
    EXPECT_EQ(rows().front(), "item 33@-25");
    EXPECT_LE(list->createdRenderers().size(), 11u);
    // Every renderer is the list's child, shown or parked.
    for (const auto& renderer : list->createdRenderers()) EXPECT_EQ(renderer->parent(), &list->content());
}

TEST_F(ListFixture, ARowKeptInViewIsNotGivenItsDataAgain) {
    auto* first = dynamic_cast<Row*>(list->rendererFor(data->getItemAt(5)));
    ASSERT_NE(first, nullptr);
    const int shown = first->shown;
    // One row's height: entry 5 moves up but stays in view, so it must keep both its renderer and
    // its count.
    list->scrollToPosition(0, 30, 0);
    EXPECT_EQ(list->rendererFor(data->getItemAt(5)), first);
    EXPECT_EQ(first->shown, shown);
    // Entry 50 is far below the view port; an entry out of view has no renderer to find.
    EXPECT_EQ(list->rendererFor(data->getItemAt(50)), nullptr);
}

TEST_F(ListFixture, TappingARowReachesItsRendererAndADragTapsNothing) {
    // Taps are given in stage coordinates, so the list's own offset of 100 enters the y below.
    // Scrolled by 300, the list has entry 10 on top and entry 12 third.
    list->setPosition(50, 100);
    list->scrollToPosition(0, 300, 0);
    tap(100, 100 + 2 * 30 + 15);  // the third row in view
    EXPECT_EQ(taps, (std::vector<std::string>{"item 12"}));
    dragAndHold(100, 250, 100, 150, 0.2);
    // Still the one tap from before: the drag also starts and ends on rows.
    EXPECT_EQ(taps.size(), 1u);
}

TEST_F(ListFixture, ChangesOfTheDataAreShown) {
    data->removeItemAt(0);
    EXPECT_EQ(rows().front(), "item 1@0");
    data->addItemAt(std::make_shared<std::string>("new"), 1);
    EXPECT_EQ(rows()[1], "new@30");
    auto* row = dynamic_cast<Row*>(list->rendererFor(data->getItemAt(1)));
    ASSERT_NE(row, nullptr);
    const int shown = row->shown;
    data->updateItemAt(1);
    // The count is read from the row without asking the list, so the list has to work through the
    // change first.
    list->validate();
    EXPECT_EQ(row->shown, shown + 1);  // the same entry, shown again

    data->setItems({std::make_shared<std::string>("only")});
    // A run shorter than the view port is centred in it, as layouts do by default.
    EXPECT_EQ(rows(), (std::vector<std::string>{"only@135"}));
    // The content is 270 shorter than the view port, and the range stops at 0 instead of going
    // negative.
    EXPECT_FLOAT_EQ(list->maxVerticalScrollPosition(), 0);
    data->removeAll();
    EXPECT_TRUE(list->activeRenderers().empty());
    // A new collection replaces the old one, whose changes are no longer heard.
    auto other = std::make_shared<ListCollection>(std::vector<ListItem>{std::make_shared<std::string>("a")});
    // The old collection stays alive in the fixture and still announces changes, so the entry
    // added next would show if the list were listening.
    list->setDataProvider(other);
    data->addItem(std::make_shared<std::string>("ignored"));
    EXPECT_EQ(rows(), (std::vector<std::string>{"a@135"}));
}

TEST_F(ListFixture, AHorizontalLayoutScrollsAcross) {
    auto layout = std::make_shared<HorizontalLayout>();
    layout->setGap(10);
    list->setLayout(layout);
    list->setSize(630, 30);  // three 200-wide rows and two gaps
    EXPECT_EQ(list->activeRenderers().size(), 3u);
    // 100 rows and 99 gaps make 20990, less the 630 in view.
    EXPECT_FLOAT_EQ(list->maxHorizontalScrollPosition(), 100 * 210 - 10 - 630);
    dragAndHold(500, 15, 100, 15, 0.2);
    EXPECT_GT(list->horizontalScrollPosition(), 0);
    EXPECT_FLOAT_EQ(list->verticalScrollPosition(), 0);
}

TEST_F(ListFixture, AFactoryThatMakesNoRendererIsAnError) {
    // A quad is a display object but not an IListItemRenderer. Setting the factory does not throw;
    // the error comes when the list needs a renderer.
    list->setItemRendererFactory([] { return std::make_shared<Quad>(10, 10); });
    EXPECT_THROW(list->validate(), platform::core::Error);
}

TEST(DefaultListItemRendererTest, ShowsTextEntriesOrTheLabelFunction) {
    DefaultListItemRenderer renderer(100, 20);
    renderer.setData(std::make_shared<std::string>("hello"));
    EXPECT_EQ(renderer.label().text(), "hello");
    renderer.setData(std::make_shared<int>(7));
    EXPECT_EQ(renderer.label().text(), "");  // not a text, no label function
    // The label changes at once for the data already set; setData is not called again.
    renderer.setLabelFunction([](const ListItem& item) { return std::to_string(*item.as<int>()); });
    EXPECT_EQ(renderer.label().text(), "7");
}

TEST(ListItemTest, KnowsItsTypeAndIdentity) {
    auto text = std::make_shared<std::string>("x");
    // The first two share one object, the third holds an equal string in another, and equality
    // goes by the object.
    ListItem a(text), b(text), c(std::make_shared<std::string>("x"));
    EXPECT_EQ(a, b);
    EXPECT_FALSE(a == c);  // equal values, other objects
    EXPECT_EQ(a.as<std::string>(), text);
    EXPECT_EQ(a.as<int>(), nullptr);
}

TEST(ListCollectionTest, AnnouncesEachChangeAndRefusesBadIndices) {
    ListCollection collection;
    std::vector<std::string> heard;
    collection.addEventListener(platform::display::Event::CHANGE, [&](platform::display::Event& e) {
        // The event carries its Change in an std::any, and the cast throws if the type differs.
        // Kinds are recorded by their numeric value: 0 for an addition, 1 for a removal.
        const auto change = std::any_cast<ListCollection::Change>(e.data());
        heard.push_back(std::to_string(static_cast<int>(change.kind)) + ":" + std::to_string(change.index));
    });
    auto a = std::make_shared<int>(1);
    collection.addItem(a);
    collection.addItemAt(std::make_shared<int>(2), 0);
    collection.removeItem(a);
    collection.removeItem(std::make_shared<int>(9));  // not there: nothing
    // One entry is left, so 5 and even 1 are out of range. The refused insertion announces
    // nothing, as `heard` shows.
    EXPECT_THROW(collection.addItemAt(a, 5), std::out_of_range);
    EXPECT_THROW(collection.getItemAt(1), std::out_of_range);
    EXPECT_EQ(collection.getItemIndex(a), -1);
    // The second item went in at 0 and pushed the first to index 1, which is where its removal is
    // reported.
    EXPECT_EQ(heard, (std::vector<std::string>{"0:0", "0:0", "1:1"}));
}

TEST_F(ListFixture, PagedTilesRealiseOnlyThePagesInViewAndSnapToThem) {
    // Pages of three by two 100-point tiles in a 300 by 200 view port.
    auto layout = std::make_shared<TiledRowsLayout>();
    layout->setPaging(TiledRowsLayout::Paging::Horizontal);
    list->setLayout(layout);
    list->setItemRendererFactory([] { return std::make_shared<Row>(100, 100); });
    list->setSize(300, 200);
    list->setSnapToPages(true);
    EXPECT_EQ(list->activeRenderers().size(), 6u);
    // Sixteen full pages hold 96 entries, and the remaining four need one more.
    EXPECT_EQ(list->horizontalPageCount(), 17);  // 100 entries, 6 a page
    dragAndHold(250, 100, 50, 100, 0.2);         // two thirds of a page
    // Gives the snap time to run: the finger left the list at about 200, and the nearest page
    // starts at 300.
    seconds(1);
    EXPECT_EQ(list->horizontalPageIndex(), 1);
    EXPECT_FLOAT_EQ(list->horizontalScrollPosition(), 300);
    const auto shown = list->activeRenderers();
    ASSERT_EQ(shown.size(), 6u);
    EXPECT_EQ(dynamic_cast<Row*>(shown.front())->text(), "item 6");
    // Entry 6, the first of the second page, sits exactly at the left edge once the content's
    // shift is added.
    EXPECT_FLOAT_EQ(shown.front()->x() + list->content().x(), 0);
    EXPECT_LE(list->createdRenderers().size(), 13u);  // two pages and the measured one at most
}
