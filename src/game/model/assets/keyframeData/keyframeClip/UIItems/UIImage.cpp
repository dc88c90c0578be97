/*
 * Shows a loaded picture inside a masked wrapper made over a container. After create() has
 * attached the stage listeners, viewAdded registers the image with the loader, resourceList names
 * the source it wants and resourcesComplete places the result. _registeredSrc holds the source
 * asked for and _imageSrc the one wanted now, and a result counts only while the two agree.
 * Registration waits for the injected loader as well as the stage, whichever comes last.
 */
#include "game/model/assets/keyframeData/keyframeClip/UIItems/UIImage.h"

#include "game/asset/uiElements/CompositionSprite.h"
#include "game/model/assets/download/Assets.h"
#include "game/model/assets/download/ImageResourceItem.h"
#include "game/model/assets/download/ResourceType.h"
#include "game/model/assets/keyframeData/KeyframeElement.h"
#include "game/model/assets/keyframeData/KeyframeLibraryItem.h"
#include "game/model/assets/keyframeData/KeyframeShape.h"
#include "game/model/assets/keyframeData/keyframeClip/KeyframeClipItemType.h"
#include "platform/core/Error.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"

namespace game::keyframeData {

using platform::display::Event;

namespace {

constexpr const char* ALIAS = "image";

}  // namespace

std::shared_ptr<UIImage> UIImage::create(std::shared_ptr<platform::display::DisplayObjectContainer> container,
                                         std::shared_ptr<KeyframeElement> element) {
    auto image = std::make_shared<UIImage>(std::move(container), std::move(element));
    // Listening starts only after make_shared is done, because viewAdded calls shared_from_this,
    // which has no owner to share while the constructor still runs.
    image->follow();
    return image;
}

UIImage::UIImage(std::shared_ptr<platform::display::DisplayObjectContainer> container,
                 std::shared_ptr<KeyframeElement> element)
    : _container(std::move(container)), _element(std::move(element)) {
    const auto item = _element ? _element->libraryItem() : nullptr;
    _boundsShape = item ? item->getShapeByName("image_bounds") : nullptr;
    // Thrown before the wrapper is made, so an element without the shape leaves the container
    // where it was.
    if (!_boundsShape)
        throw platform::core::Error("UIImage " + _container->name() +
                                    ": no shape \"image_bounds\" in its element");
    _bounds = _boundsShape->rectangle();
    _wrapper = CompositionSprite::create(_container);
    auto mask = std::make_shared<platform::display::Quad>(_bounds.width, _bounds.height);
    // The quad is built from a size alone, so it is moved to the corner of the bounds; the picture
    // later gets the same position and size.
    mask->setPosition(_bounds.x, _bounds.y);
    _wrapper->setMask(mask);
}

// An image made while its clip is on the stage asks for its source once it has a loader.
void UIImage::inject(platform::mvc::Injector& in) {
    in.fill(_assets);
    // An ADDED_TO_STAGE that came before the loader was passed over by viewAdded, so it is made up
    // for here.
    if (_wrapper && _wrapper->stage()) viewAdded();
}

void UIImage::follow() {
    _added = _wrapper->addScopedEventListener(Event::ADDED_TO_STAGE, [this](Event&) { viewAdded(); });
    _removed = _wrapper->addScopedEventListener(Event::REMOVED_FROM_STAGE, [this](Event&) { viewRemoved(); });
}

const KeyframeClipItemType& UIImage::uiType() const {
    return KeyframeClipItemType::IMAGE;
}

void UIImage::setImageSrc(const std::string& value) {
    if (value == _imageSrc) return;
    _imageSrc = value;
    // The old picture goes at once, on the stage or off it, so it does not stand in for the new
    // source while that one loads.
    removePicture();
    if (!_registered) return;
    // Leaving and registering anew is what copies the new source into _registeredSrc, the one
    // resourceList reports.
    viewRemoved();
    viewAdded();
}

void UIImage::resourceList(std::vector<ResourceParam>& list) {
    if (!_registeredSrc.empty()) list.emplace_back(_registeredSrc, ResourceType::IMAGE, ALIAS, true);
}

// Only the picture of the source that is still current is placed.
void UIImage::resourcesComplete(const Items& dictionary) {
    // Off the stage _registeredSrc is empty, so a result that arrives after the view has gone is
    // dropped too.
    if (_registeredSrc != _imageSrc || _imageSrc.empty() || !_container) return;
    const auto found = dictionary.find(ALIAS);
    const auto* loaded =
        found == dictionary.end() ? nullptr : dynamic_cast<ImageResourceItem*>(found->second.get());
    if (!loaded || !loaded->texture()) return;
    // A repeated result for the same source replaces the earlier picture instead of adding a
    // second one over it.
    removePicture();
    _picture = std::make_shared<platform::display::Image>(loaded->texture());
    _picture->setPosition(_bounds.x, _bounds.y);
    _picture->setWidth(_bounds.width);
    _picture->setHeight(_bounds.height);
    _container->addChild(_picture);
}

void UIImage::viewAdded() {
    // The flag keeps registerRefer and removeRefer in pairs, however often the stage events or
    // setImageSrc lead here.
    if (_registered || !_assets) return;
    _registered = true;
    _registeredSrc = _imageSrc;
    _assets->registerRefer(shared_from_this());
}

void UIImage::viewRemoved() {
    if (!_registered) return;
    // The placed picture is not touched, so it is still there when the view comes back, until a
    // new result replaces it.
    _registered = false;
    _registeredSrc.clear();
    _assets->removeRefer(shared_from_this());
}

void UIImage::removePicture() {
    if (!_picture) return;
    _picture->removeFromParent(true);
    _picture.reset();
}

std::string UIImage::name() const {
    return _wrapper ? _wrapper->name() : std::string();
}

platform::display::DisplayObject* UIImage::displayObject() const {
    return _wrapper.get();
}

void UIImage::destroy() {
    // While registered this needs a live shared_ptr to the image, since viewRemoved passes
    // shared_from_this to the loader; destroy therefore cannot be left to a destructor.
    viewRemoved();
    _added.reset();
    _removed.reset();
    _element.reset();
    _boundsShape.reset();
    _imageSrc.clear();
}

}  // namespace game::keyframeData
