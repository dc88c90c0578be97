/*
 * Carries a phone contact from a trigger to an open chat in stages: a queue that waits for the
 * last window to close, a notice window, a short delay, then the chat under a fade. Each stage
 * passes the same contact asset on through a callback, and the later ones are guarded by _life so
 * that remove() can cut them off. register_() must run after inject(), because it reads the
 * injected assets and signal.
 */
#include "game/view/smartphone/PhoneContactController.h"

#include <algorithm>

#include "game/APIDataBase/ErrorReportSender.h"
#include "game/asset/common/cases/QuestAsset.h"
#include "game/asset/common/phoneDialogs/PhoneContactAsset.h"
#include "game/asset/common/phoneDialogs/PhoneContactAssetList.h"
#include "game/asset/common/project/CommonProjectAssets.h"
#include "game/asset/common/settings/ProjectSettingsAsset.h"
#include "game/model/assets/CommonAssets.h"
#include "game/model/cases/EventStatus.h"
#include "game/model/cases/EventType.h"
#include "game/model/cases/quest/Quest.h"
#include "game/model/phoneDialogs/PhoneContact.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/model/windows/WindowsList.h"
#include "game/notify/NtfQuestCompleted.h"
#include "game/notify/NtfWindowRemoved.h"
#include "game/utils/FillIfMapped.h"
#include "game/utils/TweenAnimationUtils.h"
#include "game/utils/extensions/actor/ActorInjector.h"
#include "game/view/FaderEffector.h"
#include "game/view/smartphone/PhoneDialogLines.h"
#include "game/view/windows/smartphone/PhoneDialogWindowView.h"
#include "platform/core/Log.h"
#include "platform/display/DelayedCall.h"
#include "platform/display/Juggler.h"

namespace game {

PhoneContactController::PhoneContactController() = default;

PhoneContactController::~PhoneContactController() {
    remove();
}

void PhoneContactController::inject(platform::mvc::Injector& in) {
    in.fill(_ntfQuestCompleted, _ntfWindowRemoved, _audio, _commonAssets, _windows, _actors, _lines);
    // The error reporter is optional: it may stay null, which is why write() tests it before use.
    fillIfMapped(in, _reports);
}

void PhoneContactController::register_() {
    // Cleared first so that registering again does not list each contact twice.
    _contacts.clear();
    if (const auto list = _commonAssets->phoneContactsAssest())
        for (const auto& record : list->list())
            if (auto contact = std::dynamic_pointer_cast<PhoneContactAsset>(record))
                _contacts.push_back(contact);
    _questCompleted =
        _ntfQuestCompleted->add([this](const std::shared_ptr<Quest>& quest) { onQuestCompleted(quest); });
}

void PhoneContactController::remove() {
    _questCompleted = {};
    _windowRemoved = {};
    _pending.clear();
    // Notices already handed to the windows list are out of reach here; renewing the life keeps
    // their guarded callbacks from starting a delay or a chat afterwards.
    _life.renew();
    // The juggler holds the delays as well, so dropping them from _delays alone would leave them
    // ticking. There may be no current juggler at this point, hence the check.
    if (platform::display::Juggler* juggler = TweenAnimationUtils::currentJuggler())
        for (const auto& delay : _delays) juggler->remove(delay.get());
    _delays.clear();
}

bool PhoneContactController::contactWrites(const std::string& name) {
    const auto found = std::find_if(_contacts.begin(), _contacts.end(),
                                    [&name](const auto& contact) { return contact->id() == name; });
    if (found == _contacts.end()) return false;
    // Queued before the check below, since onWindowRemoved(true) shows only what is already
    // pending. True means that the contact was found, even if it has no messages and write()
    // queued nothing.
    write(*found);
    // Asked for by hand with nothing open, no window would ever close to let it through.
    if (_windows->windowsStack().empty() && _windows->windowQueue().empty()) onWindowRemoved(true);
    return true;
}

void PhoneContactController::onQuestCompleted(const std::shared_ptr<Quest>& quest) {
    if (!quest || !quest->questAsset() || !quest->questAsset()->id()) return;
    const std::string& questName = *quest->questAsset()->id();
    // Only the first contact of the quest writes; the ones after it never do.
    for (const auto& contact : _contacts) {
        const EventParams& trigger = contact->eventParams();
        // Event and status are matched by address, so they must be the shared EventType and
        // EventStatus objects; an equal copy would not match.
        if (&trigger.event() == &EventType::QUEST && &trigger.status() == &EventStatus::COMPLETED &&
            trigger.targetID() == questName) {
            write(contact);
            return;
        }
    }
}

void PhoneContactController::write(const std::shared_ptr<PhoneContactAsset>& contact) {
    // A chat starts with its first message: a contact without one cannot write.
    if (!contact->messages() || !contact->messages()->getFirst()) {
        const std::string what =
            "the phone contact " + contact->id().value_or("") + " has no messages: its chat cannot open";
        platform::core::Log::error(what);
        if (_reports) _reports->sendReport(what);
        return;
    }
    _audio->startPlayEffect(NOTIFICATION_SOUND);
    _pending.push_back(contact);
    // One connection serves the whole queue: a second contact written before the windows close
    // joins _pending without subscribing again, which would replace the connection for nothing.
    if (!_windowRemoved.connected())
        _windowRemoved = _ntfWindowRemoved->add(
            [this](const std::shared_ptr<IWindow>&, bool last) { onWindowRemoved(last); });
}

// If two contacts write while windows A and B are open, closing A arrives with last false and
// changes nothing; closing B arrives with last true and shows both notices in the order written.
void PhoneContactController::onWindowRemoved(bool last) {
    if (!last) return;
    _windowRemoved = {};
    // The queue is emptied before any notice is shown, so a contact that writes during the loop
    // lands in a fresh queue with its own subscription and cannot disturb the iteration.
    const auto pending = std::exchange(_pending, {});
    for (const auto& contact : pending) showNotice(contact);
}

const ProjectSettingsAsset* PhoneContactController::settings() const {
    const auto& records = _commonAssets->records();
    return records ? records->projectSettingsAsset().get() : nullptr;
}

void PhoneContactController::showNotice(const std::shared_ptr<PhoneContactAsset>& contact) {
    const ProjectSettingsAsset* project = settings();
    const std::string heroine = project ? project->phoneHeroine() : "";
    const std::string message = project ? project->phoneNoticeMessage() : "";
    // Kept in a variable because it has two uses: the window runs it on closing, or it is called
    // directly when there is no window, so the chat follows either way.
    auto gone = _life.guard([this, contact] { noticeGone(contact); });
    if (const auto window = _lines->lineWindow(heroine, contact->id().value_or(""), message, gone))
        _windows->addWindow(window);
    else
        gone();
}

void PhoneContactController::noticeGone(const std::shared_ptr<PhoneContactAsset>& contact) {
    // The callback has to find its own delay in _delays, but the delay does not exist until the
    // callback is built, so this holder is filled in afterwards. It is weak because a strong
    // pointer would form a cycle from delay to callback to holder and back.
    const auto self = std::make_shared<std::weak_ptr<platform::display::DelayedCall>>();
    auto delay = std::make_shared<platform::display::DelayedCall>(_life.guard([this, contact, self] {
        const auto call = self->lock();
        // The local call keeps the delay alive past this erase, and with it the captured contact
        // that openChat() still needs.
        std::erase_if(_delays, [&call](const auto& held) { return held == call; });
        openChat(contact);
    }),
                                                                  CHAT_DELAY_SECONDS);
    *self = delay;
    _delays.push_back(delay);
    TweenAnimationUtils::juggler().add(delay);
}

void PhoneContactController::openChat(const std::shared_ptr<PhoneContactAsset>& contact) {
    auto phone = std::make_shared<PhoneContact>(contact);
    _actors->registerActor(phone);
    FaderEffector::fadeIn(_life.guard([this, phone] {
        const auto chat = std::make_shared<PhoneDialogWindowView>(phone, OPEN_SOUND);
        _windows->addWindow(chat);
        // A chat that has to wait (another chat is open, or the map is not shown) does not
        // keep the player's input blocked: it takes the fade again when it comes up.
        if (!_windows->windowActive(chat)) FaderEffector::release();
    }));
}

}  // namespace game
