/*
 * Lays a text field over the panel's marked area and, when the button is released, sends the
 * matching entries to the listeners of _searched. Matching is a substring test in find(), with
 * both the key and the entry's text passed through normalize(). The list comes from
 * setArrayToSearch() and is read anew at each search; until it is set, searches find nothing.
 */
#include "game/view/utils/SearchController.h"

#include "game/asset/uiElements/ISearchable.h"
#include "game/asset/uiElements/UITextInput.h"
#include "game/asset/xmlui/UIShape.h"
#include "platform/core/Error.h"
#include "platform/core/UnicodeText.h"
#include "platform/core/Utf16.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/TouchEvent.h"

namespace game {

namespace {

// The lower-case letter of a capital of the Latin, Greek and Cyrillic alphabets; any
// other character as it is.
char32_t lowerCase(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + 0x20;
    if (c < 0x80) return c;
    // In these blocks a small letter lies 0x20 above its capital: 0x410 becomes 0x430. 0xD7 is the
    // multiplication sign and 0x3A2 is unassigned, so both are left out.
    if ((c >= 0xC0 && c <= 0xDE && c != 0xD7) || (c >= 0x391 && c <= 0x3AB && c != 0x3A2) ||
        (c >= 0x410 && c <= 0x42F))
        return c + 0x20;
    if (c >= 0x400 && c <= 0x40F) return c + 0x50;
    // Here capitals have even codes with the small letter right after, so setting the lowest bit
    // turns 0x100 into 0x101 and leaves 0x101 alone.
    if ((c >= 0x100 && c <= 0x12F) || (c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177) ||
        (c >= 0x460 && c <= 0x481) || (c >= 0x48A && c <= 0x4BF) || (c >= 0x4D0 && c <= 0x52F))
        return c | 1;
    // Here the capitals are the odd codes, so 0x139 becomes 0x13A and even codes stay.
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E) || (c >= 0x4C1 && c <= 0x4CE))
        return (c & 1) ? c + 1 : c;
    // This and the next two are capitals whose small letters lie outside the regular pairs.
    if (c == 0x130) return U'i';
    if (c == 0x178) return 0xFF;
    if (c == 0x4C0) return 0x4CF;
    return c;
}

}  // namespace

std::string SearchController::normalize(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    bool hyphenSeen = false;
    for (std::size_t pos = 0; pos < text.size();) {
        std::size_t length = 0;
        char32_t c = platform::core::Utf16::decode(text, pos, length);
        pos += length;
        // Only the first hyphen becomes a space: "A-B-C" gives "a b-c". As both sides are treated
        // alike, "x ray" finds "X-ray".
        if (c == U'-' && !hyphenSeen) {
            hyphenSeen = true;
            c = U' ';
        }
        platform::core::UnicodeText::appendUtf8(out, lowerCase(c));
    }
    return out;
}

SearchController::SearchController(std::shared_ptr<platform::display::DisplayObjectContainer> panel,
                                   platform::controls::ControlsInput& input)
    : BaseController(std::move(panel)) {
    // The panel and its "search_bounds" shape are required, and construction fails without them;
    // the button is optional.
    if (!clip()) throw platform::core::Error("SearchController: no search panel");
    auto* bounds = dynamic_cast<UIShape*>(clip()->getChildByName("search_bounds"));
    if (!bounds)
        throw platform::core::Error("SearchController: the search panel has no \"search_bounds\" shape");
    const platform::display::Rect& area = bounds->rectangle();
    _textInput = std::make_shared<UITextInput>(input, area.width, area.height);
    _textInput->setX(area.x);
    _textInput->setY(area.y);
    clip()->addChild(_textInput);

    // "icon" serves as the button only when there is no "search_btn". With neither, the field is
    // still there but nothing starts a search.
    platform::display::DisplayObject* button = clip()->getChildByName("search_btn");
    if (!button) button = clip()->getChildByName("icon");
    if (button) {
        _button = button->sharedSelf();
        _buttonTouch = _button->addScopedEventListener<platform::display::TouchEvent>(
            platform::display::TouchEvent::TOUCH, [this](platform::display::TouchEvent& event) {
                if (!event.getTouch(_button.get(), platform::display::TouchPhase::Ended)) return;
                // The any holds an Entries vector, so listeners must cast to that type. It is sent
                // even when nothing was found.
                _searched.dispatch(std::any(find(_textInput->text())));
            });
    }
}

void SearchController::setArrayToSearch(std::shared_ptr<const Entries> toSearch) {
    _toSearch = std::move(toSearch);
}

// An empty key is found in every text, so it returns the whole list except null entries.
SearchController::Entries SearchController::find(const std::string& key) const {
    Entries found;
    if (!_toSearch) return found;
    const std::string wanted = normalize(key);
    for (const auto& entry : *_toSearch)
        if (entry && normalize(entry->valueToSearch()).find(wanted) != std::string::npos)
            found.push_back(entry);
    return found;
}

void SearchController::destroy() {
    // The touch listener uses the button and the text field, so it goes before either is released.
    _buttonTouch.reset();
    if (_textInput) {
        _textInput->removeFromParent(true);
        _textInput.reset();
    }
    // The icon is removed even where "search_btn" was the button. This needs clip(), so it comes
    // before the base class is destroyed.
    if (clip())
        if (auto* icon = clip()->getChildByName("icon")) icon->sharedSelf()->removeFromParent(true);
    _button.reset();
    _toSearch.reset();
    _searched.removeAll();
    BaseController::destroy();
}

}  // namespace game
