#pragma once

#include <memory>
#include <vector>

#include "game/model/assets/download/IResourceRefer.h"
#include "game/model/binding/IBindingTarget.h"
#include "platform/display/Geometry.h"
#include "platform/mvc/IView.h"
#include "platform/mvc/Injector.h"

namespace platform::display {
class DisplayObject;
}

namespace game {

class Assets;
class BindingSource;
class IUIControlView;
class NtfConditionTargetCLicked;
class NtfDeactivateStep;
class NtfSendGlobalTutorPoint;
class NtfShowMeQuestPanel;
class NtfShowTutorItem;
class NtfTutorialStepRequest;
class NtfTutorPointerRequest;
class ScreenSize;
class UIBinding;
class UIClip;
class UIResourceItem;

// The base mediator of every control view. It asks the asset loader for the view's UI
// pack, takes the clip of the view's library item from the pack's library (the pack's
// shared clip, or a new one), hands it to the view and binds the clip's controls to the
// handlers its subclass declares ("btn_close_onClick" for the click of "btn_close").
// Subclasses override the hooks they need and call the base `initialize` and `destroy`.
//
// A pack the loader already holds completes inside `initialize`, so a subclass sets up
// what its hooks need before calling the base `initialize`. A failure while completing
// (a pack that did not load, a missing library item, a binding without its event) is the
// loader's to report, with its stack; the mediator stays where it stopped, typically
// with the clip shown and not bound.
//
// The screen size and the tutorial notifications are there for subclasses, so that every
// control mediator can take part in tutorials; the base uses none of them.
class UIControlMediator : public IResourceRefer,
                          public IBindingTarget,
                          public std::enable_shared_from_this<UIControlMediator> {
public:
    UIControlMediator();
    ~UIControlMediator() override;
    UIControlMediator(const UIControlMediator&) = delete;
    UIControlMediator& operator=(const UIControlMediator&) = delete;

    void inject(platform::mvc::Injector& in);
    virtual void initialize();
    virtual void destroy();

    void resourceList(std::vector<ResourceParam>& list) override;
    void resourcesComplete(const Items& dictionary) override;
    // The base declares no handlers; a subclass calls it first.
    void declareBindings(BindingDeclarations& table) const override;

    // True once the view was given its clip; never reset.
    bool controlLoaded() const { return _controlLoaded; }

    // Places a display object over a rectangle, grown by the offsets and moved by the padding.
    static void setScale9BG(platform::display::DisplayObject& bg, const platform::display::Rect& bound,
                            float offsetX = 0, float offsetY = 0, float paddingX = 0, float paddingY = 0);
    // Places it at the rectangle with its width; the height stays.
    static void setScale3BG(platform::display::DisplayObject& bg, const platform::display::Rect& bound);

protected:
    // The clip to use in place of the freshly obtained one.
    virtual std::shared_ptr<UIClip> controlClipBefore(std::shared_ptr<UIClip> clip, UIResourceItem& item);
    // Right after the view got the clip.
    virtual void controlClipAfter(const std::shared_ptr<UIClip>& clip);
    // After the loaded flag is set, before binding.
    virtual void initializeControl();
    // The last step of completion; calls updateView.
    virtual void completed();
    virtual void updateView();
    // From destroy, once the control was loaded: disposes a clip of the view's own (a
    // shared clip is its library's), unmaps the binding and forgets the clip.
    virtual void destroyControl();

    UIBinding& binding() { return *_binding; }
    std::shared_ptr<BindingSource> bindingSource() const;
    const std::shared_ptr<UIClip>& controlClip() const { return _controlClip; }
    const std::shared_ptr<IUIControlView>& view() const { return _view; }

    std::shared_ptr<Assets> _assets;
    std::shared_ptr<ScreenSize> _screenSize;
    std::shared_ptr<NtfShowMeQuestPanel> _ntfShowMeQuestPanel;
    std::shared_ptr<NtfDeactivateStep> _ntfDeactivateStep;
    std::shared_ptr<NtfSendGlobalTutorPoint> _ntfSendGlobalTutorPoint;
    std::shared_ptr<NtfConditionTargetCLicked> _ntfConditionTargetCLicked;
    std::shared_ptr<NtfTutorPointerRequest> _ntfTutorPointerRequest;
    std::shared_ptr<NtfShowTutorItem> _ntfShowTutorItem;
    std::shared_ptr<NtfTutorialStepRequest> _ntfTutorialStepRequest;

private:
    std::shared_ptr<platform::mvc::Injector> _injector;
    std::shared_ptr<platform::mvc::IView> _mediatedView;
    std::shared_ptr<IUIControlView> _view;
    std::unique_ptr<UIBinding> _binding;
    std::shared_ptr<UIClip> _controlClip;
    bool _initialized = false;
    bool _controlLoaded = false;
};

}  // namespace game
