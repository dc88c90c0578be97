#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/controls/IListItemRenderer.h"
#include "platform/controls/ListCollection.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/display/EventDispatcher.h"

namespace platform::controls {

// A scrolling list of a data collection, each entry shown by an item renderer made
// by the factory. With a virtual layout only the entries in view have renderers: a
// renderer scrolled out of view is parked (hidden) and given the next entry that
// comes into view, so scrolling a long list makes no new renderers. The layout is
// vertical unless another is set; the typical item of a virtual layout is measured
// from a renderer showing the first entry, and its counts of virtualised entries
// before and after are the list's to set.
class List : public ScrollContainer {
public:
    // Makes one renderer: a display object that implements IListItemRenderer.
    using RendererFactory = std::function<std::shared_ptr<display::DisplayObject>()>;

    explicit List(display::Juggler& juggler);
    ~List() override;

    const std::shared_ptr<ListCollection>& dataProvider() const { return _data; }
    void setDataProvider(std::shared_ptr<ListCollection> data);
    void setItemRendererFactory(RendererFactory factory);

    // Every renderer the factory made, in the order made, shown or parked. A new
    // factory disposes the renderers of the old one.
    const std::vector<std::shared_ptr<display::DisplayObject>>& createdRenderers() const { return _created; }
    // The renderers showing entries now, by entry index.
    std::vector<display::DisplayObject*> activeRenderers();
    // The renderer showing that entry, or null.
    display::DisplayObject* rendererFor(const ListItem& item);

    void dispose() override;

protected:
    LayoutBoundsResult layoutContent(const ViewPortBounds& bounds) override;
    void scrollPositionChanged() override;

private:
    struct Slot {
        std::shared_ptr<display::DisplayObject> object;
        IListItemRenderer* renderer;
    };

    Slot makeRenderer();
    Slot takeParked();
    void park(Slot slot);
    void parkAll();
    void show(Slot& slot, int index, const ListItem& item);
    void measureTypicalItem(VirtualLayout& layout);
    ILayout& currentLayout();

    std::shared_ptr<ListCollection> _data;
    display::ScopedEventListener _dataListener;
    RendererFactory _factory;
    std::shared_ptr<ILayout> _defaultLayout;
    std::vector<std::shared_ptr<display::DisplayObject>> _created;
    std::vector<Slot> _active;  // ordered by index
    std::vector<Slot> _parked;
    std::vector<int> _updated;  // entries changed inside since the last refresh
    // The typical item stands in for unrealised entries: a box of the first entry's size.
    std::shared_ptr<display::Quad> _typical;
    ListItem _typicalData;
    bool _typicalMeasured = false;
};

}  // namespace platform::controls
