/*
 * Builds confirm windows for the buffs and adds them to the windows list, which is asked of the
 * injector on each call. A question carries two localized texts and an optional confirm action,
 * while a gift carries an item and what to run once it is taken. giftOpen finds such a gift again
 * by its item.
 */
#include "game/view/windows/BuffConfirmWindows.h"

#include <memory>
#include <utility>

#include "game/model/text/LocalizationController.h"
#include "game/model/windows/WindowsList.h"
#include "game/view/windows/ConfirmWindowView.h"

namespace game {

void BuffConfirmWindows::openQuestion(const std::string& titleKey, const std::string& messageKey,
                                      std::function<void()> onConfirm) {
    auto window = std::make_shared<ConfirmWindowView>();
    // The keys stand in as text until the translations arrive. They are set before the requests
    // below, so they cannot overwrite a translation.
    window->setTitleText(titleKey);
    window->setMessageText(messageKey);
    // The text callbacks hold the window weakly: a translation that comes after the window has
    // gone is dropped and does not keep it alive.
    const std::weak_ptr<ConfirmWindowView> weak = window;
    LocalizationController::addLocalizationReady(titleKey, [weak](const std::string& text) {
        if (const auto w = weak.lock()) w->setTitleText(text);
    });
    LocalizationController::addLocalizationReady(messageKey, [weak](const std::string& text) {
        if (const auto w = weak.lock()) w->setMessageText(text);
    });
    if (onConfirm) window->setOnConfirmCallback(std::move(onConfirm));
    _injector.getInstance<WindowsList>()->addWindow(window);
}

void BuffConfirmWindows::openGift(const std::string& item, std::function<void()> onTaken) {
    auto window = std::make_shared<ConfirmWindowView>(item);
    window->setOnItemCallback(std::move(onTaken));
    _injector.getInstance<WindowsList>()->addWindow(window);
}

bool BuffConfirmWindows::giftOpen(const std::string& item) const {
    const auto windows = _injector.getInstance<WindowsList>();
    // A gift still waiting in the queue counts as open too. Questions are of the same class, so
    // giftMode tells them apart before the items are compared.
    for (const auto* list : {&windows->windowsStack(), &windows->windowQueue()})
        for (const auto& window : *list)
            if (const auto confirm = std::dynamic_pointer_cast<ConfirmWindowView>(window))
                if (confirm->giftMode() && confirm->item() == item) return true;
    return false;
}

}  // namespace game
