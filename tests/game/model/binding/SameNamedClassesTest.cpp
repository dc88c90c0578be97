/*
 * Checks that two sets of classes with equal qualified names, declared in two files, keep separate
 * declaration tables. The local classes declare one member each, samenamed::otherFilesClasses()
 * reports what its namesakes declared, and the test compares both sides in the same round.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SameNamedClasses.h"
#include "game/asset/xmlui/UIElementInfo.h"
#include "game/model/binding/BindingInfo.h"
#include "game/model/binding/IBindingTarget.h"
#include "game/model/binding/UIEvents.h"
#include "game/model/binding/UIItem.h"
#include "platform/display/Sprite.h"
#include "platform/mvc/Signal.h"

namespace {

using namespace game;

// Named as the classes of SameNamedClassesOther.cpp, declaring other members.
class Target : public IBindingTarget {
public:
    void declareBindings(BindingDeclarations& table) const override {
        table.binding("mine_onClick", &Target::mine_onClick);
    }

private:
    void mine_onClick() {}
};

class Item : public UIItem {
public:
    std::string name() const override { return "item"; }
    platform::display::DisplayObject* displayObject() const override { return nullptr; }
    void destroy() override {}
    std::vector<std::string> propertyKeys() const override { return {}; }
    bool hasProperty(const std::string&) const override { return false; }
    Value property(const std::string&) const override { return {}; }
    void setProperty(const std::string&, const Value&) override {}
    void declareUIMembers(UIMemberTable& table) const override { table.uiEvent("onMine", &Item::onMine); }
    platform::mvc::Signal<>& onMine() { return _signal; }

private:
    platform::mvc::Signal<> _signal;
};

class Built : public platform::display::Sprite, public UIPostConstructDeclaring {
public:
    void declareUIPostConstruct(UIPostConstructTable& table) const override {
        table.postConstruct("initMine", &Built::initMine);
    }
    std::string ran;

private:
    // The text written here is the only trace of whose post-construct function ran.
    void initMine(const UIPostConstructTable::Element&) { ran = "mine"; }
};

}  // namespace

// Two classes of one qualified name (in the anonymous namespaces of two files) keep
// tables of their own, whichever is read first: a table shared by name would hand one
// class the other's handlers.
TEST(SameNamedClasses, KeepTheirOwnBindingMemberAndPostConstructTables) {
    // The second round repeats the reads when both sides have already been read once, so answers
    // taken from a kept table must match the first ones.
    for (int round = 0; round < 2; ++round) {
        // The namesakes are read before the local classes, so in the first round a table keyed by
        // name alone would show up as foreign members in the local checks.
        const samenamed::Declared other = samenamed::otherFilesClasses();

        const Target target;
        const BindingInfo info(target);
        // Equal names are the premise of the test; if they differed, the checks below would pass
        // without proving anything.
        EXPECT_EQ(info.className(), other.targetName) << "the two classes are named alike";
        EXPECT_EQ(info.methods(), std::vector<std::string>{"mine_onClick"});
        EXPECT_EQ(other.handlers, std::vector<std::string>{"other_onClick"});

        const Item item;
        const UIEvents members(item);
        const auto& events = members.eventsList();
        // Stops here on an empty list, because the next line indexes the first event.
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].name(), "onMine");
        EXPECT_EQ(other.events, std::vector<std::string>{"onOther"});

        // The test keeps its own share of the object, so ran can still be read after the temporary
        // UIElementInfo is gone.
        const auto built = std::make_shared<Built>();
        UIElementInfo(built).runUIPostConstruct(nullptr);
        EXPECT_EQ(built->ran, "mine");
        EXPECT_EQ(other.postConstructed, "other");
    }
}
