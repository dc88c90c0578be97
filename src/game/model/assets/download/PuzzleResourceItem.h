#pragma once

#include <memory>
#include <string>

#include "game/model/assets/download/ResourceItem.h"
#include "platform/display/EventDispatcher.h"

namespace game {

class AudioPlayer;
class ErrorReportSender;
class JigsawPuzzle;
class PuzzleData;
class Puzzles;

// A puzzle pack. Its bytes build the puzzle data over the play area (0, 0, 1183, 530),
// with the audio player and the puzzle model of the pack's address where the game maps
// them; the item completes when the board is built, on a later turn. A pack that cannot
// make a board completes the item with the reason as its error; each piece the pack had
// to leave out is reported.
class PuzzleResourceItem : public ResourceItem {
public:
    static constexpr float PLAY_AREA_WIDTH = 1183;
    static constexpr float PLAY_AREA_HEIGHT = 530;

    PuzzleResourceItem(AssetUrl url, std::shared_ptr<AssetTask> task);
    ~PuzzleResourceItem() override;

    void inject(platform::mvc::Injector& in) override;

    // The built board (the puzzle data's `jPuzzle`); none before completion.
    std::shared_ptr<JigsawPuzzle> puzzle() const;

protected:
    void taskCompleted(const AssetData& data) override;
    void dispose() override;

private:
    void dropPuzzleData();

    // The address without the application-folder prefix, as the puzzle models name packs.
    std::string _address;
    std::shared_ptr<AudioPlayer> _audioPlayer;
    std::shared_ptr<Puzzles> _puzzles;
    std::shared_ptr<ErrorReportSender> _reports;
    std::shared_ptr<platform::runtime::EventLoop> _loop;
    std::unique_ptr<PuzzleData> _puzzleData;
    platform::display::ScopedEventListener _completeListener;
    platform::display::ScopedEventListener _errorListener;
};

}  // namespace game
