#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace platform::controls {
class ILayout;
class IListItemRenderer;
}  // namespace platform::controls
namespace platform::display {
class DisplayObjectContainer;
}

namespace game {

class IRoomViewNew;
class PlayRoomInfo;
class PlayRoomProfile;
class RoomController;
class RoomGameModeType;
class RoomModeFilter;
class StackMode;
class ViewPortRoomMode;

// What the play modes build, as their owners register it: each mode's controller (the
// controllers and the mini-game subsystem), each list render mode's renderer (the search
// list), each view port kind (the room and mini-game views) and the ultraviolet and night
// filters (the screen filters). The model includes none of them. Asking for something
// nobody has registered fails with an Error naming the mode and the factory.
//
// One instance lives in the context; it also keeps the slot shared by every filter kind:
// the last ultraviolet or night filter built.
class RoomModeFactories {
public:
    using ControllerFactory =
        std::function<std::shared_ptr<RoomController>(std::shared_ptr<PlayRoomProfile>)>;
    using RendererFactory = std::function<std::shared_ptr<platform::controls::IListItemRenderer>()>;
    using ViewPortFactory = std::function<std::shared_ptr<IRoomViewNew>(std::shared_ptr<PlayRoomInfo>)>;
    using FilterFactory =
        std::function<std::shared_ptr<platform::display::DisplayObjectContainer>(float width, float height)>;

    // A later registration for the same constant replaces the earlier one.
    void registerController(const RoomGameModeType& mode, ControllerFactory factory);
    void registerRenderer(const StackMode& mode, RendererFactory factory);
    void registerViewPort(const ViewPortRoomMode& kind, ViewPortFactory factory);
    // NONE needs none: it is always a new empty sprite.
    void registerFilter(const RoomModeFilter& kind, FilterFactory factory);

    // A new controller of the mode, made with the room's profile.
    std::shared_ptr<RoomController> createController(const RoomGameModeType& mode,
                                                     std::shared_ptr<PlayRoomProfile> profile) const;
    // The view port of the mode's view port kind for the room.
    std::shared_ptr<IRoomViewNew> generateViewPort(const RoomGameModeType& mode,
                                                   std::shared_ptr<PlayRoomInfo> info) const;
    std::shared_ptr<IRoomViewNew> createViewPort(const ViewPortRoomMode& kind,
                                                 std::shared_ptr<PlayRoomInfo> info) const;
    // A new renderer and a new layout on every call.
    std::shared_ptr<platform::controls::IListItemRenderer> getRenderer(const StackMode& mode) const;
    std::shared_ptr<platform::controls::ILayout> getLayout(const StackMode& mode) const;
    // The filter over a room of that size; an ultraviolet or night filter also goes to
    // the shared slot.
    std::shared_ptr<platform::display::DisplayObjectContainer> createFilter(const RoomModeFilter& kind,
                                                                            float width, float height);
    // The last ultraviolet or night filter built, whichever kind asks; none before.
    const std::shared_ptr<platform::display::DisplayObjectContainer>& filter() const { return _filter; }

private:
    template <class Map>
    static const typename Map::mapped_type& find(const Map& map, const std::string& owner,
                                                 const std::string& name, const char* factory);

    std::map<std::string, ControllerFactory> _controllers;
    std::map<std::string, RendererFactory> _renderers;
    std::map<std::string, ViewPortFactory> _viewPorts;
    std::map<std::string, FilterFactory> _filters;
    std::shared_ptr<platform::display::DisplayObjectContainer> _filter;
};

}  // namespace game
