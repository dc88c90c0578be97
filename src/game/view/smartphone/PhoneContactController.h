#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/utils/extensions/actor/IService.h"
#include "platform/core/Liveness.h"
#include "platform/mvc/Injector.h"
#include "platform/mvc/Signal.h"

namespace platform::display {
class DelayedCall;
}

namespace game {

class ActorInjector;
class AudioPlayer;
class CommonAssets;
class ErrorReportSender;
class IWindow;
class NtfQuestCompleted;
class NtfWindowRemoved;
class PhoneContactAsset;
class PhoneDialogLines;
class ProjectSettingsAsset;
class Quest;
class WindowsList;

// The one road into a phone chat. When a quest completes, the first contact of the
// configuration whose trigger is that quest's completion writes: the notification sound
// plays at once, the heroine's notice line waits for a quiet moment (the last window
// closed, none queued that may show here), and 400 ms after the notice has gone the chat
// window opens under a fade. Pending notices live only in memory.
class PhoneContactController : public IService {
public:
    static constexpr const char* NOTIFICATION_SOUND = "app:/common/sounds/sounds/Notification_2.mp3";
    static constexpr const char* OPEN_SOUND = "app:/common/sounds/sounds/App_open.mp3";
    static constexpr double CHAT_DELAY_SECONDS = 0.4;

    PhoneContactController();
    ~PhoneContactController() override;

    void inject(platform::mvc::Injector& in);
    // Takes the contacts and starts hearing quest completions.
    void register_() override;
    // Stops hearing, and drops the pending notices and chats.
    void remove() override;

    // What a completion of the contact's quest does, for the contact of that name; false
    // when no contact has that name. With no window open or queued the notice comes at
    // once, since no window would close to let it through.
    bool contactWrites(const std::string& name);
    // The notices waiting for a quiet moment.
    size_t pendingNotices() const { return _pending.size(); }

private:
    void onQuestCompleted(const std::shared_ptr<Quest>& quest);
    void write(const std::shared_ptr<PhoneContactAsset>& contact);
    void onWindowRemoved(bool last);
    void showNotice(const std::shared_ptr<PhoneContactAsset>& contact);
    void noticeGone(const std::shared_ptr<PhoneContactAsset>& contact);
    void openChat(const std::shared_ptr<PhoneContactAsset>& contact);
    const ProjectSettingsAsset* settings() const;

    std::shared_ptr<NtfQuestCompleted> _ntfQuestCompleted;
    std::shared_ptr<NtfWindowRemoved> _ntfWindowRemoved;
    std::shared_ptr<AudioPlayer> _audio;
    std::shared_ptr<CommonAssets> _commonAssets;
    std::shared_ptr<WindowsList> _windows;
    std::shared_ptr<ActorInjector> _actors;
    std::shared_ptr<PhoneDialogLines> _lines;
    std::shared_ptr<ErrorReportSender> _reports;

    std::vector<std::shared_ptr<PhoneContactAsset>> _contacts;
    std::vector<std::shared_ptr<PhoneContactAsset>> _pending;
    std::vector<std::shared_ptr<platform::display::DelayedCall>> _delays;
    platform::mvc::ScopedConnection _questCompleted;
    platform::mvc::ScopedConnection _windowRemoved;
    platform::core::Liveness _life;
};

}  // namespace game
