#pragma once

#include <string>
#include <vector>

#include "game/model/binding/UIMemberTable.h"

namespace game {

class UIItem;

// A declared event of a UI item class; building it fails with "%s:%s access must be
// readonly" unless the member is read-only.
class UIEvenInfo {
public:
    UIEvenInfo(const std::string& className, UIMemberTable::Event event);

    const std::string& name() const { return _event.name; }
    UIEventSignal signalOf(UIItem& item) const { return _event.signal(item); }

private:
    UIMemberTable::Event _event;
};

// A declared callback slot of a UI item class; building it fails with "%s:%s access must
// be writeonly" unless the member is write-only.
class UICallbackInfo {
public:
    UICallbackInfo(const std::string& className, UIMemberTable::Callback callback);

    const std::string& name() const { return _callback.name; }
    bool store(UIItem& item, const std::any& function) const { return _callback.store(item, function); }

private:
    UIMemberTable::Callback _callback;
};

// The declared events and callback slots of a UI item's class, read once per class and
// cached by its type (the name is kept for messages).
class UIEvents {
public:
    explicit UIEvents(const UIItem& item);

    const std::string& className() const { return _className; }
    const std::vector<UIEvenInfo>& eventsList() const { return _events; }
    const std::vector<UICallbackInfo>& callbackList() const { return _callbacks; }

private:
    std::string _className;
    std::vector<UIEvenInfo> _events;
    std::vector<UICallbackInfo> _callbacks;
};

}  // namespace game
