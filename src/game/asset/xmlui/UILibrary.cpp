/*
 * Loads a UI pack from its archive and builds display objects from its items. load reads the
 * descriptions and starts the texture; once the worker's tasks are complete, finish makes the
 * atlas and the bitmap fonts, closes the archive and dispatches COMPLETE or ERROR. After that a
 * clip is built by UIClip::create calling back buildItemInto, which makes each element through
 * createElement and calls itself for nested clips. The clips draw on the atlas, so destroy
 * releases them before it.
 */
#include "game/asset/xmlui/UILibrary.h"

#include <cmath>

#include "game/asset/common/AssetEnvironment.h"
#include "game/asset/uiElements/UIStaticImage.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/PackXml.h"
#include "game/asset/xmlui/PngTextureLoader.h"
#include "game/asset/xmlui/TextureAtlasJson.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/asset/xmlui/UIElementInfo.h"
#include "game/asset/xmlui/UIElementRequest.h"
#include "game/asset/xmlui/UIItemSprite.h"
#include "game/asset/xmlui/UILibraryElementAsset.h"
#include "game/asset/xmlui/UILibraryItemAsset.h"
#include "game/asset/xmlui/UILibraryTypes.h"
#include "game/asset/xmlui/UIShape.h"
#include "game/utils/async/ParallelWorker.h"
#include "game/utils/error/NotImplementsError.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/display/BitmapFont.h"
#include "platform/display/FontRegistry.h"
#include "platform/display/Image.h"
#include "platform/display/NineSliceImage.h"
#include "platform/display/Quad.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/ZipArchive.h"

namespace game {

using platform::core::Error;
using platform::core::Value;
using platform::display::DisplayObject;

namespace {

constexpr double PI = 3.14159265358979323846;

}  // namespace

// A given archive wins and the bytes are then ignored; the bytes are opened only when there is no
// archive.
UILibrary::UILibrary(std::shared_ptr<AssetEnvironment> env, std::vector<uint8_t> bytes,
                     std::shared_ptr<const platform::runtime::ZipArchive> archive, std::string sourceName)
    : _env(std::move(env)), _archive(std::move(archive)), _sourceName(std::move(sourceName)) {
    if (!_archive) {
        if (bytes.empty())
            throw Error("UILibrary " + _sourceName + ": neither archive bytes nor an archive given");
        _archive = std::make_shared<const platform::runtime::ZipArchive>(std::move(bytes), _sourceName);
    }
}

UILibrary::~UILibrary() {
    // The loader's listeners capture this library, so it is cleared while the members they write
    // to still exist.
    if (_loader) _loader->clear();
}

platform::mvc::Injector* UILibrary::injector() const {
    return _env ? _env->injector() : nullptr;
}

// Without an injector or a mapped clock the time is 0, and the load times traced in finish come
// out as 0s 0ms.
int64_t UILibrary::nowMs() const {
    platform::mvc::Injector* in = injector();
    if (!in || !in->hasMapping<platform::core::Clock>()) return 0;
    return in->getInstance<platform::core::Clock>()->nowMs();
}

std::string UILibrary::readText(const std::string& member) const {
    const std::vector<uint8_t> bytes = _archive->read(member, MAX_MEMBER_BYTES);
    return std::string(bytes.begin(), bytes.end());
}

// Failures in here are thrown to the caller, while those met later in finish arrive as an ERROR
// event.
void UILibrary::load() {
    platform::core::trace("load:" + _sourceName);
    _loadStart = nowMs();
    // A null archive is the mark of a library that has loaded or been closed, since the
    // constructor leaves it set. So load cannot run again after finish has succeeded.
    if (!_archive) throw Error("UILibrary " + _sourceName + ": already loaded");
    _worker = std::make_unique<ParallelWorker>(_liveness.guard([this] { finish(); }));
    if (!_archive->contains(LIBRARY_MEMBER))
        throw Error("The UI pack " + _sourceName + " has no library.json");
    _libraryDescription = Value::fromJson(readText(LIBRARY_MEMBER)).get("data");
    // A pack may come without an atlas. No texture is loaded then, and finish makes neither atlas
    // nor fonts.
    if (_archive->contains(ATLAS_MEMBER)) {
        _atlasDescription = Value::fromJson(readText(ATLAS_MEMBER)).get("data");
        const Value type = _libraryDescription.get("textureType");
        _textureType = TextureType::parse(type.isText() ? type.asText() : "", &TextureType::PNG);
        if (!_archive->contains(_textureType->memberName()))
            throw Error("The UI pack " + _sourceName + " has no " + _textureType->memberName());
        startTexture();
    }
    _libraryAsset = std::make_shared<UILibraryAsset>(_env, _libraryDescription);
    for (const auto& item : _libraryAsset->items()) {
        const auto font = std::dynamic_pointer_cast<UILibraryItemBitmapFontAsset>(item);
        if (!font) continue;
        std::string description;
        if (!font->xmlName().empty() && _archive->contains(font->xmlName()))
            description = PackXml::check(readText(font->xmlName()), _sourceName + ":" + font->xmlName());
        // A font whose XML is not named or not in the archive still gets an entry, an empty one,
        // which finish passes on to the BitmapFont.
        _fontDescriptions[font->fontName()] = std::move(description);
    }
    // finish reads _libraryAsset and _fontDescriptions, so the worker starts only when both are
    // filled and the texture's task has been taken.
    _worker->start();
}

void UILibrary::startTexture() {
    // The task holds finish back until one of the two listeners below completes it. Both are added
    // before the loader starts, so an answer given during its load call is not missed.
    const auto task = _worker->getTask();
    if (*_textureType == TextureType::ATF) {
        _loader = std::make_unique<AtfTextureLoader>();
    } else {
        platform::mvc::Injector* in = injector();
        if (!in || !in->hasMapping<platform::runtime::EventLoop>())
            throw Error("UILibrary " + _sourceName + ": no event loop to decode the texture on");
        _loader = std::make_unique<PngTextureLoader>(in->getInstance<platform::runtime::EventLoop>());
    }
    _loader->completeSignal().add([this, task](std::shared_ptr<platform::display::Texture> texture) {
        _texture = std::move(texture);
        task->complete();
    });
    _loader->errorSignal().add([this, task](const std::string& message) {
        platform::core::Log::error("The texture of the UI pack " + _sourceName +
                                   " cannot be made: " + message);
        // A failed texture completes the task as well, or finish would never run. finish then
        // finds no texture and reports the failure as an ERROR event.
        task->complete();
    });
    _loader->load(_archive->read(_textureType->memberName(), MAX_MEMBER_BYTES));
}

void UILibrary::finish() {
    const int64_t now = nowMs();
    // A load of 2345 ms is traced as "2s 345ms".
    platform::core::trace("workerComplete:" + _sourceName + " " + std::to_string((now - _loadStart) / 1000) +
                          "s " + std::to_string((now - _loadStart) % 1000) + "ms");
    _loadStart = now;
    std::unique_ptr<ITextureLoader> loader = std::move(_loader);
    if (loader) loader->clear();
    try {
        if (_atlasDescription) {
            if (!_texture)
                throw Error("The UI pack " + _sourceName + " has no texture to build its atlas on");
            _atlas = std::make_shared<TextureAtlasJson>(_texture, *_atlasDescription);
        }
        auto& fonts = platform::display::FontRegistry::instance();
        for (const auto& item : _libraryAsset->items()) {
            const auto font = std::dynamic_pointer_cast<UILibraryItemBitmapFontAsset>(item);
            // Bitmap fonts are cut from the atlas. A font without an atlas or without its
            // sub-texture is passed over, and the pack still loads.
            if (!font || !_atlas) continue;
            const auto texture = _atlas->getTexture(font->bitmapIndex());
            if (!texture) continue;
            auto bitmapFont = std::make_shared<const platform::display::BitmapFont>(
                texture, _fontDescriptions[font->fontName()]);
            fonts.registerBitmapFont(font->fontName(), bitmapFont);
            // The font is kept beside its name because destroy unregisters by both.
            _registeredFonts.emplace_back(font->fontName(), std::move(bitmapFont));
        }
        closeArchive();
    } catch (const std::exception& e) {
        // An Error gives its own message() here, other exceptions their what(). Fonts registered
        // before the failure stay so until destroy.
        const std::string message =
            std::string("The UI pack ") + _sourceName + " cannot be finished: " +
            (dynamic_cast<const Error*>(&e) ? static_cast<const Error&>(e).message() : std::string(e.what()));
        platform::core::Log::error(message);
        _worker.reset();
        dispatchEventWith(ERROR, false, message);
        return;
    }
    // Set before the event, so that listeners already find the library loaded.
    _loaded = true;
    _worker.reset();
    // A listener may destroy the library; the loader, which may be the one dispatching
    // now, is a local and goes last.
    dispatchEventWith(platform::display::Event::COMPLETE);
}

void UILibrary::closeArchive() {
    _archive.reset();
}

// Fails instead of returning null, so createClip and buildItemInto use the result unchecked.
std::shared_ptr<UILibraryItemAsset> UILibrary::rootItem(const std::string& name) const {
    if (!_libraryAsset) throw Error("UILibrary " + _sourceName + ": clips are built after loading");
    const auto item = _libraryAsset->getLibraryItem(name);
    if (!item) throw Error("The UI pack " + _sourceName + " has no item " + name);
    return item;
}

// Makes a new clip at each call and keeps no hold on it. The library must itself be owned by a
// shared_ptr, or shared_from_this fails.
std::shared_ptr<UIClip> UILibrary::createClip(const std::string& name) {
    return UIClip::create(shared_from_this(), rootItem(name));
}

std::shared_ptr<UIClip> UILibrary::getClip(const std::string& name) {
    const auto found = _sharedClips.find(name);
    if (found != _sharedClips.end()) return found->second;
    auto clip = createClip(name);
    // Stored only once it is built, so a failed build leaves no entry and the next call tries
    // again. The clip is shared by all callers until its dispose takes it out through forgetClip.
    _sharedClips[name] = clip;
    return clip;
}

std::shared_ptr<UIClip> UILibrary::createRawClip(const std::string&) {
    throw NotImplementsError();
}

void UILibrary::forgetClip(const UIClip& clip) {
    // Clips are told apart by address. One made by createClip is not in the map, and nothing
    // happens.
    for (auto it = _sharedClips.begin(); it != _sharedClips.end(); ++it)
        if (it->second.get() == &clip) {
            _sharedClips.erase(it);
            return;
        }
}

void UILibrary::disposeSharedClips() {
    // Each clip's dispose calls forgetClip, which erases from _sharedClips. Walking a local map
    // keeps that from upsetting the loop, and its pointers keep each clip alive until its dispose
    // is over.
    auto clips = std::move(_sharedClips);
    _sharedClips.clear();
    for (auto& [name, clip] : clips) clip->dispose();
}

// Atlas, fonts and item records stay, so clips can still be built afterwards; only the archive and
// the shared clips go.
void UILibrary::destroyOnlyClip() {
    closeArchive();
    disposeSharedClips();
}

// The order matters: loader and worker go first so that no late finish refills the library, then
// the clips, then the fonts cut from the atlas, and the texture under them all last.
void UILibrary::destroy() {
    if (_loader) _loader->clear();
    _loader.reset();
    _worker.reset();
    disposeSharedClips();
    auto& fonts = platform::display::FontRegistry::instance();
    for (const auto& [name, font] : _registeredFonts) fonts.unregisterBitmapFont(name, font.get());
    _registeredFonts.clear();
    // The atlas holds the same texture as _texture, so one branch is enough. The second serves a
    // library destroyed after its texture arrived but before an atlas was made.
    if (_atlas)
        _atlas->dispose();
    else if (_texture)
        _texture->dispose();
    _atlas.reset();
    _texture.reset();
    _env.reset();
    _libraryAsset.reset();
    _libraryDescription = Value();
    _atlasDescription.reset();
    _fontDescriptions.clear();
    closeArchive();
}

// A missing sub-texture is traced and gives null, not a failure; createImage checks for it before
// using the texture's size or a scaling grid.
std::shared_ptr<platform::display::Texture> UILibrary::subTexture(const std::string& name) const {
    auto texture = _atlas ? _atlas->getTexture(name) : nullptr;
    if (!texture) platform::core::trace("UILibrary " + _sourceName + ": no sub-texture " + name);
    return texture;
}

std::shared_ptr<DisplayObject> UILibrary::createElementInstance(
    const std::shared_ptr<UILibraryElementAsset>& element) {
    const auto item = _libraryAsset ? _libraryAsset->getLibraryItem(element->libraryItem()) : nullptr;
    // A bitmap item needs no control and is shown directly. For any other item the listeners are
    // asked, and the result is null when none of them answers.
    if (const auto bitmap = std::dynamic_pointer_cast<UILibraryItemBitmapAsset>(item))
        return std::make_shared<platform::display::Image>(subTexture(bitmap->bitmapIndex()));
    UIElementRequest request(element);
    dispatchEvent(request);
    return request.uiElement();
}

// An image element reaches its bitmap in two steps: it names a clip item, and that clip's first
// element names the bitmap item. A break at either step fails with the names involved.
std::shared_ptr<DisplayObject> UILibrary::createImage(const std::shared_ptr<UILibraryElementAsset>& element) {
    const auto clip = std::dynamic_pointer_cast<UILibraryItemClipAsset>(
        _libraryAsset->getLibraryItem(element->libraryItem()));
    if (!clip)
        throw Error("The image element " + element->name().value_or("") + " of " + _sourceName +
                    " does not name a clip item: " + element->libraryItem());
    const auto first = clip->elements()->firstElement();
    const auto bitmap = first ? std::dynamic_pointer_cast<UILibraryItemBitmapAsset>(
                                    _libraryAsset->getLibraryItem(first->libraryItem()))
                              : nullptr;
    if (!bitmap)
        throw Error(
            "The clip item " + element->libraryItem() + " of " + _sourceName +
            " does not start with a bitmap instance" +
            (first ? ": its first element is " + first->name().value_or("") + " of " + first->libraryItem()
                   : std::string()));
    const auto& layer = element->layerType();
    const auto texture = subTexture(bitmap->bitmapIndex());
    if (layer == UILibraryLayerType::MASK) {
        // A mask is the bitmap's rectangle: the size its instance gives, else the bitmap's own
        // (an instance written without a size would mask everything away).
        float width = static_cast<float>(first->width());
        float height = static_cast<float>(first->height());
        // One missing side replaces both: an instance of 0 by 40 over a texture of 64 by 32 gives
        // a mask of 64 by 32.
        if ((width <= 0 || height <= 0) && texture) {
            width = texture->width();
            height = texture->height();
        }
        return std::make_shared<platform::display::Quad>(width, height, 0xffffff);
    }
    // The scaling grid is tested before "ui_type", so a static image whose clip has a grid becomes
    // a nine-slice image and not a UI item. Without a texture the grid is left aside.
    if (clip->hasScalingGrid() && texture)
        return std::make_shared<platform::display::NineSliceImage>(texture, *clip->scalingGridRect());
    if (element->property("ui_type") == "static_image")
        return std::make_shared<UIStaticImage>(texture, element);
    return std::make_shared<platform::display::Image>(texture);
}

std::shared_ptr<DisplayObject> UILibrary::createElement(
    const std::shared_ptr<UILibraryElementAsset>& element) {
    const auto& type = element->type();
    if (type == UILibraryElementType::INSTANCE) {
        // Checked beforehand, so that a null from createElementInstance can only mean that no
        // listener answered. An empty sprite then takes the place, and the element's children can
        // still be built into it.
        if (!_libraryAsset->getLibraryItem(element->libraryItem()))
            throw Error("The UI pack " + _sourceName + " has no item " + element->libraryItem() +
                        " for the element " + element->name().value_or(""));
        auto object = createElementInstance(element);
        return object ? object : std::make_shared<UISprite>();
    }
    if (type == UILibraryElementType::IMAGE) return createImage(element);
    if (type == UILibraryElementType::TEXT)
        return UITextField::create(std::static_pointer_cast<UILibraryElementTextAsset>(element));
    // Whatever is neither instance, image nor text becomes a shape.
    return std::make_shared<UIShape>(element);
}

void UILibrary::buildItemInto(const std::shared_ptr<UILibraryItemAsset>& item, UISprite& target) {
    const auto clip = std::dynamic_pointer_cast<UILibraryItemClipAsset>(item);
    if (!clip) throw NotImplementsError();
    // A clip that holds itself, directly or further down, would never end.
    if (_buildDepth >= MAX_NESTING)
        throw Error("The clip item " + item->name().value_or("") + " of " + _sourceName +
                    " nests deeper than " + std::to_string(MAX_NESTING) + " clips");
    ++_buildDepth;
    // Lowers the depth on every way out, a throw included. Otherwise each failed build would use
    // up some of the nesting allowed to later ones.
    struct Leave {
        int& depth;
        ~Leave() { --depth; }
    } leave{_buildDepth};
    const auto elements = clip->elements()->elements();
    std::map<std::string, std::shared_ptr<DisplayObject>> named;
    std::vector<std::pair<std::shared_ptr<DisplayObject>, std::string>> masked;
    // Walks from last to first, so the element listed first is appended last; the name table below
    // relies on this order too.
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        const auto& element = *it;
        const auto object = createElement(element);
        object->setX(static_cast<float>(element->x()));
        object->setY(static_cast<float>(element->y()));
        object->setScaleX(static_cast<float>(element->scaleX()));
        object->setScaleY(static_cast<float>(element->scaleY()));
        // The pack gives degrees and the display object takes radians: 90 becomes about 1.5708.
        object->setRotation(static_cast<float>(element->rotation() / 180 * PI));
        // The name must be set before appendFrame: adding the object makes the clip under
        // construction register it under the name it has at that moment.
        object->setName(element->name().value_or(""));
        named[object->name()] = object;  // of two alike, the one listed first stays
        target.appendFrame(element->frame(), object);
        if (element->layerType() == UILibraryLayerType::MASKED)
            masked.emplace_back(object, element->parentLayer());
        const auto sprite = std::dynamic_pointer_cast<UISprite>(object);
        // Children are built once their parent is in place, so that their additions too are seen
        // by the clip under construction. They are complete before the parent is injected and its
        // post-construct methods run.
        if (element->type().hasChildren() && sprite) buildItemInto(rootItem(element->libraryItem()), *sprite);
        if (platform::mvc::Injector* in = injector()) {
            if (sprite)
                in->injectInto(sprite);
            else
                in->injectInto(object);
        }
        // The record must be in place before the post-construct methods run, since reading a
        // property of a UIItemSprite without it fails.
        if (const auto uiItem = std::dynamic_pointer_cast<UIItemSprite>(object)) uiItem->initUIItem(element);
        UIElementInfo(object).runUIPostConstruct(element);
    }
    // Masks are set after the loop because a mask may be built later than the object it covers. It
    // is looked up by the masked element's parent layer among the names of this clip only, not
    // those of nested ones.
    for (const auto& [object, maskName] : masked) {
        const auto mask = named.find(maskName);
        if (mask == named.end())
            throw Error("Maks <" + maskName + "> not found for <" + object->name() + ">");
        if (const auto sprite = std::dynamic_pointer_cast<UISprite>(object))
            sprite->setUIMask(mask->second);
        else
            object->setMask(mask->second);
    }
}

}  // namespace game
