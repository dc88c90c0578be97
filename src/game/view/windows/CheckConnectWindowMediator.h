#pragma once

#include <memory>

#include "game/view/windows/BaseWindowMediator.h"

namespace game {

class CheckConnectWindowView;
class UIButton;

// Shows the connection-check window once its pack is in, its background laid over the
// pack's "bg_bounds"; both buttons press it.
class CheckConnectWindowMediator : public BaseWindowMediator {
public:
    void inject(platform::mvc::Injector& in);
    void declareBindings(BindingDeclarations& table) const override;

protected:
    void controlClipAfter(const std::shared_ptr<UIClip>& clip) override;
    void completed() override;

private:
    void btn_ok_onClick(UIButton*);
    void btn_close_onClick(UIButton*);

    std::shared_ptr<CheckConnectWindowView> _view;
};

}  // namespace game
