#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/view/windows/BaseWindowMediator.h"

namespace platform::controls {
class LayoutGroup;
}

namespace game {

class ScrollIndicatorController;
class UIButton;
class WindowVersionInfoView;

// Builds the version window once both its pack and the version list "common/versions.json"
// are in: the current entry, then one entry per earlier version of the list's "previous",
// in a vertical group inside the scroll area "list", with the scroll indicator "sckroll".
// A list without "previous", or one that gave no data, shows the current entry alone.
class WindowVersionInfoMediator : public BaseWindowMediator {
public:
    static constexpr const char* VERSIONS_URL = "common/versions.json";
    static constexpr const char* VERSIONS_ALIAS = "versions";

    // The version texts of the list's "data"."previous", in file order; anything that is no
    // text is left out.
    static std::vector<std::string> previousVersions(const platform::core::Value& versions);

    WindowVersionInfoMediator();
    ~WindowVersionInfoMediator() override;

    void inject(platform::mvc::Injector& in);
    void destroy() override;
    void declareBindings(BindingDeclarations& table) const override;
    void resourceList(std::vector<ResourceParam>& list) override;
    void resourcesComplete(const Items& dictionary) override;

protected:
    void completed() override;

private:
    void btn_close_onClick(UIButton*);

    std::shared_ptr<WindowVersionInfoView> _view;
    platform::core::Value _versions;
    std::shared_ptr<platform::controls::LayoutGroup> _group;
    std::unique_ptr<ScrollIndicatorController> _indicator;
};

}  // namespace game
