#pragma once

#include <string>

#include "game/view/windows/BaseWindowView.h"

namespace game {

// The collections window, opened over the map or the player room (elsewhere the windows
// list keeps it waiting); with a collection id it opens on that collection.
class CollectionWindowView : public BaseWindowView {
public:
    static constexpr const char* SOURCE = "app:/common/x1/window_collections.zip";
    static constexpr const char* OPEN_SOUND = "app:/common/sounds/sounds/CollectionsOpen.mp3";

    explicit CollectionWindowView(std::string collectionId = "");

    // "" when none was asked for.
    const std::string& collectionId() const { return _collectionId; }

private:
    std::string _collectionId;
};

}  // namespace game
