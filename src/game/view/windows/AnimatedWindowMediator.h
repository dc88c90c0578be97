#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/model/assets/download/IResourceRefer.h"
#include "platform/core/Liveness.h"
#include "platform/display/EventDispatcher.h"
#include "platform/mvc/Injector.h"

namespace game {

class AnimatedWindowView;
class Assets;
class ResourceItem;
class ScreenSize;

// Loads the holder's animation pack in the background and puts a playing copy of its
// animation into the holder: the root clip of a vector pack (at once when its conversion
// has ended, else when the converter completes), or the movie "animation" of a keyframe
// library. Destroyed before then, it cancels the wait, so no movie comes and no callback
// runs; it lets go of the pack so that it can be freed with its last holder.
class AnimatedWindowMediator : public IResourceRefer,
                               public std::enable_shared_from_this<AnimatedWindowMediator> {
public:
    static constexpr const char* ZIP = ".zip";
    static constexpr const char* ANIMATED = "_animated";
    static constexpr const char* VECTOR_ALIAS = "VectorAnimClip";
    static constexpr const char* KEYFRAME_ALIAS = "animClip";

    void inject(platform::mvc::Injector& in);
    void initialize();
    void destroy();

    // The source up to its first ".zip", then "_animated" (and the vector marker) and ".zip".
    static std::string packName(const std::string& source);

    void resourceList(std::vector<ResourceParam>& list) override;
    void resourcesComplete(const Items& dictionary) override;

private:
    bool isVector() const;
    void addVectorCopy();
    void completed();

    std::shared_ptr<AnimatedWindowView> _view;
    std::shared_ptr<Assets> _assets;
    std::shared_ptr<ScreenSize> _screenSize;
    std::shared_ptr<ResourceItem> _item;
    platform::display::ScopedEventListener _converterComplete;
    bool _registered = false;
    platform::core::Liveness _liveness;
};

}  // namespace game
