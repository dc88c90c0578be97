#pragma once

#include <memory>

#include "game/model/assets/download/ResourceItem.h"
#include "platform/display/EventDispatcher.h"

namespace platform::display {
class Event;
}

namespace game {

class AssetEnvironmentRoot;
class Environment;
class UIFactory;
class UILibrary;

// A UI pack: the task's opened archive (application packs) or bytes (downloaded or
// embedded packs) become a UILibrary over the environment root, whose element requests
// the UI factory answers. The item completes when the library reports "complete" or
// "error" (with its message); a pack that gives no data, or whose library cannot start
// loading, completes with the reason, so no refer waits for ever.
//
// A pack on the cached-resource list keeps its library, atlas and factory link for the
// rest of the run: disposing it only closes the archive and disposes the clips the
// library keeps. Any other pack destroys its library when it is removed.
class UIResourceItem : public ResourceItem {
public:
    using ResourceItem::ResourceItem;

    void inject(platform::mvc::Injector& in) override;
    void remove() override;

    // None before the data has come, when the pack gave none, and after disposal of a
    // pack that is not cached.
    const std::shared_ptr<UILibrary>& library() const { return _library; }

    void libraryCompleteHandler(platform::display::Event& event);
    void libraryErrorHandler(platform::display::Event& event);

protected:
    void taskCompleted(const AssetData& data) override;
    void dispose() override;

private:
    void stopListening();

    std::shared_ptr<AssetEnvironmentRoot> _assetEnvironmentRoot;
    std::shared_ptr<UIFactory> _uiFactory;
    std::shared_ptr<Environment> _appEnvironment;
    std::shared_ptr<UILibrary> _library;
    bool _libraryDestroyed = false;
    // After the library, so that they go first; the factory's stays with a cached library.
    platform::display::ScopedEventListener _factoryListener;
    platform::display::ScopedEventListener _completeListener;
    platform::display::ScopedEventListener _errorListener;
};

}  // namespace game
