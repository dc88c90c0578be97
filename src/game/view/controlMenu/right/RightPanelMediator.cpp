/*
 * Fills the right panel with a strip of buff icons and a column of offer icons, and keeps both in
 * step with their models through signals. inject collects the models, completed places the view
 * and builds the strips, and destroy drops the subscriptions and references. A new buff or a
 * change of offers rebuilds the whole strip concerned, while a removed buff takes away just its
 * own icon. The collection indicator shares the strip with the buffs, so each rebuild has to make
 * it again.
 */
#include "game/view/controlMenu/right/RightPanelMediator.h"

#include <algorithm>
#include <any>
#include <vector>

#include "game/asset/uiElements/UIScrollArea.h"
#include "game/asset/xmlui/UIShape.h"
#include "game/model/ScreenSize.h"
#include "game/model/buffs/Buff.h"
#include "game/model/buffs/Buffs.h"
#include "game/model/specialOffer/SpecialOffers.h"
#include "game/notify/NtfBuffAdded.h"
#include "game/notify/NtfBuffRemoved.h"
#include "game/notify/NtfNeedCollectionIndicator.h"
#include "game/view/controlMenu/right/BuffIconView.h"
#include "game/view/controlMenu/right/OfferIconView.h"
#include "game/view/controlMenu/right/RightPanelView.h"
#include "game/view/screen/bounds/ScreenSidePanel.h"
#include "game/view/utils/ScreenUtils.h"
#include "game/view/windows/collections/CollectionIndicator.h"
#include "platform/controls/LayoutGroup.h"
#include "platform/controls/LinearLayout.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/display/NativeStage.h"

namespace game {

using platform::controls::LayoutGroup;

RightPanelMediator::RightPanelMediator() = default;

RightPanelMediator::~RightPanelMediator() = default;

void RightPanelMediator::inject(platform::mvc::Injector& in) {
    UIControlMediator::inject(in);
    in.fill(_view, _offers, _ntfNeedCollectionIndicator, _injector);
    // Buffs and the native stage are optional: without the first the strip holds at most the
    // indicator, without the second the panel is placed by the screen's proportions alone.
    if (in.hasMapping<Buffs>()) _buffs = in.getInstance<Buffs>();
    if (in.hasMapping<platform::display::NativeStage>())
        _nativeStage = in.getInstance<platform::display::NativeStage>();
}

void RightPanelMediator::completed() {
    UIControlMediator::completed();
    const UIShape* bounds = _view->panelBounds();
    UIScrollArea* offers = _view->offerPanel();
    // Without these parts nothing is built or subscribed, and the null strips make the fill
    // methods return early. placeHorizontally relies on this check, as it dereferences
    // panelBounds() unchecked.
    if (!bounds || !_view->buffsPanel() || !offers) return;

    // Follows the top menu's height whenever it signals a change. The scale is read anew each
    // time, and a missing one counts as 1.
    _topMenuChanged = _view->topMenu().changeSignal().add(_life.guard([this](ScreenSidePanel* panel) {
        const auto& scale = _screenSize->uiScale();
        _view->setY(panel->fakeBounds().height * (scale ? static_cast<float>(scale->scaleY()) : 1.f));
    }));
    const auto& scale = _screenSize->uiScale();
    const float sY = scale ? static_cast<float>(scale->scaleY()) : 1.f;
    // Must come before placeHorizontally, which may read the view's scale to find its width on
    // screen.
    _view->setScale(sY);

    const platform::display::NativeStage::Screen* device = _nativeStage ? &_nativeStage->screen() : nullptr;
    if (device && ScreenUtils::isWideScreen(device->width, device->height)) {
        placeHorizontally(_nativeStage->orientation());
        // The orientation is taken from the event's data, not from the stage; an event without a
        // string moves nothing.
        _orientation = _nativeStage->addScopedEventListener(
            platform::display::NativeStage::ORIENTATION_CHANGING,
            _life.guard([this](platform::display::Event& event) {
                if (const auto* to = std::any_cast<std::string>(&event.data())) placeHorizontally(*to);
            }));
    } else {
        placeHorizontally("");
    }
    const double ratio =
        ScreenUtils::ratio(_screenSize->currentScreenWidth(), _screenSize->currentScreenHeight());
    // A top menu 80 high at a scale of 1.5 puts the panel at y 120, plus WIDE_OFFSET_Y when the
    // ratio is above PAD_RATIO.
    _view->setY(_view->topMenu().fakeBounds().height * sY + (ratio > PAD_RATIO ? WIDE_OFFSET_Y : 0));

    buildBuffStrip();

    if (platform::display::DisplayObject* bg = RightPanelView::stripBackground(offers))
        offers->scroll()->setSize(bg->width(), bg->height());
    auto column = std::make_shared<platform::controls::VerticalLayout>();
    column->setHorizontalAlign(platform::controls::HorizontalAlign::Left);
    column->setVerticalAlign(platform::controls::VerticalAlign::Top);
    _offerStrip = std::make_shared<LayoutGroup>(column);
    offers->scroll()->setHorizontalScrollPolicy(platform::controls::ScrollPolicy::Off);
    offers->addContainer(_offerStrip);
    fillOffers();
    // The call before this one shows the offers already running; the signal covers later changes.
    _offersChanged = _offers->offersChangedSignal().add(_life.guard([this] { fillOffers(); }));

    // Subscribed after the buff strip is built, because a request that finds no strip is dropped.
    _needIndicator =
        _ntfNeedCollectionIndicator->add(_life.guard([this](bool need) { showCollectionIndicator(need); }));
}

void RightPanelMediator::placeHorizontally(const std::string& orientation) {
    const auto& scale = _screenSize->uiScale();
    const float sX = scale ? static_cast<float>(scale->scaleX()) : 1.f;
    const float panelWidth = _view->panelBounds()->rectangle().width;
    // Puts the panel against the right edge: a screen of 1000 and a panel of 200 at a scale of 1.5
    // give 700.
    const float base = static_cast<float>(_screenSize->currentScreenWidth()) - panelWidth * sX;
    if (!orientation.empty()) {
        // An orientation is passed only from the branch of completed() that has checked
        // _nativeStage, so it is not checked here. With a base of 700 and a notch of 40 the panel
        // stands at 780 for ROTATED_RIGHT and at 740 otherwise.
        const auto& device = _nativeStage->screen();
        const int notch = ScreenUtils::notchSize(device.width, device.height);
        _view->setX(base + static_cast<float>(orientation == platform::display::NativeStage::ROTATED_RIGHT
                                                  ? 2 * notch
                                                  : notch));
        return;
    }
    const double ratio =
        ScreenUtils::ratio(_screenSize->currentScreenWidth(), _screenSize->currentScreenHeight());
    // Here the right edge is the parent's, and the width uses the view's own scale, which
    // completed() took from scaleY and not from scaleX.
    if (ratio <= PAD_RATIO && _view->parent())
        _view->setX(_view->parent()->width() - panelWidth * _view->scaleX());
    else
        _view->setX(base);
}

void RightPanelMediator::buildBuffStrip() {
    UIScrollArea* strip = _view->buffsPanel();
    if (_buffs) {
        // The added buff itself is ignored: filling the strip again keeps the icons in the order
        // of the model's list.
        _buffAdded =
            _buffs->ntfBuffAdded()->add(_life.guard([this](const std::shared_ptr<Buff>&) { fillBuffs(); }));
        _buffRemoved = _buffs->ntfBuffRemoved()->add(
            _life.guard([this](const std::shared_ptr<Buff>& buff) { removeBuff(buff); }));
    }
    // Mirrored about its middle, so that the icons line up from the right edge leftwards;
    // each icon is mirrored back.
    const UIShape* bounds = strip->boundsShape();
    const float half = bounds ? bounds->rectangle().width / 2 : strip->width() / 2;
    strip->setPivotX(half);
    strip->setScaleX(-1);
    // Makes up for the moved pivot. A strip at x 10 with a width of 300 gets pivot 150 and x 160,
    // and so still covers 10 to 310. A second run would shift it again, so this belongs to the
    // one-time setup.
    strip->setX(strip->x() + half);
    if (platform::display::DisplayObject* bg = RightPanelView::stripBackground(strip))
        strip->scroll()->setSize(bg->width(), bg->height());
    auto row = std::make_shared<platform::controls::HorizontalLayout>();
    row->setHorizontalAlign(platform::controls::HorizontalAlign::Left);
    row->setVerticalAlign(platform::controls::VerticalAlign::Top);
    _buffStrip = std::make_shared<LayoutGroup>(row);
    strip->scroll()->setVerticalScrollPolicy(platform::controls::ScrollPolicy::Off);
    strip->addContainer(_buffStrip);
    strip->setTouchable(true);
    fillBuffs();
}

void RightPanelMediator::empty(LayoutGroup& strip) {
    while (strip.numChildren() > 0) {
        // The local copy keeps the child alive between its removal and its disposal. Disposing
        // matters, as it ends the icon's countdown and any picture still loading.
        const auto child = strip.getChildAt(0);
        strip.removeChild(child);
        child->dispose();
    }
}

void RightPanelMediator::fillBuffs() {
    if (!_buffStrip) return;
    empty(*_buffStrip);
    if (_buffs) {
        for (const auto& buff : _buffs->buffs()) {
            const std::string& icon = buff->icon();
            // Leaves out buffs without a picture, whose icon would be an empty gap in the row, and
            // those that have neither a duration nor the endless mark.
            if (icon.empty() || icon == BuffIconView::NO_ICON || !(buff->duration() > 0 || buff->endless()))
                continue;
            auto view = std::make_shared<BuffIconView>(buff, ICON_WIDTH);
            // Injected before it joins the strip, since the icon loads its picture through the
            // injected event loop.
            _injector->injectInto(view);
            _buffStrip->addChild(view);
        }
    }
    // After empty() the member still points to the disposed indicator; that it is set only tells
    // that one is wanted. The new one is added after the buffs, so it again comes last.
    if (_indicator) {
        // The old one went with the strip's content.
        _indicator = makeIndicator(ICON_WIDTH * _buffStrip->scaleY());
        _buffStrip->addChild(_indicator);
    }
}

void RightPanelMediator::removeBuff(const std::shared_ptr<Buff>& buff) {
    if (!_buffStrip) return;
    for (int i = 0; i < _buffStrip->numChildren(); ++i) {
        const auto child = _buffStrip->getChildAt(i);
        const auto* icon = dynamic_cast<BuffIconView*>(child.get());
        // The indicator sits in the same strip and is passed over.
        if (!icon) continue;
        const Buff& shown = *icon->buff();
        // Compared by name, start time and parent, so the signal may carry another object than the
        // one shown, and a buff of the same name with a different start keeps its icon.
        if (shown.name() == buff->name() && shown.startTime() == buff->startTime() &&
            shown.parent() == buff->parent()) {
            _buffStrip->removeChild(child);
            child->dispose();
            // At most one icon goes per signal, and the loop ends before it would run on over a
            // changed list.
            return;
        }
    }
}

void RightPanelMediator::fillOffers() {
    if (!_offerStrip) return;
    empty(*_offerStrip);
    for (const auto& offer : _offers->getActiveOffers()) {
        auto view = std::make_shared<OfferIconView>(offer, ICON_WIDTH);
        _injector->injectInto(view);
        _offerStrip->addChild(view);
    }
}

// Only makes and injects the indicator; adding it to the strip and storing it is left to the
// caller.
std::shared_ptr<CollectionIndicator> RightPanelMediator::makeIndicator(float width) {
    auto indicator = std::make_shared<CollectionIndicator>(width);
    indicator->setName("CollectionIndicator");
    _injector->injectInto(indicator);
    return indicator;
}

void RightPanelMediator::showCollectionIndicator(bool need) {
    if (!_buffStrip) return;
    // A repeated request for the state already shown changes nothing, so there is never a second
    // indicator.
    if (need && !_indicator) {
        _indicator = makeIndicator(ICON_WIDTH);
        _buffStrip->addChild(_indicator);
    } else if (!need && _indicator) {
        _buffStrip->removeChild(_indicator);
        _indicator->dispose();
        // Cleared so that the next fillBuffs does not bring the indicator back.
        _indicator.reset();
    }
}

void RightPanelMediator::destroy() {
    // Renewed first, as the signal callbacks are guarded by it and use the members cleared below.
    _life.renew();
    _orientation = {};
    _topMenuChanged.reset();
    _needIndicator.reset();
    _buffAdded.reset();
    _buffRemoved.reset();
    _offersChanged.reset();
    _indicator.reset();
    // Only the references are dropped; the strips were added to the view's scroll areas and are
    // not disposed here.
    _buffStrip.reset();
    _offerStrip.reset();
    UIControlMediator::destroy();
}

}  // namespace game
