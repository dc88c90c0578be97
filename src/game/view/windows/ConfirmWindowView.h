#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/view/windows/BaseWindowView.h"

namespace game {

// The one general pop-up: a question (confirm and cancel), a notice (OK alone) or a gift
// notice (one item, handed over by OK). The caller fills the texts, the currency and the
// mode before handing the window to the windows list; the callbacks are read only when a
// button is pressed. Every button closes the window and runs its callback at once, while
// the window slides out.
class ConfirmWindowView : public BaseWindowView {
public:
    static constexpr const char* SOURCE = "app:/common/x1/window_confirm.zip";
    static constexpr const char* CURRENCY_HARD = "hard";
    static constexpr const char* CURRENCY_SOFT = "soft";

    using TakeItemSignal = platform::mvc::Signal<const std::string&>;

    // With an item id (not empty), the gift mode.
    explicit ConfirmWindowView(std::string item = {});

    const std::string& titleText() const { return _titleText; }
    void setTitleText(std::string text) { _titleText = std::move(text); }
    const std::string& messageText() const { return _messageText; }
    void setMessageText(std::string text) { _messageText = std::move(text); }
    const std::string& currency() const { return _currency; }
    void setCurrency(std::string value) { _currency = std::move(value); }
    const std::string& item() const { return _item; }
    bool giftMode() const { return !_item.empty(); }
    bool onlyInfo() const { return _onlyInfo; }
    void setOnlyInfo(bool value) { _onlyInfo = value; }
    void setOnConfirmCallback(std::function<void()> callback) { _onConfirm = std::move(callback); }
    void setOnCancelCallback(std::function<void()> callback) { _onCancel = std::move(callback); }
    void setOnItemCallback(std::function<void()> callback) { _onItem = std::move(callback); }

    // The buttons: each closes the window and then runs its callback at once.
    void pressConfirm();
    // Cancel and close.
    void pressCancel();
    // OK of the notice (the confirm callback) and of the gift (the item is taken first).
    void pressOk();
    // Sent by OK of the gift mode with the item, for the mediator to hand it over.
    TakeItemSignal& takeItem() { return _takeItem; }

    void dispose() override;

private:
    std::string _titleText;
    std::string _messageText;
    std::string _currency;
    std::string _item;
    bool _onlyInfo = false;
    std::function<void()> _onConfirm;
    std::function<void()> _onCancel;
    std::function<void()> _onItem;
    TakeItemSignal _takeItem;
};

}  // namespace game
