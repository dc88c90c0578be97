#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/display/Sprite.h"

namespace game {

// The holder of one looping animation: its mediator loads the pack named by `source`
// and puts a playing copy in; `callback` runs once the movie is in. Vector animations
// are marked by VECTOR_MARKER, which also stands before ".zip" in their packs' names.
class AnimatedWindowView : public platform::display::Sprite {
public:
    static constexpr const char* VECTOR_MARKER = "_vanim";

    explicit AnimatedWindowView(const std::string& source, bool vector = false,
                                std::function<void()> callback = nullptr, std::string position = "",
                                bool tutorPointer = false);

    const std::string& source() const { return _source; }
    const std::string& position() const { return _position; }
    bool tutorPointer() const { return _tutorPointer; }
    const std::shared_ptr<platform::display::DisplayObjectContainer>& movie() const { return _movie; }

    // Puts the movie in at (0, 0), upside down for the position "bottom", then runs the callback.
    void addMovie(std::shared_ptr<platform::display::DisplayObjectContainer> movie);

    // A holder of the vector animation `source` whose movie is stretched to `width` by
    // `height` once it has loaded (a glow laid over a panel).
    static std::shared_ptr<AnimatedWindowView> stretched(const std::string& source, float width,
                                                         float height);

private:
    std::string _source;
    std::function<void()> _callback;
    std::string _position;
    bool _tutorPointer;
    std::shared_ptr<platform::display::DisplayObjectContainer> _movie;
};

}  // namespace game
