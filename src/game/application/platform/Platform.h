#pragma once

#include <memory>
#include <string>

namespace game {

// The platforms one build of the game serves; compared by identity.
class Platform {
public:
    static const std::shared_ptr<Platform> WEB;
    static const std::shared_ptr<Platform> ANDROID;
    static const std::shared_ptr<Platform> IOS;

    explicit Platform(std::string name) : _name(std::move(name)) {}
    const std::string& name() const { return _name; }

private:
    std::string _name;
};

}  // namespace game
