#pragma once

#include <memory>
#include <string>

#include "game/model/cases/CaseDoneWindowFactory.h"
#include "game/view/windows/BaseWindowView.h"

namespace game {

class CaseProfile;

// The newspaper page that closes a completed case: its title, head line, two columns and
// photo, and the one button that goes on to the case's closing video. Shown only over
// the map, at once (its mediator turns it in), and at its own scale on wide screens.
class CaseDoneView : public BaseWindowView {
public:
    static constexpr const char* SOURCE = "app:/common/x1/window_case_done.zip";
    static constexpr const char* PHOTO = "photo";

    CaseDoneView();

    // The texts and the photo of the case.
    void updateView(const CaseProfile& profile);

    template <class T>
    T* part(const std::string& name) const {
        return clipChild<T>(name);
    }
    // An element of the "article" container, as T.
    template <class T>
    T* inArticle(const std::string& name) const {
        return dynamic_cast<T*>(articleChild(name));
    }
    // The picture of the "photo" container.
    platform::display::DisplayObject* photoImage() const;

protected:
    bool animate() const override { return false; }
    bool keepsScaleOnWideScreen() const override { return true; }

private:
    platform::display::DisplayObject* articleChild(const std::string& name) const;
};

class CaseDoneViews : public CaseDoneWindowFactory {
public:
    std::shared_ptr<IWindow> createCaseDoneWindow() const override;
};

}  // namespace game
