/*
 * Hands the base window its clip link and its display parameters, and refuses to be built without
 * a contact, so contact() is never null on a finished view.
 */
#include "game/view/windows/smartphone/PhoneDialogWindowView.h"

#include "game/model/phoneDialogs/PhoneContact.h"
#include "game/utils/Links.h"
#include "game/view/windows/WindowDisplayParams.h"
#include "platform/core/Error.h"

namespace game {

PhoneDialogWindowView::PhoneDialogWindowView(std::shared_ptr<PhoneContact> contact,
                                             std::optional<std::string> soundUrl)
    : BaseWindowView(Links::WINDOW_PHONE_DIALOG, std::make_shared<MapWindowDisplayParams>(), true,
                     std::move(soundUrl)),
      _contact(std::move(contact)) {
    // Tests the member, since the move above has already emptied the parameter.
    if (!_contact) throw platform::core::Error("a phone chat needs its contact");
}

}  // namespace game
