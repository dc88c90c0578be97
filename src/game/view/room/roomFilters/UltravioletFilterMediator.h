#pragma once

#include <memory>

#include "game/model/assets/download/IResourceRefer.h"
#include "game/view/room/roomFilters/SpotlightFilterMediator.h"

namespace game {

class Assets;
class OpenedRoom;
class PlayRoomInfo;
class UltravioletFilterView;

// The spotlight's steering for the ultraviolet lamp, and the lens: a second copy of the
// room movie, asked of the loader under "room" (the pack the room view has loaded
// already, so one file serves both), is handed to the view; every light move centres
// the lens on the finger.
class UltravioletFilterMediator final : public SpotlightFilterMediator,
                                        public IResourceRefer,
                                        public std::enable_shared_from_this<UltravioletFilterMediator> {
public:
    void inject(platform::mvc::Injector& in) override;
    void initialize() override;
    void destroy() override;

    void resourceList(std::vector<ResourceParam>& list) override;
    void resourcesComplete(const Items& dictionary) override;

protected:
    void lightMoved(platform::display::Point globalPoint) override;

private:
    std::shared_ptr<UltravioletFilterView> _view;
    std::shared_ptr<Assets> _assets;
    std::shared_ptr<PlayRoomInfo> _info;
    bool _registered = false;
};

}  // namespace game
