#pragma once

#include <memory>

namespace game {

class RoomItemView;

// The first half of a pair in a pair room, shared by every item mediator of the run. It
// is kept across rooms; a view that has been disposed, or is gone, is no selection.
class RoomItemPairSelection {
public:
    std::shared_ptr<RoomItemView> get() const;
    void set(const std::shared_ptr<RoomItemView>& view) { _view = view; }
    void clear() { _view.reset(); }

private:
    std::weak_ptr<RoomItemView> _view;
};

}  // namespace game
