// Classes named as those of SameNamedClassesTest.cpp, in this file's anonymous namespace:
// the same qualified name, other declarations.
#include <memory>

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

// Shares its qualified name with a class of another source file but declares a different handler.
// Declarations looked up by that name alone would mix the two classes up; what tells them apart is
// the type itself.
class Target : public IBindingTarget {
public:
    void declareBindings(BindingDeclarations& table) const override {
        table.binding("other_onClick", &Target::other_onClick);
    }

private:
    void other_onClick() {}
};

// Mostly empty answers, since just its event declaration is read here. No display object is needed
// for that.
class Item : public UIItem {
public:
    std::string name() const override { return "item"; }
    platform::display::DisplayObject* displayObject() const override { return nullptr; }
    void destroy() override {}
    std::vector<std::string> propertyKeys() const override { return {}; }
    bool hasProperty(const std::string&) const override { return false; }
    Value property(const std::string&) const override { return {}; }
    void setProperty(const std::string&, const Value&) override {}
    void declareUIMembers(UIMemberTable& table) const override { table.uiEvent("onOther", &Item::onOther); }
    // Returns the signal by reference, so that whoever uses the declared accessor reaches the
    // item's own signal and not a copy.
    platform::mvc::Signal<>& onOther() { return _signal; }

private:
    platform::mvc::Signal<> _signal;
};

// Records in ran which post-construct method was called, so a mix-up with the class of the same
// name would show as another text.
class Built : public platform::display::Sprite, public UIPostConstructDeclaring {
public:
    void declareUIPostConstruct(UIPostConstructTable& table) const override {
        table.postConstruct("initOther", &Built::initOther);
    }
    std::string ran;

private:
    void initOther(const UIPostConstructTable::Element&) { ran = "other"; }
};

}  // namespace

namespace samenamed {

// Has to be defined in this file, where these classes are visible. It copies the results into
// plain strings, so nothing returned refers to the local objects.
Declared otherFilesClasses() {
    Declared declared;
    const Target target;
    const BindingInfo info(target);
    declared.targetName = info.className();
    declared.handlers = info.methods();
    const Item item;
    const UIEvents members(item);
    for (const auto& event : members.eventsList()) declared.events.push_back(event.name());
    const auto built = std::make_shared<Built>();
    // The element is null, which is fine here because initOther() ignores its argument.
    UIElementInfo(built).runUIPostConstruct(nullptr);
    declared.postConstructed = built->ran;
    return declared;
}

}  // namespace samenamed
