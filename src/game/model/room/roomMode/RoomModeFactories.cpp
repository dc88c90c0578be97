/*
 * Keeps a table of factories for each kind of thing a play mode needs, keyed by the name of the
 * mode or kind. Registration fills the tables, and the create methods look up an entry and call
 * it, so an owner has to register before anyone asks. Layouts and the empty filter are built here
 * directly and need no entry.
 */
#include "game/model/room/roomMode/RoomModeFactories.h"

#include "game/model/room/RoomGameModeType.h"
#include "platform/controls/LinearLayout.h"
#include "platform/core/Error.h"
#include "platform/display/Sprite.h"

namespace game {

// Looks a name up without inserting it, and treats an empty function like a missing entry, so the
// failure is an Error naming the owner and not a bad call. The result refers into the table and is
// not a copy.
template <class Map>
const typename Map::mapped_type& RoomModeFactories::find(const Map& map, const std::string& owner,
                                                         const std::string& name, const char* factory) {
    const auto it = map.find(name);
    if (it == map.end() || !it->second)
        throw platform::core::Error(owner + " " + name + " has no " + factory + " factory registered");
    return it->second;
}

void RoomModeFactories::registerController(const RoomGameModeType& mode, ControllerFactory factory) {
    _controllers[mode.name()] = std::move(factory);
}

void RoomModeFactories::registerRenderer(const StackMode& mode, RendererFactory factory) {
    _renderers[mode.name()] = std::move(factory);
}

void RoomModeFactories::registerViewPort(const ViewPortRoomMode& kind, ViewPortFactory factory) {
    _viewPorts[kind.name()] = std::move(factory);
}

void RoomModeFactories::registerFilter(const RoomModeFilter& kind, FilterFactory factory) {
    _filters[kind.name()] = std::move(factory);
}

std::shared_ptr<RoomController> RoomModeFactories::createController(
    const RoomGameModeType& mode, std::shared_ptr<PlayRoomProfile> profile) const {
    return find(_controllers, "RoomGameModeType", mode.name(), "controller")(std::move(profile));
}

std::shared_ptr<IRoomViewNew> RoomModeFactories::generateViewPort(const RoomGameModeType& mode,
                                                                  std::shared_ptr<PlayRoomInfo> info) const {
    // Modes that share a view port kind share its factory, because only the kind is looked up.
    return createViewPort(mode.viewPortRoomMode(), std::move(info));
}

std::shared_ptr<IRoomViewNew> RoomModeFactories::createViewPort(const ViewPortRoomMode& kind,
                                                                std::shared_ptr<PlayRoomInfo> info) const {
    return find(_viewPorts, "ViewPortRoomMode", kind.name(), "view port")(std::move(info));
}

std::shared_ptr<platform::controls::IListItemRenderer> RoomModeFactories::getRenderer(
    const StackMode& mode) const {
    return find(_renderers, "StackMode", mode.name(), "renderer")();
}

std::shared_ptr<platform::controls::ILayout> RoomModeFactories::getLayout(const StackMode& mode) const {
    auto layout = std::make_shared<platform::controls::HorizontalLayout>();
    layout->setGap(mode.layoutGap());
    layout->setHorizontalAlign(platform::controls::HorizontalAlign::Center);
    layout->setVerticalAlign(platform::controls::VerticalAlign::Middle);
    return layout;
}

std::shared_ptr<platform::display::DisplayObjectContainer> RoomModeFactories::createFilter(
    const RoomModeFilter& kind, float width, float height) {
    // NONE is recognised by its address, so an equal copy would go on to the lookup. Returning
    // here also leaves the shared slot with the filter built before.
    if (&kind == &RoomModeFilter::NONE) return std::make_shared<platform::display::Sprite>();
    auto built = find(_filters, "RoomModeFilter", kind.name(), "filter")(width, height);
    // Reached only when the lookup and the factory have not thrown, so a failure keeps the earlier
    // filter. The slot shares ownership, which keeps the filter alive until the next one replaces
    // it.
    _filter = built;
    return built;
}

}  // namespace game
