/*
 * Builds a puzzle from a downloaded pack and completes the item once the building has ended.
 * `taskCompleted` gives the bytes to a PuzzleData and listens for its two possible endings, of
 * which the first to arrive cancels the other. `puzzle` gives null while there is no PuzzleData,
 * which is also the case after `dispose`.
 */
#include "game/model/assets/download/PuzzleResourceItem.h"

#include <any>
#include <utility>

#include "game/APIDataBase/ErrorReportSender.h"
#include "game/model/puzzles/JigsawPuzzle.h"
#include "game/model/puzzles/PuzzleData.h"
#include "game/model/puzzles/Puzzles.h"
#include "game/model/sound/AudioPlayer.h"
#include "platform/core/Error.h"

namespace game {

using platform::core::Value;

// The parameter has been moved into the base by the time `_address` is set, so the address is read
// back through `this`.
PuzzleResourceItem::PuzzleResourceItem(AssetUrl url, std::shared_ptr<AssetTask> task)
    : ResourceItem(std::move(url), std::move(task)), _address(this->url().url()) {}

PuzzleResourceItem::~PuzzleResourceItem() = default;

void PuzzleResourceItem::inject(platform::mvc::Injector& in) {
    ResourceItem::inject(in);
    in.fill(_loop);
    // These three may be unmapped and then stay null; the code below does without a puzzle model
    // and without reports.
    if (in.hasMapping<AudioPlayer>()) in.fill(_audioPlayer);
    if (in.hasMapping<Puzzles>()) in.fill(_puzzles);
    if (in.hasMapping<ErrorReportSender>()) in.fill(_reports);
}

std::shared_ptr<JigsawPuzzle> PuzzleResourceItem::puzzle() const {
    return _puzzleData ? _puzzleData->jPuzzle() : nullptr;
}

void PuzzleResourceItem::taskCompleted(const AssetData& data) {
    _dynamicData = data.value();
    if (!_dynamicData.isBytes()) return complete("The puzzle pack " + fullUrl() + " could not be had");
    try {
        const std::shared_ptr<Puzzle> model = _puzzles ? _puzzles->getPuzzleByURL(_address) : nullptr;
        _puzzleData = std::make_unique<PuzzleData>(
            _dynamicData.asBytes(), platform::display::Rect{0, 0, PLAY_AREA_WIDTH, PLAY_AREA_HEIGHT},
            _audioPlayer, model, _loop, fullUrl());
    } catch (const platform::core::Error& e) {
        return complete(e.message());
    }
    _completeListener = _puzzleData->addScopedEventListenerOnce(
        platform::display::Event::COMPLETE, [this](platform::display::Event&) {
            _errorListener.reset();
            _dynamicData = Value::null();
            if (_reports)
                for (const std::string& refusal : _puzzleData->refusals()) _reports->sendReport(refusal);
            complete();
        });
    _errorListener =
        _puzzleData->addScopedEventListenerOnce(PuzzleData::ERROR, [this](platform::display::Event& event) {
            _completeListener.reset();
            _dynamicData = Value::null();
            // The pointer form of any_cast gives null for an event without a string, and the
            // general message is used instead.
            const auto* reason = std::any_cast<std::string>(&event.data());
            complete(reason ? *reason : "The puzzle pack " + fullUrl() + " could not be built");
        });
}

void PuzzleResourceItem::dropPuzzleData() {
    if (!_puzzleData) return;
    // The listeners go first, so nothing sent during `destroy` can complete the item.
    _completeListener.reset();
    _errorListener.reset();
    _puzzleData->destroy();
    _puzzleData.reset();
}

void PuzzleResourceItem::dispose() {
    dropPuzzleData();
    ResourceItem::dispose();
}

}  // namespace game
