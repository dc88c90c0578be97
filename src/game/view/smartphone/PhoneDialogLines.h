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
    // window goes. None when this build has no dialog window: the caller goes on without it.
    virtual std::shared_ptr<IWindow> lineWindow(const std::string& character, const std::string& contact,
                                                const std::string& message,
                                                std::function<void()> onDestroy) = 0;
};

// This build's lines while the game has no dialog window: each line is logged and passed
// over (no window), so that the chat still opens after its notice.
class PhoneDialogLinesPassedOver final : public PhoneDialogLines {
public:
    std::shared_ptr<IWindow> lineWindow(const std::string& character, const std::string& contact,
                                        const std::string& message, std::function<void()> onDestroy) override;
};

}  // namespace game
