#pragma once

#include <memory>

#include "game/view/utils/UIControlMediator.h"
#include "platform/mvc/Signal.h"

namespace game {

class BaseItemRendererView;
class IPlayRoomItemInfo;
class NtfPlayRoomItemInStackChanged;
class NtfPlayRoomReady;
class NtfRoomItemNameFilter;
class NtfTutorRoomTopPanelAnimate;
class PlayRoomInfo;
class PlayRoomItemInfo;

// Gives a search-list entry its clip and keeps its drawing in step with the room: the
// ready room's refresh draws what was not there before (the shadows pack), and an entry
// left without an item stands as an empty place once the list changes. The tutorial's
// name filter and panel blink reach the subclasses through two hooks.
class BaseItemRendererMediator : public UIControlMediator {
public:
    BaseItemRendererMediator();
    ~BaseItemRendererMediator() override;

    void inject(platform::mvc::Injector& in);
    void initialize() override;
    void destroy() override;

protected:
    // Once the view is known, before its clip is asked for.
    virtual void viewAttached() {}
    virtual void onNameFilter(const std::shared_ptr<IPlayRoomItemInfo>&) {}
    virtual void onTopPanelAnimate(bool) {}
    const std::shared_ptr<BaseItemRendererView>& rendererView() const { return _rendererView; }

private:
    std::shared_ptr<platform::mvc::IView> _mediated;
    std::shared_ptr<BaseItemRendererView> _rendererView;
    std::shared_ptr<NtfPlayRoomReady> _ntfReady;
    std::shared_ptr<NtfPlayRoomItemInStackChanged> _ntfInStackChanged;
    std::shared_ptr<NtfTutorRoomTopPanelAnimate> _ntfTopPanelAnimate;
    std::shared_ptr<NtfRoomItemNameFilter> _ntfNameFilter;
    platform::mvc::ScopedConnection _ready;
    platform::mvc::ScopedConnection _inStackChanged;
    platform::mvc::ScopedConnection _topPanelAnimate;
    platform::mvc::ScopedConnection _nameFilter;
};

}  // namespace game
