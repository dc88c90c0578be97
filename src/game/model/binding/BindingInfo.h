#pragma once

#include <string>
#include <vector>

#include "game/model/binding/BindingDeclarations.h"

namespace game {

class IBindingTarget;

// The declared handlers and members of a binding target's class: read once per class,
// cached by its type (the name is kept for messages) for the life of the application,
// copied for each use.
class BindingInfo {
public:
    explicit BindingInfo(const IBindingTarget& target);

    const std::string& className() const { return _className; }
    // The names of the declared handler methods.
    std::vector<std::string> methods() const;
    const std::vector<BindingDeclarations::Handler>& handlers() const { return _handlers; }
    // The member of that name, or none.
    const BindingDeclarations::Member* member(const std::string& name) const;

private:
    std::string _className;
    std::vector<BindingDeclarations::Handler> _handlers;
    std::vector<BindingDeclarations::Member> _members;
};

}  // namespace game
