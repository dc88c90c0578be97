#pragma once

namespace game {

// The apartment's windows that the decor controller opens, provided by the view.
class DecorWindows {
public:
    virtual ~DecorWindows() = default;
    // Queues the comfort window in its full-comfort form; it opens over the apartment.
    virtual void openMaxComfort() = 0;
};

}  // namespace game
