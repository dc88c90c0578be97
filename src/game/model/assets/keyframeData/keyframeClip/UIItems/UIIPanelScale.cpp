/*
 * Fits a row of children to a width: the row is laid out, the width that the fixed children leave
 * is split among the visible resizable ones, and the row is laid out again at the new sizes. Items
 * are looked up with UIPanel::itemOf, so a child without an item, or with one that cannot be
 * resized, counts as fixed.
 */
#include "game/model/assets/keyframeData/keyframeClip/UIItems/UIIPanelScale.h"

#include "game/model/assets/keyframeData/keyframeClip/UIItems/IResizebleUIItem.h"
#include "game/model/assets/keyframeData/keyframeClip/UIItems/UIPanel.h"
#include "platform/display/DisplayObject.h"

namespace game::keyframeData {

using platform::display::DisplayObject;
using Children = std::vector<std::shared_ptr<DisplayObject>>;

namespace {

// Each child follows its predecessor by the gap; one after a hidden child takes its place.
void layOut(const Children& children, int gap) {
    // Runs from left to right because each step reads the x just given to the child before.
    for (size_t i = 0; i < children.size(); ++i) {
        DisplayObject& child = *children[i];
        if (i == 0) {
            child.setX(child.pivotX());
            continue;
        }
        // At scale 1 the left edge lands one gap past the right edge of the child before: x 10,
        // width 100, pivot 10, gap 5 and an own pivot of 20 give x 125, so the edge is at 105.
        DisplayObject& before = *children[i - 1];
        if (before.visible())
            child.setX(before.x() + before.width() - before.pivotX() + static_cast<float>(gap) +
                       child.pivotX());
        else
            child.setX(before.x());
    }
}

}  // namespace

void UIIPanelScale::apply(const KeyframeClip& clip, const IResizebleUIItem& target,
                          const Children& sortedChilds, float width, float height, int gap) const {
    if (this != &FILL) return;
    // Done before target.width() is read, so a width measured from the children already reflects
    // this row.
    layOut(sortedChilds, gap);

    std::vector<std::pair<DisplayObject*, std::shared_ptr<UIItem>>> scalable;
    for (const auto& child : sortedChilds) {
        auto item = UIPanel::itemOf(clip, *child);
        if (dynamic_cast<IResizebleUIItem*>(item.get())) scalable.emplace_back(child.get(), std::move(item));
    }
    int visible = 0;
    // With width 401, a target 250 wide and two visible resizable children of 60 and 40, the
    // others keep 150, and 251 / 2 is cut to 125 each.
    float scalableWidth = 0;
    for (const auto& [child, item] : scalable) {
        // A hidden child takes no share, yet it is resized with the rest below.
        if (!child->visible()) continue;
        ++visible;
        scalableWidth += child->width();
    }
    // What the other visible children leave of the width, shared out; gaps are not counted.
    const int childWidth =
        visible == 0
            ? 0
            : static_cast<int>((width - (target.width() - scalableWidth)) / static_cast<float>(visible));
    for (const auto& [child, item] : scalable)
        dynamic_cast<IResizebleUIItem&>(*item).resize(static_cast<float>(childWidth), height);
    layOut(sortedChilds, gap);
}

}  // namespace game::keyframeData
