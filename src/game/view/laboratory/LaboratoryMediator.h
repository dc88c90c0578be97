#pragma once

#include <memory>
#include <vector>

#include "game/view/utils/UIControlMediator.h"

namespace game {

class AudioPlayer;
class KeyframeZipResourceItem;
class LaboratoryView;

// Builds the laboratory's backdrop: plays the laboratory's sound, loads the layout pack
// and the room picture of the location's room ("backSrc", the movie "Room_back"), and
// puts the picture into the layout. A missing picture leaves the backdrop without it,
// with a line; the screen opens all the same.
class LaboratoryMediator : public UIControlMediator {
public:
    static constexpr const char* BACK_ALIAS = "back";
    static constexpr const char* BACK_MOVIE = "Room_back";
    static constexpr const char* SOUND_PATHOLOGIST = "app:/common/sounds/sounds/ResearchPat.mp3";
    static constexpr const char* SOUND_CHEMIST = "app:/common/sounds/sounds/ResearchXim.mp3";
    static constexpr const char* SOUND_HACKER = "app:/common/sounds/sounds/ResearchXak.mp3";

    // The sound a laboratory of that name plays when it opens.
    static const char* soundFor(const std::string& laboratoryType);

    LaboratoryMediator();
    ~LaboratoryMediator() override;

    void inject(platform::mvc::Injector& in);
    void initialize() override;
    void resourceList(std::vector<ResourceParam>& list) override;
    void resourcesComplete(const Items& dictionary) override;

protected:
    void completed() override;

private:
    std::string backSource() const;

    std::shared_ptr<LaboratoryView> _view;
    std::shared_ptr<AudioPlayer> _audio;
    std::shared_ptr<KeyframeZipResourceItem> _backItem;
};

}  // namespace game
