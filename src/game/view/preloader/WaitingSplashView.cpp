/*
 * Carries the splash through a chain of asynchronous steps: the logo is read and decoded, the clip
 * is read or taken from the cache, and the server answers on the version. That answer leads either
 * to the update notice or to the status texts and, once a label is given, the play button. A logo
 * that fails is passed over, while a clip that fails ends the chain. Late callbacks check
 * _destroyed and _clip before touching the display, and _versionKnown and _updateShown decide what
 * happens to a button label. inject has to come before postConstruct, which already uses the event
 * loop.
 */
#include "game/view/preloader/WaitingSplashView.h"

#include <cmath>
#include <utility>

#include "game/APIDataBase/ServerAPI.h"
#include "game/GlobalConst.h"
#include "game/model/Environment.h"
#include "game/model/NativeRoot.h"
#include "game/model/text/LocalizationController.h"
#include "game/utils/TweenAnimationUtils.h"
#include "game/view/FaderEffector.h"
#include "game/view/utils/BlackBackImage.h"
#include "platform/anim/KeyframeAnimLibrary.h"
#include "platform/anim/KeyframeLibraryReader.h"
#include "platform/anim/TimelineMovie.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/display/AsyncImageDecoder.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/display/TouchEvent.h"
#include "platform/display/Tween.h"
#include "platform/runtime/ApplicationFolders.h"
#include "platform/runtime/AsyncFileReader.h"
#include "platform/runtime/LocalStore.h"
#include "platform/runtime/LocalStoreRegistry.h"
#include "platform/runtime/UrlOpener.h"

namespace game {

using platform::anim::KeyframeAnimLibrary;
using platform::anim::TimelineMovie;
using platform::core::Log;
using namespace platform::display;

namespace {

// Upper case of the Latin and Cyrillic letters the splash texts use; other characters
// stay as they are.
std::string upperCase(const std::string& text) {
    // Works on UTF-8 bytes. Each mapped letter keeps its two-byte length, so the output is as long
    // as the input and the reserve is enough.
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            out += static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
            continue;
        }
        // Lead bytes 0xd0 and 0xd1 cover the Cyrillic letters and 0xc3 the accented Latin ones.
        // The bounds check keeps a lead byte at the very end of the text from reading past it;
        // such a byte is copied as it is.
        if ((c == 0xd0 || c == 0xd1 || c == 0xc3) && i + 1 < text.size()) {
            // Joins five bits of the lead byte and six of the next into the code point. For the
            // bytes 0xd1 0x80 this gives 0x440; less 0x20 it is 0x420, written back as 0xd0 0xa0.
            // The lead byte can change too, so both are rebuilt. 0xf7 is left out of the range
            // because it is the division sign, not a letter.
            unsigned code = ((c & 0x1fu) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3fu);
            if ((code >= 0x430 && code <= 0x44f) || (code >= 0xe0 && code <= 0xfe && code != 0xf7))
                code -= 0x20;  // а..я, à..þ
            else if (code >= 0x450 && code <= 0x45f)
                code -= 0x50;  // ѐ..џ
            out += static_cast<char>(0xc0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3f));
            ++i;
            continue;
        }
        out += static_cast<char>(c);
    }
    return out;
}

std::filesystem::path fileOf(const std::string& url) {
    // An address that does not resolve becomes an empty path, so the caller gets a value in either
    // case.
    return platform::runtime::ApplicationFolders::current().resolve(url).value_or(std::filesystem::path());
}

}  // namespace

WaitingSplashView::WaitingSplashView() {
    setName(NAME);
}

WaitingSplashView::~WaitingSplashView() {
    stopTimers();
}

void WaitingSplashView::inject(platform::mvc::Injector& in) {
    in.fill(_loop, _random, _server, _environment);
    // The opener is optional. Without a mapping the pointer stays null, and the update button logs
    // the store address instead of opening it.
    if (in.hasMapping<platform::runtime::UrlOpener>()) in.fill(_urlOpener);
}

void WaitingSplashView::postConstruct() {
    // The shared cache of the game root is taken only while the view still points at its own. A
    // cache set earlier through setClipCache is kept, and without a root the clip lives no longer
    // than this view's own copy of the library.
    if (_cache == &_ownCache)
        if (NativeRoot* root = NativeRoot::instance()) _cache = &root->splashClip();
    _logoReader = std::make_unique<platform::runtime::AsyncFileReader>(*_loop);
    _clipReader = std::make_unique<platform::runtime::AsyncFileReader>(*_loop);
    _buttonReader = std::make_unique<platform::runtime::AsyncFileReader>(*_loop);
    _decoder = std::make_unique<AsyncImageDecoder>(_loop);
    _clipLibraryReader = std::make_unique<platform::anim::KeyframeLibraryReader>(*_loop);
    _buttonLibraryReader = std::make_unique<platform::anim::KeyframeLibraryReader>(*_loop);

    // Comes before any text is chosen, since the logo variant and the texts are later picked by
    // currentLanguage.
    LocalizationController::checkLang();
    readFile(*_logoReader, LOGO_URL, [this](std::vector<uint8_t> bytes) {
        _decoder->decode(
            std::move(bytes), LOGO_URL, _life.guard([this](const std::shared_ptr<Texture>& texture) {
                // Success, a decoding failure and a reading failure all end in logoLoaded, the
                // last two with null, so the clip is asked for whichever way the logo turns out.
                logoLoaded(std::make_shared<Image>(texture));
            }),
            _life.guard([this](const std::string& message) {
                Log::warning(std::string("waiting splash: the logo does not decode: ") + message);
                logoLoaded(nullptr);
            }));
    });
}

void WaitingSplashView::readFile(platform::runtime::AsyncFileReader& reader, const std::string& url,
                                 std::function<void(std::vector<uint8_t>)> done) {
    // The url is captured by value because the failure callback runs after this call has returned.
    // Only the logo has a fallback here; for other files the failure is just logged.
    reader.open(fileOf(url),
                {nullptr, _life.guard(std::move(done)), _life.guard([this, url](const std::string& message) {
                     Log::error("waiting splash: " + url + " cannot be read: " + message);
                     // Without its logo the splash goes on to the clip.
                     if (url == LOGO_URL) logoLoaded(nullptr);
                 })});
}

void WaitingSplashView::logoLoaded(const std::shared_ptr<Image>& logo) {
    // Once a clip exists the logo has no more use, and loading must not start a second time.
    if (_destroyed || _clip) return;
    if (logo) {
        _logo = logo;
        // The image is scaled to the stage height, so it is drawn smoothed.
        _logo->setSmoothing(true);
        if (Stage* s = stage())
            fitToHeight(*_logo, static_cast<float>(s->stageWidth()), static_cast<float>(s->stageHeight()));
        addChild(_logo);
    }
    loadClip();
}

void WaitingSplashView::loadClip() {
    // With a cached library clipLoaded runs at once, within this call. Otherwise it runs from the
    // reader's signal, after the library has been put in the cache for the next view.
    if (*_cache) {
        clipLoaded(*_cache);
        return;
    }
    _clipLibraryReader->loaded.add(_life.guard([this](const std::shared_ptr<KeyframeAnimLibrary>& library) {
        *_cache = library;
        clipLoaded(library);
    }));
    _clipLibraryReader->failed.add(_life.guard([](const std::string& message) {
        Log::error("waiting splash: the splash clip does not load: " + message);
    }));
    // The signal handlers are connected before the file is opened, so no result of the library
    // reader can arrive unheard.
    readFile(*_clipReader, CLIP_URL,
             [this](std::vector<uint8_t> bytes) { _clipLibraryReader->read(std::move(bytes), CLIP_URL); });
}

DisplayObject* WaitingSplashView::part(const std::string& name) const {
    // Needs _clip: before the clip is in, or for an unknown name, this throws instead of returning
    // null. Callers can therefore use the result without a check, but should test _clip first
    // where its absence is normal.
    DisplayObject* found = _clip ? _clip->getChildByName(name) : nullptr;
    if (!found) throw platform::core::Error("waiting splash: the splash clip has no part " + name);
    return found;
}

std::shared_ptr<TextField> WaitingSplashView::fillSlot(DisplayObject* slot, float width, float height,
                                                       float size) {
    // A null slot and a slot that is no container are refused alike, which lets callers pass the
    // result of a lookup directly.
    DisplayObjectContainer* container = slot ? slot->asContainer() : nullptr;
    if (!container) throw platform::core::Error("waiting splash: a text slot of the clip is missing");
    TextFormat format;
    format.size = size;
    format.color = 0xffffff;
    auto field = std::make_shared<TextField>(width, height, "", format);
    field->setName("text");
    // The field ignores touches, so a label does not take the tap meant for the button beneath it.
    field->setTouchable(false);
    container->addChild(field);
    return field;
}

void WaitingSplashView::clipLoaded(const std::shared_ptr<KeyframeAnimLibrary>& library) {
    if (_destroyed) return;
    // A missing part or slot throws from part or fillSlot, and the handler below drops the clip.
    // The server is then never asked for the version, so the logo, if there is one, stays up.
    try {
        _clip = library->createMovie(CLIP_NAME);
        _clip->setName(CLIP_NAME);
        _clip->gotoAndStop(1);
        // These parts belong to later states: the language logos and the button wait for the
        // version answer, the second indicator for 100 percent, the window for an outdated client.
        // Looking them up here also proves early that the clip has them.
        for (const char* name : {"logoEN", "logoRU", "updateWindow", "btnPlay", "secondLoader"})
            part(name)->setVisible(false);
        _info = fillSlot(part("info"), 600, 28, 18);
        _info->setAlign(HorizontalAlign::Left, VerticalAlign::Center);
        _info->setColor(0xc8d2dc);
        _info->setIsHtmlText(true);
        _hint = fillSlot(part("tf_hint"), 600, 40, 15);
        _hint->setWordWrap(true);
        // The label sits inside the button's own movie, so the lookup takes two steps. A missing
        // button becomes a null slot, which fillSlot reports as an error.
        auto* button = _clip->getMovieByName("btnPlay");
        _buttonLabel = fillSlot(button ? button->getChildByName("label") : nullptr, 220, 44, 26);
        _buttonLabel->setBold(true);
        setHint("");
        part("tf_hint")->setVisible(true);
    } catch (const platform::core::Error& e) {
        Log::error(e.message());
        _clip.reset();
        return;
    }
    if (Stage* s = stage())
        fitToHeight(*_clip, static_cast<float>(s->stageWidth()), static_cast<float>(s->stageHeight()));
    // The clip is built and scaled but not yet on the display list. It is added only in
    // versionKnown, so the logo covers the wait for the server.
    _server->addOnGetVersionCallback(_life.guard([this](bool playable) { versionKnown(playable); }));
}

void WaitingSplashView::versionKnown(bool playable) {
    // The answer can come after destroyLoader, which clears the clip.
    if (_destroyed || !_clip) return;
    if (_logo) {
        removeChild(_logo, true);
        _logo.reset();
    }
    // Index 0 puts the clip beneath any other child of the view. Adding it to the juggler is
    // undone in destroyLoader.
    addChildAt(_clip, 0);
    TweenAnimationUtils::juggler().add(_clip);
    // An outdated client leaves here, before the texts are read, so its status timers never start
    // and no tap on the play button is listened for.
    if (!playable) {
        showUpdate();
        return;
    }
    DisplayObject* button = part("btnPlay");
    _playTap = button->addEventListener<TouchEvent>(TouchEvent::TOUCH, [this, button](TouchEvent& event) {
        if (event.getTouch(button, TouchPhase::Ended)) playTapped();
    });
    const bool russian = LocalizationController::currentLanguage() == LocalizationController::LANGUAGE_RU;
    part("logoRU")->setVisible(russian);
    part("logoEN")->setVisible(!russian);
    if (!_textsRead) readTexts();
    // Set before the waiting label is replayed; otherwise setLocalizationForBtn would only store
    // the label again. The exchange empties _pendingLabel first, so it is used once.
    _versionKnown = true;
    if (_pendingLabel) setLocalizationForBtn(*std::exchange(_pendingLabel, std::nullopt));
}

void WaitingSplashView::readTexts() {
    _textsRead = true;
    // When the language has no texts the strings and lists stay empty, and changeStatus then does
    // nothing on each tick.
    if (const auto texts = WaitingSplashTexts::read(WaitingSplashTexts::infoXML(),
                                                    LocalizationController::currentLanguage())) {
        _checkStateTxt = texts->check;
        _unpackStateTxt = texts->unpack;
        _hints = texts->hints;
        _loadTexts = texts->loadTexts;
        _firstLoad = texts->firstLoad;
    }
    // Both timers count from now, so the status changes after 1 second, then at 20, 40 and 60
    // seconds. The handle is cleared when the first one fires, since there is nothing left to
    // cancel.
    _firstStatus = _loop->setTimeout(_life.guard([this] {
        _firstStatus = 0;
        changeStatus();
    }),
                                     FIRST_STATUS_MS);
    _statusTimer = _loop->setInterval(_life.guard([this] { changeStatus(); }), STATUS_EVERY_MS);
    setHint("");
    // The long first-start line shows only while the local store has no "profile" entry; otherwise
    // the hint stays blank.
    const auto store = platform::runtime::LocalStoreRegistry::current().open(GlobalConst::STORE_NAME);
    if (!store->has("profile")) setHint(_firstLoad);
}

void WaitingSplashView::changeStatus() {
    // The check also protects the subtraction below: size() is unsigned, and 0 - 1 would wrap to a
    // huge number.
    if (_hints.empty() || _loadTexts.empty()) return;
    const double r = _random->next();
    // Rounding spreads r over 0 to size - 1. With 12 texts, r = 0.5 gives 5.5, which rounds to
    // index 6. The first and last entries each cover half as much of the range as the others. The
    // line is only stored here; loadStateTxt hands it out.
    const auto index = static_cast<size_t>(std::lround(r * static_cast<double>(_loadTexts.size() - 1)));
    _loadStateTxt = _loadTexts[index];
}

void WaitingSplashView::setHint(const std::string& text) {
    // The text is kept as given, and only the field shows it in upper case.
    _hintText = text;
    if (!_hint) return;
    _hint->setText(upperCase(text));
}

void WaitingSplashView::SetLoadingPercent(double percent) {
    if (!_clip) return;
    // A value off the scale would ask for a frame the bar does not have.
    const int frame = std::isnan(percent) ? 0 : static_cast<int>(std::clamp(percent, 0.0, 100.0));
    _clip->gotoAndStop(std::max(frame, 1));
    part("secondLoader")->setVisible(frame == 100);
}

void WaitingSplashView::setLocalizationForBtn(const std::string& label) {
    if (_destroyed || _updateShown) return;
    if (!_clip || !_versionKnown) {
        // Only the latest label waits; a second call before the version answer replaces the first.
        _pendingLabel = label;
        return;
    }
    _buttonLabel->setText(label);
    part("info")->setVisible(false);
    part("tf_hint")->setVisible(false);
    part("secondLoader")->setVisible(false);
    // A later call may change the label, but the handlers are connected and the file read only
    // once. Without this the entrance would be played again.
    if (_buttonAnimationAsked) return;
    _buttonAnimationAsked = true;
    _buttonLibraryReader->loaded.add(_life.guard(
        [this](const std::shared_ptr<KeyframeAnimLibrary>& library) { buttonAnimationLoaded(library); }));
    _buttonLibraryReader->failed.add(_life.guard([this](const std::string& message) {
        Log::error("waiting splash: the button animation does not load: " + message);
        // Null tells the next step to bring in the button with the clip's own still picture.
        buttonAnimationLoaded(nullptr);
    }));
    readFile(*_buttonReader, BUTTON_ANIMATION_URL, [this](std::vector<uint8_t> bytes) {
        _buttonLibraryReader->read(std::move(bytes), BUTTON_ANIMATION_URL);
    });
}

void WaitingSplashView::buttonAnimationLoaded(const std::shared_ptr<KeyframeAnimLibrary>& library) {
    if (_destroyed || !_clip) return;
    TimelineMovie* button = _clip->getMovieByName("btnPlay");
    if (library && library->hasSymbol(BUTTON_ANIMATION_SYMBOL)) {
        _buttonAnimation = library->createMovie(BUTTON_ANIMATION_SYMBOL);
        // Index 1 places the animation just above the button's lowest child, so the label added
        // earlier stays on top where it comes later. The min keeps the index valid for a button
        // with no children.
        button->addChildAt(_buttonAnimation, std::min(1, button->numChildren()));
        // The still picture is hidden by position, not by name, so reordering the clip's children
        // would hide the wrong one.
        _clip->getChildAt(STILL_BUTTON_INDEX)->setVisible(false);
    }
    // From transparent and half as large again about its centre, to its size and place.
    const std::shared_ptr<DisplayObject> shown = button->sharedSelf();
    // The resting place and scale are saved before the button is enlarged, because the tweens must
    // end on exactly these values.
    const float x = shown->x();
    const float y = shown->y();
    const Rect bounds = shown->getBounds(shown->parent());
    const float cx = bounds.x + bounds.width / 2;
    const float cy = bounds.y + bounds.height / 2;
    const float scaleX = shown->scaleX();
    const float scaleY = shown->scaleY();
    shown->setAlpha(0);
    shown->setScaleX(scaleX * 1.5f);
    shown->setScaleY(scaleY * 1.5f);
    // Scaling works from the object's origin, so the position is moved to hold the centre still.
    // With x = 40 and a width of 120 the centre is 100; the new x is 100 - 60 * 1.5 = 10, and the
    // width of 180 again centres on 100.
    shown->setX(cx - (cx - x) * 1.5f);
    shown->setY(cy - (cy - y) * 1.5f);
    shown->setVisible(true);
    Juggler& juggler = TweenAnimationUtils::juggler();
    auto fade = std::make_shared<Tween>(shown, 0.5, Transitions::LINEAR);
    fade->fadeTo(1);
    juggler.add(fade);
    // Scale and position run in one tween with the same easing, so the centre holds still
    // throughout. The fade is separate because it is shorter, 0.5 seconds against 0.8.
    auto shrink = std::make_shared<Tween>(shown, 0.8, Transitions::EASE_OUT_BACK);
    shrink->animate("scaleX", scaleX);
    shrink->animate("scaleY", scaleY);
    shrink->moveTo(x, y);
    juggler.add(shrink);
}

void WaitingSplashView::playTapped() {
    // The cover doubles as the mark that play was chosen, so further taps during the fade do
    // nothing.
    if (_cover || !_clip) return;
    // Measured in this view's coordinates, because the cover is added to the view and not to the
    // clip.
    const Rect bounds = _clip->getBounds(this);
    _cover = BlackBackImage::getCpuBack(bounds.width, bounds.height);
    _cover->setName("cover");
    _cover->setPosition(bounds.x, bounds.y);
    _cover->setAlpha(0);
    addChild(_cover);
    const auto tween = TweenAnimationUtils::fade(_cover, 1, COVER_SECONDS, Transitions::EASE_OUT);
    tween->setOnComplete(_life.guard([this] {
        // The view is hidden only once the cover is opaque, and the signal goes out from the
        // callback of showSplash. Listeners therefore start their work with the fader's splash
        // already in place.
        setVisible(false);
        FaderEffector::showSplash(_life.guard([this] { _playerReady.dispatch(); }));
    }));
}

void WaitingSplashView::showUpdate() {
    // Set first, so a label that arrives from now on is dropped by setLocalizationForBtn.
    _updateShown = true;
    for (const char* name : {"logoEN", "logoRU", "pers", "tf_hint", "info", "btnPlay", "secondLoader"})
        part(name)->setVisible(false);
    TimelineMovie* window = _clip->getMovieByName("updateWindow");
    TimelineMovie* ok = window ? window->getMovieByName("btn_ok") : nullptr;
    if (!window || !ok) {
        Log::error("waiting splash: the update notice is missing from the splash clip");
        return;
    }
    const auto title = fillSlot(window->getChildByName("label"), 520, 44, 28);
    title->setBold(true);
    title->setColor(0x4a3218);
    const auto message = fillSlot(window->getChildByName("info_text"), 520, 150, 20);
    message->setWordWrap(true);
    message->setColor(0x4a3218);
    const auto button = fillSlot(ok->getChildByName("label"), 160, 32, 20);
    button->setBold(true);
    // The texts are read here because readTexts is skipped on this path. If the language has no
    // update texts, the window still opens, with blank fields.
    if (const auto texts = WaitingSplashTexts::read(WaitingSplashTexts::infoXML(),
                                                    LocalizationController::currentLanguage());
        texts && texts->update) {
        title->setText(texts->update->label);
        message->setText(texts->update->info);
        button->setText(texts->update->btn);
    }
    window->setVisible(true);
    _updateTap = ok->addEventListener<TouchEvent>(TouchEvent::TOUCH, [this, ok](TouchEvent& event) {
        if (!event.getTouch(ok, TouchPhase::Ended)) return;
        // The store page is looked up at the moment of the tap, under a key chosen by platform.
        const std::string& key =
            GlobalConst::IS_ANDROID() ? Environment::STORE_PAGE_ANDROID : Environment::STORE_PAGE_IOS;
        const std::string address = _environment->proxy()->get(key).toText();
        if (_urlOpener)
            _urlOpener->open(address);
        else
            Log::warning("waiting splash: nothing opens the store page " + address);
    });
}

void WaitingSplashView::stopTimers() {
    // The destructor also comes here, and a view that was never injected has no loop.
    if (!_loop) return;
    _loop->cancel(_firstStatus);
    _loop->cancel(_statusTimer);
    // Zeroing the handles lets this run again, from destroyLoader and later from the destructor,
    // without cancelling an old handle twice.
    _firstStatus = _statusTimer = 0;
}

void WaitingSplashView::destroyLoader() {
    if (_destroyed) return;
    // Raised before anything is taken down, so that callbacks still under way return early and a
    // second call does nothing.
    _destroyed = true;
    stopTimers();
    if (_logo) removeChild(_logo, true);
    _logo.reset();
    if (!_clip) return;
    // The button belongs to the clip, so its listener has to go while the clip is still held.
    if (DisplayObject* button = _clip->getChildByName("btnPlay")) button->removeEventListener(_playTap);
    _playTap = 0;
    if (_buttonAnimation) _buttonAnimation->removeFromParent(true);
    _buttonAnimation.reset();
    TweenAnimationUtils::juggler().remove(_clip.get());
    removeChild(_clip, true);
    _clip.reset();
    // The fields were added to containers inside the clip. Dropping these references makes infoTxt
    // and hintTxt return null again.
    _info.reset();
    _hint.reset();
    _buttonLabel.reset();
}

void WaitingSplashView::fitToHeight(DisplayObject& object, float width, float height) {
    // The clip is measured by its design canvas and not by its current bounds, which depend on
    // what its parts happen to show. Other objects have their present scale divided out first.
    const bool isClip = &object == _clip.get();
    const float naturalWidth = isClip ? DESIGN_WIDTH : object.width() / object.scaleX();
    const float naturalHeight = isClip ? DESIGN_HEIGHT : object.height() / object.scaleY();
    if (naturalHeight <= 0) return;
    const float scale = height / naturalHeight;
    object.setScaleX(scale);
    object.setScaleY(scale);
    // Height decides the scale and the width is centred. On a 1024 by 768 stage the clip is scaled
    // by 1.024 to about 1366 wide, and x becomes about -171, so both sides are cut equally.
    object.setX((width - naturalWidth * scale) / 2);
    object.setY(0);
}

}  // namespace game
