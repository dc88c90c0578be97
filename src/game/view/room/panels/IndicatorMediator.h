#pragma once

#include <memory>
#include <vector>

#include "game/model/assets/download/IResourceRefer.h"
#include "platform/mvc/Injector.h"

namespace game {

class Assets;
class IndicatorView;
class UIClip;

// Fills a lamp with the clip "GreenIndicator" of the room's control pack once the pack is
// in; the pack is asked for while the lamp is on the stage.
class IndicatorMediator : public IResourceRefer, public std::enable_shared_from_this<IndicatorMediator> {
public:
    static constexpr const char* PACK = "app:/common/x1/control_room_ui.zip";
    static constexpr const char* ALIAS = "indicator";
    static constexpr const char* CLIP = "GreenIndicator";

    void inject(platform::mvc::Injector& in);
    void initialize();
    void destroy();

    void resourceList(std::vector<ResourceParam>& list) override;
    void resourcesComplete(const Items& dictionary) override;

private:
    std::shared_ptr<IndicatorView> _view;
    std::shared_ptr<Assets> _assets;
    std::shared_ptr<UIClip> _clip;
    bool _registered = false;
};

}  // namespace game
