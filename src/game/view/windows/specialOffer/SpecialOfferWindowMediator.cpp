/*
 * Runs one showing of a special offer from loading to teardown. resourceList() asks for the
 * character's pack, resourcesComplete() keeps it, and completed() fills the window, starts the
 * countdown and the castle's turning, and shows the window last. From then on taps, the buttons
 * and the credit notice drive it: purchases go through buy(), and closing goes through close(),
 * where _closing lets only the first request pass. The callbacks for the timer, the tween and the
 * credit are wrapped by _life, which destroy() renews after cancelling their sources.
 */
#include "game/view/windows/specialOffer/SpecialOfferWindowMediator.h"

#include <charconv>
#include <cmath>
#include <numbers>

#include "game/asset/common/DropAssetList.h"
#include "game/asset/common/interviews/CharacterAsset.h"
#include "game/asset/common/specialOffer/SpecialOfferAsset.h"
#include "game/asset/uiElements/AnimatedWindowView.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UIScrollArea.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/asset/xmlui/UILibrary.h"
#include "game/asset/xmlui/UIShape.h"
#include "game/model/assets/download/ResourceParam.h"
#include "game/model/assets/download/resources/UIResourceItem.h"
#include "game/model/binding/BindingDeclarations.h"
#include "game/model/cases/CasesList.h"
#include "game/model/data/Statistics.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/social/SocialController.h"
#include "game/model/specialOffer/SpecialOffer.h"
#include "game/model/text/LocalizationController.h"
#include "game/notify/NtfAddInAppItem.h"
#include "game/notify/NtfShowNextActiveOffer.h"
#include "game/utils/CollisionUtils.h"
#include "game/utils/FillIfMapped.h"
#include "game/utils/TweenAnimationUtils.h"
#include "game/view/controlMenu/right/BuffIconView.h"
#include "game/view/controlMenu/right/IconPicturePath.h"
#include "game/view/windows/specialOffer/SpecialOfferItemView.h"
#include "game/view/windows/specialOffer/SpecialOfferWindowView.h"
#include "platform/controls/LayoutGroup.h"
#include "platform/controls/LinearLayout.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/TouchEvent.h"
#include "platform/display/Tween.h"
#include "platform/runtime/EventLoop.h"

namespace game {

using platform::core::Value;
using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;
using platform::display::TouchEvent;
using platform::display::TouchPhase;

std::string SpecialOfferWindowMediator::timerText(const std::string& title, double remainingMs) {
    return title + "    " + BuffIconView::countdownText(remainingMs);
}

// Collects the leading number into a plain form, then multiplies it. With "1 299,50 RUB" and a
// discount of 2, the blank is dropped and the comma becomes a point, so "1299.50" is read, and the
// result is "2599".
std::optional<std::string> SpecialOfferWindowMediator::oldPrice(const std::string& price, double discount) {
    // Digits with blanks between their groups, then one decimal point or comma.
    std::string number;
    // Set once the decimal mark is taken: a second mark or a later blank then ends the number.
    bool point = false;
    for (size_t i = 0; i < price.size(); ++i) {
        const char c = price[i];
        if (c >= '0' && c <= '9') {
            number += c;
        } else if ((c == '.' || c == ',') && !point && !number.empty() && i + 1 < price.size() &&
                   price[i + 1] >= '0' && price[i + 1] <= '9') {
            // A mark counts only between digits, so "299." is read as 299.
            number += '.';
            point = true;
        } else if (c == ' ' && !number.empty() && !point && i + 1 < price.size() && price[i + 1] >= '0' &&
                   price[i + 1] <= '9') {
            // A blank is skipped only when a digit follows: "1 299" gives 1299, while "99 RUB"
            // stops after 99.
            continue;
        } else {
            break;
        }
    }
    // Reached by a text such as "$5", where the first character already ends the scan. The check
    // also keeps std::stod from throwing on a text without digits.
    if (number.empty()) return std::nullopt;
    const double value = std::stod(number) * discount;
    char text[64];
    // Without a format or precision, to_chars writes the shortest text that reads back as the same
    // double, so 150.0 becomes "150". That text fits well within 64 characters.
    const auto written = std::to_chars(text, text + sizeof text, value);
    return std::string(text, written.ptr);
}

// Without a localization controller the key itself is shown.
std::string SpecialOfferWindowMediator::localized(const std::string& key) {
    const auto texts = LocalizationController::instance();
    return texts ? texts->getString(key) : key;
}

bool SpecialOfferWindowMediator::acceptedCharacterSource(const std::string& source) {
    static constexpr std::string_view APP = "app:/";
    // The prefix is cut off before the check, so "app:/common/a.zip" is judged as "common/a.zip".
    // A source with another beginning is judged whole.
    if (source.rfind(APP, 0) == 0)
        return IconPicturePath::plainRelative(std::string_view(source).substr(APP.size()));
    return IconPicturePath::plainRelative(source);
}

SpecialOfferWindowMediator::SpecialOfferWindowMediator() = default;

SpecialOfferWindowMediator::~SpecialOfferWindowMediator() = default;

void SpecialOfferWindowMediator::inject(platform::mvc::Injector& in) {
    BaseWindowMediator::inject(in);
    in.fill(_view, _loop, _social, _addInAppItem, _showNext);
    // These two may stay null, so resourceList() and fillContents() test them before use.
    fillIfMapped(in, _items);
    fillIfMapped(in, _cases);
}

void SpecialOfferWindowMediator::declareBindings(BindingDeclarations& table) const {
    BaseWindowMediator::declareBindings(table);
    table.binding("btn_buy_onClick", &SpecialOfferWindowMediator::btn_buy_onClick);
    table.binding("btn_close_onClick", &SpecialOfferWindowMediator::btn_close_onClick);
}

// The character's pack comes in the background; the loader applies its address rules to
// the record's source. Without the record the window shows no character.
void SpecialOfferWindowMediator::resourceList(std::vector<ResourceParam>& list) {
    BaseWindowMediator::resourceList(list);
    const auto& offer = _view->offer();
    // This runs before completed() has checked the offer, so a missing offer has to be allowed for
    // here.
    const std::string id = offer ? offer->asset()->character().value_or("") : "";
    const auto character = _cases && !id.empty() ? _cases->getCharacterAsset(id) : nullptr;
    if (!character || !character->src() || character->src()->empty()) {
        platform::core::Log::info("window_special_offer: no character record \"" + id +
                                  "\"; shown without one");
        return;
    }
    if (!acceptedCharacterSource(*character->src())) {
        platform::core::Log::error(
            "window_special_offer: the character pack \"" + *character->src() + "\" of " + id +
            " is not a plain path of the game or the storage folder; shown without one");
        return;
    }
    // The alias is the key under which resourcesComplete() looks the pack up; both places must use
    // the same one.
    list.emplace_back(*character->src(), ResourceType::UI_LIBRARY, CHARACTER_ALIAS, true, false);
}

void SpecialOfferWindowMediator::resourcesComplete(const Items& dictionary) {
    // Taken before the base call, so that the pack is already in place if the base goes on to
    // completed() from there. Without an entry _characterItem stays null and placeCharacter() does
    // nothing.
    if (const auto found = dictionary.find(CHARACTER_ALIAS); found != dictionary.end())
        _characterItem = found->second;
    BaseWindowMediator::resourcesComplete(dictionary);
}

void SpecialOfferWindowMediator::completed() {
    BaseWindowMediator::completed();
    const auto& offer = _view->offer();
    // Everything after this check, the later handlers included, uses the offer without testing it
    // again, so nothing that needs it may be set up earlier.
    if (!offer) {
        platform::core::Log::error("window_special_offer: no offer to show");
        closeWindow();
        return;
    }
    offer->setShowedInSession(true);
    // Only made invisible, not removed: onTouch() still uses the area to recognise a tap that
    // closes the window.
    if (auto* block = _view->touchBlockClose()) block->setAlpha(0);
    if (const auto& clip = _view->rootClip())
        _touches = clip->addScopedEventListener<TouchEvent>(TouchEvent::TOUCH,
                                                            [this](TouchEvent& event) { onTouch(event); });
    recordCase("opened");
    for (const char* name : {"price", "old_price"})
        if (auto* text = _view->priceText(name)) text->setAlign("left", "center");
    if (auto* button = _view->buyButton()) button->setLabel(localized(BUY_KEY));
    fillContents();
    fillPrices();
    if (auto* timer = dynamic_cast<UITextField*>(_view->scenePart("timer_text"))) timer->setBold(false);
    // Called once directly, because the interval's first tick comes only after TICK_MS and the
    // text would stay unfilled until then.
    showTimer();
    _timer = _loop->setInterval(_life.guard([this] { showTimer(); }), TICK_MS);
    placeCharacter();
    if (auto* anim = dynamic_cast<DisplayObjectContainer*>(_view->scenePart("anim"))) {
        // The effect takes no touches itself, so it does not get in the way of taps on the scene.
        anim->setTouchable(false);
        anim->addChild(std::make_shared<AnimatedWindowView>(ANIMATION, true));
    }
    startCastle();
    // The notice may be about any item, so its id is compared with the offer's chest. An offer
    // without an item id is never closed this way. This path goes through close(), so it records
    // no "closed" case and does not ask for the next offer.
    _credited = _addInAppItem->add(_life.guard([this](const Value& record) {
        const auto& id = _view->offer()->asset()->itemId();
        if (id && record.get("item_id").toText() == *id) close();
    }));
    // Last, so the window appears with its contents, prices and countdown already filled in.
    showWindow();
}

// The state is "opened" from completed() or "closed" from the close button; the other ways of
// closing record nothing here.
void SpecialOfferWindowMediator::recordCase(const char* state) const {
    Value args = Value::object();
    args.set("offer_id", _view->offer()->name());
    args.set("window_state", state);
    const Statistics::Case shown(StatisticsEvent(WINDOW_CASE, args));
}

void SpecialOfferWindowMediator::fillContents() {
    UIScrollArea* list = _view->itemsList();
    if (!list) return;
    // The visible part of the list takes the size of its outline; without an outline the scroll
    // container keeps the size it has.
    if (const UIShape* bounds = list->boundsShape())
        list->scroll()->setSize(bounds->rectangle().width, bounds->rectangle().height);
    list->scroll()->setVerticalScrollPolicy(platform::controls::ScrollPolicy::Off);
    auto layout = std::make_shared<platform::controls::HorizontalLayout>();
    layout->setVerticalAlign(platform::controls::VerticalAlign::Top);
    auto row = std::make_shared<platform::controls::LayoutGroup>(layout);
    const std::string chest = _view->offer()->asset()->itemId().value_or("");
    const auto drops = _items ? _items->getItemsInChestList(chest) : nullptr;
    if (!drops) {
        // An offer of no chest shows an empty row.
        platform::core::Log::warning("window_special_offer: \"" + chest +
                                     "\" is no chest; no contents shown");
    } else {
        // Each record of the chest's list becomes one slot, in the list's order, with the count
        // looked up for this chest and item.
        drops->enumerate([&](const std::shared_ptr<AssetItem>& record, size_t) {
            const std::string id = record && record->id() ? *record->id() : "";
            row->addChild(std::make_shared<SpecialOfferItemView>(
                _items->getItemAsset(id), _items->getItemsCountByNameInChest(chest, id)));
        });
    }
    list->addContainer(row);
}

void SpecialOfferWindowMediator::fillPrices() {
    auto* panel = _view->pricePanel();
    const auto& payments = _social->paymentAdapter();
    const std::string sku = _view->offer()->asset()->sku().value_or("");
    // Without a payment adapter there is no map to search, so the iterator is only
    // value-initialized. Such an iterator must not be compared or read, which is why the next line
    // tests payments first.
    const auto product = payments ? payments->products().find(sku) : decltype(payments->products().end()){};
    const bool known = payments && product != payments->products().end();
    // The discount is a factor on the store price: "100 RUB" with 1.5 gives a crossed-out "150".
    const auto crossed =
        known ? oldPrice(product->second.price, _view->offer()->asset()->discount()) : std::nullopt;
    // One test covers three cases: no adapter, an unknown product and a price text without a
    // leading number. Below it the product is certain to be valid.
    if (!crossed) {
        // Before the store has answered, or for a product it does not know, no price.
        if (panel) panel->setVisible(false);
        return;
    }
    if (panel) panel->setVisible(true);
    const auto set = [this](const char* name, const std::string& text) {
        if (auto* field = _view->priceText(name)) field->setText(text);
    };
    set("price", product->second.price);
    set("currency", product->second.currency);
    set("old_price", *crossed);
    set("old_currency", product->second.currency);
}

// Runs on every tick and looks the field and the title up afresh, so it holds no pointer to a
// control between ticks.
void SpecialOfferWindowMediator::showTimer() {
    auto* timer = dynamic_cast<UITextField*>(_view->scenePart("timer_text"));
    if (!timer) return;
    const auto texts = LocalizationController::instance();
    timer->setText(
        timerText(texts ? texts->getString(TIMER_KEY) : TIMER_KEY, _view->offer()->remainingTime()));
}

void SpecialOfferWindowMediator::placeCharacter() {
    auto* panel = dynamic_cast<DisplayObjectContainer*>(_view->scenePart("char_panel"));
    const auto* item = dynamic_cast<const UIResourceItem*>(_characterItem.get());
    // The pack is optional: if it was not requested, failed to load or has no library, the window
    // goes on without a character.
    if (!panel || !item || !item->library() || item->hasError()) return;
    _character = item->library()->createClip(CHARACTER_CLIP);
    if (!_character) return;
    // The panel's size is its outline's when it has one.
    platform::display::Rect area{0, 0, panel->width(), panel->height()};
    // The area is settled before the character is added, so the character's own size cannot enter
    // into the panel's.
    if (const auto* bounds = dynamic_cast<const UIShape*>(panel->getChildByName("bounds")))
        area = bounds->rectangle();
    panel->addChild(_character);
    // The character does not catch touches, so a tap on it can still reach what lies beneath.
    panel->setTouchable(false);
    // Width and height are set separately, so the clip is stretched to the area and its
    // proportions may change. With an empty area it keeps its own size, where scaling would make
    // it vanish.
    if (area.width > 0 && area.height > 0) {
        _character->setPosition(area.x, area.y);
        _character->setWidth(area.width);
        _character->setHeight(area.height);
    }
}

void SpecialOfferWindowMediator::startCastle() {
    auto* castle = _view->scenePart("castle");
    if (!castle || !TweenAnimationUtils::hasJuggler()) return;
    // Turned about its centre, without moving on the screen.
    const float width = castle->width() / castle->scaleX();
    // A pivot is given in the castle's own unscaled units, while x and y are in the parent's. A
    // castle shown 200 wide at scale 0.5 is 400 wide inside, so the pivot is 200; x moves by 100,
    // which is 200 * 0.5, and the picture stays put. This holds for a castle that starts unturned
    // with its pivot in the corner.
    const float height = castle->height() / castle->scaleY();
    castle->setPivotX(width / 2);
    castle->setPivotY(height / 2);
    castle->setX(castle->x() + castle->width() / 2);
    castle->setY(castle->y() + castle->height() / 2);
    castleStep(0);
}

// Plays one step and, when it ends, starts the next, so the cycle repeats until destroy(). The
// index keeps growing and the remainder picks the step: index 5 gives step 1, a rest of 1 second
// and a turn to -45 degrees in 0.75 seconds. One full cycle takes 10.65 seconds.
void SpecialOfferWindowMediator::castleStep(size_t index) {
    auto* castle = _view->scenePart("castle");
    if (!castle) return;
    const CastleStep& step = CASTLE_CYCLE[index % std::size(CASTLE_CYCLE)];
    _castleTween = std::make_shared<platform::display::Tween>(castle->sharedSelf(), step.duration);
    // The tween takes radians, so 120 degrees becomes about 2.094.
    _castleTween->animate("rotation", step.degrees * std::numbers::pi / 180);
    _castleTween->setDelay(step.delay);
    _castleTween->setOnComplete(_life.guard([this, index] { castleStep(index + 1); }));
    TweenAnimationUtils::juggler().add(_castleTween);
}

// The named part may be an image itself or a container; in a container the first direct child that
// is an image is tested, and deeper ones are not searched. The point is converted to the image's
// own coordinates before the hit test. A missing or hidden image counts as not hit.
bool SpecialOfferWindowMediator::drawnAt(const std::string& name, float globalX, float globalY) const {
    auto* picture = _view->scenePart(name);
    auto* image = dynamic_cast<platform::display::Image*>(picture);
    if (!image)
        if (auto* holder = dynamic_cast<DisplayObjectContainer*>(picture))
            for (int i = 0; i < holder->numChildren() && !image; ++i)
                image = dynamic_cast<platform::display::Image*>(holder->getChildAt(i).get());
    if (!image || !image->visible()) return false;
    return CollisionUtils::hitTestImage(*image, image->globalToLocal({globalX, globalY})) != nullptr;
}

// Only a tap counts: a touch that strayed past TAP_DISTANCE from where it began (a drag of
// the map under the window) neither buys nor closes.
void SpecialOfferWindowMediator::onTouch(TouchEvent& event) {
    const auto& clip = _view->rootClip();
    const platform::display::Touch* touch = clip ? event.getTouch(clip.get()) : nullptr;
    // Once closing has begun, further touches are ignored, so a second tap can neither buy nor
    // close again.
    if (!touch || _closing) return;
    const platform::display::Point at{touch->globalX(), touch->globalY()};
    if (touch->phase() == TouchPhase::Began) {
        _touchStart = at;
        _dragged = false;
    }
    // Checked in every phase and never cleared until the next touch begins, so a finger that
    // strays and returns is still a drag. From (100, 100), lifting at (112, 116) is exactly 20
    // away and still a tap; passing (115, 120) is 25 away and a drag.
    if (std::hypot(at.x - _touchStart.x, at.y - _touchStart.y) > TAP_DISTANCE) _dragged = true;
    if (touch->phase() != TouchPhase::Ended || _dragged) return;
    const auto target = touch->target();
    // True for the part itself and for anything nested in it, because the touch's target is often
    // an inner child, such as a button's label.
    const auto within = [&target](DisplayObject* part) {
        if (!part || !target) return false;
        if (part == target.get()) return true;
        auto* container = dynamic_cast<DisplayObjectContainer*>(part);
        return container && container->contains(target.get());
    };
    // Tested first, so this area closes the window even where a drawn picture lies at the same
    // point.
    if (within(_view->touchBlockClose())) {
        close();
        return;
    }
    // The buttons have handlers of their own. Without this return, a tap on the buy button would
    // go on to the tests below and could buy a second time or close the window. Taps on the list
    // are left to its slots.
    if (within(_view->buyButton()) || within(_view->closeButton()) || within(_view->itemsList())) return;
    if (drawnAt("pillow", touch->globalX(), touch->globalY()) ||
        drawnAt("bg", touch->globalX(), touch->globalY())) {
        buy();
        return;
    }
    // Whatever is left is outside the drawn scene, including the see-through parts of its
    // pictures.
    close();
}

// Only starts the purchase and leaves the window open; the credit notice closes it later. An offer
// without a sku buys nothing.
void SpecialOfferWindowMediator::buy() {
    const auto sku = _view->offer()->asset()->sku();
    if (sku) _social->buyItem(*sku);
}

void SpecialOfferWindowMediator::close() {
    // A tap, the close button and the credit can all ask for this; _closing is never reset, so
    // closeWindow() is called here once at most.
    if (_closing) return;
    _closing = true;
    closeWindow();
}

void SpecialOfferWindowMediator::btn_buy_onClick(UIButton*) {
    buy();
}

void SpecialOfferWindowMediator::btn_close_onClick(UIButton*) {
    // Tested here as well as in close(), since otherwise a repeated press would record "closed"
    // and ask for the next offer again.
    if (_closing) return;
    recordCase("closed");
    close();
    // Sent after close(), so this window is already closing when the next offer is asked for.
    _showNext->dispatch();
}

// Every source of callbacks is stopped before the objects they use are let go, and the base is
// torn down last. Each step allows for something never started, since completed() may have
// returned early or not run.
void SpecialOfferWindowMediator::destroy() {
    _touches = {};
    // The juggler was handed the tween as well, so dropping the pointer alone would not stop the
    // castle's turning.
    if (_castleTween && TweenAnimationUtils::hasJuggler())
        TweenAnimationUtils::juggler().remove(_castleTween.get());
    _castleTween.reset();
    _credited.reset();
    if (_timer && _loop) _loop->cancel(_timer);
    _timer = 0;
    // Renewed so that callbacks wrapped earlier no longer reach this object, even if one is still
    // waiting to run.
    _life.renew();
    _character.reset();
    _characterItem.reset();
    BaseWindowMediator::destroy();
}

}  // namespace game
