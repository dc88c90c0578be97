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
class NtfCharacterReady;
class UIClip;

// One character figure: once on the stage it loads the character's UI pack (in the
// background) and shows its clip "character", mirrored on the right side. The clip is
// fitted to the box its holder gave (the last width and height set): as high as the box,
// and as wide as the box times BASE_RESOLUTION / the view port's aspect, so that on a
// view port of the design's aspect it fills the box, on a wider one it is narrower. A
// width or height set once the clip is in scales the view plainly. Each fitted clip is
// told through NtfCharacterReady (when given) and the view's own ready callback.
class CharacterView : public platform::display::Sprite, public IResourceRefer {
public:
    static inline const std::string CLIP = "character";
    // The design's aspect, 1334 / 750.
    static constexpr double BASE_RESOLUTION = 1.7786666666666666;

    CharacterView(std::shared_ptr<CharacterAsset> character, const CharacterPosition& startPosition,
                  std::shared_ptr<Assets> assets, double viewPortAspect = BASE_RESOLUTION,
                  std::shared_ptr<NtfCharacterReady> ready = nullptr);

    // Record the box to fit; once the clip is in, they also scale the view.
    void setWidth(float value) override;
    void setHeight(float value) override;
    float frameWidth() const { return _frameWidth; }
    float frameHeight() const { return _frameHeight; }
    // The clip's own size when it came; 0 before.
    float baseWidth() const { return _baseWidth; }
    float baseHeigth() const { return _baseHeight; }
    // Takes the loaded clip and fits it.
    void setCharacterClip(std::shared_ptr<UIClip> clip);

    const std::shared_ptr<CharacterAsset>& character() const { return _character; }
    const std::shared_ptr<UIClip>& clip() const { return _clip; }
    // Whether the view tells NtfCharacterReady itself.
    bool announces() const { return _ready != nullptr; }
    // Runs once the figure's clip is in and fitted, with that clip.
    void setOnReady(std::function<void(const std::shared_ptr<UIClip>&)> callback) {
        _onReady = std::move(callback);
    }

    void resourceList(std::vector<ResourceParam>&) override {}
    void resourcesComplete(const Items&) override {}

    void dispose() override;

private:
    void load();

    std::shared_ptr<CharacterAsset> _character;
    bool _mirrored;
    std::shared_ptr<Assets> _assets;
    double _aspect;
    std::shared_ptr<NtfCharacterReady> _ready;
    std::shared_ptr<platform::display::Sprite> _holder;
    std::shared_ptr<UIClip> _clip;
    float _frameWidth = 0;
    float _frameHeight = 0;
    float _baseWidth = 0;
    float _baseHeight = 0;
    bool _requested = false;
    std::function<void(const std::shared_ptr<UIClip>&)> _onReady;
    platform::core::Liveness _liveness;
};

}  // namespace game
