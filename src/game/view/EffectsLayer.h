#pragma once

#include <memory>

#include "game/model/tutorials/ITutorialLayer.h"
#include "game/utils/extensions/actor/IService.h"
#include "platform/display/Sprite.h"
#include "platform/mvc/Injector.h"

namespace platform::display {
class TouchEvent;
}

namespace game {

class NtfSendGlobalTutorPoint;

// The top layer of the application view, under only the flying reward pickups: the
// tutorial's step views and dialogs and the play room's short effects are drawn here.
// It starts untouchable and ungrouped; the tutorial makes it touchable and grouped while
// a step locks the screen, and the play room makes it untouchable again.
//
// A touch that begins on the layer is passed to the tutorial: the children are walked
// from the topmost down, each step view's touch is sent as a global tutorial point (the
// touch event and the touch's stage point), so that the control under a highlight reacts
// as if tapped; the dialog windows met on the way are then removed and disposed.
class EffectsLayer : public platform::display::Sprite, public IService, public ITutorialLayer {
public:
    // What the layer knows of a tutorial step view (the spots over a highlighted target).
    class StepView {
    public:
        virtual ~StepView() = default;
    };
    // What the layer knows of a tutorial dialog window: a tap on the layer ends it.
    class DialogWindow {
    public:
        virtual ~DialogWindow() = default;
    };

    EffectsLayer();

    void inject(platform::mvc::Injector& in);
    void register_() override {}
    // The context's end: what is drawn here goes with it, as `clearAll` leaves it. A step
    // view holds its step, and the step this layer, so a view left here would keep the
    // whole context alive.
    void remove() override { clearAll(); }

    // Removes every child without disposing it; untouchable and ungrouped again.
    void clearAll() override;
    // Opens the dialog window (`InterviewWindowView`) on the layer as a touch group; when
    // it goes the layer stops taking touches, then `onGone` runs.
    void openDialog(std::vector<DialogLine> lines, std::string conditionId,
                    std::function<void()> onGone) override;
    // (Disposing the layer, as any display object, stops its listening to touches.)

private:
    void onTouch(platform::display::TouchEvent& event);

    std::shared_ptr<NtfSendGlobalTutorPoint> _ntfSendGlobalTutorPoint;
};

}  // namespace game
