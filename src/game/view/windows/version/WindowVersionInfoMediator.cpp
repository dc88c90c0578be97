/*
 * Loads the version list along with the window's pack and builds one entry per version in a
 * vertical group inside the scroll area. resourceList() asks for the JSON under an alias,
 * resourcesComplete() picks it up by that alias, and completed() turns it into entries. Each entry
 * gets a callback that lays the group out again, because its height is final only when its notes
 * are measured. destroy() lets go of the indicator and the group before the base class ends the
 * window.
 */
#include "game/view/windows/version/WindowVersionInfoMediator.h"

#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UIScrollArea.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/asset/xmlui/UIShape.h"
#include "game/model/assets/download/RequestJsonResourceItem.h"
#include "game/model/assets/download/ResourceParam.h"
#include "game/model/assets/download/ResourceType.h"
#include "game/model/binding/BindingDeclarations.h"
#include "game/view/utils/ScrollIndicatorController.h"
#include "game/view/windows/version/VersionEntryView.h"
#include "game/view/windows/version/WindowVersionInfoView.h"
#include "platform/controls/LayoutGroup.h"
#include "platform/controls/LinearLayout.h"
#include "platform/controls/ScrollContainer.h"

namespace game {

using platform::core::Value;

WindowVersionInfoMediator::WindowVersionInfoMediator() = default;

// Defined here, where ScrollIndicatorController is a complete type; the header only declares it,
// and the unique_ptr member could not delete it there.
WindowVersionInfoMediator::~WindowVersionInfoMediator() = default;

std::vector<std::string> WindowVersionInfoMediator::previousVersions(const Value& versions) {
    std::vector<std::string> out;
    const Value previous = versions.get("data").get("previous");
    // Covers a missing "previous" and one of another type alike: the result is empty and the
    // window shows the current version alone.
    if (!previous.isList()) return out;
    for (const Value& version : previous.asList())
        if (version.isText()) out.push_back(version.asText());
    return out;
}

void WindowVersionInfoMediator::inject(platform::mvc::Injector& in) {
    BaseWindowMediator::inject(in);
    in.fill(_view);
}

void WindowVersionInfoMediator::declareBindings(BindingDeclarations& table) const {
    BaseWindowMediator::declareBindings(table);
    table.binding("btn_close_onClick", &WindowVersionInfoMediator::btn_close_onClick);
}

void WindowVersionInfoMediator::resourceList(std::vector<ResourceParam>& list) {
    BaseWindowMediator::resourceList(list);
    // The alias has to be the one resourcesComplete() searches for, or the list would count as not
    // loaded.
    list.emplace_back(VERSIONS_URL, ResourceType::REQUEST_JSON, std::string(VERSIONS_ALIAS));
}

void WindowVersionInfoMediator::resourcesComplete(const Items& dictionary) {
    const auto found = dictionary.find(VERSIONS_ALIAS);
    const auto* versions = found == dictionary.end()
                               ? nullptr
                               : dynamic_cast<const RequestJsonResourceItem*>(found->second.get());
    // An absent item or one of another type becomes an empty object, so completed() needs no case
    // for a failed load. It is stored before the base call, so that it is in place if that call
    // leads on to completed().
    _versions = versions ? versions->responce() : Value::object();
    BaseWindowMediator::resourcesComplete(dictionary);
}

void WindowVersionInfoMediator::completed() {
    BaseWindowMediator::completed();
    const std::shared_ptr<UIClip>& clip = controlClip();
    auto* list = clip ? dynamic_cast<UIScrollArea*>(clip->getChildByName("list")) : nullptr;
    if (list) {
        auto layout = std::make_shared<platform::controls::VerticalLayout>();
        layout->setHorizontalAlign(platform::controls::HorizontalAlign::Left);
        layout->setVerticalAlign(platform::controls::VerticalAlign::Top);
        _group = std::make_shared<platform::controls::LayoutGroup>(layout);
        _group->setName("versions");
        _group->setWidth(list->width());
        list->addContainer(_group);
        // The group owns the entries and each entry keeps the callback, so a shared pointer in the
        // callback would close a ring and the group would never be freed. Once the group is gone,
        // the callback does nothing.
        const std::weak_ptr<platform::controls::LayoutGroup> weak = _group;
        const auto relayout = [weak] {
            if (const auto group = weak.lock()) {
                // Marks the layout as stale and works it out again within the same call, so the
                // entries have their new places when setHeight() returns.
                group->invalidate();
                group->validate();
            }
        };
        _group->addChild(std::make_shared<CurrentVersionView>(relayout));
        for (const std::string& version : previousVersions(_versions))
            _group->addChild(std::make_shared<PreviousVersionView>(version, relayout));
        // A first layout with the heights known so far. An entry whose notes are measured later
        // repeats it through its own copy of the callback.
        relayout();
        if (auto* indicator =
                dynamic_cast<platform::display::DisplayObjectContainer*>(clip->getChildByName("sckroll"))) {
            // Without a bounds shape the indicator takes the list's own size, starting at 0, 0.
            const UIShape* bounds = list->boundsShape();
            _indicator = std::make_unique<ScrollIndicatorController>(
                std::static_pointer_cast<platform::display::DisplayObjectContainer>(indicator->sharedSelf()),
                list->scroll(),
                bounds ? bounds->rectangle() : platform::display::Rect{0, 0, list->width(), list->height()});
            _indicator->updateScrollCursorPosition(true);
        }
    }
    // Also reached when the clip or its "list" is missing, so the window opens even then, without
    // entries.
    showWindow();
}

void WindowVersionInfoMediator::btn_close_onClick(UIButton*) {
    closeWindow(std::string(CLICK_SOUND));
}

void WindowVersionInfoMediator::destroy() {
    // The indicator was given the list's scroll container and a child of the clip, so it is ended
    // while the base class still has the window.
    if (_indicator) _indicator->destroy();
    _indicator.reset();
    _group.reset();
    BaseWindowMediator::destroy();
}

}  // namespace game
