#pragma once

#include <memory>
#include <string>

#include "game/view/utils/UIControlRenderer.h"

namespace platform::display {
class DisplayObject;
}

namespace game {

class IPlayRoomItemInfo;
class PlayRoomInfo;
class UIClip;

// An entry of the room's search list: one item, drawn into a clip of the room UI pack
// once the clip has come (an item given earlier is drawn then). The subclasses say how:
// `completionStep` when the clip arrives, `drawStep` for each item, `titleStep` after.
// Until its clip comes a renderer takes no room in the list.
class BaseItemRendererView : public UIControlRenderer {
public:
    static constexpr float UNSIZED = 2147483647.0f;
    static constexpr float PANEL_SCALE_Y = 0.8f;
    static constexpr const char* PANEL = "panel";

    explicit BaseItemRendererView(std::string libraryItemName);
    ~BaseItemRendererView() override;

    // When the mediator attaches: no size until the clip is in.
    void attached();
    // The size the list lays the renderer out by (times its scale); setting it scales nothing.
    float width() override;
    float height() override;
    void setWidth(float value) override;
    void setHeight(float value) override;
    void setControlClip(std::shared_ptr<UIClip> clip) override;
    void setData(const platform::controls::ListItem& data) override;
    // The room's ready refresh: the renderer draws its item again if it is one of these.
    void refresh(const PlayRoomInfo& room);
    // A renderer without an item stands as an empty place of the list.
    void showBlank();

    const std::shared_ptr<IPlayRoomItemInfo>& item() const { return _item; }
    bool isBlank() const { return _blank; }
    const std::shared_ptr<UIClip>& clip() const { return rootClip(); }
    platform::display::DisplayObject* panel() const { return _panel; }
    const std::string& oldTitle() const { return _oldTitle; }
    const std::string& newTitle() const { return _newTitle; }

    // The item's title as the localisation renders it; "" without one.
    static std::string titleOf(const IPlayRoomItemInfo& item);

protected:
    virtual void completionStep() {}
    virtual void drawStep(const std::shared_ptr<IPlayRoomItemInfo>& item) = 0;
    virtual void titleStep() {}
    void drawItem(std::shared_ptr<IPlayRoomItemInfo> item);
    // The renderer takes the clip's size.
    void takeClipSize();
    // From now on the clip stands in the middle of the size the list gives the renderer.
    void centreContent() { _centred = true; }

    std::string _oldTitle;
    std::string _newTitle;

private:
    void alignClip();

    std::shared_ptr<IPlayRoomItemInfo> _item;
    platform::display::DisplayObject* _panel = nullptr;
    bool _blank = false;
    bool _centred = false;
    float _sizeWidth = UNSIZED;
    float _sizeHeight = UNSIZED;
};

}  // namespace game
