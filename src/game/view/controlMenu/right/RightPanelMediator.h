#pragma once

#include <memory>
#include <string>

#include "game/view/utils/UIControlMediator.h"
#include "platform/core/Liveness.h"
#include "platform/display/EventDispatcher.h"
#include "platform/mvc/Signal.h"

namespace platform::controls {
class LayoutGroup;
}
namespace platform::display {
class NativeStage;
}

namespace game {

class Buff;
class Buffs;
class CollectionIndicator;
class NtfNeedCollectionIndicator;
class RightPanelView;
class SpecialOffers;

// Runs the right panel: places it at the right edge below the top panel (on wide
// screens clear of the notch, again whenever the device turns), keeps one icon per
// shown buff in the buff strip and one per running offer in the offer column, and shows
// the collection indicator at the buff strip's end while the navigation bar reports a
// complete collection.
class RightPanelMediator : public UIControlMediator {
public:
    static constexpr float ICON_WIDTH = 115;
    static constexpr float PAD_RATIO = 1.6f;
    static constexpr float WIDE_OFFSET_Y = 20;

    RightPanelMediator();
    ~RightPanelMediator() override;

    void inject(platform::mvc::Injector& in);
    void destroy() override;

    // None before the clip, each.
    platform::controls::LayoutGroup* buffStrip() const { return _buffStrip.get(); }
    platform::controls::LayoutGroup* offerStrip() const { return _offerStrip.get(); }
    // None while not shown.
    CollectionIndicator* collectionIndicator() const { return _indicator.get(); }

protected:
    void completed() override;

private:
    // The horizontal place for the device turned so.
    void placeHorizontally(const std::string& orientation);
    void buildBuffStrip();
    void fillBuffs();
    void removeBuff(const std::shared_ptr<Buff>& buff);
    void fillOffers();
    void showCollectionIndicator(bool need);
    std::shared_ptr<CollectionIndicator> makeIndicator(float width);
    static void empty(platform::controls::LayoutGroup& strip);

    std::shared_ptr<RightPanelView> _view;
    std::shared_ptr<Buffs> _buffs;
    std::shared_ptr<SpecialOffers> _offers;
    std::shared_ptr<NtfNeedCollectionIndicator> _ntfNeedCollectionIndicator;
    std::shared_ptr<platform::mvc::Injector> _injector;
    std::shared_ptr<platform::display::NativeStage> _nativeStage;
    std::shared_ptr<platform::controls::LayoutGroup> _buffStrip;
    std::shared_ptr<platform::controls::LayoutGroup> _offerStrip;
    std::shared_ptr<CollectionIndicator> _indicator;
    platform::mvc::ScopedConnection _topMenuChanged;
    platform::mvc::ScopedConnection _buffAdded;
    platform::mvc::ScopedConnection _buffRemoved;
    platform::mvc::ScopedConnection _offersChanged;
    platform::mvc::ScopedConnection _needIndicator;
    platform::display::ScopedEventListener _orientation;
    platform::core::Liveness _life;
};

}  // namespace game
