#pragma once

#include <memory>
#include <string>

#include "game/view/windows/BaseWindowMediator.h"
#include "platform/core/Liveness.h"
#include "platform/display/Geometry.h"
#include "platform/mvc/Signal.h"

namespace platform::controls {
class LayoutGroup;
}
namespace platform::core {
class Random;
}
namespace platform::display {
class DelayedCall;
class Quad;
}  // namespace platform::display

namespace game {

class AnswerAsset;
class CommonAssets;
class EffectsLayer;
class NtfSendAnswer;
class PhoneContact;
class PhoneDialogLines;
class PhoneDialogWindowView;
class PhoneMessageAsset;
class UIButton;
class UIScrollArea;

// Runs one phone chat. Once the clip is in and the fade has gone up: the contact's info
// block, the first message and its answers. An answer sent puts the player's bubble up,
// the contact typing within 500 ms and the reply after 600 to 3000 ms and 20 ms per
// 16-bit unit of its text; a message without answers, or an answer leading nowhere,
// takes the contact offline (the status 400 ms later) and closes the window 8 s after.
// Closing, by that timer or the close button, hands over to the heroine's closing line.
// Every timer is the window's and ends with it: nothing pending shows after a close.
class PhoneDialogWindowMediator : public BaseWindowMediator {
public:
    static constexpr const char* RECEIVE_SOUND = "app:/common/sounds/sounds/Receive_message.mp3";
    static constexpr const char* SEND_SOUND = "app:/common/sounds/sounds/Send_message.mp3";
    static constexpr const char* CLOSE_SOUND = "app:/common/sounds/sounds/App_close.mp3";
    static constexpr const char* END_LINE = "end_replic";
    static constexpr const char* OPEN_CASE = "smartphone_open";
    static constexpr const char* CLOSE_CASE = "smartphone_close";
    static constexpr const char* DIALOG_ID = "smartphone_dialog_id";
    static constexpr double SCROLL_SECONDS = 0.5;
    static constexpr int TYPING_DELAY_MAX_MS = 500;
    static constexpr int REPLY_DELAY_MIN_MS = 600;
    static constexpr int REPLY_DELAY_MAX_MS = 3000;
    static constexpr int REPLY_MS_PER_UNIT = 20;
    static constexpr double OFFLINE_STATUS_SECONDS = 0.4;
    static constexpr double CLOSE_SECONDS = 8;
    static constexpr float ANSWER_GAP = 20;

    PhoneDialogWindowMediator();
    ~PhoneDialogWindowMediator() override;

    void inject(platform::mvc::Injector& in);
    void initialize() override;
    void destroy() override;
    void declareBindings(BindingDeclarations& table) const override;

    // The 16-bit text units of a UTF-8 text.
    static size_t utf16Length(const std::string& text);
    // The width the answer row takes with n slots of the first one's width.
    static float centredRowWidth(size_t count, float firstWidth);

    platform::display::Rect answerScrollAreaBounds() const;
    platform::display::Rect radioScrollAreaBounds() const;
    platform::display::Rect messageScrollAreaBounds() const;

    const std::shared_ptr<platform::controls::LayoutGroup>& messageList() const { return _messages; }
    const std::shared_ptr<platform::controls::LayoutGroup>& answerRow() const { return _answers; }
    const std::shared_ptr<platform::controls::LayoutGroup>& dotsRow() const { return _dots; }

protected:
    void completed() override;

private:
    void fitFrame();
    void addBackdrop();
    void setUpScrollAreas();
    void start();
    std::shared_ptr<PhoneMessageAsset> messageStep(const AnswerAsset* answer);
    void buildAnswerRow(const std::shared_ptr<PhoneMessageAsset>& message);
    void onAnswer(const std::shared_ptr<AnswerAsset>& answer);
    int replyDelayMs(const AnswerAsset& answer) const;
    void replyStep(const std::shared_ptr<AnswerAsset>& answer);
    void showTyping();
    void goOffline();
    void closingStep();
    void scroll();
    void btn_close_onClick(UIButton*);

    std::shared_ptr<platform::display::DelayedCall> after(double seconds, std::function<void()> call);
    void stop(std::shared_ptr<platform::display::DelayedCall>& timer);
    static void relayout(const std::weak_ptr<platform::controls::LayoutGroup>& group);
    std::string contactName() const;
    std::string heroine() const;
    static void recordCase(const char* type, const std::string& contact);
    float answerPanelWidth() const;

    std::shared_ptr<PhoneDialogWindowView> _view;
    std::shared_ptr<PhoneContact> _contact;
    std::shared_ptr<NtfSendAnswer> _ntfSendAnswer;
    std::shared_ptr<PhoneDialogLines> _lines;
    std::shared_ptr<CommonAssets> _commonAssets;
    std::shared_ptr<platform::core::Random> _random;
    std::shared_ptr<EffectsLayer> _effectsLayer;

    UIScrollArea* _messageArea = nullptr;
    UIScrollArea* _answerArea = nullptr;
    UIScrollArea* _dotsArea = nullptr;
    std::shared_ptr<platform::controls::LayoutGroup> _messages;
    std::shared_ptr<platform::controls::LayoutGroup> _answers;
    std::shared_ptr<platform::controls::LayoutGroup> _dots;
    std::shared_ptr<platform::display::DisplayObject> _typingLine;
    float _answerHomeX = 0;
    std::shared_ptr<platform::display::Quad> _backdrop;

    std::shared_ptr<platform::display::DelayedCall> _replyTimer;
    std::shared_ptr<platform::display::DelayedCall> _typingTimer;
    std::shared_ptr<platform::display::DelayedCall> _offlineTimer;
    std::shared_ptr<platform::display::DelayedCall> _closeTimer;
    bool _closing = false;
    platform::mvc::ScopedConnection _answerSent;
    platform::core::Liveness _life;
};

}  // namespace game
