#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/model/assets/download/IResourceRefer.h"
#include "game/view/windows/BaseWindowMediator.h"
#include "platform/mvc/Signal.h"

namespace game {

class CasesList;
class EventRewardConditionAsset;
class ItemWithInfoViget;
class ItemsController;
class UIButton;
class UIClip;
class WindowEventView;

// Fills the event window and keeps it current: the host's portrait, the row of the
// event's items, the reward slots, the tab shown, the score bar and the time left (each
// second while the event runs). The take button takes the reward and closes the window.
class WindowEventMediator : public BaseWindowMediator {
public:
    // The host of the events: a story character whose portrait the info tab shows.
    static constexpr const char* HOST_CHARACTER = "festival_host_lina";
    static constexpr const char* CHARACTER_ALIAS = "character";
    static constexpr const char* CHARACTER_CLIP = "character";
    static constexpr const char* TIME_KEY = "window_event/tab_progress/progress_title";

    // The gap factor of each item for a row of `items` items, and how far the row moves
    // right to stand centred.
    static float gapFactor(size_t items);
    static float rowShift(size_t items);
    // The bar's width: the empty width, plus the full extent in the share of the score;
    // a score at or above the full score, or no full score at all, fills it.
    static float barWidth(float minWidth, float fullWidth, int32_t score, int32_t maxScore);

    void inject(platform::mvc::Injector& in);
    void declareBindings(BindingDeclarations& table) const override;
    void resourceList(std::vector<ResourceParam>& list) override;
    void resourcesComplete(const Items& dictionary) override;
    void destroy() override;

protected:
    void completed() override;
    void updateView() override;

private:
    void addCharacter();
    void fillItems();
    void addRewardSlot(const std::string& slot, const std::shared_ptr<EventRewardConditionAsset>& reward);
    void showProgress();
    void showInfo();
    void updateTime();
    void updateBar();
    void onPropertyChanged(const std::string& property);
    void btn_take_onClick(UIButton*);
    void btn_close_onClick(UIButton*);
    void btn_info_onClick(UIButton*);

    std::shared_ptr<WindowEventView> _view;
    // Not every context has them.
    std::shared_ptr<ItemsController> _items;
    std::shared_ptr<CasesList> _casesList;
    std::shared_ptr<ResourceItem> _characterItem;
    std::shared_ptr<UIClip> _character;
    std::vector<std::shared_ptr<ItemWithInfoViget>> _slots;
    platform::mvc::ScopedConnection _eventChanged;
};

}  // namespace game
