/*
 * Builds each phone line as an interview window holding a single dialog line.
 */
#include "game/view/smartphone/PhoneDialogLines.h"

#include <utility>
#include <vector>

#include "game/model/interviews/DialogLine.h"
#include "game/view/laboratory/interview/InterviewWindowView.h"

namespace game {

std::shared_ptr<IWindow> PhoneDialogWindowLines::lineWindow(const std::string& character,
                                                            const std::string& contact,
                                                            const std::string& message,
                                                            std::function<void()> onDestroy) {
    // The contact goes before the character here, the reverse of the parameters. A window is made
    // for any input, so the null result that the interface allows does not occur.
    return std::make_shared<InterviewWindowView>(
        std::vector<DialogLine>{{"id1", contact, character, message}}, std::move(onDestroy), "", TEXT_SOURCE);
}

}  // namespace game
