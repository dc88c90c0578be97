/*
 * Turns one message record into a placed bubble when its clip completes. The text is set and
 * fitted first, because the bubble, tail and date are all positioned from its final size. The
 * resulting extent goes to the view last, which then reports it as its own size.
 */
#include "game/view/smartphone/SmartphoneMessageSlotMediator.h"

#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/model/text/Formatter.h"
#include "game/utils/FillIfMapped.h"
#include "game/view/smartphone/SmartphoneMessageSlotView.h"
#include "game/view/smartphone/SmartphoneTexts.h"
#include "platform/core/Clock.h"

namespace game {

using platform::display::DisplayObject;

namespace {

// Cuts whitespace from both ends and keeps it inside, so " a b " gives "a b"; blank text gives an
// empty string.
std::string trimmed(const std::string& text) {
    const char* space = " \t\r\n\f\v";
    const size_t first = text.find_first_not_of(space);
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

// One date field of the formatter, given two digits: it writes no leading zero.
std::string twoDigits(char code, int64_t epochMs) {
    std::string field =
        Formatter::format(std::string("%") + code, platform::core::Value::date(static_cast<double>(epochMs)));
    // Pads on the left: "7" becomes "07". A field of two or more characters is left as it is.
    if (field.size() < 2) field.insert(0, 2 - field.size(), '0');
    return field;
}

}  // namespace

void SmartphoneMessageSlotMediator::inject(platform::mvc::Injector& in) {
    UIControlMediator::inject(in);
    // The clock is optional; completed() copes without one.
    fillIfMapped(in, _clock);
}

std::string SmartphoneMessageSlotMediator::timeText(int64_t epochMs) {
    return twoDigits('D', epochMs) + "/" + twoDigits('m', epochMs) + "/" + twoDigits('y', epochMs) + "    " +
           twoDigits('H', epochMs) + ":" + twoDigits('M', epochMs) + ":" + twoDigits('S', epochMs);
}

void SmartphoneMessageSlotMediator::fitText(platform::display::TextField& field) {
    // The caller must have set the field to size itself in both directions, or width() would not
    // be the text's natural width.
    if (field.width() <= MAX_TEXT_WIDTH) return;
    field.setIsHtmlText(true);
    field.setAutoSize(platform::display::TextFieldAutoSize::Vertical);
    field.setWidth(MAX_TEXT_WIDTH);
    const float lines = field.height();
    float width = MAX_TEXT_WIDTH;
    // Tries widths 4 units smaller until the text grows taller. If it still fits at 640 but not at
    // 636, the loop breaks with width at 640. The bound keeps the tried width above zero.
    while (width > NARROW_STEP) {
        field.setWidth(width - NARROW_STEP);
        if (field.height() > lines) break;
        width -= NARROW_STEP;
    }
    // The last try may have left the field one step too narrow, so the accepted width is set
    // again.
    field.setWidth(width);
}

void SmartphoneMessageSlotMediator::completed() {
    UIControlMediator::completed();
    const auto slot = std::dynamic_pointer_cast<SmartphoneMessageSlotView>(view());
    const std::shared_ptr<UIClip>& clip = controlClip();
    if (!slot || !clip) return;
    auto* text = dynamic_cast<UITextField*>(clip->getChildByName("content_msg"));
    auto* date = dynamic_cast<UITextField*>(clip->getChildByName("date_msg"));
    // Without a text field nothing is laid out, and the view keeps reporting its clip's size.
    if (!text) return;
    const bool contact = slot->isContactMessage();

    text->setAutoScale(false);
    text->setWordWrap(true);
    text->setIsHtmlText(false);
    text->setAutoSize(platform::display::TextFieldAutoSize::BothDirections);
    text->setAlign(platform::display::HorizontalAlign::Left, platform::display::VerticalAlign::Center);
    text->setText(trimmed(SmartphoneTexts::text(slot->contactID(), slot->messageId())));
    fitText(*text);

    DisplayObject* bubble = clip->getChildByName(contact ? "msg_bg" : "player_msg_bg");
    DisplayObject* tail = clip->getChildByName(contact ? "msg_bg_tail" : "player_msg_bg_tail");
    const char* const others[] = {contact ? "player_msg_bg" : "msg_bg",
                                  contact ? "player_msg_bg_tail" : "msg_bg_tail"};
    // The clip carries the artwork of both sides, so the other side's bubble and tail are hidden.
    for (const char* other : others)
        if (DisplayObject* hidden = clip->getChildByName(other)) hidden->setVisible(false);

    if (contact) {
        if (DisplayObject* anchor = clip->getChildByName("msg_ancor")) text->setX(anchor->x() + TEXT_INSET);
    } else if (DisplayObject* anchor = clip->getChildByName("answer_ancor")) {
        // The text ends at the right anchor.
        text->setX(anchor->x() - text->width() - text->textBounds().x -
                   platform::display::TextLayout::GUTTER);
    }
    text->setY(text->y() + TEXT_INSET);

    // These edges stand in for the bubble's when the clip has none.
    float right = text->x() + text->width();
    float bottom = text->y() + text->height();
    if (bubble) {
        // The bubble starts 10 left of and above the text and is 30 wider and 28 higher, leaving
        // 20 on the right and 18 below. Text of 200 by 40 at (50, 20) gets a 230 by 68 bubble at
        // (40, 10).
        bubble->setX(text->x() - TEXT_INSET);
        bubble->setY(text->y() - TEXT_INSET);
        bubble->setWidth(text->width() + BUBBLE_GROWTH_X);
        bubble->setHeight(text->height() + BUBBLE_GROWTH_Y);
        right = bubble->x() + bubble->width();
        bottom = bubble->y() + bubble->height();
        if (tail) {
            // The contact's tail overlaps the bubble's left edge by 6; the player's starts 14
            // before the right edge. Both end 3 above the bottom.
            tail->setX(contact ? bubble->x() - tail->width() + 6 : right - 14);
            tail->setY(bottom - tail->height() - 3);
        }
    }
    float height = bottom;
    if (date) {
        // The stamp is the time of this layout; without a clock it is that of epoch 0.
        const int64_t now = _clock ? _clock->nowMs() : 0;
        date->setAutoSize(platform::display::TextFieldAutoSize::Horizontal);
        date->setText(timeText(now));
        // Placed after the text is set, because the date's own width is needed to align its right
        // end.
        date->setX(right - TEXT_INSET - date->width());
        date->setY(bottom);
        height = bottom + date->height();
    }
    // The width passed is the right edge measured from the clip's origin, so it includes the space
    // left of the bubble.
    slot->setLaidOutSize(right, height);
}

}  // namespace game
