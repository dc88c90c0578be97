/*
 * Shows one picture at a time, chosen by its source text. setImageSrc clears the old picture, puts
 * up the spinner and starts a web or an asset load; an asset load ends in placeImage or failed.
 * _currentSource ties these steps together, since a completion is compared with it on arrival.
 * Stage entry and exit separately register and withdraw the control at the loader.
 */
#include "game/asset/uiElements/UIImage.h"

#include "game/asset/uiElements/LoadCircleView.h"
#include "game/asset/xmlui/UIShape.h"
#include "game/model/assets/download/Assets.h"
#include "game/model/assets/download/ImageResourceItem.h"
#include "game/model/assets/download/ResourceType.h"
#include "platform/controls/WebImage.h"
#include "platform/display/FragmentFilter.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/runtime/WebClient.h"

namespace game {

using platform::display::DisplayObjectContainer;
using platform::display::FragmentFilter;

// The preset source is only stored here; init loads it once there is a container to hold the
// picture.
UIImage::UIImage(std::string presetSource, bool disposable)
    : _presetSource(std::move(presetSource)), _disposable(disposable) {
    IViewAddedRemoved::follow(*this, *this);
}

void UIImage::inject(platform::mvc::Injector& in) {
    UIItemSprite::inject(in);
    in.fill(_assets, _web);
}

void UIImage::declareUIPostConstruct(UIPostConstructTable& table) const {
    UIItemSprite::declareUIPostConstruct(table);
    table.postConstruct("init", &UIImage::init);
}

void UIImage::init(const std::shared_ptr<UILibraryElementAsset>& element) {
    initUIItem(element);
    DisplayObject* container = getChildByName("image_container");
    // A missing "image_container", or a child of that name that cannot hold children, is replaced
    // by a sprite of its own.
    if (container && container->asContainer()) {
        _imageContainer = std::static_pointer_cast<DisplayObjectContainer>(container->sharedSelf());
    } else {
        _imageContainer = addChild(std::make_shared<platform::display::Sprite>());
    }
    if (const auto* marker = dynamic_cast<UIShape*>(getChildByName("image_bounds")))
        _bounds = marker->rectangle();
    // Comes last because loading needs the bounds to place the spinner and the container to take
    // the picture.
    if (!_presetSource.empty()) setImageSrc(_presetSource);
}

std::shared_ptr<IResourceRefer> UIImage::asRefer() {
    return std::dynamic_pointer_cast<IResourceRefer>(sharedSelf());
}

void UIImage::setImageSrc(const std::string& value) {
    // A source that failed is still the current one, so setting it again does not retry;
    // clearImage empties it first and makes a retry possible.
    if (value == _currentSource) return;
    clearImage();
    // Must follow clearImage, which empties _currentSource; the other way round each completion
    // would look outdated.
    _currentSource = value;
    if (value.empty()) return;

    _loadCircle = std::make_shared<LoadCircleView>();
    // Half of the spare room goes on either side: in bounds 200 wide, a spinner 40 wide would get
    // x = (200 - 40) / 2 = 80.
    _loadCircle->setPosition((_bounds.width - LoadCircleView::WIDTH) / 2,
                             (_bounds.height - LoadCircleView::HEIGHT) / 2);
    addChild(_loadCircle);

    // The text may stand anywhere in the source, so an asset name such as "icons/http_small" would
    // also take the web path.
    if (value.find("http") != std::string::npos) {
        // The web image is made once and reused for later web sources, so its error listener is
        // added only once.
        if (!_webImage) {
            _webImage = std::make_shared<platform::controls::WebImage>(*_web);
            // The loader drops an answer for a replaced source, so an error is the current one's.
            _webFailed = _webImage->addScopedEventListener(platform::controls::WebImage::ERROR,
                                                           [this](platform::display::Event&) { failed(); });
        }
        _webImage->setSize(_bounds.width, _bounds.height);
        _webImage->setSource(value);
        addChild(_webImage);
        return;
    }
    const ResourceParam param(value, ResourceType::IMAGE, "UIImage", true, false);
    auto item = _assets->getResourceItem(asRefer(), param);
    // The callback holds a bare this, so it is tied to _liveness, which dispose ends. The source
    // is captured by copy because the caller's string may be gone by the time the load completes.
    item->addComplete(_liveness.guard(
        [this, value](const std::shared_ptr<ResourceItem>& done) { placeImage(value, done); }));
}

// Recycled controls change their source before the old picture arrives: a completion for
// a source that is no longer the current one is dropped, or it would show the wrong item.
void UIImage::placeImage(const std::string& source, const std::shared_ptr<ResourceItem>& item) {
    // If "a" is asked for and then "b", the completion of "a" finds "b" as the current source and
    // stops here. The container is null after dispose.
    if (source != _currentSource || !_imageContainer) return;
    const auto* picture = dynamic_cast<ImageResourceItem*>(item.get());
    // A null item, one of another resource type and one without a texture all count as a failed
    // load.
    if (!picture || !picture->texture()) return failed();
    auto image = std::make_shared<platform::display::Image>(picture->texture());
    image->setPosition(_bounds.x, _bounds.y);
    image->setWidth(_bounds.width);
    image->setHeight(_bounds.height);
    removeLoadCircle();
    if (_waitingFilter) {
        image->setFilter(std::move(_waitingFilter));
        _waitingFilter.reset();
    }
    _imageContainer->addChild(image);
    // Called last, so a handler already finds the picture in the container and can read or change
    // its filter.
    if (onComplete) onComplete();
}

std::shared_ptr<FragmentFilter> UIImage::filter() const {
    if (!_imageContainer || _imageContainer->numChildren() == 0) return nullptr;
    return _imageContainer->getChildAt(0)->filter();
}

void UIImage::setFilter(std::shared_ptr<FragmentFilter> value) {
    if (!_imageContainer) return;
    // With no picture to carry it the filter is parked, and placeImage hands it to the image it
    // adds; parking null drops one parked before.
    if (_imageContainer->numChildren() == 0) {
        _waitingFilter = std::move(value);
        return;
    }
    const auto& first = _imageContainer->getChildAt(0);
    // The old filter's cache is cleared while the picture still refers to it, before the new
    // filter takes its place.
    if (const auto& current = first->filter()) current->clearCache();
    first->setFilter(value);
    if (value) value->cache();
}

// Nothing is coming: the place stays empty rather than showing a load for ever.
void UIImage::failed() {
    removeLoadCircle();
    if (onFailed) onFailed();
}

void UIImage::removeLoadCircle() {
    if (!_loadCircle) return;
    _loadCircle->removeFromParent(true);
    _loadCircle.reset();
}

void UIImage::clearImage() {
    // Has to run before the children are removed, as setFilter reaches the old filter through the
    // picture.
    setFilter(nullptr);
    removeLoadCircle();
    if (_imageContainer) _imageContainer->removeChildren(0, -1, true);
    _currentSource.clear();
}

void UIImage::viewAdded() {
    // The flag pairs each registration with one removal: a repeated call registers nothing more,
    // and without a loader viewRemoved has nothing to undo.
    if (_registered || !_assets) return;
    _registered = true;
    _assets->registerRefer(asRefer());
}

void UIImage::viewRemoved() {
    if (!_registered) return;
    _registered = false;
    _assets->removeRefer(asRefer());
}

void UIImage::dispose() {
    if (!_disposable) return;
    // Ended before the members are torn down, so that a late asset completion does not work on a
    // half-disposed control.
    _liveness.end();
    _currentSource.clear();
    _presetSource.clear();
    if (_imageContainer) {
        _imageContainer->removeFromParent(true);
        _imageContainer.reset();
    }
    onComplete = nullptr;
    UIItemSprite::dispose();
}

// The picture is cleared here whatever the disposable flag says; the flag is tested only in
// dispose.
void UIImage::destroy() {
    clearImage();
    UIItemSprite::destroy();
}

}  // namespace game
