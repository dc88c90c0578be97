#pragma once

#include <memory>
#include <vector>

#include "game/asset/xmlui/UIItemSprite.h"
#include "game/utils/IViewAddedRemoved.h"

namespace game {

// A row of stars of a UI pack ("ui_type" "stars_bar"): the containers "x<stars_first>"
// to "x<stars_last>", each with a lit "normal" and an unlit "not_active". Setting the
// value lights the stars up to it; joining the stage shows them all lit until the value
// is next set.
class UIStarsBar : public UIItemSprite, public IViewAddedRemoved {
public:
    struct Star {
        int number;
        platform::display::DisplayObject* normal;
        platform::display::DisplayObject* notActive;
    };

    UIStarsBar();

    // Fails with a message naming the missing part.
    void init(const std::shared_ptr<UILibraryElementAsset>& element);
    void declareUIPostConstruct(UIPostConstructTable& table) const override;

    int value() const { return _value; }
    void setValue(int value);
    const std::vector<Star>& stars() const { return _stars; }

    void viewAdded() override;
    void viewRemoved() override {}

    void destroy() override;

private:
    void show(const Star& star, bool lit);

    std::vector<Star> _stars;
    int _value = 0;
};

}  // namespace game
