#pragma once

#include <functional>
#include <memory>
#include <string>

namespace game {

class IWindow;

// The heroine's lines around a phone chat, shown in the dialog window: the notice before
// the chat and the closing line after it. Each is a one-line dialog whose text key is
// "smartphone_dialogs/" + contact + "/" + message, spoken by `character`.
class PhoneDialogLines {
public:
    static constexpr const char* TEXT_SOURCE = "smartphone_dialogs";

    virtual ~PhoneDialogLines() = default;
    // The window of the line, for the windows list; `onDestroy` (or none) runs when the
    // window goes. None when there is nothing to show: the caller goes on without it.
    virtual std::shared_ptr<IWindow> lineWindow(const std::string& character, const std::string& contact,
                                                const std::string& message,
                                                std::function<void()> onDestroy) = 0;
};

// The game's lines: each in the dialog window (`InterviewWindowView`).
class PhoneDialogWindowLines final : public PhoneDialogLines {
public:
    std::shared_ptr<IWindow> lineWindow(const std::string& character, const std::string& contact,
                                        const std::string& message, std::function<void()> onDestroy) override;
};

}  // namespace game
