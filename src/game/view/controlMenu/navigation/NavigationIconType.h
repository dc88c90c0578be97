/*
 * Gives each icon of the bar a constant, so that code finds or compares an icon through name()
 * instead of a loose string. NavigationPanelMediator passes these names to the view's icon() and
 * compares them with the tapped child's name, so a text changed here has to change in the clip as
 * well.
 */
#pragma once

#include "game/utils/Enum.h"

namespace game {

// The icons of the navigation bar, by the names their children in "icons_panel" carry.
class NavigationIconType final : public EnumOf<NavigationIconType> {
public:
    static const NavigationIconType INVENTORY;
    static const NavigationIconType STORE;
    static const NavigationIconType PUZZLES;
    static const NavigationIconType CASES;
    static const NavigationIconType GIFTS;
    static const NavigationIconType COLLECTIONS;
    static const NavigationIconType EVENTS;
    static const NavigationIconType FRIENDS;
    static const NavigationIconType MARATHON;
    static const NavigationIconType PHONE;
    static const NavigationIconType AD_REWARD;
    static const NavigationIconType DECORS;

private:
    using EnumOf::EnumOf;
};

// Defined after the class because a static member of the class's own type cannot be initialized
// inside it, where the type is still incomplete; inline lets several sources include the header.
inline const NavigationIconType NavigationIconType::INVENTORY{"inventory"};
inline const NavigationIconType NavigationIconType::STORE{"store", 1};
inline const NavigationIconType NavigationIconType::PUZZLES{"puzzles", 2};
inline const NavigationIconType NavigationIconType::CASES{"cases", 3};
inline const NavigationIconType NavigationIconType::GIFTS{"gifts", 4};
inline const NavigationIconType NavigationIconType::COLLECTIONS{"collections", 5};
inline const NavigationIconType NavigationIconType::EVENTS{"events", 6};
inline const NavigationIconType NavigationIconType::FRIENDS{"friends", 7};
inline const NavigationIconType NavigationIconType::MARATHON{"marathon", 8};
inline const NavigationIconType NavigationIconType::PHONE{"phone", 9};
inline const NavigationIconType NavigationIconType::AD_REWARD{"ad_reward", 10};
inline const NavigationIconType NavigationIconType::DECORS{"decors", 11};

}  // namespace game
