#pragma once

#include <memory>
#include <string>

#include "game/view/laboratory/interview/InterviewCaption.h"
#include "game/view/screen/ScreenReadyReport.h"
#include "platform/core/Liveness.h"
#include "platform/mvc/Injector.h"
#include "platform/mvc/Signal.h"
#include "platform/runtime/EventLoop.h"

namespace platform::display {
class DisplayList;
}

namespace game {

class ActorInjector;
class AudioPlayer;
class CaseProfile;
class CasesList;
class CommonAssets;
class CurrentScreen;
class Interview;
class InterviewScreenView;
class InterviewView;
class NtfInterviewEnd;
class SimpleVideoPlayer;
class UserMetricsTableRecord;

// Frames one interview: builds its content view, runs the opening that the interview
// has (the intro caption and video at the very first start, the typed caption of a
// case's first quest), starts it, and when its end is told, marks it completed and moves
// on to the next screen of the queue (through the splash before the map, a fade else).
// An interview that comes completed already moves on at once.
class InterviewScreenMediator {
public:
    static constexpr const char* CASE_START = "_quest_1_started";
    static constexpr const char* INTRO = "intro";
    static constexpr const char* CAPTION_PREFIX = "subtitles/caption/";
    static constexpr const char* CAPTION_SUFFIX = "_start";
    static constexpr const char* PHONE_SOUND = "app:/common/sounds/sounds/PhoneCalling.mp3";
    static constexpr double PHONE_MS = 3100;

    InterviewScreenMediator();
    ~InterviewScreenMediator();

    void inject(platform::mvc::Injector& in);
    void initialize();
    void destroy();

    // The caption id of an interview: its name with the first "_quest_1_started" taken out.
    static std::string captionId(const std::string& interviewName);
    // Whether the case's current quest has a room task in the night mode; false on any doubt.
    static bool atNight(const CaseProfile* profile);

    const std::shared_ptr<InterviewView>& content() const { return _content; }
    const InterviewCaption& caption() const { return *_caption; }

private:
    void contentReady();
    void playIntro();
    void introOver(bool watched);
    void typeCaption(const std::string& id, std::function<void()> then);
    void startInterview();
    void onInterviewEnd(const std::shared_ptr<Interview>& interview);
    void moveOn();
    void passOver();
    void stopPhone();
    bool firstStart() const;
    void setFirstStartDone();

    std::shared_ptr<InterviewScreenView> _view;
    std::shared_ptr<CurrentScreen> _currentScreen;
    std::shared_ptr<NtfInterviewEnd> _ntfInterviewEnd;
    std::shared_ptr<platform::runtime::EventLoop> _loop;
    std::shared_ptr<AudioPlayer> _audioPlayer;
    std::shared_ptr<platform::display::DisplayList> _displayList;
    std::shared_ptr<UserMetricsTableRecord> _metrics;
    std::shared_ptr<CommonAssets> _commonAssets;
    std::shared_ptr<CasesList> _cases;
    std::shared_ptr<ActorInjector> _actors;

    std::shared_ptr<Interview> _interview;
    std::shared_ptr<InterviewView> _content;
    std::unique_ptr<InterviewCaption> _caption;
    ScreenReadyReport _report;
    platform::mvc::ScopedConnection _endConnection;
    platform::mvc::ScopedConnection _readyConnection;
    platform::mvc::ScopedConnection _shownConnection;
    platform::runtime::EventLoop::Handle _phoneTimer = 0;
    bool _phonePlaying = false;
    bool _started = false;
    bool _ending = false;
    platform::core::Liveness _life;
};

}  // namespace game
