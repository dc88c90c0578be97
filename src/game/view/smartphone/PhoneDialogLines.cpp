#include "game/view/smartphone/PhoneDialogLines.h"

#include "platform/core/Log.h"

namespace game {

std::shared_ptr<IWindow> PhoneDialogLinesPassedOver::lineWindow(const std::string& character,
                                                                const std::string& contact,
                                                                const std::string& message,
                                                                std::function<void()>) {
    platform::core::Log::warning(std::string("this build has no dialog window: the line ") + TEXT_SOURCE +
                                 "/" + contact + "/" + message + " of " + character + " is passed over");
    return nullptr;
}

}  // namespace game
