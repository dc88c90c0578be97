/*
 * Puts task pictures into the image controls of the quest window. A mediator is injected, then
 * initialized: it works out the picture's address and registers with the loader, which asks for
 * the picture through resourceList and hands it over in resourcesComplete. There the texture is
 * wrapped in a MaskedImage and added to the control. Large previews go another way, by address
 * straight to the image control, once the loader has answered. Destroy takes back both the
 * registration and the added picture.
 */
#include "game/view/controlMenu/tasksMenu/TaskImageMediators.h"

#include "game/asset/common/anomaly/AnomalyAsset.h"
#include "game/asset/common/cases/QuestTaskAsset.h"
#include "game/asset/common/collections/CollectionAsset.h"
#include "game/asset/common/inventory/InventoryItemAsset.h"
#include "game/asset/uiElements/UIImage.h"
#include "game/asset/xmlui/UIShape.h"
#include "game/model/assets/CommonAssets.h"
#include "game/model/assets/download/Assets.h"
#include "game/model/assets/download/ImageResourceItem.h"
#include "game/model/assets/download/ResourceParam.h"
#include "game/model/assets/download/ResourceType.h"
#include "game/model/cases/CaseProfile.h"
#include "game/model/cases/CasesList.h"
#include "game/model/cases/quest/tasks/QuestTaskType.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/sideQuests/SideQuests.h"
#include "game/model/text/LocalizationController.h"
#include "game/view/controlMenu/tasksMenu/TaskImageViews.h"
#include "game/view/hint/HinterView.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/display/RenderContext.h"
#include "platform/display/Stage.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchEvent.h"

namespace game {

using platform::display::DisplayObject;
using platform::display::Image;
using platform::display::Rect;

namespace {

// The frame "image_bounds" of an image control; the control's own size without it.
Rect frameOf(platform::display::DisplayObjectContainer& control) {
    if (const auto* bounds = dynamic_cast<const UIShape*>(control.getChildByName("image_bounds")))
        return bounds->rectangle();
    return {0, 0, control.width(), control.height()};
}

// Gives null both for an alias that is absent and for a resource that is no image, so callers have
// a single check to make.
std::shared_ptr<platform::display::Texture> textureOf(const IResourceRefer::Items& dictionary,
                                                      const char* alias) {
    const auto found = dictionary.find(alias);
    const auto* picture =
        found == dictionary.end() ? nullptr : dynamic_cast<ImageResourceItem*>(found->second.get());
    return picture ? picture->texture() : nullptr;
}

}  // namespace

MaskedImage::MaskedImage(std::shared_ptr<DisplayObject> picture, std::shared_ptr<DisplayObject> mask,
                         float width, float height)
    : Image(nullptr),
      _picture(std::move(picture)),
      _mask(std::move(mask)),
      _frameWidth(width),
      _frameHeight(height) {
    // There is no texture yet to take a size from, so the frame's size is set by hand and holds
    // before the first draw.
    readjustSize(width, height);
}

MaskedImage::~MaskedImage() = default;

// Composing waits for the first draw because the render textures need the painter, which comes
// with the context. Moving _picture out makes this a single attempt: later draws skip the block,
// even after a failure, and show whatever texture is set.
void MaskedImage::render(platform::display::RenderContext& context) {
    if (_picture) {
        const auto picture = std::move(_picture);
        try {
            _composed = std::make_unique<platform::display::RenderTexture>(context.painter, _frameWidth,
                                                                           _frameHeight);
            _composed->draw(*picture);
            if (_mask) {
                _maskTexture = std::make_unique<platform::display::RenderTexture>(context.painter,
                                                                                  _frameWidth, _frameHeight);
                // The mask gets a texture of the whole frame, transparent margins included. Drawn
                // directly, a mask smaller than the frame would leave the picture around it
                // untouched.
                _maskTexture->draw(*_mask);
                Image mask(_maskTexture->texture());
                mask.setBlendMode(platform::render::BlendMode::Mask);
                _composed->draw(mask);
            }
            // Set last, so that an error in the steps above leaves the image without a texture and
            // not with an unmasked picture.
            setTexture(_composed->texture());
        } catch (const platform::core::Error& e) {
            platform::core::Log::error("MaskedImage: the picture could not be composed: " + e.message());
            _composed.reset();
            _maskTexture.reset();
        }
        _mask.reset();
    }
    Image::render(context);
}

void MaskedImage::dispose() {
    _picture.reset();
    _mask.reset();
    // The image lets go of the composed texture before the render texture behind it is disposed.
    setTexture(nullptr);
    for (auto* texture : {&_composed, &_maskTexture}) {
        if (*texture) (*texture)->dispose();
        texture->reset();
    }
    Image::dispose();
}

// A service without a mapping is null here, and the lookups that need it answer with an empty
// string or false. The lambdas hold shared pointers, so they keep the services and the task alive
// as long as the lookups exist. The task must not be null, since it is dereferenced unchecked.
TaskPictures::Lookups taskPictureLookups(platform::mvc::Injector& in,
                                         const std::shared_ptr<QuestTaskAsset>& task) {
    TaskPictures::Lookups lookups;
    const auto items = in.hasMapping<ItemsController>() ? in.getInstance<ItemsController>() : nullptr;
    const auto common = in.hasMapping<CommonAssets>() ? in.getInstance<CommonAssets>() : nullptr;
    const auto profile = in.hasMapping<CaseProfile>() ? in.getInstance<CaseProfile>() : nullptr;
    const auto side = in.hasMapping<SideQuests>() ? in.getInstance<SideQuests>() : nullptr;
    const auto picture = [items](const std::string& id) -> std::string {
        const auto item = items ? items->getItemAsset(id) : nullptr;
        return item ? item->imgSource() : "";
    };
    lookups.itemPicture = picture;
    lookups.anomalyPicture = [common](const std::string& name) -> std::string {
        const auto list = common ? common->anomalyAssetList() : nullptr;
        const auto anomaly = list ? list->getAsset(name) : nullptr;
        return anomaly ? anomaly->imageUrl() : "";
    };
    // A collection's picture is the one of the inventory item with the same name, and is given
    // only if the collection list knows that name.
    lookups.collectionPicture = [common, picture](const std::string& name) -> std::string {
        const auto cases = common ? common->casesList() : nullptr;
        const auto list = cases ? cases->getCollectionAssetList() : nullptr;
        return list && list->getCollection(name) ? picture(name) : "";
    };
    // The first reason that holds decides: the task's own flag, completion in the case profile or
    // the side quests, or at least one special item in the inventory. An open task without the
    // flag thus gives false at a count of 0 and true at 1. A task with no special item skips the
    // count.
    lookups.itemShown = [items, profile, side, task] {
        if (task->showItem()) return true;
        if ((profile && profile->taskIsCompleted(task)) || (side && side->taskIsCompleted(task))) return true;
        const std::string id = task->specialItem().value_or("");
        return items && !id.empty() && items->getItemCount(id) >= 1;
    };
    lookups.repeatedRoom = [side, task]() -> std::string { return side ? side->repeatedRoomId(task) : ""; };
    return lookups;
}

void TaskIconMediator::inject(platform::mvc::Injector& in) {
    in.fill(_view, _assets, _injector);
}

void TaskIconMediator::initialize() {
    const auto& task = _view->taskAsset();
    // Leaving here keeps _registered false, so destroy will not remove a registration that was
    // never made.
    if (!task || !_view->container()) return;
    _source = TaskPictures::iconSource(*task, taskPictureLookups(*_injector, task));
    if (!TaskPictures::iconHint(*task).empty())
        _touch = _view->container()->addScopedEventListener(
            platform::display::TouchEvent::TOUCH, _life.guard([this](platform::display::Event& event) {
                // The container is checked again at each touch, because the view drops it when
                // disposed while this listener may still be in place.
                auto* touch = dynamic_cast<platform::display::TouchEvent*>(&event);
                if (touch && _view->container() &&
                    touch->getTouch(_view->container().get(), platform::display::TouchPhase::Ended))
                    showHint();
            }));
    _registered = true;
    // Needs the mediator to be owned by a shared_ptr already; shared_from_this throws otherwise.
    _assets->registerRefer(shared_from_this());
}

void TaskIconMediator::resourceList(std::vector<ResourceParam>& list) {
    // The alias is the key under which resourcesComplete finds the picture again.
    list.emplace_back(_source, ResourceType::IMAGE, std::string(ALIAS), true);
}

void TaskIconMediator::resourcesComplete(const Items& dictionary) {
    const auto texture = textureOf(dictionary, ALIAS);
    const auto& control = _view->container();
    // The view may have been disposed while the picture was loading, so its control and task are
    // tested along with the texture.
    if (!texture || !control || !_view->taskAsset()) {
        platform::core::Log::error("TaskIconMediator: no icon picture " + _source);
        return;
    }
    const Rect frame = frameOf(*control);
    auto sprite = std::make_shared<Image>(texture);
    sprite->setPosition(frame.x, frame.y);
    if (_view->taskAsset()->type() == QuestTaskType::SNETCHEN) {
        // Fitted to the frame's height, the whole control moved to centre it.
        sprite->setScale(texture->height() > 0 ? frame.height / texture->height() : 1.f);
        // The frame's height serves as the width to centre in. With a frame height of 100, a
        // texture of 50 by 200 is scaled by 0.5 to a width of 25, and the control moves to x 37.5.
        control->setX((frame.height - sprite->width()) / 2);
    } else {
        // Both sides take the frame's width, so the picture becomes square whatever its own
        // proportions: a frame of 80 by 100 gets a picture of 80 by 80.
        sprite->setWidth(frame.width);
        sprite->setHeight(frame.width);
    }
    const auto mask = control->getChildByName("mask");
    // Without a "mask" child null is passed, and the picture is then cut only by the frame.
    _icon = std::make_shared<MaskedImage>(sprite, mask ? mask->shared_from_this() : nullptr, frame.width,
                                          frame.height);
    control->addChild(_icon);
}

void TaskIconMediator::showHint() {
    platform::display::Stage* stage = _view->stage();
    // A view that is off the stage has nowhere to put the hint.
    if (!stage) return;
    const std::string key = TaskPictures::iconHint(*_view->taskAsset());
    const auto texts = LocalizationController::instance();
    // Until the texts are loaded the key itself is shown.
    const std::string text = texts && texts->loaded() ? texts->getString(key) : key;
    const auto at = _view->localToGlobal({_view->x() + HINT_OFFSET_X, _view->y()});
    // The hint becomes a child of the stage, not of the row, and destroy does not take it down.
    stage->addChild(std::make_shared<HinterView>("", text, at.x, at.y, HINT_FADE_MS));
}

// Renewing the guard first turns a touch callback still pending into a no-op. The steps after it
// test or clear their own state, so a second call finds nothing left to remove.
void TaskIconMediator::destroy() {
    _life.renew();
    _touch = {};
    if (_icon) {
        // The control may have dropped the icon already, so its parent is tested first.
        if (_icon->parent()) _icon->parent()->removeChild(_icon.get());
        _icon->dispose();
        _icon.reset();
    }
    if (_registered) _assets->removeRefer(shared_from_this());
    _registered = false;
}

// The view is fetched through a virtual call because the injector finds it by its exact class,
// which differs in the character variant.
void TaskImageMediator::inject(platform::mvc::Injector& in) {
    _view = mediatedView(in);
    in.fill(_assets, _injector);
}

std::shared_ptr<BaseImageView> TaskImageMediator::mediatedView(platform::mvc::Injector& in) {
    return in.getInstance<TaskImageView>();
}

std::shared_ptr<BaseImageView> TaskCharacterImageMediator::mediatedView(platform::mvc::Injector& in) {
    return in.getInstance<TaskCharacterImageView>();
}

void TaskImageMediator::chooseSources(platform::mvc::Injector& in) {
    const auto* view = dynamic_cast<TaskImageView*>(_view.get());
    // Leaves both addresses empty: resourceList then asks for nothing and showPreview returns at
    // once.
    if (!view || !view->taskAsset()) return;
    _preview = TaskPictures::previewSource(*view->taskAsset());
    _itemPicture = TaskPictures::cornerPicture(*view->taskAsset(), taskPictureLookups(in, view->taskAsset()));
}

// The corner picture stays empty, so resourcesComplete passes over the corner and its extra
// callback and goes directly to the preview.
void TaskCharacterImageMediator::chooseSources(platform::mvc::Injector&) {
    const auto* view = dynamic_cast<TaskCharacterImageView*>(_view.get());
    if (view) _preview = TaskPictures::characterPreview(view->character());
}

void TaskImageMediator::initialize() {
    chooseSources(*_injector);
    // Registers even when there is no corner picture to load, because the preview is started from
    // resourcesComplete.
    _registered = true;
    _assets->registerRefer(shared_from_this());
}

void TaskImageMediator::resourceList(std::vector<ResourceParam>& list) {
    if (!_itemPicture.empty()) list.emplace_back(_itemPicture, ResourceType::IMAGE, std::string(ALIAS), true);
}

void TaskImageMediator::resourcesComplete(const Items& dictionary) {
    const auto& control = _view->container();
    if (!control) return;
    if (!_itemPicture.empty()) {
        if (const auto texture = textureOf(dictionary, ALIAS)) {
            const Rect frame = control->boundsRect();
            // The item picture is a square of half the frame's width in the lower right corner. A
            // frame of 300 by 200 gives a side of 150, placed at (150, 50).
            const float side = frame.width / 2;
            auto picture = std::make_shared<Image>(texture);
            picture->setWidth(side);
            picture->setHeight(side);
            picture->setPosition(frame.width - side, frame.height - side);
            _corner = std::make_shared<MaskedImage>(picture, nullptr, frame.width, frame.height);
            control->addChild(_corner);
        } else {
            platform::core::Log::error("TaskImageMediator: no item picture " + _itemPicture);
        }
        // Runs even if the item picture was missing, so a view waiting for it is not held up. The
        // control's onComplete calls it again for the preview.
        if (_view->onLoadCallback()) _view->onLoadCallback()();
    }
    showPreview();
}

void TaskImageMediator::showPreview() {
    const auto& control = _view->container();
    if (_preview.empty() || !control) return;
    // Set before the source, so that a picture available at once still reaches the callback.
    control->onComplete = _view->onLoadCallback();
    control->setImageSrc(_preview);
}

// Removes just the corner picture; the preview belongs to the image control and is left there.
void TaskImageMediator::destroy() {
    _life.renew();
    if (_corner) {
        if (_corner->parent()) _corner->parent()->removeChild(_corner.get());
        _corner->dispose();
        _corner.reset();
    }
    if (_registered) _assets->removeRefer(shared_from_this());
    _registered = false;
}

}  // namespace game
