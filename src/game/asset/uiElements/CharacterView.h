#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/model/assets/download/IResourceRefer.h"
#include "platform/core/Liveness.h"
#include "platform/display/Sprite.h"

namespace game {

class Assets;
class CharacterAsset;
class CharacterPosition;
class UIClip;

// One character figure: once on the stage it loads the character's UI pack, shows its
// clip "character" fitted into the frame its width and height were set to (kept whole,
// standing on the frame's bottom, centred across it) and mirrored on the right side.
class CharacterView : public platform::display::Sprite, public IResourceRefer {
public:
    static inline const std::string CLIP = "character";

    CharacterView(std::shared_ptr<CharacterAsset> character, const CharacterPosition& startPosition,
                  std::shared_ptr<Assets> assets);

    // Record the frame to fill (the figure keeps its proportions).
    void setWidth(float value) override;
    void setHeight(float value) override;
    float frameWidth() const { return _frameWidth; }
    float frameHeight() const { return _frameHeight; }

    const std::shared_ptr<CharacterAsset>& character() const { return _character; }
    const std::shared_ptr<UIClip>& clip() const { return _clip; }
    // Runs once the figure's clip is in and fitted, with that clip.
    void setOnReady(std::function<void(const std::shared_ptr<UIClip>&)> callback) {
        _onReady = std::move(callback);
    }

    void resourceList(std::vector<ResourceParam>&) override {}
    void resourcesComplete(const Items&) override {}

    void dispose() override;

private:
    void load();
    void fit();

    std::shared_ptr<CharacterAsset> _character;
    bool _mirrored;
    std::shared_ptr<Assets> _assets;
    std::shared_ptr<UIClip> _clip;
    float _frameWidth = 0;
    float _frameHeight = 0;
    bool _requested = false;
    std::function<void(const std::shared_ptr<UIClip>&)> _onReady;
    platform::core::Liveness _liveness;
};

}  // namespace game
