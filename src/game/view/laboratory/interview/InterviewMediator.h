#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/view/utils/UIControlMediator.h"
#include "platform/core/Liveness.h"
#include "platform/mvc/Signal.h"

namespace platform::display {
class DisplayObject;
}

namespace game {

class AudioPlayer;
class CasesList;
class CharacterAsset;
class InterviewScene;
class InterviewView;
class KeyframeZipResourceItem;
class NtfInterviewEnd;
class ReplicAsset;
class UIButton;

// Runs an interview's content view: loads the control pack, the place's backdrop and the
// speakers' packs, lays the view out, then, once started, steps through the lines on the
// stage and mirrors the stage's characters in the panels. The end (after the last piece,
// or at "skip") takes everyone off, slides the panels out and tells NtfInterviewEnd once.
class InterviewMediator : public UIControlMediator {
public:
    static constexpr const char* BACK_ALIAS = "back";
    static constexpr const char* BACK_MOVIE = "Room_back";
    static constexpr const char* TOP_PANEL = "control_top_panel";
    static constexpr const char* BOTTOM_PANEL = "control_bottom_panel";
    static constexpr const char* NEXT_SOUND = "app:/common/sounds/sounds/DialogNext.mp3";

    InterviewMediator();
    ~InterviewMediator() override;

    void inject(platform::mvc::Injector& in);
    void initialize() override;
    void destroy() override;
    void resourceList(std::vector<ResourceParam>& list) override;
    void resourcesComplete(const Items& dictionary) override;
    void declareBindings(BindingDeclarations& table) const override;

    // Panels in, then the first line.
    void start();
    // A dialogue names more than one speaker in a row of lines.
    static bool monologue(const std::vector<std::shared_ptr<ReplicAsset>>& lines);

    void btn_next_onClick(UIButton*);
    void btn_skip_onClick(UIButton*);
    void main_panel_onClick(UIButton*);

protected:
    std::shared_ptr<UIClip> controlClipBefore(std::shared_ptr<UIClip> clip, UIResourceItem& item) override;
    void controlClipAfter(const std::shared_ptr<UIClip>& clip) override;
    void initializeControl() override;
    void completed() override;
    void destroyControl() override;

private:
    void step();
    void hide();
    std::shared_ptr<CharacterAsset> character(const std::string& id) const;
    void onAddCharacter(const std::string& id, int order);
    void onRemoveCharacter(const std::string& id, int order);
    void onMoveCharacter(const std::string& id, int from, int to);
    void onChangeCharacter(const std::optional<std::string>& id);

    std::shared_ptr<InterviewView> _view;
    std::shared_ptr<InterviewScene> _scene;
    std::shared_ptr<CasesList> _cases;
    std::shared_ptr<AudioPlayer> _audioPlayer;
    std::shared_ptr<NtfInterviewEnd> _ntfInterviewEnd;
    std::vector<std::shared_ptr<ReplicAsset>> _allLines;
    std::deque<std::shared_ptr<ReplicAsset>> _lines;
    std::shared_ptr<KeyframeZipResourceItem> _backItem;
    std::shared_ptr<UIClip> _top;
    std::shared_ptr<UIClip> _bottom;
    std::shared_ptr<platform::display::DisplayObject> _back;
    bool _started = false;
    bool _ended = false;
    std::vector<platform::mvc::ScopedConnection> _sceneSignals;
    platform::core::Liveness _life;
};

}  // namespace game
