#pragma once

#include <functional>
#include <memory>

#include "game/asset/uiElements/UIPanel.h"

namespace platform::display {
class ColorMatrixFilter;
class Sprite;
class Tween;
}  // namespace platform::display

namespace game {

class UIShape;

// One side of a characters panel ("ui_type" "character_panel"): the figure shown fills
// the "max_bounds" frame inside a container on top of the panel. A figure added while
// another is shown waits until that one's hide slide has ended. The inactive side's
// figure is darkened to half brightness.
class UICharacterPanel : public UIPanel {
public:
    using ViewPtr = std::shared_ptr<platform::display::DisplayObject>;
    // The figure, the frame marker, and what to call when the slide ends.
    using Animation = std::function<void(const ViewPtr&, UIShape&, std::function<void()>)>;

    static constexpr double ACTIVATE_DURATION = 0.3;

    UICharacterPanel();

    // Fails with a message without "max_bounds".
    void init(const std::shared_ptr<UILibraryElementAsset>& element);
    void declareUIPostConstruct(UIPostConstructTable& table) const override;

    void addCharacter(const ViewPtr& view, bool animation);
    // Animated, the shown figure slides out and then leaves, and a waiting one slides in;
    // otherwise nothing changes.
    void removeCharacter(bool animation);
    void setIsActive(bool active, bool animated);
    bool inactive() const { return _inactive; }
    void setShowAnimation(Animation animation) { _show = std::move(animation); }
    void setHideAnimation(Animation animation) { _hide = std::move(animation); }
    void showMove() {}

    const ViewPtr& nextChar() const { return _next; }
    const ViewPtr& currentChar() const { return _current; }
    const std::shared_ptr<platform::display::Sprite>& characterContainer() const { return _container; }
    const std::shared_ptr<platform::display::ColorMatrixFilter>& darkening() const { return _darkening; }
    UIShape& maxBounds() const { return *_maxBounds; }

    void destroy() override;

private:
    void showNext(bool animated);

    UIShape* _maxBounds = nullptr;
    std::shared_ptr<platform::display::Sprite> _container;
    ViewPtr _current, _next;
    std::shared_ptr<platform::display::ColorMatrixFilter> _darkening;
    std::shared_ptr<platform::display::Tween> _sizeTween;
    Animation _show, _hide;
    bool _inactive = false;
};

}  // namespace game
