#pragma once

#include <memory>

#include "game/view/room/stack/BaseItemRendererMediator.h"

namespace game {

// The word entry's mediator (the invisible-ink entry's too): once the tutorial's name
// filter names the item whose title the entry shows, in lower case, the title pulses for
// the rest of the entry's life, resting while the tutorial makes the panel blink.
class ItemWordRendererMediator : public BaseItemRendererMediator {
public:
    bool filterActive() const { return _filterActive; }
    // The pulse ends with the mediator.
    void destroy() override;

protected:
    void onNameFilter(const std::shared_ptr<IPlayRoomItemInfo>& item) override;
    void onTopPanelAnimate(bool on) override;

private:
    bool _filterActive = false;
};

// The mixed-words entry's mediator adds nothing to the base.
class ItemMixedWordsRenderMediator : public BaseItemRendererMediator {};

}  // namespace game
