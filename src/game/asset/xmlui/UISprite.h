#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/asset/xmlui/FramesContainer.h"
#include "game/asset/xmlui/UIElementInfo.h"
#include "game/model/tutorials/ITutorable.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/mvc/Injector.h"

namespace game {

// The container the UI library builds clip items into: its objects sit in named frames,
// and only the current frame's objects (and those of frames shown before) are children.
// The first frame appended to becomes the current one.
class UISprite : public platform::display::DisplayObjectContainer,
                 public FramesContainer,
                 public ITutorable,
                 public UIPostConstructDeclaring {
public:
    void appendFrame(const std::optional<std::string>& frameName,
                     std::shared_ptr<platform::display::DisplayObject> object) override;
    // Adds the frame's objects in order (one shown already moves to the top) and makes it
    // current; a frame without objects changes nothing.
    void showFrame(const std::string& frameName) override;
    const std::optional<std::string>& currentFrame() const { return _currentFrame; }
    std::vector<std::string> frameNames() const;

    // Masks the sprite by an object drawn only as the mask.
    void setUIMask(std::shared_ptr<platform::display::DisplayObject> mask);

    std::string tutorTargetId() const override { return name(); }
    // Whether a direct child is an animation holder (a tutorial's pointer, a glow).
    bool activeTarget() const override;
    bool tutorialTarget() const { return _tutorialTarget; }
    void setTutorialTarget(bool value) { _tutorialTarget = value; }

    // The application's dependencies; controls fill their fields here.
    virtual void inject(platform::mvc::Injector&) {}

    // Bounds markers (UIShape) do not widen the sprite.
    platform::display::Rect getBounds(const platform::display::DisplayObject* targetSpace) override;
    // Takes the children out without disposing them, forgets the frames, then disposes
    // the sprite itself.
    void dispose() override;

private:
    std::optional<std::string> _currentFrame;
    std::vector<std::pair<std::string, std::vector<std::shared_ptr<platform::display::DisplayObject>>>>
        _frames;
    bool _tutorialTarget = false;
};

}  // namespace game
