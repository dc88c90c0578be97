/*
 * Gives the login chain's window typed access to its parts: each accessor looks a child up by its
 * name in the clip, and the factory makes new windows on demand.
 */
#include "game/view/windows/marathon/MarathonWindowView.h"

#include <string>

#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/utils/Links.h"
#include "game/view/windows/WindowDisplayParams.h"
#include "platform/display/DisplayObjectContainer.h"

namespace game {

MarathonWindowView::MarathonWindowView()
    : BaseWindowView(Links::WINDOWS_MARATHON, std::make_shared<PuzzleWindowDisplayParams>()) {}

// Hands out a maker rather than a window: the lambda builds a new view on every call, so two
// showings share no view.
std::shared_ptr<MarathonWindowFactory> MarathonWindowView::factory() {
    return std::make_shared<MarathonWindowFactory>([] { return std::make_shared<MarathonWindowView>(); });
}

// The index becomes part of the name and is not checked here: 3 looks up "slot3".
platform::display::DisplayObjectContainer* MarathonWindowView::slot(int index) const {
    return clipChild<platform::display::DisplayObjectContainer>("slot" + std::to_string(index));
}

UITextField* MarathonWindowView::daysText() const {
    return clipChild<UITextField>("5days");
}

UIButton* MarathonWindowView::analyzeButton() const {
    return clipChild<UIButton>("bt_analyze");
}

UIButton* MarathonWindowView::collectionButton() const {
    return clipChild<UIButton>("bt_collection");
}

UIButton* MarathonWindowView::closeButton() const {
    return clipChild<UIButton>("bt_close");
}

platform::display::DisplayObjectContainer* MarathonWindowView::collectionsPanel() const {
    return clipChild<platform::display::DisplayObjectContainer>("collections_panel");
}

}  // namespace game
