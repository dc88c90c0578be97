/*
 * Turns one description child into a UI item by a chain of tests on its kind, ordered by what each
 * kind needs. Texts and nine-slice images come first, as they create an object of their own and
 * put it into the container. The other kinds wrap an existing display object, found by name and
 * index, which must be a movie for icons and a container for all that follow. A child that fails
 * such a test is logged and gives null, whereas a missing injector, where view parts are needed,
 * and a scaling grid outside its picture throw.
 */
#include "game/model/assets/keyframeData/keyframeClip/KeyframeClipItemFactory.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "game/model/NativeRoot.h"
#include "game/model/assets/keyframeData/KeyframeLibraryItem.h"
#include "game/model/assets/keyframeData/TextLibraryChild.h"
#include "game/model/assets/keyframeData/keyframeClip/KeyframeClip.h"
#include "game/model/assets/keyframeData/keyframeClip/KeyframeClipItemType.h"
#include "game/model/assets/keyframeData/keyframeClip/KeyframeViewParts.h"
#include "game/model/assets/keyframeData/keyframeClip/UIItems/UIButton.h"
#include "game/model/assets/keyframeData/keyframeClip/UIItems/UIContainer.h"
#include "game/model/assets/keyframeData/keyframeClip/UIItems/UIDialogPanel.h"
#include "game/model/assets/keyframeData/keyframeClip/UIItems/UIFoldingPanel.h"
#include "game/model/assets/keyframeData/keyframeClip/UIItems/UIIcon.h"
#include "game/model/assets/keyframeData/keyframeClip/UIItems/UIImage.h"
#include "game/model/assets/keyframeData/keyframeClip/UIItems/UILabel.h"
#include "game/model/assets/keyframeData/keyframeClip/UIItems/UIListBox.h"
#include "game/model/assets/keyframeData/keyframeClip/UIItems/UIMouseEventButton.h"
#include "game/model/assets/keyframeData/keyframeClip/UIItems/UIPanel.h"
#include "game/model/assets/keyframeData/keyframeClip/UIItems/UIProgressBar.h"
#include "game/model/assets/keyframeData/keyframeClip/UIItems/UIRadialProgressBar.h"
#include "game/model/assets/keyframeData/keyframeClip/UIItems/UIScalablePanel.h"
#include "game/model/assets/keyframeData/keyframeClip/UIItems/UIScaleGrid.h"
#include "game/model/assets/keyframeData/keyframeClip/UIItems/UIScrollArea.h"
#include "game/model/assets/keyframeData/keyframeClip/UIItems/UIStaticImage.h"
#include "game/model/assets/keyframeData/keyframeClip/UIItems/UITextField.h"
#include "platform/anim/TimelineMovie.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"

namespace game {

using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;
using Kind = KeyframeClipItemType;

namespace {

// The index-th child of the name, counted from the bottom; null when there are fewer.
std::shared_ptr<DisplayObject> locate(DisplayObjectContainer& container, const std::string& name, int index) {
    // Counts only children of the wanted name: among "a", "b", "a", index 1 gives the third child.
    int seen = 0;
    for (int i = 0; i < container.numChildren(); ++i) {
        const auto& child = container.getChildAt(i);
        if (child->name() != name) continue;
        if (seen++ == index) return child;
    }
    return nullptr;
}

void skip(const KeyframeClipItemType& kind, const std::string& name, const char* why) {
    platform::core::Log::warning("KeyframeClip: the " + kind.name() + " child " + name +
                                 " is skipped: " + why);
}

platform::display::HorizontalAlign alignmentOf(const std::string& text) {
    if (text == "center") return platform::display::HorizontalAlign::Center;
    if (text == "right") return platform::display::HorizontalAlign::Right;
    // Any other text, the empty one of a missing entry included, aligns left.
    return platform::display::HorizontalAlign::Left;
}

std::shared_ptr<UIItem> makeText(const TextLibraryChild& text, DisplayObjectContainer& container, int index) {
    const auto& format = text.format();
    const double size = format.size();
    // The field starts empty; the child's default text is not put in here. A size that is missing
    // or not finite falls back to 12, as not-a-number must not reach the field.
    auto field = std::make_shared<keyframeData::UITextField>(
        static_cast<float>(text.width()), static_cast<float>(text.height()), "", format.face(),
        std::isfinite(size) ? static_cast<float>(size) : 12.0f, format.fillColor(), format.bold());
    field->setName(text.name().value_or(""));
    field->setPosition(static_cast<float>(text.x()), static_cast<float>(text.y()));
    field->setAlign(alignmentOf(format.alignment()), platform::display::VerticalAlign::Top);
    field->setTouchable(false);
    field->setAutoSize(platform::display::TextFieldAutoSize::Vertical);
    // The wanted place can lie past the end when the container holds fewer children than the
    // description lists: place 5 among 3 children becomes 3, which appends.
    container.addChildAt(field, std::min(index, container.numChildren()));
    return field;
}

// The picture at the child's place (counting the nine-slice images put in before it) is
// replaced by a nine-slice image of its texture; the old one stays hidden just above.
std::shared_ptr<UIItem> makeScaleGrid(const KeyframeElement& data, DisplayObjectContainer& container,
                                      int index) {
    const std::string name = data.name().value_or("");
    // Each earlier replacement added one child to the container, so the described place has moved
    // up by that many. With pictures P0 and P1, the grid for P0 goes in at 0 and pushes P0 to 1
    // and P1 to 2; for P1, index 1 plus one grid gives 2.
    for (int i = 0; i < container.numChildren(); ++i)
        if (dynamic_cast<keyframeData::UIScaleGrid*>(container.getChildAt(i).get())) ++index;
    // Null both when the place is past the end and when the object there is not an image; either
    // way the child is skipped below and the container stays as it was.
    auto* image = index < container.numChildren()
                      ? dynamic_cast<platform::display::Image*>(container.getChildAt(index).get())
                      : nullptr;
    const auto item = data.libraryItem();
    if (!image || !item || !item->scaleGrid()) {
        skip(Kind::SCALE_GRID, name, "no picture at its place");
        return nullptr;
    }
    std::shared_ptr<keyframeData::UIScaleGrid> grid;
    // The grid's constructor refuses a rectangle that does not fit the texture; the error is
    // raised anew with the library item and child named, so the faulty description can be found.
    try {
        grid = std::make_shared<keyframeData::UIScaleGrid>(image->texture(), item->scaleGrid()->rect());
    } catch (const std::invalid_argument&) {
        throw platform::core::Error("KeyframeClip: the scaling grid of " + item->libraryName() +
                                    " lies outside the picture of " + name);
    }
    // Name and position must be copied before the picture is cleared. Emptying its name afterwards
    // leaves the grid as the one that a search by this name finds.
    grid->setName(image->name());
    grid->setPosition(image->x(), image->y());
    image->setName("");
    image->setVisible(false);
    image->setWidth(0);
    image->setHeight(0);
    // Inserting at the picture's own place keeps the drawing order towards its neighbours and
    // moves the picture to index + 1.
    container.addChildAt(grid, index);
    return grid;
}

}  // namespace

void KeyframeClipItemFactory::inject(platform::mvc::Injector& in) {
    in.fill(_injector);
}

std::shared_ptr<const KeyframeViewParts> KeyframeClipItemFactory::viewParts() const {
    // Only list boxes and radial progress bars come through here, so the other kinds can be made
    // without an injector.
    if (!_injector) throw platform::core::Error("KeyframeClipItemFactory: not injected, no view parts");
    return _injector->getInstance<KeyframeViewParts>();
}

std::shared_ptr<UIItem> KeyframeClipItemFactory::createItem(KeyframeClip& owner,
                                                            const KeyframeClipItemType& itemType,
                                                            const std::shared_ptr<KeyframeElement>& data,
                                                            DisplayObjectContainer& container,
                                                            int indexToInsert) {
    // An empty kind is an expected outcome, so it returns without a log line.
    if (itemType == Kind::EMPTY || !data) return nullptr;
    if (itemType == Kind::TEXT) {
        // The kind may come from a "ui_type" property on a child that is not a text, so the type
        // is tested before use.
        const auto* text = dynamic_cast<const TextLibraryChild*>(data.get());
        if (text) return makeText(*text, container, indexToInsert);
        skip(itemType, data->name().value_or(""), "it is no text child");
        return nullptr;
    }
    if (itemType == Kind::SCALE_GRID) return makeScaleGrid(*data, container, indexToInsert);

    const std::string name = data->name().value_or("");
    // The element's own index tells siblings of the same name apart; indexToInsert plays no part
    // from here on.
    const auto child = locate(container, name, data->index());
    if (!child) {
        skip(itemType, name, "no display object of its name");
        return nullptr;
    }
    // Accepts any display object, so it must stay ahead of the movie and container tests.
    if (itemType == Kind::STATIC_IMAGE) return std::make_shared<keyframeData::UIStaticImage>(child);
    if (itemType == Kind::ICON) {
        auto movie = std::dynamic_pointer_cast<platform::anim::TimelineMovie>(child);
        if (movie) return std::make_shared<keyframeData::UIIcon>(std::move(movie));
        skip(itemType, name, "its display object is no keyframe movie");
        return nullptr;
    }
    // All remaining kinds work on a container, so this one test serves every branch below.
    auto clip = std::dynamic_pointer_cast<DisplayObjectContainer>(child);
    if (!clip) {
        skip(itemType, name, "its display object is no container");
        return nullptr;
    }
    if (itemType == Kind::BUTTON) return std::make_shared<keyframeData::UIButton>(clip, data);
    if (itemType == Kind::MOUSE_EVENT_BUTTON) {
        // Without a native root the button is still made, with a null stage.
        const NativeRoot* root = NativeRoot::instance();
        return std::make_shared<keyframeData::UIMouseEventButton>(clip, data,
                                                                  root ? &root->nativeStage() : nullptr);
    }
    if (itemType == Kind::LABEL) return std::make_shared<keyframeData::UILabel>(clip);
    if (itemType == Kind::UI_CONTAINER)
        return std::make_shared<keyframeData::UIContainer>(clip, data, &owner);
    if (itemType == Kind::PANEL) return std::make_shared<keyframeData::UIPanel>(clip, owner, data);
    if (itemType == Kind::SCALABLE_PANEL)
        return std::make_shared<keyframeData::UIScalablePanel>(clip, owner, data);
    if (itemType == Kind::FOLDING_PANEL) return std::make_shared<keyframeData::UIFoldingPanel>(clip, data);
    if (itemType == Kind::DIALOG_PANEL)
        return std::make_shared<keyframeData::UIDialogPanel>(clip, owner, data);
    if (itemType == Kind::SCROLL_AREA) return std::make_shared<keyframeData::UIScrollArea>(clip);
    if (itemType == Kind::LISTBOX) return std::make_shared<keyframeData::UIListBox>(clip, data, *viewParts());
    if (itemType == Kind::PROGRESS_BAR) return std::make_shared<keyframeData::UIProgressBar>(clip, data);
    if (itemType == Kind::RADIAL_PROGRESS_BAR)
        return std::make_shared<keyframeData::UIRadialProgressBar>(clip, viewParts());
    // Reached by IMAGE, the one kind without a test above; a new kind added without its own branch
    // would end up here as an image too. The element mapped during the clip's walk is preferred,
    // and data serves when the walk did not map this container.
    const auto mapped = owner.getElement(clip.get());
    auto image = keyframeData::UIImage::create(clip, mapped ? mapped : data);
    // Injection comes after creation, and without an injector the image is returned as created.
    if (_injector) _injector->injectInto(image);
    return image;
}

}  // namespace game
