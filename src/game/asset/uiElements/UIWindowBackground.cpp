/*
 * Shows one picture, taken out of a skin clip, stretched to the placeholder's rectangle. init
 * reads the rectangle and then requests the skin; skinArrived later picks the clip, sizes its
 * picture and adds it. The rectangle and the picture can come in either order, because
 * sizeBackground does nothing until there is a picture.
 */
#include "game/asset/uiElements/UIWindowBackground.h"

#include "game/asset/xmlui/UIClip.h"
#include "game/asset/xmlui/UILibrary.h"
#include "game/asset/xmlui/UILibraryElementAsset.h"
#include "game/asset/xmlui/UIShape.h"
#include "platform/core/Error.h"

namespace game {

void UIWindowBackground::inject(platform::mvc::Injector& in) {
    UIItemSprite::inject(in);
    injectSkinLoader(in);
}

void UIWindowBackground::declareUIPostConstruct(UIPostConstructTable& table) const {
    UIItemSprite::declareUIPostConstruct(table);
    table.postConstruct("init", &UIWindowBackground::init);
}

std::string UIWindowBackground::skinOwner() const {
    return "UIWindowBackground " + DisplayObject::name();
}

void UIWindowBackground::init(const std::shared_ptr<UILibraryElementAsset>& element) {
    initUIItem(element);
    const auto* marker = dynamic_cast<UIShape*>(getChildByName("bounds"));
    if (!marker) throw platform::core::Error(skinOwner() + ": the placeholder has no bounds");
    // Read before the request, so skinArrived has a size to work with however soon it is called.
    _bounds = marker->rectangle();
    requestSkin(std::dynamic_pointer_cast<IResourceRefer>(sharedSelf()));
}

void UIWindowBackground::skinArrived(UILibrary& library) {
    const auto alpha = elementAsset()->property("alpha");
    const std::string name = alpha && !alpha->empty() ? "bg_window_alpha" : "bg_window";
    auto skin = library.createClip(name);
    if (skin->numChildren() == 0) {
        // The clip is not stored in _skin yet, so destroy() would not reach it; it is disposed
        // here before the throw.
        skin->dispose();
        throw platform::core::Error(skinOwner() + ": the skin " + name + " has no picture");
    }
    // The rest of the skin is not shown; it goes with the control.
    _skin = skin;
    // Taken out without disposal, so from here the picture and the rest of the clip have separate
    // owners.
    _background = skin->removeChildAt(0);
    sizeBackground();
    addChild(_background);
}

void UIWindowBackground::setBounds(const platform::display::Rect& rectangle) {
    _bounds = rectangle;
    sizeBackground();
}

void UIWindowBackground::sizeBackground() {
    if (!_background) return;
    // Width and height are set independently, so the picture's proportions may change.
    _background->setWidth(_bounds.width);
    _background->setHeight(_bounds.height);
}

void UIWindowBackground::destroy() {
    // The request is withdrawn first, before the parts that skinArrived would fill are torn down.
    releaseSkinRequest();
    // The picture is no longer a child of the skin, so disposing the skin would not cover it.
    if (_background) _background->removeFromParent(true);
    _background.reset();
    if (_skin) _skin->dispose();
    _skin.reset();
    UIItemSprite::destroy();
}

}  // namespace game
