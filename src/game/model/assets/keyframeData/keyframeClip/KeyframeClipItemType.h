/*
 * Lists the item kinds as named constants, each built from the text that stands for it in a
 * description. The clip picks one for each child, from its "ui_type" or else from the child
 * itself, and the item factory compares against them to choose what to build. A new kind needs a
 * declaration, a definition below and a branch in the factory.
 */
#pragma once

#include "game/utils/Enum.h"

namespace game {

// The kinds of item the older UI-item layer makes, by the "ui_type" property of a child.
class KeyframeClipItemType final : public EnumOf<KeyframeClipItemType> {
public:
    static const KeyframeClipItemType TEXT;
    static const KeyframeClipItemType LABEL;
    static const KeyframeClipItemType ICON;
    static const KeyframeClipItemType BUTTON;
    static const KeyframeClipItemType MOUSE_EVENT_BUTTON;
    // Also chosen without a "ui_type", for a child that is no text and whose library item has a
    // scaling grid.
    static const KeyframeClipItemType SCALE_GRID;
    static const KeyframeClipItemType FOLDING_PANEL;
    static const KeyframeClipItemType SCROLL_AREA;
    // The fallback when nothing else fits; the factory makes no item for it.
    static const KeyframeClipItemType EMPTY;
    static const KeyframeClipItemType SCALABLE_PANEL;
    static const KeyframeClipItemType PANEL;
    static const KeyframeClipItemType PROGRESS_BAR;
    static const KeyframeClipItemType RADIAL_PROGRESS_BAR;
    static const KeyframeClipItemType IMAGE;
    static const KeyframeClipItemType STATIC_IMAGE;
    static const KeyframeClipItemType DIALOG_PANEL;
    static const KeyframeClipItemType UI_CONTAINER;
    static const KeyframeClipItemType LISTBOX;

private:
    using EnumOf::EnumOf;
};

// Defined after the class because its type is incomplete inside its own body; inline lets several
// source files include the definitions.
inline const KeyframeClipItemType KeyframeClipItemType::TEXT{"text"};
inline const KeyframeClipItemType KeyframeClipItemType::LABEL{"label"};
inline const KeyframeClipItemType KeyframeClipItemType::ICON{"icon"};
inline const KeyframeClipItemType KeyframeClipItemType::BUTTON{"button"};
inline const KeyframeClipItemType KeyframeClipItemType::MOUSE_EVENT_BUTTON{"mouse_event_button"};
inline const KeyframeClipItemType KeyframeClipItemType::SCALE_GRID{"scale_grid"};
inline const KeyframeClipItemType KeyframeClipItemType::FOLDING_PANEL{"folding_panel"};
inline const KeyframeClipItemType KeyframeClipItemType::SCROLL_AREA{"scroll_area"};
inline const KeyframeClipItemType KeyframeClipItemType::EMPTY{"empty"};
inline const KeyframeClipItemType KeyframeClipItemType::SCALABLE_PANEL{"scalable_panel"};
inline const KeyframeClipItemType KeyframeClipItemType::PANEL{"panel"};
inline const KeyframeClipItemType KeyframeClipItemType::PROGRESS_BAR{"progress_bar"};
// Written without a second underscore, unlike the constant's name and unlike "progress_bar".
inline const KeyframeClipItemType KeyframeClipItemType::RADIAL_PROGRESS_BAR{"radial_progressbar"};
inline const KeyframeClipItemType KeyframeClipItemType::IMAGE{"image"};
inline const KeyframeClipItemType KeyframeClipItemType::STATIC_IMAGE{"static_image"};
inline const KeyframeClipItemType KeyframeClipItemType::DIALOG_PANEL{"dialog_panel"};
inline const KeyframeClipItemType KeyframeClipItemType::UI_CONTAINER{"ui_container"};
inline const KeyframeClipItemType KeyframeClipItemType::LISTBOX{"listbox"};

}  // namespace game
