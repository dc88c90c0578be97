/*
 * Connects the top panel's clip to the player's models in two ways: named bindings carry model
 * properties into the clip's fields, and signal handlers look after the avatars, the countdown's
 * visibility and the percent label. completed() sets this up from the injected members, and
 * destroy() releases the handles, the social callback and the friend's picture. updateCountdown()
 * and drawAvatars() read the current state afresh instead of taking it from the event, so one
 * method serves both the first draw and later changes. Clicks and touches open windows or a hint.
 */
#include "game/view/controlMenu/top/TopMenuMediator.h"

#include <algorithm>

#include "game/asset/common/levels/UserLevelAsset.h"
#include "game/asset/common/levels/UserLevelingAsset.h"
#include "game/asset/common/settings/FriendGlobalAsset.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UIImage.h"
#include "game/asset/uiElements/UIProgressBar.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/model/binding/BindingDeclarations.h"
#include "game/model/binding/ModelPropertySource.h"
#include "game/model/binding/RoomDatePropertyConverter.h"
#include "game/model/binding/UIBinding.h"
#include "game/model/data/Statistics.h"
#include "game/model/data/StatisticsEvent.h"
#include "game/model/data/StatisticsEventType.h"
#include "game/model/profile/UserExpirience.h"
#include "game/model/profile/UserHardCurrencyValue.h"
#include "game/model/profile/UserHealth.h"
#include "game/model/profile/UserLevel.h"
#include "game/model/profile/UserSoftCurrencyValue.h"
#include "game/model/social/FriendsController.h"
#include "game/model/social/SocialController.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/model/text/LocalizationController.h"
#include "game/model/windows/WindowsList.h"
#include "game/notify/NtfShowMeQuestPanel.h"
#include "game/view/controlMenu/top/TopMenuView.h"
#include "game/view/hint/HinterView.h"
#include "game/view/settings/SettingsWindowView.h"
#include "game/view/utils/CircleMask.h"
#include "game/view/windows/bank/BankWindowView.h"
#include "game/view/windows/store/StoreWindowView.h"
#include "platform/controls/WebImage.h"
#include "platform/core/Log.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"

namespace game {

using platform::core::Value;
using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;
using platform::display::TouchEvent;
using platform::display::TouchPhase;

namespace {

// A null parent, a missing child and a child that is no container all answer null, so lookups can
// be chained, as with "ava_panel" and then "friend_ava", and checked once at the end.
DisplayObjectContainer* container(DisplayObjectContainer* parent, const char* name) {
    return parent ? dynamic_cast<DisplayObjectContainer*>(parent->getChildByName(name)) : nullptr;
}

}  // namespace

TopMenuMediator::TopMenuMediator() = default;

TopMenuMediator::~TopMenuMediator() = default;

// Table rows are read from index 1 up to levelsCount() - 1. With 3 rows and level 5, levels 1 and
// 2 come from the table, and levels 3 and 4 add expAfterLastLevel() each. Level 1 or lower gives
// 0.
int64_t TopMenuMediator::experienceBefore(const UserLevelingAsset& leveling, int32_t level) {
    int64_t earned = 0;
    const int32_t rows = leveling.levelsCount();
    for (int32_t i = 1; i < level; ++i) {
        if (i < rows) {
            const auto row = leveling.getLevelAsset(i);
            // A missing row counts as 0 and does not stop the sum.
            earned += row ? row->experience() : 0;
        } else {
            earned += leveling.expAfterLastLevel();
        }
    }
    return earned;
}

// Has to run before completed(), which uses these members without checking them for null.
void TopMenuMediator::inject(platform::mvc::Injector& in) {
    UIControlMediator::inject(in);
    in.fill(_view, _userLevel, _userExpirience, _userHealth, _softCurrency, _hardCurrency, _friends, _social,
            _windowsList, _audio, _web);
}

void TopMenuMediator::declareBindings(BindingDeclarations& table) const {
    // The keys below are plain text that repeats the handlers' names, so renaming a method does
    // not rename its key.
    UIControlMediator::declareBindings(table);
    table.binding("button_plus_coins_onClick", &TopMenuMediator::button_plus_coins_onClick);
    table.binding("button_plus_green_onClick", &TopMenuMediator::button_plus_green_onClick);
    table.binding("energy_bt_add_onClick", &TopMenuMediator::energy_bt_add_onClick);
    table.binding("btn_settings_onClick", &TopMenuMediator::btn_settings_onClick);
}

void TopMenuMediator::completed() {
    UIControlMediator::completed();
    bindModels();

    // The friend's avatar comes from the web, over the friend's own picture.
    DisplayObjectContainer* avatars = container(_view->topPanel(), "ava_panel");
    // The picture exists only if the panel has this slot, which is why later code tests
    // _friendImage before using it.
    if (DisplayObjectContainer* friendAva = container(avatars, "friend_ava")) {
        _friendImage = std::make_shared<platform::controls::WebImage>(*_web);
        _friendImage->setName("friend_loader");
        friendAva->addChild(_friendImage);
        // The round mask is cut when loading completes, from the width and height the picture has
        // then.
        _friendImageLoaded = _friendImage->addScopedEventListener(
            platform::display::Event::COMPLETE, _life.guard([this](platform::display::Event&) {
                // Tested again at call time, because destroy() resets the pointer.
                if (_friendImage)
                    _friendImage->setMask(circleMask(0, 0, _friendImage->width(), _friendImage->height()));
            }));
    }
    _friendChanged =
        _friends->changePropertySignal.add(_life.guard([this](const std::string&) { drawAvatars(); }));
    _social->setOnProfileLoadedCallback(_life.guard([this] { drawAvatars(); }));
    // Remembered so that destroy() clears the callback only after it was set here.
    _profileCallbackSet = true;
    // Draws once now, without waiting for either of the two callbacks above.
    drawAvatars();

    if (DisplayObjectContainer* levelBar = _view->levelPanel())
        _levelBarTouch = levelBar->addScopedEventListener(
            TouchEvent::TOUCH,
            _life.guard([this](platform::display::Event& event) { onLevelBarTouch(event); }));
    const std::shared_ptr<UIClip>& clip = controlClip();
    auto labelItem = std::dynamic_pointer_cast<UITextField>(clip->getUIItem("label"));
    if (labelItem) {
        // Filled from the model once, because the handler further down runs only when the signal
        // reports a change. A percentExperience() of 42 reads "42%".
        labelItem->setText(std::to_string(_userExpirience->percentExperience()) + "%");
        labelItem->addShadow();
    }
    if (auto progressText = std::dynamic_pointer_cast<UITextField>(clip->getUIItem("progress_text")))
        progressText->addShadow();

    // The lambda holds its own shared pointer to the label, so the label lives at least as long as
    // the handler. Other property names are ignored, and the new number is taken from the signal's
    // value, not asked of the model again.
    _experienceChanged = _userExpirience->propertyChangedSignal().add(
        _life.guard([labelItem](INotifyPropertyChanged*, const std::string& name, const Value& value) {
            if (name == "percentExperience" && labelItem)
                labelItem->setText(std::to_string(value.toInt32()) + "%");
        }));
    // The property name is not looked at: health and healthMax both decide the result, so a change
    // of either has to lead here.
    _healthChanged = _userHealth->propertyChangedSignal().add(_life.guard(
        [this](INotifyPropertyChanged*, const std::string&, const Value&) { updateCountdown(); }));
    updateCountdown();

    // A panel narrower than the view port is stretched across it.
    if (platform::display::Stage* stage = _view->stage()) {
        // The factor multiplies the scale already set: a panel 800 wide on a stage 1000 wide gets
        // its x scale times 1.25, while its height stays. A width of 0 is left out, as it would be
        // the divisor, and a panel as wide as the stage or wider is not touched.
        const float width = _view->width();
        if (width > 0 && width < static_cast<float>(stage->stageWidth()))
            _view->setScaleX(_view->scaleX() * static_cast<float>(stage->stageWidth()) / width);
    }
}

// Each source offers a model's values under property names, and the bindings below ask for them by
// the same strings, so a key changed in one place must change in the other. The getters capture
// raw pointers, so the models must live for as long as the sources can be asked.
void TopMenuMediator::bindModels() {
    const auto level = std::make_shared<ModelPropertySource>(
        _userLevel,
        std::map<std::string, ModelPropertySource::Getter>{
            {"level", [l = _userLevel.get()] { return Value(l->level()); }},
            {"experienceCurrentLevel", [l = _userLevel.get()] { return Value(l->experienceCurrentLevel()); }},
            {"experienceNextLevel", [l = _userLevel.get()] { return Value(l->experienceNextLevel()); }},
        });
    const auto experience = std::make_shared<ModelPropertySource>(
        _userExpirience, std::map<std::string, ModelPropertySource::Getter>{
                             {"experience", [e = _userExpirience.get()] { return Value(e->experience()); }},
                         });
    // A remaining time below zero shows as 0.
    const auto health = std::make_shared<ModelPropertySource>(
        _userHealth,
        std::map<std::string, ModelPropertySource::Getter>{
            {"health", [h = _userHealth.get()] { return Value(h->health()); }},
            {"healthMax", [h = _userHealth.get()] { return Value(h->healthMax()); }},
            {"remainingTime", [h = _userHealth.get()] { return Value(std::max(h->remainingTime(), 0.0)); }},
        });
    const auto soft = std::make_shared<ModelPropertySource>(
        _softCurrency,
        std::map<std::string, ModelPropertySource::Getter>{
            {"softCurrencyValue", [c = _softCurrency.get()] { return Value(c->softCurrencyValue()); }},
        });
    const auto hard = std::make_shared<ModelPropertySource>(
        _hardCurrency,
        std::map<std::string, ModelPropertySource::Getter>{
            {"hardCurrencyValue", [c = _hardCurrency.get()] { return Value(c->hardCurrencyValue()); }},
        });
    UIBinding& b = binding();
    b.bindAnimateValue("level_text", "text", level, "level");
    // The bar's range comes from the level model and its value from the experience model, so both
    // must be bound for the bar to be right. Only the value is animated; the two ends are bound
    // plainly.
    b.bindValue("level_progress", "minimum", level, "experienceCurrentLevel");
    b.bindValue("level_progress", "maximum", level, "experienceNextLevel");
    b.bindAnimateValue("level_progress", "value", experience, "experience");
    // This is the one text bound through a converter; the level and the currencies go to their
    // fields without one.
    b.bindValue("timer_text", "text", health, "remainingTime", std::make_shared<RoomDatePropertyConverter>());
    b.bindValue("energy_progress", "maximum", health, "healthMax");
    b.bindAnimateValue("energy_progress", "value", health, "health");
    // The pack's names are crosswise: the "hard" field shows the soft amount.
    b.bindAnimateValue("currency_hard_value", "text", soft, "softCurrencyValue");
    b.bindAnimateValue("currency_soft_value", "text", hard, "hardCurrencyValue");
}

// The comparison is strict: at 9 of 10 the clock and the text show, at 10 of 10 or above both are
// hidden. A part the view does not have is skipped.
void TopMenuMediator::updateCountdown() {
    const bool counting = _userHealth->health() < _userHealth->healthMax();
    if (DisplayObjectContainer* energy = _view->energyPanel())
        if (DisplayObject* clock = energy->getChildByName("enerjy_timer")) clock->setVisible(counting);
    if (UITextField* timer = _view->timerText()) timer->setVisible(counting);
}

// Runs at setup, after a profile load and on a change in the friends model, so it sets everything
// anew each time. The player's half comes first, so the early returns further down cut short only
// the friend's avatar.
void TopMenuMediator::drawAvatars() {
    DisplayObjectContainer* avatars = container(_view->topPanel(), "ava_panel");
    if (DisplayObjectContainer* user = container(avatars, "user_ava")) {
        if (auto* name = dynamic_cast<UITextField*>(user->getChildByName("name_txt")))
            name->setText(_social->userFullName());
        if (auto* photo = dynamic_cast<UIImage*>(user->getChildByName("image"))) {
            // The mask takes the image's own rectangle with its offset, so the circle fits even
            // where the bounds do not start at 0.
            const auto& bounds = photo->boundsRect();
            photo->setMask(circleMask(bounds.x, bounds.y, bounds.width, bounds.height));
            // A photo that cannot be asked for leaves the frame empty; the panel goes on.
            try {
                photo->setImageSrc(_social->userPhoto());
            } catch (const std::exception& e) {
                platform::core::Log::error("control_map_ui: no player photo: " + std::string(e.what()));
            }
        }
    }
    DisplayObjectContainer* friendAva = container(avatars, "friend_ava");
    if (!friendAva) return;
    const std::shared_ptr<FriendGlobalAsset> chosen = _friends->getSelectedFriend();
    // Without a chosen friend the whole slot is hidden and the picture keeps its old source.
    friendAva->setVisible(chosen != nullptr);
    if (_friendImage) _friendImage->setVisible(chosen != nullptr);
    if (!chosen || !_friendImage) return;
    if (auto* own = dynamic_cast<UIImage*>(friendAva->getChildByName("image"))) {
        const auto& bounds = own->boundsRect();
        // The web picture takes the place and size of the slot's own image. An image at x 10 whose
        // bounds start at 4 puts it at 14. The slot's own image is cleared afterwards, as the web
        // picture replaces it.
        _friendImage->setPosition(own->x() + bounds.x, own->y() + bounds.y);
        _friendImage->setSize(bounds.width, bounds.height);
        own->clearImage();
    }
    // The last index puts the picture above its siblings. It is already a child of this slot since
    // completed(), so numChildren() - 1 is a valid index.
    friendAva->setChildIndex(_friendImage.get(), friendAva->numChildren() - 1);
    _friendImage->setSource(chosen->avatarURL());
}

void TopMenuMediator::onLevelBarTouch(platform::display::Event& event) {
    // The cast relies on this handler being registered for TouchEvent::TOUCH alone.
    auto& touches = static_cast<TouchEvent&>(event);
    DisplayObjectContainer* levelBar = _view->levelPanel();
    if (!levelBar) return;
    // Only a finished touch counts, so pressing or dragging shows nothing yet, and the hint opens
    // at the point of release.
    if (const auto* touch = touches.getTouch(levelBar, TouchPhase::Ended))
        showExperienceHint(touch->globalX(), touch->globalY());
}

void TopMenuMediator::showExperienceHint(float stageX, float stageY) {
    platform::display::Stage* stage = _view->stage();
    const auto& leveling = _userLevel->userLevelingAsset();
    // Without a stage there is nothing to add the hint to, and without the leveling table there
    // are no totals, so the touch then has no effect.
    if (!stage || !leveling) return;
    const int32_t level = _userLevel->level();
    // The experience value counts from the start of the current level, so the sum of the earlier
    // levels is added to both totals. With 300 before, 50 gained and 200 needed, the hint reads
    // "350/500", and its message gives the missing 150, the text and the next level's number.
    const int64_t before = experienceBefore(*leveling, level);
    const int64_t needed = before + _userLevel->experienceNextLevel();
    const int64_t earned = before + _userExpirience->experience();
    const auto texts = LocalizationController::instance();
    // Until the texts are loaded, the key itself is shown.
    const std::string text = texts && texts->loaded() ? texts->getString(EXPERIENCE_TEXT) : EXPERIENCE_TEXT;
    const std::string message =
        std::to_string(_userLevel->experienceNextLevel() - _userExpirience->experience()) + " " + text + " " +
        std::to_string(level + 1);
    stage->addChild(std::make_shared<HinterView>(std::to_string(earned) + "/" + std::to_string(needed),
                                                 message, stageX, stageY));
}

// Both plus buttons come through here. `currency` goes unchanged into the bank window and into the
// statistics event, so the two agree.
void TopMenuMediator::openBank(const std::string& currency) {
    // Each handler here that opens a window dispatches false first and adds its window afterwards.
    _ntfShowMeQuestPanel->dispatch(false);
    _windowsList->addWindow(std::make_shared<BankWindowView>(currency));
    _audio->startPlayEffect(CLICK_SOUND);
    // Both fields are set before the event is built from `args`.
    Value args = Value::object();
    args.set("type", std::string("bank_button_click"));
    args.set("currency", currency);
    const Statistics::Case statistic(StatisticsEvent(StatisticsEventType::BANK_WINDOW_STATISTIC, args));
}

void TopMenuMediator::button_plus_coins_onClick(UIButton*) {
    openBank("hard");
}

void TopMenuMediator::button_plus_green_onClick(UIButton*) {
    openBank("soft");
}

void TopMenuMediator::energy_bt_add_onClick(UIButton*) {
    _ntfShowMeQuestPanel->dispatch(false);
    _audio->startPlayEffect(CLICK_SOUND);
    // Goes straight to the store and not through openBank(), so no bank statistic is made for this
    // button.
    _windowsList->addWindow(
        std::make_shared<StoreWindowView>(StoreWindowView::SHOP, StoreWindowView::DEFAULT_CATEGORY));
}

void TopMenuMediator::btn_settings_onClick(UIButton*) {
    _ntfShowMeQuestPanel->dispatch(false);
    _windowsList->addWindow(std::make_shared<SettingsWindowView>());
}

void TopMenuMediator::destroy() {
    // Renewed before the handles are dropped: the callbacks registered in completed() were wrapped
    // by this object's guard.
    _life.renew();
    // The flag leaves _social untouched if completed() never ran, and keeps a second destroy()
    // from clearing the callback again.
    if (_profileCallbackSet) _social->setOnProfileLoadedCallback(nullptr);
    _profileCallbackSet = false;
    _experienceChanged.reset();
    _healthChanged.reset();
    _friendChanged.reset();
    _levelBarTouch.reset();
    _friendImageLoaded.reset();
    if (_friendImage) {
        // Taken off its parent before disposal, then reset, so that a repeated call finds nothing
        // left to release.
        _friendImage->removeFromParent();
        _friendImage->dispose();
        _friendImage.reset();
    }
    // The base comes last, after the listeners and the picture added by this class are gone.
    UIControlMediator::destroy();
}

}  // namespace game
