/*
 * Keeps the figure and the side of each character, and passes adding, removing and highlighting on
 * to the CharacterPosition picked by the order number, which is given both side panels to work on.
 * The slides that the side panels run are defined here and handed to them in init, so init has to
 * succeed before any character is added. Each slide ends by running the callback it received,
 * which is how a side panel learns that it can go on to its next figure.
 */
#include "game/asset/uiElements/UICharactersPanel.h"

#include "game/asset/uiElements/CharacterView.h"
#include "game/asset/uiElements/UICharacterPanel.h"
#include "game/asset/xmlui/UIShape.h"
#include "game/model/ScreenSize.h"
#include "game/model/assets/download/Assets.h"
#include "game/model/interviews/CharacterPosition.h"
#include "game/notify/NtfCharacterReady.h"
#include "game/utils/TweenAnimationUtils.h"
#include "platform/core/Error.h"
#include "platform/display/Juggler.h"
#include "platform/display/Tween.h"

namespace game {

using platform::display::Tween;
using ViewPtr = UICharacterPanel::ViewPtr;

namespace {

// One tween drives position and alpha together, so both end at the same moment and done runs once
// for the pair.
void slide(const ViewPtr& figure, float x, float y, float alpha, std::function<void()> done) {
    auto tween = std::make_shared<Tween>(figure, UICharactersPanel::ANIMATION_DURATION);
    tween->moveTo(x, y);
    tween->animate("alpha", alpha);
    tween->setOnComplete(std::move(done));
    TweenAnimationUtils::juggler().add(tween);
}

// Puts the figure into its frame (which its view records), transparent, `fromX` off it.
void enter(const ViewPtr& figure, UIShape& bounds, float fromX, std::function<void()> done) {
    const auto frame = bounds.rectangle();
    // Tweens left from an earlier slide go first, or they would keep changing the position and
    // alpha set below.
    TweenAnimationUtils::juggler().removeTweens(figure);
    figure->setX(fromX);
    figure->setWidth(frame.width);
    figure->setHeight(frame.height);
    figure->setFilter(nullptr);
    figure->setY(frame.y);
    figure->setAlpha(0);
    figure->setVisible(true);
    slide(figure, frame.x, frame.y, 1, std::move(done));
}

// Starts from full alpha whatever the figure had before, and keeps its current y, so it leaves
// sideways only.
void leave(const ViewPtr& figure, float toX, std::function<void()> done) {
    figure->setAlpha(1);
    figure->setVisible(true);
    figure->setFilter(nullptr);
    slide(figure, toX, figure->y(), 0, std::move(done));
}

}  // namespace

// Each service is optional: without a mapping its pointer stays as it was, null at first, and
// addCharacter falls back to a fixed aspect when there is no ScreenSize.
void UICharactersPanel::inject(platform::mvc::Injector& in) {
    UIPanel::inject(in);
    if (in.hasMapping<Assets>()) _assets = in.getInstance<Assets>();
    if (in.hasMapping<ScreenSize>()) _screenSize = in.getInstance<ScreenSize>();
    if (in.hasMapping<NtfCharacterReady>()) _ntfCharacterReady = in.getInstance<NtfCharacterReady>();
}

void UICharactersPanel::declareUIPostConstruct(UIPostConstructTable& table) const {
    UIPanel::declareUIPostConstruct(table);
    table.postConstruct("init", &UICharactersPanel::init);
}

void UICharactersPanel::init(const std::shared_ptr<UILibraryElementAsset>& element) {
    UIPanel::init(element);
    _left = dynamic_cast<UICharacterPanel*>(getChildByName("panel_left_character"));
    _right = dynamic_cast<UICharacterPanel*>(getChildByName("panel_right_character"));
    if (!_left || !_right)
        throw platform::core::Error("Characters panel <" + name() +
                                    "> needs panel_left_character and panel_right_character");
    // The sign of the offset picks the side. With a frame 400 wide at x 50, a left figure enters
    // from -400 to 50 and leaves to -400; a right one enters from 400 to 50 and leaves to 400.
    _left->setShowAnimation([](const ViewPtr& figure, UIShape& bounds, std::function<void()> done) {
        enter(figure, bounds, -bounds.rectangle().width, std::move(done));
    });
    _left->setHideAnimation([](const ViewPtr& figure, UIShape& bounds, std::function<void()> done) {
        leave(figure, -bounds.rectangle().width, std::move(done));
    });
    _right->setShowAnimation([](const ViewPtr& figure, UIShape& bounds, std::function<void()> done) {
        enter(figure, bounds, bounds.rectangle().width, std::move(done));
    });
    _right->setHideAnimation([](const ViewPtr& figure, UIShape& bounds, std::function<void()> done) {
        leave(figure, bounds.rectangle().width, std::move(done));
    });
}

void UICharactersPanel::addCharacter(const std::shared_ptr<CharacterAsset>& character, int order) {
    const CharacterPosition& position = CharacterPosition::byOrder(order);
    // The cast keeps the fraction: 1920 by 1080 gives about 1.78. The height test also prevents a
    // division by zero.
    const double aspect =
        _screenSize && _screenSize->currentScreenHeight() > 0
            ? static_cast<double>(_screenSize->currentScreenWidth()) / _screenSize->currentScreenHeight()
            : CharacterView::BASE_RESOLUTION;
    auto view = std::make_shared<CharacterView>(character, position, _assets, aspect, _ntfCharacterReady);
    _views[character] = view;
    // Only the address is kept, so the objects byOrder returns must outlive this map. Adding a
    // character again overwrites both of its records.
    _positions[character] = &position;
    position.addCharacter(view, *_left, *_right, true);
}

void UICharactersPanel::removeCharacter(const std::shared_ptr<CharacterAsset>& character, int order) {
    const auto found = _views.find(character);
    // Copied out before the erase, so the view stays alive for the call below; it is null for a
    // character that was never added. The side comes from the order argument, not from _positions.
    const ViewPtr view = found == _views.end() ? nullptr : found->second;
    _views.erase(character);
    _positions.erase(character);
    CharacterPosition::byOrder(order).removeCharacter(view, *_left, *_right, true);
}

void UICharactersPanel::moveCharacter(const std::shared_ptr<CharacterAsset>& character, int, int toOrder) {
    _positions[character] = &CharacterPosition::byOrder(toOrder);
}

const CharacterPosition* UICharactersPanel::bringupCharacter(
    const std::shared_ptr<CharacterAsset>& character) {
    if (!character) return nullptr;
    // The others are dimmed before the speaker is lit. When two characters share a side, the
    // speaker's call therefore comes last and the side ends up active. An unrecorded speaker still
    // dims all the others, and the result is null.
    for (const auto& [other, position] : _positions)
        if (other != character) position->setIsActive(*_left, *_right, false, true);
    const auto found = _positions.find(character);
    if (found == _positions.end()) return nullptr;
    found->second->setIsActive(*_left, *_right, true, true);
    return found->second;
}

std::shared_ptr<CharacterView> UICharactersPanel::viewOf(
    const std::shared_ptr<CharacterAsset>& character) const {
    const auto found = _views.find(character);
    return found == _views.end() ? nullptr : found->second;
}

void UICharactersPanel::dispose() {
    _views.clear();
    _positions.clear();
    _left = _right = nullptr;
    UIPanel::dispose();
}

}  // namespace game
