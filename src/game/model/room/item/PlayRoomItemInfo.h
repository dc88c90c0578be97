#pragma once

#include <memory>
#include <string>

#include "game/model/powerUPs/IPowerUpTarget.h"
#include "game/model/room/IPlayRoomItemInfo.h"
#include "game/utils/trigger/SuspendedTrigger.h"
#include "platform/mvc/Injector.h"

namespace game {

class IPlayRoomItemInfoData;
class LocalizationController;
class NtfPlayRoomItemInStackChanged;
class NtfPlayRoomItemVisibleChanged;
class Suspended;

// A room item record, made from its source data and the room id. It is made unplaced;
// placing it injects its two notifications and looks its title up under
// "room_items/<room id>/<data name>". An item never injected sends nothing.
//
// Writing `visible` stores it, takes the item off the search list first when it is
// hidden, then announces "visible" and sends the visible notification, every time.
// Writing `inStack` keeps it false on a hidden item and announces only a change.
class PlayRoomItemInfo final : public IPlayRoomItemInfo,
                               public IPowerUpTarget,
                               public std::enable_shared_from_this<PlayRoomItemInfo> {
public:
    PlayRoomItemInfo(const IPlayRoomItemInfoData& data, const std::string& roomId = "");

    void inject(platform::mvc::Injector& in);

    std::string toString() const override { return _name; }
    const std::string& clipName() const override { return _clipName; }
    const PlayRoomItemType& type() const override { return *_type; }
    const std::string& dataName() const override { return _dataName; }
    const std::string& name() const override { return _name; }
    const std::string& id() const override { return _id; }
    const std::string& shortName() const override { return _shortName; }
    bool visible() const override { return _visible; }
    void setVisible(bool value) override;
    bool inStack() const override { return _inStack; }
    void setInStack(bool value) override;
    std::shared_ptr<TextItem> textTitle() const override { return _textTitle; }
    SuspendedTrigger& suspendTrigger() override { return _suspendTrigger; }
    PropertyChangedSignal& propertyChangedSignal() override { return _propertyChanged; }

    // Holds the item for `source` until the handle is released.
    std::shared_ptr<Suspended> suspend(const void* source) override {
        return _suspendTrigger.suspend(source);
    }
    bool isLocked() const override { return _suspendTrigger.triggerValue(); }

private:
    std::string _clipName;
    const PlayRoomItemType* _type;
    std::string _roomId;
    std::string _dataName;
    std::string _name;
    std::string _id;
    std::string _shortName;
    bool _visible = false;
    bool _inStack = false;
    std::shared_ptr<TextItem> _textTitle;
    SuspendedTrigger _suspendTrigger;
    PropertyChangedSignal _propertyChanged;
    std::shared_ptr<NtfPlayRoomItemVisibleChanged> _ntfVisibleChanged;
    std::shared_ptr<NtfPlayRoomItemInStackChanged> _ntfInStackChanged;
};

}  // namespace game
