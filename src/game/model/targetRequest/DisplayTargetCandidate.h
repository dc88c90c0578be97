#pragma once

#include <memory>
#include <string>
#include <variant>

namespace game {

class IPlayRoomItemInfo;
class PinPlacementView;
class UIClip;

// What a target handler offers a request's parameter to test: a room item's info, a UI
// clip, or a map pin view.
using DisplayTargetCandidate = std::variant<const IPlayRoomItemInfo*, const UIClip*, const PinPlacementView*>;

// What a parameter stands for: a text id, or a room item's info.
using DisplayTarget = std::variant<std::string, std::shared_ptr<IPlayRoomItemInfo>>;

}  // namespace game
