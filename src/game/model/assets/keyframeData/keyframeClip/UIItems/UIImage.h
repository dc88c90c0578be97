#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/model/assets/download/IResourceRefer.h"
#include "game/model/assets/keyframeData/keyframeClip/UIItems/KeyframeUIItem.h"
#include "game/utils/IViewAddedRemoved.h"
#include "platform/display/EventDispatcher.h"
#include "platform/display/Geometry.h"
#include "platform/mvc/Injector.h"

namespace platform::display {
class DisplayObjectContainer;
class Image;
}  // namespace platform::display

namespace game {
class Assets;
class CompositionSprite;
class KeyframeElement;
class KeyframeShape;
}  // namespace game

namespace game::keyframeData {

// A picture of the older UI-item layer, shown in the shape "image_bounds" of its
// element's library item: the child container is wrapped in place and masked to the
// bounds. While on the stage the image is a refer of the asset loader for its source,
// asked as a picture; the loaded picture is stretched over the bounds, above the clip's
// own children. An element without "image_bounds" fails the clip.
class UIImage : public KeyframeUIItem,
                public IResourceRefer,
                public IViewAddedRemoved,
                public std::enable_shared_from_this<UIImage> {
public:
    static std::shared_ptr<UIImage> create(
        std::shared_ptr<platform::display::DisplayObjectContainer> container,
        std::shared_ptr<KeyframeElement> element);
    UIImage(std::shared_ptr<platform::display::DisplayObjectContainer> container,
            std::shared_ptr<KeyframeElement> element);

    void inject(platform::mvc::Injector& in);
    const KeyframeClipItemType& uiType() const override;

    const std::string& imageSrc() const { return _imageSrc; }
    // A new source, while on the stage, is asked for at once (the old one let go).
    void setImageSrc(const std::string& value);
    const platform::display::Rect& bounds() const { return _bounds; }
    // The picture placed for the current source, or null.
    const std::shared_ptr<platform::display::Image>& picture() const { return _picture; }

    void resourceList(std::vector<ResourceParam>& list) override;
    void resourcesComplete(const Items& dictionary) override;
    void viewAdded() override;
    void viewRemoved() override;

    std::string name() const override;
    platform::display::DisplayObject* displayObject() const override;
    const std::shared_ptr<platform::display::DisplayObjectContainer>& container() const { return _container; }
    // Lets go of the loader and drops the element, the bounds shape and the source.
    void destroy() override;

private:
    void follow();
    void removePicture();

    std::shared_ptr<Assets> _assets;
    std::shared_ptr<platform::display::DisplayObjectContainer> _container;
    std::shared_ptr<CompositionSprite> _wrapper;
    std::shared_ptr<KeyframeElement> _element;
    std::shared_ptr<KeyframeShape> _boundsShape;
    platform::display::Rect _bounds;
    std::string _imageSrc;
    std::string _registeredSrc;
    bool _registered = false;
    std::shared_ptr<platform::display::Image> _picture;
    platform::display::ScopedEventListener _added;
    platform::display::ScopedEventListener _removed;
};

}  // namespace game::keyframeData
