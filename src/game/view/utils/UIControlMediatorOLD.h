#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/model/assets/download/IResourceRefer.h"
#include "game/model/binding/IBindingTarget.h"
#include "platform/mvc/IView.h"
#include "platform/mvc/Injector.h"

namespace game {

class Assets;
class IUIControlViewOLD;
class KeyframeClip;
class KeyframeResourceItem;
class UIBinding;

// The mediator of a view built on a keyframe clip. Its subclass names the keyframe
// library description and the movie; the mediator asks the asset loader for the
// description (in the foreground, under its own path), makes a new clip of the movie for
// its view, and binds the clip's items to the handlers its subclass declares
// ("btn_use_onClick" for the click of "btn_use"). The binding exists before the clip
// comes: from `initialize`, or from the subclass's first use of it.
//
// Unlike the UI-pack mediator, every view gets a clip of its own, and the clip stays
// with the view when the mediator goes: `destroyControl` only unmaps the binding. The
// control is torn down before the mediator lets go of the description. A failure while
// completing is the loader's to report; a mediator destroyed before its description
// arrives builds nothing.
class UIControlMediatorOLD : public IResourceRefer,
                             public IBindingTarget,
                             public std::enable_shared_from_this<UIControlMediatorOLD> {
public:
    explicit UIControlMediatorOLD(std::string keyframeLibraryPath, std::string clipName = "control");
    ~UIControlMediatorOLD() override;
    UIControlMediatorOLD(const UIControlMediatorOLD&) = delete;
    UIControlMediatorOLD& operator=(const UIControlMediatorOLD&) = delete;

    void inject(platform::mvc::Injector& in);
    virtual void initialize();
    virtual void destroy();

    void resourceList(std::vector<ResourceParam>& list) override;
    void resourcesComplete(const Items& dictionary) override;
    // The base declares no handlers; a subclass calls it first.
    void declareBindings(BindingDeclarations& table) const override;

    // True once the view was given its clip; never reset.
    bool controlLoaded() const { return _controlLoaded; }
    const std::string& keyframeLibraryPath() const { return _keyframeLibraryPath; }
    const std::string& clipName() const { return _clipName; }

protected:
    // The clip to give the view in place of the new one; `resource` is the description.
    virtual std::shared_ptr<KeyframeClip> controlClipBefore(std::shared_ptr<KeyframeClip> clip,
                                                            KeyframeResourceItem& resource);
    // Right after the view got the clip.
    virtual void controlClipAfter(const std::shared_ptr<KeyframeClip>& clip);
    // After the loaded flag is set, before binding.
    virtual void initializeControl();
    // The last step of completion; calls updateView.
    virtual void completed();
    virtual void updateView();
    // From destroy, once the control was loaded: unmaps the binding. The clip is left
    // to the view.
    virtual void destroyControl();

    // Made once the mediator is whole (at the latest in `initialize`), for its own class.
    UIBinding& binding();
    const std::shared_ptr<KeyframeClip>& controlClip() const { return _controlClip; }
    // The mediated view as a keyframe control view, or none.
    std::shared_ptr<IUIControlViewOLD> view() const;

    std::shared_ptr<Assets> _assets;

private:
    std::string _keyframeLibraryPath;
    std::string _clipName;
    std::shared_ptr<platform::mvc::IView> _mediatedView;
    std::unique_ptr<UIBinding> _binding;
    std::shared_ptr<KeyframeClip> _controlClip;
    bool _initialized = false;
    bool _controlLoaded = false;
};

}  // namespace game
