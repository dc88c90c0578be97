#pragma once

#include <memory>
#include <string>

#include "game/asset/uiElements/IUIControlView.h"
#include "platform/controls/DefaultListItemRenderer.h"
#include "platform/mvc/Signal.h"

namespace game {

// A list item renderer that shows a clip of a UI pack: each renderer loads its pack in
// the background and gets a clip of its own. It has no readiness signal; its mediator
// hears of every entry it is given (the same entry again too) through the data signal.
class UIControlRenderer : public platform::controls::DefaultListItemRenderer, public IUIControlView {
public:
    using DataChangedSignal = platform::mvc::Signal<>;

    explicit UIControlRenderer(const std::string& packPath, std::string libraryItemName = "control");

    const ResourceParam& resourceParam() const override { return _resourceParam; }
    std::string libraryItemName() const override { return _libraryItemName; }
    std::string windowName() const override { return _windowName; }
    const std::shared_ptr<UIClip>& rootClip() const { return _rootClip; }
    // Fired after every entry the renderer is given.
    DataChangedSignal& dataChangedSignal() { return _dataChanged; }

    // Stores the clip and shows it.
    void setControlClip(std::shared_ptr<UIClip> clip) override;
    // Stores the entry through the base renderer, then fires the data signal.
    void setData(const platform::controls::ListItem& data) override;

    // Disposes the root clip, then the renderer.
    void dispose() override;

protected:
    std::string _windowName;

private:
    ResourceParam _resourceParam;
    std::string _libraryItemName;
    std::shared_ptr<UIClip> _rootClip;
    DataChangedSignal _dataChanged;
};

}  // namespace game
