/*
 * Shows one figure at a time inside a container and keeps at most one more waiting. A new figure
 * goes into _next and is shown at once only when the container is empty; otherwise the callback
 * that ends the hide slide takes the old figure out and brings the waiting one in. The slides are
 * supplied from outside as _show and _hide, so this handover depends on them calling back. The
 * dimming filter sits on the container, while the slides work on the figure itself.
 */
#include "game/asset/uiElements/UICharacterPanel.h"

#include "game/asset/xmlui/UIShape.h"
#include "game/utils/TweenAnimationUtils.h"
#include "platform/core/Error.h"
#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/Juggler.h"
#include "platform/display/Sprite.h"
#include "platform/display/Tween.h"

namespace game {

using platform::display::Tween;

// Empty lambdas stand in for the slides because calling an empty std::function would throw. They
// never call back, so removeCharacter completes only once a real hide slide is set.
UICharacterPanel::UICharacterPanel()
    : _container(std::make_shared<platform::display::Sprite>()),
      _darkening(std::make_shared<platform::display::ColorMatrixFilter>()),
      _show([](const ViewPtr&, UIShape&, const std::function<void()>&) {}),
      _hide([](const ViewPtr&, UIShape&, const std::function<void()>&) {}) {
    _darkening->tint(0x000000, 0.5f);
}

void UICharacterPanel::declareUIPostConstruct(UIPostConstructTable& table) const {
    UIPanel::declareUIPostConstruct(table);
    table.postConstruct("init", &UICharacterPanel::init);
}

void UICharacterPanel::init(const std::shared_ptr<UILibraryElementAsset>& element) {
    UIPanel::init(element);
    _maxBounds = dynamic_cast<UIShape*>(getChildByName("max_bounds"));
    if (!_maxBounds) throw platform::core::Error("Character panel <" + name() + "> has no max_bounds");
    addChild(_container);
}

// Occupancy is judged by the container's children, so a figure still sliding out counts as shown.
// Another figure added meanwhile replaces the waiting one.
void UICharacterPanel::addCharacter(const ViewPtr& view, bool animation) {
    _next = view;
    if (_container->numChildren() == 0) showNext(animation);
}

void UICharacterPanel::showNext(bool animated) {
    if (!_next) return;
    _container->addChild(_next);
    if (animated) {
        std::weak_ptr<platform::display::DisplayObject> self = sharedSelf();
        _show(_next, *_maxBounds, [self] {
            const auto panel = std::static_pointer_cast<UICharacterPanel>(self.lock());
            // A side made inactive while its figure came in stays darkened.
            if (panel && !panel->_inactive) panel->_container->setFilter(nullptr);
        });
    }
    // Moved only now, because _show was handed _next by reference and needs it filled.
    _current = std::move(_next);
    _next = nullptr;
}

void UICharacterPanel::removeCharacter(bool animation) {
    if (!animation || _container->numChildren() == 0) return;
    std::weak_ptr<platform::display::DisplayObject> self = sharedSelf();
    // The weak reference lets the slide end after the panel is gone. The old figure is detached
    // before showNext, which does nothing when no figure waits.
    _hide(_container->getChildAt(0)->sharedSelf(), *_maxBounds, [self] {
        const auto panel = std::static_pointer_cast<UICharacterPanel>(self.lock());
        if (!panel) return;
        if (panel->_current) panel->_current->removeFromParent();
        panel->_current = nullptr;
        panel->showNext(true);
    });
    _container->setFilter(nullptr);
}

void UICharacterPanel::setIsActive(bool active, bool animated) {
    _inactive = !active;
    if (!active) {
        _container->setFilter(_darkening);
        return;
    }
    // An earlier move is stopped first, or it would keep pulling the container off the position
    // set below.
    TweenAnimationUtils::killTween(_sizeTween);
    _sizeTween.reset();
    _container->setFilter(nullptr);
    const auto& frame = _maxBounds->rectangle();
    if (!animated) {
        _container->setPosition(frame.x, frame.y);
        // An empty container has no size to stretch.
        if (_container->numChildren() > 0 && _container->width() > 0 && _container->height() > 0) {
            _container->setWidth(frame.width);
            _container->setHeight(frame.height);
        }
        return;
    }
    _sizeTween = std::make_shared<Tween>(_container, ACTIVATE_DURATION);
    _sizeTween->moveTo(frame.x, frame.y);
    std::weak_ptr<platform::display::DisplayObject> self = sharedSelf();
    _sizeTween->setOnComplete([self] {
        const auto panel = std::static_pointer_cast<UICharacterPanel>(self.lock());
        if (!panel) return;
        if (panel->_current && TweenAnimationUtils::juggler().containsTweens(panel->_current)) return;
        panel->_container->setFilter(nullptr);
    });
    TweenAnimationUtils::juggler().add(_sizeTween);
}

void UICharacterPanel::destroy() {
    TweenAnimationUtils::killTween(_sizeTween);
    _sizeTween.reset();
    _container->setFilter(nullptr);
    _darkening.reset();
    _current = _next = nullptr;
    UIPanel::destroy();
}

}  // namespace game
