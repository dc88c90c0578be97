/*
 * Gives each destination of the help a shared constant built from a text name.
 */
#pragma once

#include "game/utils/Enum.h"

namespace game {

// Where the show-me-how help of a quest task leads the player.
class ShowMeHowType final : public EnumOf<ShowMeHowType> {
public:
    // Only declared here and defined below the class, because the type is still incomplete inside
    // its own body.
    static const ShowMeHowType LOCATION;
    static const ShowMeHowType COLLECTIONS;
    static const ShowMeHowType COLLECTION;
    static const ShowMeHowType RESEARCH;
    static const ShowMeHowType SNETCHEN;
    static const ShowMeHowType PUZZLE;
    static const ShowMeHowType PUZZLE_PIECE;

private:
    using EnumOf::EnumOf;
};

// Being inline, each constant is one object shared by all source files that include this header.
inline const ShowMeHowType ShowMeHowType::LOCATION{"location"};
inline const ShowMeHowType ShowMeHowType::COLLECTIONS{"collections"};
inline const ShowMeHowType ShowMeHowType::COLLECTION{"collection"};
inline const ShowMeHowType ShowMeHowType::RESEARCH{"research"};
inline const ShowMeHowType ShowMeHowType::SNETCHEN{"snetchen"};
inline const ShowMeHowType ShowMeHowType::PUZZLE{"puzzle"};
inline const ShowMeHowType ShowMeHowType::PUZZLE_PIECE{"puzzle_piece"};

}  // namespace game
