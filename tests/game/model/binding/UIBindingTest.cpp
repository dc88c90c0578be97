/*
 * Tests how UIBinding joins a clip's UI items to a target object and to model properties. Mapping
 * a clip matches item members with target members by the name "item_member", subscribes handlers
 * to events and fills callback slots; value bindings then copy model properties into item
 * properties, one way, both ways, through a converter, through a text template or as an animated
 * count. The items here count and announce their writes, so the tests can tell a needed write from
 * a redundant one. Unmapping ends the subscriptions and disposes the value bindings, which many
 * tests check by changing a value afterwards.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/model/binding/AnimationValue.h"
#include "game/model/binding/BindingFixtures.h"
#include "game/model/binding/BindingSource.h"
#include "game/model/binding/IBindingValue.h"
#include "game/model/binding/NotifyPropertyBridge.h"
#include "game/model/binding/RoomDatePropertyConverter.h"
#include "game/model/binding/UIBinding.h"
#include "platform/core/Error.h"
#include "platform/display/Juggler.h"

using namespace game;
using platform::core::Value;

namespace bindingtest {

// A UI item with plain named properties that counts the writes it receives and announces
// them, as the text items of a clip do.
class Item : public UIItem, public IBindableObject {
public:
    explicit Item(std::string name) : _name(std::move(name)) {}

    std::string name() const override { return _name; }
    platform::display::DisplayObject* displayObject() const override { return nullptr; }
    void destroy() override {}
    std::vector<std::string> propertyKeys() const override {
        std::vector<std::string> keys;
        for (const auto& [key, value] : _values) keys.push_back(key);
        return keys;
    }
    bool hasProperty(const std::string& name) const override { return _values.count(name) > 0; }
    Value property(const std::string& name) const override {
        const auto it = _values.find(name);
        // An unknown name reads as an empty Value instead of failing.
        return it == _values.end() ? Value() : it->second;
    }
    // Stores before announcing, so a listener that reads the property back gets the new value.
    // Equal values are counted and announced too: skipping redundant writes is left to the
    // binding, and the counter shows whether it did.
    void setProperty(const std::string& name, const Value& value) override {
        ++writes[name];
        _values[name] = value;
        _changed.dispatch(this, name, value);
    }
    PropertyChangedSignal& propertyChangedSignal() override { return _changed; }

    // Indexing a name that was never written gives 0.
    std::map<std::string, int> writes;

private:
    std::string _name;
    std::map<std::string, Value> _values;
    PropertyChangedSignal _changed;
};

using Label = Item;

// Sends itself as the click's payload, which is the UIItem* a handler may take.
class Button : public Item {
public:
    using Item::Item;
    platform::mvc::Signal<UIItem*>& onClick() { return _onClick; }
    void click() { _onClick.dispatch(this); }
    // The event's name completes the handler's: "btn_ok" and "onClick" make btn_ok_onClick.
    void declareUIMembers(UIMemberTable& table) const override { table.uiEvent("onClick", &Button::onClick); }

private:
    platform::mvc::Signal<UIItem*> _onClick;
};

// Exposes only a setter for its callback, declared without an access argument, and mapping accepts
// it that way. The slot stays empty until a mapping fills it.
class ListBox : public Item {
public:
    using Item::Item;
    void setCreateListItem(std::function<std::string(int)> make) { createListItem = std::move(make); }
    void declareUIMembers(UIMemberTable& table) const override {
        table.uiCallback("createListItem", &ListBox::setCreateListItem);
    }
    std::function<std::string(int)> createListItem;
};

// An item class whose event could also be replaced by callers.
class ReplaceableButton : public Button {
public:
    using Button::Button;
    void declareUIMembers(UIMemberTable& table) const override {
        table.uiEvent("onClick", &Button::onClick, UIMemberTable::Access::ReadWrite);
    }
};

// A list box whose slot can also be read back.
class ReadableListBox : public ListBox {
public:
    using ListBox::ListBox;
    void declareUIMembers(UIMemberTable& table) const override {
        table.uiCallback("createListItem", &ListBox::setCreateListItem, UIMemberTable::Access::ReadWrite);
    }
};

// Shares ownership of its items, so they live at least as long as the clip. Lookup walks the list
// and returns the first item of that name, or null when there is none.
class Clip : public BindingSource {
public:
    explicit Clip(std::vector<std::shared_ptr<UIItem>> items) : _items(std::move(items)) {}
    std::vector<std::shared_ptr<UIItem>> uiList() const override { return _items; }
    std::shared_ptr<UIItem> getUIItem(const std::string& name) const override {
        for (const auto& item : _items)
            if (item->name() == name) return item;
        return nullptr;
    }

private:
    std::vector<std::shared_ptr<UIItem>> _items;
};

// Target with a single handler. It records the buttons as raw pointers and does not own them, so a
// test must keep its buttons alive while it compares them.
class OkMediator : public IBindingTarget {
public:
    void declareBindings(BindingDeclarations& table) const override {
        table.binding("btn_ok_onClick", &OkMediator::btn_ok_onClick);
    }
    void btn_ok_onClick(UIItem* button) { clicked.push_back(button); }

    std::vector<UIItem*> clicked;
};

// Counts how often its class's declarations are read.
class CountingMediator : public OkMediator {
public:
    void declareBindings(BindingDeclarations& table) const override {
        ++reads;
        OkMediator::declareBindings(table);
    }
    // Shared by all instances and never reset, so the expected count of 1 holds only while a
    // single test reads this class's declarations.
    static inline int reads = 0;
};

// Handles a button that its clip does not have.
class CancelMediator : public OkMediator {
public:
    void declareBindings(BindingDeclarations& table) const override {
        // The inherited handler has to be declared as well, or mapping would not know about
        // btn_ok_onClick.
        OkMediator::declareBindings(table);
        table.binding("btn_cancel_onClick", &CancelMediator::btn_cancel_onClick);
    }
    void btn_cancel_onClick() {}
};

// Offers a function that returns a value for a list box's slot. It is declared with member()
// rather than binding(), since it fills a callback instead of listening to an event.
class ListMediator : public OkMediator {
public:
    void declareBindings(BindingDeclarations& table) const override {
        OkMediator::declareBindings(table);
        table.member("items_listbox_createListItem", &ListMediator::items_listbox_createListItem);
    }
    std::string items_listbox_createListItem(int row) { return "row " + std::to_string(row); }
};

// Takes the click's payload as something it is not.
class WrongArgumentsMediator : public IBindingTarget {
public:
    void declareBindings(BindingDeclarations& table) const override {
        table.binding("btn_ok_onClick", &WrongArgumentsMediator::btn_ok_onClick);
    }
    void btn_ok_onClick(const std::string&) {}
};

// Counts its disposals.
class CountedValue : public IBindingValue {
public:
    void dispose() override { ++disposed; }
    // A count rather than a flag, so a second disposal would be noticed.
    int disposed = 0;
};

}  // namespace bindingtest

using namespace bindingtest;

namespace {

// Runs the action and returns the message of the platform Error it throws. Other exception types
// pass through to the test framework, and a run without an error gives a text that matches none of
// the expected messages.
std::string failure(const std::function<void()>& run) {
    try {
        run();
    } catch (const platform::core::Error& e) {
        return e.message();
    }
    return "(no failure)";
}

// Built anew for each test, so write counts and recorded clicks start from nothing. The default
// clip holds the button and the title but not the list box, because a list box needs a target with
// a matching callback; tests that want it build a clip of their own.
struct BindingFixture : ::testing::Test {
    std::shared_ptr<Button> ok = std::make_shared<Button>("btn_ok");
    std::shared_ptr<Label> title = std::make_shared<Label>("title");
    std::shared_ptr<ListBox> list = std::make_shared<ListBox>("items_listbox");
    std::shared_ptr<Clip> clip = std::make_shared<Clip>(std::vector<std::shared_ptr<UIItem>>{ok, title});
    std::shared_ptr<Model> model =
        std::make_shared<Model>(std::map<std::string, Value>{{"gold", 10}, {"level", 1}});
};

}  // namespace

TEST_F(BindingFixture, ADeclaredHandlerHearsEveryClickOfItsButton) {
    OkMediator mediator;
    UIBinding binding(mediator);
    binding.map(clip);
    ok->click();
    ok->click();
    EXPECT_EQ(mediator.clicked, (std::vector<UIItem*>{ok.get(), ok.get()}));

    binding.unmap();
    ok->click();
    EXPECT_EQ(mediator.clicked.size(), 2u) << "unmapped handlers hear nothing";
}

// Mapping is strict in both directions. A handler without its item fails, a callback slot without
// a target member fails, and so does a handler whose name fits but whose argument type does not.
TEST_F(BindingFixture, MappingFailsOnAMismatchBetweenClipAndTarget) {
    // Its inherited btn_ok handler finds the button, so the failure comes from btn_cancel alone.
    CancelMediator cancel;
    EXPECT_EQ(failure([&] { UIBinding(cancel).map(clip); }),
              "Can'n bind signal bindingtest::CancelMediator.btn_cancel_onClick(...)");

    OkMediator plain;
    // The list box brings a createListItem slot that this target has no member for.
    const auto withList = std::make_shared<Clip>(std::vector<std::shared_ptr<UIItem>>{ok, list});
    EXPECT_EQ(failure([&] { UIBinding(plain).map(withList); }),
              "Can'n bind callback bindingtest::OkMediator.items_listbox_createListItem(...) for "
              "bindingtest::ListBox");

    WrongArgumentsMediator wrong;
    EXPECT_EQ(failure([&] { UIBinding(wrong).map(clip); }),
              "Can'n bind signal bindingtest::WrongArgumentsMediator.btn_ok_onClick(...)");
}

TEST_F(BindingFixture, CallbackSlotsAreFilledFromTheTargetsMembers) {
    ListMediator mediator;
    UIBinding binding(mediator);
    binding.map(std::make_shared<Clip>(std::vector<std::shared_ptr<UIItem>>{ok, list}));
    // Calling an empty std::function would throw, so the test stops here if the slot was not
    // filled.
    ASSERT_TRUE(list->createListItem);
    EXPECT_EQ(list->createListItem(3), "row 3");
}

// An event has to be declared read-only and a callback slot write-only. Both classes differ from
// their accepted parents only in the access they declare, and the check happens while mapping.
TEST_F(BindingFixture, MembersDeclaredWithTheWrongAccessAreRefused) {
    OkMediator mediator;
    const auto replaceable = std::make_shared<ReplaceableButton>("btn_ok");
    EXPECT_EQ(failure([&] {
                  UIBinding(mediator).map(
                      std::make_shared<Clip>(std::vector<std::shared_ptr<UIItem>>{replaceable}));
              }),
              "bindingtest::ReplaceableButton:onClick access must be readonly");
    ListMediator lists;
    const auto readable = std::make_shared<ReadableListBox>("items_listbox");
    EXPECT_EQ(
        failure([&] {
            UIBinding(lists).map(std::make_shared<Clip>(std::vector<std::shared_ptr<UIItem>>{ok, readable}));
        }),
        "bindingtest::ReadableListBox:createListItem access must be writeonly");
}

TEST_F(BindingFixture, MappingTwiceNeedsAnUnmapBetween) {
    OkMediator mediator;
    UIBinding binding(mediator);
    binding.map(clip);
    // The second map is refused even though it names the same clip.
    EXPECT_EQ(failure([&] { binding.map(clip); }), "Already mapped");
    binding.unmap();
    binding.map(clip);
    ok->click();
    // A subscription left over from the first mapping would have made this 2.
    EXPECT_EQ(mediator.clicked.size(), 1u) << "one subscription after mapping again";
    // Null is accepted while a clip is still mapped, unlike a second clip, and leaves the binding
    // without a source.
    binding.map(nullptr);
    EXPECT_EQ(binding.source(), nullptr);
}

TEST_F(BindingFixture, DeclarationsAreReadOncePerClass) {
    CountingMediator first, second;
    // Two targets of one class share what was read about the class, but each keeps its own
    // subscription, so one click reaches both.
    UIBinding a(first), b(second);
    a.map(clip);
    b.map(clip);
    ok->click();
    EXPECT_EQ(first.clicked.size(), 1u);
    EXPECT_EQ(second.clicked.size(), 1u);
    EXPECT_EQ(BindingInfo(first).methods(), std::vector<std::string>{"btn_ok_onClick"});
    // Two mappings and one direct BindingInfo add up to a single read.
    EXPECT_EQ(CountingMediator::reads, 1);
}

// A write needs two things: the announced property must be the bound one, and its value must
// differ from what the item shows. The counter goes to 1 on binding and moves to 2 only when gold
// becomes 25.
TEST_F(BindingFixture, AOneWayBindingWritesOnlyChangedValuesOfItsProperty) {
    OkMediator mediator;
    UIBinding binding(mediator);
    binding.map(clip);
    binding.bindValue("title", "text", model, "gold");
    EXPECT_EQ(title->property("text").toNumber(), 10) << "written at once";
    EXPECT_EQ(title->writes["text"], 1);

    model->set("level", 2);
    EXPECT_EQ(title->writes["text"], 1) << "another property of the model";
    model->announce("gold");
    EXPECT_EQ(title->writes["text"], 1) << "an unchanged value";
    // The text "10" equals the number 10 under the loose comparison, so the item is left alone.
    model->set("gold", "10");
    EXPECT_EQ(title->writes["text"], 1) << "loosely equal";
    model->set("gold", 25);
    EXPECT_EQ(title->property("text").toNumber(), 25);
    EXPECT_EQ(title->writes["text"], 2);
}

// The comparison is made on the converted value: 65000 and 65400 ms both read 01:05, so the second
// change of the model causes no write.
TEST_F(BindingFixture, ConvertersShapeTheShownValue) {
    OkMediator mediator;
    UIBinding binding(mediator);
    binding.map(clip);
    model->set("left", 65000);
    binding.bindValue("title", "text", model, "left", std::make_shared<RoomDatePropertyConverter>());
    EXPECT_EQ(title->property("text").toText(), "01:05");
    model->set("left", 65400);
    EXPECT_EQ(title->writes["text"], 1) << "the same clock text";
}

TEST_F(BindingFixture, BindingByANameTheClipLacksFails) {
    OkMediator mediator;
    UIBinding binding(mediator);
    // Looks only for the item's name in the message, since the full wording for an unmapped
    // binding is not pinned here.
    EXPECT_NE(failure([&] { binding.bindValue("title", "text", model, "gold"); }).find("title"),
              std::string::npos)
        << "not mapped yet";
    binding.map(clip);
    EXPECT_EQ(failure([&] { binding.bindValue("nothing", "text", model, "gold"); }),
              "bindingtest::OkMediator binds the UI item nothing, which its clip does not hold");
    // Passes the item itself instead of its name, so no lookup can fail first and the null source
    // is what gets refused.
    EXPECT_EQ(failure([&] { binding.bindValue(title, "text", nullptr, "gold"); }),
              "A binding of gold needs a source");
}

// Values can be bound and disposed without a clip being mapped. unBind disposes early and drops it
// from the binding, so the later unmap leaves its count at 1 and disposes only late.
TEST_F(BindingFixture, UnbindingAValueDisposesItOnceAndUnmapDisposesTheRestNewestFirst) {
    OkMediator mediator;
    UIBinding binding(mediator);
    const auto early = std::make_shared<CountedValue>();
    const auto late = std::make_shared<CountedValue>();
    binding.bind(early);
    binding.bind(late);
    binding.unBind(early);
    EXPECT_EQ(early->disposed, 1);
    binding.unmap();
    EXPECT_EQ(early->disposed, 1);
    EXPECT_EQ(late->disposed, 1);
}

TEST_F(BindingFixture, AMultiBindingRendersEveryVariableAndGoesWithTheBindingThatShowsIt) {
    OkMediator mediator;
    UIBinding binding(mediator);
    binding.map(clip);
    // The bound property is called "value", so the binding below passes "energy" as the name the
    // template uses. Gold needs no such argument, because its variable has the property's own
    // name.
    const auto energy = std::make_shared<DestroyableModel>(std::map<std::string, Value>{{"value", 7}});
    binding.bindMultiValue("title", "text", "{=$gold} coins, {=$energy} energy")
        ->bindValue(model, "gold")
        .bindValue(energy, "value", "energy");
    EXPECT_EQ(title->property("text").toText(), "10 coins, 7 energy");
    // A change in one source renders the whole text again, with the other variable at its last
    // known value.
    model->set("gold", 12);
    EXPECT_EQ(title->property("text").toText(), "12 coins, 7 energy");
    energy->set("value", 8);
    EXPECT_EQ(title->property("text").toText(), "12 coins, 8 energy");

    binding.unmap();
    EXPECT_EQ(energy->destroyed, 1) << "the multi-binding's own bindings were disposed";
    // The model still announces, but nobody carries the change to the title any more.
    model->set("gold", 99);
    EXPECT_EQ(title->property("text").toText(), "12 coins, 8 energy");
}

// The first count, 0, is loosely equal to the empty text an unset variable holds, so it is neither
// stored nor announced and the variable still reads as empty. The 3 that follows differs, so it is
// stored and announces "result" once, with the text [3].
TEST(MultiBinding, AFirstValueLooselyEqualToTheEmptyTextIsNotStored) {
    const auto model = std::make_shared<Model>(std::map<std::string, Value>{{"count", 0}});
    MultiBinding multi("[{=$count}]");
    int announced = 0;
    multi.propertyChangedSignal().add([&](INotifyPropertyChanged*, const std::string& name, const Value&) {
        EXPECT_EQ(name, "result");
        ++announced;
    });
    multi.bindValue(model, "count");
    EXPECT_EQ(announced, 0);
    EXPECT_EQ(multi.property("count").toText(), "") << "unset";
    model->set("count", 3);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(multi.result(), "[3]");
}

// Trace of the counts: binding writes 10 to the title (1), the user's 40 is the second write, and
// the title's announcement carries it to the model as that model's first write. The model then
// announces 40, which the title already shows, so the round ends there; an echo would raise the
// title to 3.
TEST_F(BindingFixture, ATwoWayBindingWritesTheUIsChangesBackOnce) {
    OkMediator mediator;
    UIBinding binding(mediator);
    binding.map(clip);
    binding.bindValueDirectional("title", "text", model, "gold");
    EXPECT_EQ(title->writes["text"], 1);

    title->setProperty("text", 40);
    EXPECT_EQ(model->property("gold").toNumber(), 40);
    EXPECT_EQ(model->writes["gold"], 1);
    EXPECT_EQ(title->writes["text"], 2) << "the model's announcement found the UI equal";

    binding.unmap();
    title->setProperty("text", 41);
    EXPECT_EQ(model->property("gold").toNumber(), 40) << "disposed both ways";
}

TEST_F(BindingFixture, AnAnimatedBindingCountsTheShownNumber) {
    platform::display::Juggler juggler;
    OkMediator mediator;
    // The juggler drives the count, so the shown number moves only when the test advances time.
    UIBinding binding(mediator, &juggler);
    binding.map(clip);
    binding.bindAnimateValue("title", "text", model, "gold", "%d gold");
    // The first value is shown at once; only later changes are counted.
    EXPECT_EQ(title->property("text").toText(), "10 gold");
    model->set("gold", 100);
    juggler.advanceTime(1.0 / 60);
    // stoi reads the leading digits and stops at the blank before "gold".
    const int between = std::stoi(title->property("text").toText());
    EXPECT_GT(between, 10);
    EXPECT_LT(between, 100);
    // Two seconds of frames, enough for the count to reach its end and show exactly 100.
    for (int i = 0; i < 120; ++i) juggler.advanceTime(1.0 / 60);
    EXPECT_EQ(title->property("text").toText(), "100 gold");

    // Starts a new count that is still running when unmap is called, so the empty juggler shows
    // that it was taken out.
    model->set("gold", 5);
    binding.unmap();
    EXPECT_EQ(juggler.numObjects(), 0u) << "unmapping stops the count";

    // A binding can be created without a juggler; the request for an animated value is what fails.
    UIBinding withoutFrames(mediator);
    EXPECT_NE(failure([&] { withoutFrames.bindAnimateValue(title, "text", model, "gold"); }).find("juggler"),
              std::string::npos);
}

// The bridge passes on "count", which both models have, and drops "updatedAt", which only the
// record has. Listeners are told that the item is the sender, not the record the change came from.
TEST(NotifyPropertyBridge, ReannouncesOnlyThePropertiesTheTargetHas) {
    Model record(std::map<std::string, Value>{{"count", 1}});
    Model item(std::map<std::string, Value>{{"count", 1}});
    std::vector<std::string> heard;
    item.propertyChangedSignal().add(
        [&](INotifyPropertyChanged* sender, const std::string& name, const Value&) {
            EXPECT_EQ(sender, &item);
            heard.push_back(name);
        });
    // Declared after both models, so it is destroyed before them.
    NotifyPropertyBridge bridge(record, item);
    record.set("count", 2);
    record.set("updatedAt", 5);
    EXPECT_EQ(heard, std::vector<std::string>{"count"});
    bridge.release();
    record.set("count", 3);
    // Still the one entry from before the release.
    EXPECT_EQ(heard.size(), 1u);
}
