#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/asset/uiElements/UIControlView.h"
#include "platform/display/Geometry.h"

namespace platform::controls {
class LayoutGroup;
}

namespace game {

class CraftBlueprintView;
class ScrollIndicatorController;
class UIButton;
class UIScrollArea;
class UITextField;

// The laboratory's list of recipe cards ("recipes_panel", the pack's shared clip): the
// cards in a column inside the scroll area "recipes_list", the text "no_research_txt"
// while there is none, the arrows "btn_scroll_up" and "btn_scroll_down" and the page
// marks of "scroll". The screen gives it its size, then it lays its scroll area out.
class CraftBlueprintListView : public UIControlView {
public:
    static constexpr const char* SOURCE = "app:/common/x1/control_craft.zip";
    static constexpr const char* ITEM = "recipes_panel";
    static constexpr float SCROLL_PADDING = 20;

    explicit CraftBlueprintListView(std::string location);
    ~CraftBlueprintListView() override;

    void setControlClip(std::shared_ptr<UIClip> clip) override;
    void dispose() override;

    const std::string& location() const { return _location; }
    // Appends a card to the column.
    void addToScroll(const std::shared_ptr<CraftBlueprintView>& card);
    // Takes a card out of the column and disposes it.
    void dropCard(const std::shared_ptr<CraftBlueprintView>& card);
    const std::vector<std::shared_ptr<CraftBlueprintView>>& cards() const { return _cards; }
    // Sets every card's disabled flag.
    void setDisable(bool value);

    // The size the screen gives the list; `updateView` then lays the scroll area out.
    void setListSize(float width, float height);
    void updateView();
    bool laidOut() const { return _laidOut; }
    // Runs after every layout of the scroll area.
    void setOnLaidOut(std::function<void()> callback) { _onLaidOut = std::move(callback); }

    UIScrollArea* scrollArea() const { return _scrollArea; }
    UITextField* noResearchText() const { return _noResearch; }
    UIButton* btnUp() const { return _btnUp; }
    UIButton* btnDown() const { return _btnDown; }
    const platform::display::Rect& panelBounds() const { return _bounds; }
    float listWidth() const { return _listWidth; }
    float listHeight() const { return _listHeight; }

private:
    std::string _location;
    std::shared_ptr<platform::controls::LayoutGroup> _column;
    std::vector<std::shared_ptr<CraftBlueprintView>> _cards;
    std::shared_ptr<ScrollIndicatorController> _indicator;
    UIScrollArea* _scrollArea = nullptr;
    UITextField* _noResearch = nullptr;
    UIButton* _btnUp = nullptr;
    UIButton* _btnDown = nullptr;
    platform::display::DisplayObjectContainer* _marks = nullptr;
    platform::display::Rect _bounds;
    float _listWidth = 0;
    float _listHeight = 0;
    bool _laidOut = false;
    std::function<void()> _onLaidOut;
};

}  // namespace game
