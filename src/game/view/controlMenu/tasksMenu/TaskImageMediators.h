#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/model/assets/download/IResourceRefer.h"
#include "game/view/controlMenu/tasksMenu/TaskPictures.h"
#include "platform/core/Liveness.h"
#include "platform/display/EventDispatcher.h"
#include "platform/display/Image.h"
#include "platform/display/RenderTexture.h"
#include "platform/mvc/Injector.h"

namespace game {

class Assets;
class BaseImageView;
class QuestTaskAsset;
class TaskCharacterImageView;
class TaskIconView;
class TaskImageView;

// A picture shown only where a mask picture is opaque: on its first draw the mask is drawn
// into one render texture of the frame's size, the picture and then the mask (with the
// mask blend) into a second, which the image shows from then on. Both textures go with it.
class MaskedImage : public platform::display::Image {
public:
    // `picture` and `mask` are drawn at their positions, in the frame's coordinates.
    MaskedImage(std::shared_ptr<platform::display::DisplayObject> picture,
                std::shared_ptr<platform::display::DisplayObject> mask, float width, float height);
    ~MaskedImage() override;

    // Both are none before the first draw and after dispose.
    platform::display::RenderTexture* maskTexture() const { return _maskTexture.get(); }
    platform::display::RenderTexture* composed() const { return _composed.get(); }

    void render(platform::display::RenderContext& context) override;
    void dispose() override;

private:
    std::shared_ptr<platform::display::DisplayObject> _picture;
    std::shared_ptr<platform::display::DisplayObject> _mask;
    float _frameWidth;
    float _frameHeight;
    std::unique_ptr<platform::display::RenderTexture> _maskTexture;
    std::unique_ptr<platform::display::RenderTexture> _composed;
};

// The lookups of the task's picture sources over the services of the injector.
TaskPictures::Lookups taskPictureLookups(platform::mvc::Injector& in,
                                         const std::shared_ptr<QuestTaskAsset>& task);

// Shows a task's icon in its row: one picture from the loader, fitted to the frame and
// masked; for a mode or anomaly task a tap shows a short hint.
class TaskIconMediator : public IResourceRefer, public std::enable_shared_from_this<TaskIconMediator> {
public:
    static constexpr const char* ALIAS = "image";
    static constexpr double HINT_FADE_MS = 2000;
    static constexpr float HINT_OFFSET_X = 100;

    void inject(platform::mvc::Injector& in);
    void initialize();
    void destroy();

    void resourceList(std::vector<ResourceParam>& list) override;
    void resourcesComplete(const Items& dictionary) override;

    const std::string& source() const { return _source; }
    // None before the picture.
    MaskedImage* icon() const { return _icon.get(); }

private:
    void showHint();

    std::shared_ptr<TaskIconView> _view;
    std::shared_ptr<Assets> _assets;
    std::shared_ptr<platform::mvc::Injector> _injector;
    std::string _source;
    std::shared_ptr<MaskedImage> _icon;
    bool _registered = false;
    platform::display::ScopedEventListener _touch;
    platform::core::Liveness _life;
};

// Shows the preview of the task a quest window presents: for an "item" task first the
// item's picture in the frame's corner, then the preview through the image control; the
// view's load callback runs after each.
class TaskImageMediator : public IResourceRefer, public std::enable_shared_from_this<TaskImageMediator> {
public:
    static constexpr const char* ALIAS = "image";

    virtual ~TaskImageMediator() = default;

    void inject(platform::mvc::Injector& in);
    void initialize();
    void destroy();

    void resourceList(std::vector<ResourceParam>& list) override;
    void resourcesComplete(const Items& dictionary) override;

    const std::string& previewSource() const { return _preview; }
    const std::string& itemPicture() const { return _itemPicture; }

protected:
    // The view being mediated, as the mediator map passes it: by its own class.
    virtual std::shared_ptr<BaseImageView> mediatedView(platform::mvc::Injector& in);
    // The preview's address and the corner picture's ("" for none).
    virtual void chooseSources(platform::mvc::Injector& in);

    std::shared_ptr<BaseImageView> _view;
    std::string _preview;
    std::string _itemPicture;

private:
    void showPreview();

    std::shared_ptr<Assets> _assets;
    std::shared_ptr<platform::mvc::Injector> _injector;
    std::shared_ptr<MaskedImage> _corner;
    bool _registered = false;
    platform::core::Liveness _life;
};

// A character quest's preview: the character's portrait, whatever its tasks are.
class TaskCharacterImageMediator : public TaskImageMediator {
protected:
    std::shared_ptr<BaseImageView> mediatedView(platform::mvc::Injector& in) override;
    void chooseSources(platform::mvc::Injector& in) override;
};

}  // namespace game
