#pragma once

#include "platform/controls/Layout.h"

namespace platform::controls {

// Items in tiles of one size (the largest item's), filling rows left to right and
// then rows downwards. With horizontal paging each page is a box-sized block of as
// many rows as fit, and pages follow each other to the right. The grid is aligned in
// the box by the horizontal and vertical alignments (centred at first), each item in
// its tile by the tile alignments.
class TiledRowsLayout : public VirtualLayout {
public:
    enum class Paging { None, Horizontal };

    TiledRowsLayout() = default;

    void setGap(float value) { _horizontalGap = _verticalGap = value; }
    float horizontalGap() const { return _horizontalGap; }
    void setHorizontalGap(float value) { _horizontalGap = value; }
    float verticalGap() const { return _verticalGap; }
    void setVerticalGap(float value) { _verticalGap = value; }
    Paddings& paddings() { return _paddings; }
    HorizontalAlign horizontalAlign() const { return _horizontalAlign; }
    void setHorizontalAlign(HorizontalAlign value) { _horizontalAlign = value; }
    VerticalAlign verticalAlign() const { return _verticalAlign; }
    void setVerticalAlign(VerticalAlign value) { _verticalAlign = value; }
    HorizontalAlign tileHorizontalAlign() const { return _tileHorizontalAlign; }
    void setTileHorizontalAlign(HorizontalAlign value) { _tileHorizontalAlign = value; }
    VerticalAlign tileVerticalAlign() const { return _tileVerticalAlign; }
    void setTileVerticalAlign(VerticalAlign value) { _tileVerticalAlign = value; }
    // Square tiles take the larger of the widest and the tallest item both ways.
    bool useSquareTiles() const { return _squareTiles; }
    void setUseSquareTiles(bool value) { _squareTiles = value; }
    Paging paging() const { return _paging; }
    void setPaging(Paging value) { _paging = value; }

    LayoutBoundsResult layout(const std::vector<display::DisplayObject*>& items,
                              const ViewPortBounds* viewPortBounds = nullptr,
                              LayoutBoundsResult* result = nullptr) override;
    std::vector<int> getVisibleIndicesAtScrollPosition(float scrollX, float scrollY, float width,
                                                       float height, int itemCount) override;

protected:
    // All tiles in one row; with horizontal paging, a page holds as many as fit across.
    explicit TiledRowsLayout(bool singleRow) : _singleRow(singleRow) {}

private:
    struct Grid {
        float tileWidth = 0, tileHeight = 0;
        int columns = 1;
        int rowsPerPage = 0;  // 0: not paged
        float width = 0, height = 0;
    };
    // The grid for tiles of that size holding `count` items in the bounds.
    Grid gridFor(float tileWidth, float tileHeight, int count, const ViewPortBounds& bounds) const;

    float _horizontalGap = 0;
    float _verticalGap = 0;
    Paddings _paddings;
    HorizontalAlign _horizontalAlign = HorizontalAlign::Center;
    VerticalAlign _verticalAlign = VerticalAlign::Middle;
    HorizontalAlign _tileHorizontalAlign = HorizontalAlign::Center;
    VerticalAlign _tileVerticalAlign = VerticalAlign::Middle;
    bool _squareTiles = true;
    Paging _paging = Paging::None;
    bool _singleRow = false;
};

// Tiles of one size in a single row, left to right.
class TiledSingleRowLayout : public TiledRowsLayout {
public:
    TiledSingleRowLayout() : TiledRowsLayout(true) {}
};

}  // namespace platform::controls
