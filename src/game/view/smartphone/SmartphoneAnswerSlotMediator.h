#pragma once

#include <memory>

#include "game/view/utils/UIControlMediator.h"
#include "platform/display/EventDispatcher.h"
#include "platform/mvc/Signal.h"

namespace platform::display {
class TouchEvent;
}

namespace game {

class AnswerAsset;
class AudioPlayer;
class NtfSendAnswer;
class SmartphoneAnswerSlotView;

// An answer button: its text, its two backgrounds over its marker, and the tap that sends
// the answer (NtfSendAnswer with the receive sound). A touch that moved 20 times or ended
// 20 units or more from where it began is a drag of the row and sends nothing. On every
// answer sent the button shows whether it was its own.
class SmartphoneAnswerSlotMediator : public UIControlMediator {
public:
    static constexpr const char* SEND_SOUND = "app:/common/sounds/sounds/Receive_message.mp3";
    static constexpr int MAX_MOVES = 20;
    static constexpr float MAX_DISTANCE = 20;
    static constexpr uint32_t TEXT_COLOR = 0x2b2b2b;
    static constexpr uint32_t SELECTED_TEXT_COLOR = 0x0e0e0e;

    SmartphoneAnswerSlotMediator();
    ~SmartphoneAnswerSlotMediator() override;

    void inject(platform::mvc::Injector& in);
    void initialize() override;
    void destroy() override;

    bool selected() const { return _selected; }

protected:
    void completed() override;

private:
    void onTouch(platform::display::TouchEvent& event);
    void onAnswerSent(const std::shared_ptr<AnswerAsset>& answer);
    void applySelected();

    std::shared_ptr<SmartphoneAnswerSlotView> _slot;
    std::shared_ptr<NtfSendAnswer> _ntfSendAnswer;
    std::shared_ptr<AudioPlayer> _audio;
    platform::mvc::ScopedConnection _answers;
    platform::display::ScopedEventListener _touches;
    bool _selected = false;
    int _moves = 0;
    float _beganX = 0, _beganY = 0;
};

}  // namespace game
