#pragma once

#include <memory>
#include <string>

#include "game/model/binding/INotifyPropertyChanged.h"

namespace game {

class PlayRoomItemType;
class SuspendedTrigger;
class TextItem;

// A room item: one findable clip of a room picture, with its type, its name (the room id,
// ":" and the data name), its number and `shortName` (name, "_", number). The controllers
// show it (`visible`) and put it on the search list (`inStack`, never true while it is not
// visible); both announce themselves. The list's renderers and the room's effects hold
// the suspension trigger while they animate the item.
class IPlayRoomItemInfo : public INotifyPropertyChanged {
public:
    // The name.
    virtual std::string toString() const = 0;
    virtual const std::string& clipName() const = 0;
    virtual const PlayRoomItemType& type() const = 0;
    virtual const std::string& dataName() const = 0;
    virtual const std::string& name() const = 0;
    virtual const std::string& id() const = 0;
    virtual const std::string& shortName() const = 0;
    virtual bool visible() const = 0;
    virtual void setVisible(bool value) = 0;
    virtual bool inStack() const = 0;
    virtual void setInStack(bool value) = 0;
    // The localised title; none while the item is not placed or has no title key.
    virtual std::shared_ptr<TextItem> textTitle() const = 0;
    virtual SuspendedTrigger& suspendTrigger() = 0;
};

}  // namespace game
