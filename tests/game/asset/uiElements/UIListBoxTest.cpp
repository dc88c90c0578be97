/*
 * Builds list boxes and scroll areas from packs described in JSON and checks how they measure, lay
 * out and release what they hold. A test describes a pack, build loads it and ties the library's
 * element requests to the factory, and the clip it returns holds the finished controls. Views are
 * not made when a collection is set but when the inner list validates, so the tests call
 * validate() themselves instead of waiting for a frame. Tweens run on a juggler owned by the
 * fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/asset/uiElements/ListType.h"
#include "game/asset/uiElements/UIListBox.h"
#include "game/asset/uiElements/UIScrollArea.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/asset/xmlui/UIElementRequest.h"
#include "game/asset/xmlui/UIPackFixture.h"
#include "game/model/assets/UIFactory.h"
#include "game/model/collections/FixedItemsCollection.h"
#include "game/utils/TweenAnimationUtils.h"
#include "platform/controls/DefaultListItemRenderer.h"
#include "platform/controls/LinearLayout.h"
#include "platform/controls/TiledRowsLayout.h"
#include "platform/core/Error.h"
#include "platform/display/Juggler.h"

using namespace game;
using nlohmann::json;
using uipacktest::bitmap;
using uipacktest::clip;
namespace pc = platform::controls;

namespace {

// x and y are the centre of the shape: 150, 50 with a size of 300 by 100 has its corner at (0, 0).
json shape(const std::string& name, int x, int y, int width, int height) {
    return {{"type", "shape"}, {"name", name}, {"x", x}, {"y", y}, {"width", width}, {"height", height}};
}

// The entry ui_type decides which control is built, and the extra entries follow in the order
// given. Values are strings, numbers included, so the control has to parse them.
json properties(const std::string& uiType, const std::vector<std::pair<std::string, std::string>>& extra) {
    json list = json::array({{{"name", "ui_type"}, {"value", uiType}}});
    for (const auto& [name, value] : extra) list.push_back({{"name", name}, {"value", value}});
    return list;
}

json instance(const std::string& name, const std::string& item, json props) {
    return {{"type", "instance"}, {"name", name}, {"libraryItem", item}, {"property", std::move(props)}};
}

// A clip "box" holding one list box "items" (bounds 300 x 100 around 150, 50) with the
// given properties; "no_bounds" a list box without its shape; "areas" two scroll areas,
// with and without a "bounds" shape.
json listPack(const std::vector<std::pair<std::string, std::string>>& listProperties = {}) {
    // The list box in "no_bounds" and the scroll area "plain" share bare_skin, which holds a
    // bitmap and no shape. The given properties reach only the list box in "box".
    return uipacktest::pack(json::array({
        bitmap("red.png", "red"),
        clip("list_skin", json::array({shape("listbox_bounds", 150, 50, 300, 100)})),
        clip("bare_skin", json::array({{{"type", "instance"}, {"name", "pic"}, {"libraryItem", "red.png"}}})),
        clip("area_skin", json::array({shape("bounds", 100, 60, 200, 120)})),
        clip("box", json::array({instance("items", "list_skin", properties("listbox", listProperties))})),
        clip("no_bounds", json::array({instance("items", "bare_skin", properties("listbox", {}))})),
        clip("areas", json::array({instance("bounded", "area_skin", properties("scroll_area", {})),
                                   instance("plain", "bare_skin", properties("scroll_area", {}))})),
    }));
}

// Counts how often the box releases it.
class CountingCollection : public FixedItemsCollection {
public:
    // Only counts and does not call the base, so nothing is really released through this class.
    void remove() override { ++removes; }
    int removes = 0;
};

// A model item that announces a change on demand.
class Entry : public INotifyPropertyChanged {
public:
    PropertyChangedSignal& propertyChangedSignal() override { return _changed; }
    // Names a property and its new value without storing anything; the tests only need the signal
    // to fire.
    void change() { _changed.dispatch(this, "name", platform::core::Value("x")); }

private:
    PropertyChangedSignal _changed;
};

class UIListBoxTest : public uipacktest::UIPackFixture {
protected:
    // The tween helper is static and keeps a pointer to this fixture's juggler. TearDown sets it
    // back to null before the juggler is destroyed, or the helper would point at a dead object in
    // the next test.
    void SetUp() override { TweenAnimationUtils::useJuggler(&juggler); }
    void TearDown() override {
        TweenAnimationUtils::useJuggler(nullptr);
        UIPackFixture::TearDown();
    }

    std::shared_ptr<UIClip> build(const json& description, const std::string& item = "box") {
        // Kept as a member so the library stays for the rest of the test; a second call replaces
        // it.
        _library = loaded(description);
        // Has to be in place before createClip, because the controls are asked for while the clip
        // is being made. An error in building a control therefore comes out of build itself.
        _library->addEventListener<UIElementRequest>(
            UIElementRequest::UI_ELEMENT_REQUEST,
            [this](UIElementRequest& r) { factory.elementRequestHandler(r); });
        return _library->createClip(item);
    }
    // The reference points into the clip, so the caller must keep the clip. It throws because the
    // ASSERT macros work only in functions that return void.
    static UIListBox& listBox(const std::shared_ptr<UIClip>& clip) {
        auto* box = dynamic_cast<UIListBox*>(clip->getChildByName("items"));
        if (!box) throw std::runtime_error("no list box");
        return *box;
    }
    // Each view made is a plain renderer of 50 x 40.
    static void giveViews(UIListBox& box, int* made = nullptr) {
        // The counter is captured as a pointer and must outlive the box's last call for a view;
        // null means that nothing is counted.
        box.setCreateListItem([made]() -> std::shared_ptr<platform::display::DisplayObject> {
            if (made) ++*made;
            return std::make_shared<pc::DefaultListItemRenderer>(50.f, 40.f);
        });
    }

    platform::display::Juggler juggler;
    // Members are destroyed from the last to the first, so the fixture lets go of the library,
    // whose listener calls this factory, before the factory itself goes.
    UIFactory factory;
    std::shared_ptr<UILibrary> _library;
};

}  // namespace

TEST_F(UIListBoxTest, LayoutAndListTypeFollowTheElementsProperties) {
    using H = pc::HorizontalAlign;
    using V = pc::VerticalAlign;
    // One set of properties and what the box should make of it. List types are compared by
    // address, as they are shared constants.
    struct Case {
        std::vector<std::pair<std::string, std::string>> props;
        const char* layout;
        int gap;
        H across;
        V down;
        const ListType* listType;
    };
    // The first case gives no properties and shows the defaults; the second sets each of them. The
    // third has unknown words, which fall back to horizontal and LIST, and a gap of 7.9 that is
    // cut to 7. In the fourth the gap "wide" is no number and counts as 0.
    const std::vector<Case> cases = {
        {{}, "horizontal", 0, H::Center, V::Middle, &ListType::LIST},
        {{{"listbox_layout_type", "vertical"},
          {"listbox_layout_gap", "12"},
          {"listbox_horizontal_align", "left"},
          {"listbox_vertical_align", "top"},
          {"list_type", "animatedList"}},
         "vertical",
         12,
         H::Left,
         V::Top,
         &ListType::ANIMATED_LIST},
        {{{"listbox_layout_type", "diagonal"}, {"listbox_layout_gap", "7.9"}, {"list_type", "grid"}},
         "horizontal",
         7,
         H::Center,
         V::Middle,
         &ListType::LIST},
        {{{"listbox_layout_type", "tiled_rows"}, {"listbox_layout_gap", "wide"}},
         "tiled_rows",
         0,
         H::Center,
         V::Middle,
         &ListType::LIST},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout + std::string(" gap ") + std::to_string(c.gap));
        // Clears the fixture's outcome of the previous pass before another pack is loaded.
        outcome.reset();
        const auto box = build(listPack(c.props));
        auto& list = listBox(box);
        EXPECT_EQ(list.listType(), c.listType);
        EXPECT_EQ(list.gap(), c.gap);
        EXPECT_FLOAT_EQ(list.width(), 300);
        EXPECT_FLOAT_EQ(list.height(), 100);
        ASSERT_EQ(list.baseList()->parent(), &list);
        EXPECT_FLOAT_EQ(list.baseList()->x(), 0);
        EXPECT_EQ(list.baseList()->horizontalScrollPolicy(), pc::ScrollPolicy::Auto);
        EXPECT_FALSE(list.baseList()->hasElasticEdges());
        EXPECT_EQ(list.baseList()->elasticSnapDuration(), 0);
        const auto layout = list.layout();
        // A tiled layout is no LinearLayout, so it is checked on its own and the pass ends before
        // the cast below, which would give null.
        if (std::string(c.layout) == "tiled_rows") {
            const auto tiles = std::dynamic_pointer_cast<pc::TiledRowsLayout>(layout);
            ASSERT_NE(tiles, nullptr);
            EXPECT_FALSE(tiles->useSquareTiles());
            EXPECT_EQ(tiles->tileVerticalAlign(), V::Top);
            EXPECT_EQ(tiles->horizontalGap(), static_cast<float>(c.gap));
            continue;
        }
        const auto linear = std::dynamic_pointer_cast<pc::LinearLayout>(layout);
        ASSERT_NE(linear, nullptr);
        // The linear base covers both directions, so only the cast to VerticalLayout tells a
        // column from a row.
        EXPECT_EQ(std::dynamic_pointer_cast<pc::VerticalLayout>(layout) != nullptr,
                  std::string(c.layout) == "vertical");
        EXPECT_EQ(linear->gap(), static_cast<float>(c.gap));
        EXPECT_EQ(linear->horizontalAlign(), c.across);
        EXPECT_EQ(linear->verticalAlign(), c.down);
    }
}

TEST_F(UIListBoxTest, AListBoxWithoutItsBoundsShapeCannotBeBuilt) {
    try {
        build(listPack(), "no_bounds");
        // FAIL records the failure and returns; by default it throws nothing, so the catch below
        // cannot swallow it.
        FAIL() << "built";
    } catch (const platform::core::Error& e) {
        // The message has to name the missing shape, so that whoever draws the pack can find it.
        EXPECT_NE(std::string(e.what()).find("listbox_bounds"), std::string::npos) << e.what();
    }
}

TEST_F(UIListBoxTest, CollectionsAreReleasedOnceAndViewsAreMadeOnlyForShownEntries) {
    const auto box = build(listPack());
    auto& list = listBox(box);
    int made = 0;
    giveViews(list, &made);
    // Runs the list's pending work at once, which is the step that makes views.
    list.baseList()->validate();
    EXPECT_EQ(made, 0) << "no data, no views";

    auto first = std::make_shared<CountingCollection>();
    const auto shown = std::make_shared<int>(1);
    first->collection()->addItem(shown);
    list.setCollection(first);
    list.setCollection(first);
    EXPECT_EQ(first->removes, 0) << "the same collection again is kept";
    list.baseList()->validate();
    // The list may make more than one view for a single entry, so only a lower bound is checked
    // and later sizes are compared with made, not with 1.
    ASSERT_GE(made, 1);
    ASSERT_NE(list.getItemView(shown), nullptr);
    EXPECT_EQ(list.getItemView(std::make_shared<int>(2)), nullptr);

    auto second = std::make_shared<CountingCollection>();
    // Each change releases the collection being left: this call releases the first and the null
    // below the second. The first still counts one release although it was set twice.
    list.setCollection(second);
    list.setCollection(nullptr);
    EXPECT_EQ(first->removes, 1);
    EXPECT_EQ(second->removes, 1);
    list.baseList()->validate();
    EXPECT_EQ(list.getItemView(shown), nullptr) << "a view set aside shows nothing";
    // Taking the data away unbinds the views but neither destroys them nor drops them from the
    // list, so the count equals all that were ever made.
    EXPECT_EQ(list.rendererList().size(), static_cast<size_t>(made)) << "views stay listed";

    // Taken as a copy before the box is disposed, so the views can still be walked and asked for
    // their parent afterwards.
    const auto views = list.rendererList();
    box->dispose();
    for (const auto& view : views) EXPECT_EQ(view->parent(), nullptr);
}

TEST_F(UIListBoxTest, AListBoxWithoutAnItemFactoryFailsWhenTheListAsksForAView) {
    const auto box = build(listPack());
    auto& list = listBox(box);
    auto items =
        std::make_shared<FixedItemsCollection>(std::vector<std::shared_ptr<int>>{std::make_shared<int>(1)});
    // Setting the collection is accepted without a factory; the error comes only from validate(),
    // when the list first needs a view.
    list.setCollection(items);
    EXPECT_THROW(list.baseList()->validate(), platform::core::Error);
}

TEST_F(UIListBoxTest, AFixedItemsCollectionShowsItsItemsChangesUntilReleased) {
    const auto box = build(listPack());
    auto& list = listBox(box);
    giveViews(list);
    const auto entry = std::make_shared<Entry>();
    auto items = std::make_shared<FixedItemsCollection>(std::vector<std::shared_ptr<Entry>>{entry});
    std::vector<pc::ListCollection::Change::Kind> changes;
    // Listens on the inner collection, as a list does, and keeps the kind of each change. The
    // any_cast would throw if a CHANGE event carried anything else.
    items->collection()->addEventListener(platform::display::Event::CHANGE, [&](platform::display::Event& e) {
        changes.push_back(std::any_cast<pc::ListCollection::Change>(e.data()).kind);
    });
    list.setCollection(items);
    entry->change();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0], pc::ListCollection::Change::Kind::Update);
    // Here the real remove() runs, unlike in CountingCollection, and the entry's next change no
    // longer reaches the collection: the count stays at 1.
    list.setCollection(nullptr);
    entry->change();
    EXPECT_EQ(changes.size(), 1u);
}

TEST_F(UIListBoxTest, AScrollAreaMeasuresByItsBoundsShapeOrItselfAndDisposesItsContent) {
    const auto areas = build(listPack(), "areas");
    auto* bounded = dynamic_cast<UIScrollArea*>(areas->getChildByName("bounded"));
    auto* plain = dynamic_cast<UIScrollArea*>(areas->getChildByName("plain"));
    ASSERT_TRUE(bounded && plain);
    EXPECT_NE(bounded->boundsShape(), nullptr);
    EXPECT_FLOAT_EQ(bounded->width(), 200);
    EXPECT_FLOAT_EQ(bounded->height(), 120);
    EXPECT_EQ(plain->boundsShape(), nullptr);
    // Without a shape the area measures its own content in its parent's space. The check that
    // follows rules out a match of two zeros.
    EXPECT_FLOAT_EQ(plain->width(), plain->getBounds(plain->parent()).width);
    EXPECT_GT(plain->width(), 0);

    const auto scroll = plain->scroll();
    // The last child is drawn last, so the scroll container lies over the skin's own art.
    EXPECT_EQ(plain->getChildAt(plain->numChildren() - 1), scroll) << "the container is on top";
    const auto content = std::make_shared<platform::display::Sprite>();
    plain->addContainer(content);
    // The container goes into the scroller's content and not directly onto the area, or it would
    // not move with the scroll.
    EXPECT_EQ(content->parent(), &scroll->content());
    // content and scroll are shared pointers held by the test, so both survive the disposal and
    // can be asked for their parents.
    areas->dispose();
    EXPECT_EQ(content->parent(), nullptr);
    EXPECT_EQ(scroll->parent(), nullptr);
}
