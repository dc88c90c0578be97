#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/asset/xmlui/UIItemSprite.h"
#include "game/model/assets/download/IResourceRefer.h"
#include "game/utils/IViewAddedRemoved.h"
#include "platform/core/Liveness.h"
#include "platform/display/EventDispatcher.h"
#include "platform/display/Geometry.h"

namespace platform::controls {
class WebImage;
}
namespace platform::display {
class DisplayObjectContainer;
class FragmentFilter;
}
namespace platform::runtime {
class WebClient;
}

namespace game {

class Assets;
class LoadCircleView;
class ResourceItem;

// A picture of a pack ("ui_type" "image") shown in its "image_bounds" by source: an
// asset picture (loaded in the background and shared through the loader) or, for a
// source holding "http", a web picture. A spinner waits in the middle until the picture
// is there, or until its load has failed, which leaves the place empty; only the
// picture of the current source is ever placed. A filter set while nothing is shown
// goes to the next picture. While on the stage the control is a refer of the loader, so
// the pictures it asked for stay held.
class UIImage : public UIItemSprite, public IResourceRefer, public IViewAddedRemoved {
public:
    explicit UIImage(std::string presetSource = "", bool disposable = true);

    void inject(platform::mvc::Injector& in) override;
    void init(const std::shared_ptr<UILibraryElementAsset>& element);
    void declareUIPostConstruct(UIPostConstructTable& table) const override;

    const std::string& imageSrc() const { return _currentSource; }
    void setImageSrc(const std::string& value);
    const platform::display::Rect& boundsRect() const { return _bounds; }
    // The filter of the shown picture; none while nothing is shown.
    std::shared_ptr<platform::display::FragmentFilter> filter() const;
    void setFilter(std::shared_ptr<platform::display::FragmentFilter> value);
    void clearImage();
    void setDisposable(bool value) { _disposable = value; }
    // Called after each picture has been placed.
    std::function<void()> onComplete;
    // Called when the picture of the current source cannot be had (missing or broken).
    std::function<void()> onFailed;

    const std::shared_ptr<platform::display::DisplayObjectContainer>& imageContainer() const {
        return _imageContainer;
    }
    const std::shared_ptr<LoadCircleView>& loadCircle() const { return _loadCircle; }
    const std::shared_ptr<platform::controls::WebImage>& webImage() const { return _webImage; }

    void resourceList(std::vector<ResourceParam>&) override {}
    void resourcesComplete(const Items&) override {}
    void viewAdded() override;
    void viewRemoved() override;

    // Nothing at all while the disposable flag is off.
    void dispose() override;
    // Clears the picture, then destroys the control.
    void destroy() override;

private:
    std::shared_ptr<IResourceRefer> asRefer();
    void placeImage(const std::string& source, const std::shared_ptr<ResourceItem>& item);
    void failed();
    void removeLoadCircle();

    std::shared_ptr<Assets> _assets;
    std::shared_ptr<platform::runtime::WebClient> _web;
    std::shared_ptr<platform::display::DisplayObjectContainer> _imageContainer;
    platform::display::Rect _bounds;
    std::string _currentSource;
    std::string _presetSource;
    bool _disposable;
    std::shared_ptr<platform::controls::WebImage> _webImage;
    platform::display::ScopedEventListener _webFailed;
    std::shared_ptr<LoadCircleView> _loadCircle;
    std::shared_ptr<platform::display::FragmentFilter> _waitingFilter;
    bool _registered = false;
    platform::core::Liveness _liveness;
};

}  // namespace game
