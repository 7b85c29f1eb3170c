#include "client/main/Main.h"

#include "client/lang/LanguageLoader.h"
#include "client/log/GameLog.h"
#include "client/main/DeepLink.h"
#include "client/main/Root.h"
#include "client/manager/AnalyticsManager.h"
#include "client/manager/AudioManager.h"
#include "client/manager/NotificationManager.h"
#include "client/scene/LiveOpsSplashManager.h"
#include "client/server/hub/Hub.h"
#include "client/server/hub/LivenessWatch.h"
#include "client/stage/Assets.h"
#include "client/stage/Canvas.h"
#include "client/telemetry/TelemetryManager.h"
#include "client/util/LocalStore.h"
#include "client/util/PlatformUtil.h"
#include "client/util/SaveTutorial.h"
#include "platform/core/Files.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "platform/display/AssetStore.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/display/text/FontFamily.h"
#include "platform/display/text/TextField.h"
#include "platform/host/SoundOutput.h"
#include "platform/host/Window.h"

#include <cstdio>
#include <cstdlib>

namespace brannoc {
namespace {

constexpr int TEHRAN_OFFSET_MINUTES = -210;
constexpr double PRE_LOADER_FADE_SECONDS = 10 * TICK_SECONDS;
/// How long the game shows why it cannot start before it ends.
constexpr double UNREADABLE_TEXTS_NOTICE_MS = 4000;
constexpr double UNREADABLE_TEXTS_SIZE = 22;
constexpr double UNREADABLE_TEXTS_WIDTH_SHARE = 0.8;

std::string supportedLanguageOf(const std::string& tag) {
    const std::string lowerCase = toLower(tag);
    const std::string id = lowerCase.substr(0, lowerCase.find(contains(lowerCase, "-") ? '-' : '_'));
    return findLanguage(id) ? id : std::string(Language::ENGLISH);
}

void logAttributionLink(const DeepLink& link, std::string_view source) {
    GameLog::print(
        "AppMetrica attribution deeplink:",
        Value::object({{"source", source}, {"path", link.path}, {"query", link.query}, {"fragment", link.fragment}}));
}

constexpr std::string_view START_PICTURE = "asset/images/start_picture.png";

Texture loadStartPicture() {
    AssetStore store;
    store.loadNow(START_PICTURE);
    return store.texture("start_picture");
}

void saveEverything() {
    LocalStore::flushNow();
    Save::flushTutorialDataNow();
}

}  // namespace

std::future<Texture> decodeStartPicture(std::string path) {
    // As the asset store reads a picture off the loop, without the runtime.
    return std::async(std::launch::async, [path = std::move(path)] {
        std::optional<Bitmap> bitmap = Bitmap::decode(readFile(path));
        if (!bitmap) {
            return Texture();
        }
        Texture::Region region = Texture::fromBitmap(std::move(*bitmap)).region();
        region.name = "start_picture";
        return Texture(std::move(region));
    });
}

void playInWindow(const std::vector<std::string>& links, const std::function<void()>& afterEachFrame) {
    Runtime& runtime = Runtime::current();
    Main::instance().prepareStartPicture();
    // Opening the window leaves the processor idle for a tenth of a second or more, while the start's assets would be
    // read only after the first frame, one after the other behind the frames that follow it.
    Root::readAssetsAhead();
    // A run that draws offscreen, such as a test's, neither opens at the player's last place nor changes it.
    Window window({.title = "Brannoc",
                   .iconPath = runtime.packagePath("asset/images/app_icon.png"),
                   .fullScreen = runtime.device().fullScreen,
                   .placementFile = drawsOffscreen() ? "" : runtime.configPath("window.json")});
    Main::instance().start();
    runtime.dispatch(INVOKE, links);
    // Opening the sound device, and the mixer's library, would hold up the first frame; the first sound is asked for
    // after it, once the start's assets have loaded.
    window.run([] { SoundOutput::instance().open(); }, afterEachFrame);
}

std::string chooseLanguage() {
    if (const Value stored = LocalStore::readStoredValue(StoreKey::Language); stored.hasValue()) {
        return supportedLanguageOf(stored.asText());
    }
    return device().timeZoneOffsetMinutes == TEHRAN_OFFSET_MINUTES ? std::string(Language::FARSI)
                                                                   : supportedLanguageOf(device().language);
}

Main& Main::instance() {
    return service<Main>();
}

Main::Main() : _viewport([this] { fitToScreen(); }) {}

Main::~Main() = default;

void Main::start() {
    GameLog::setVerbose(PlatformUtil::isDebugger());
    LocalStore::initialize();
    // The start picture needs no texts: it is shown while they are read, in the first frame unless a cached splash is
    // still being decoded.
    LiveOpsSplashManager::instance().whenCacheResolved(guarded([this] { showStartPicture(); }));

    auto& languages = LanguageLoader::instance();
    listen(languages, CHANGE_LANGUAGE, [this, &languages] {
        unlisten(languages);
        LiveOpsSplashManager::instance().whenCacheResolved(guarded([this] { startDisplay(); }));
    });
    listen(languages, TEXTS_UNREADABLE, &Main::stopForUnreadableTexts);
    languages.init(chooseLanguage());
    startServices();

    Runtime& runtime = Runtime::current();
    listen(runtime, ACTIVATE, [this] { onForegroundChanged(true); });
    listen(runtime, DEACTIVATE, [this] { onForegroundChanged(false); });
    listen(runtime, EXITING, saveEverything);
    listen(runtime, INVOKE,
           [](const std::vector<std::string>& links) { std::for_each(links.begin(), links.end(), handleDeepLink); });
    listen(loop(), ENTER_FRAME, [] { TelemetryManager::instance().frame(); });
}

void Main::prepareStartPicture() {
    if (!LiveOpsSplashManager::hasCache()) {
        _startPicture = decodeStartPicture(Runtime::current().packagePath(START_PICTURE));
    }
}

Texture Main::takeStartPicture() {
    if (_startPicture.valid()) {
        try {
            if (Texture picture = _startPicture.get()) {
                return picture;
            }
        } catch (const std::exception&) {
            // Read again, on the loop, it reports what is wrong as any missing picture does.
        }
    }
    return loadStartPicture();
}

void Main::showStartPicture() {
    if (_stopped) {
        return;
    }
    const Texture& cached = LiveOpsSplashManager::instance().cachedPicture();
    const Texture picture = cached ? cached : takeStartPicture();
    if (!cached) {
        keepStartPictureForSplash(picture);
    }
    _preLoader = stage().overlay().addChild(make<Image>(picture));
    _preLoader->alignPivot();
    _viewport.refresh();
}

void Main::startDisplay() {
    _root = stage().addChild(make<Root>());
    _viewport.refresh();
    if (!PlatformUtil::isDesktop()) {
        NotificationManager::instance().init();
    }
}

void Main::stopForUnreadableTexts(const UnreadableTexts& texts) {
    unlisten(LanguageLoader::instance());
    // The reason stands alone on the screen.
    _stopped = true;
    if (const Ref<Image> picture = std::exchange(_preLoader, nullptr)) {
        picture->dispose();
    }
    const std::string message =
        concat("The game cannot start: its texts in ", texts.path, " are missing or damaged (", texts.reason, ").");
    std::fprintf(stderr, "brannoc: %s\n", message.c_str());
    // Drawn with the plain face, which needs no theme and no texts.
    const Ref<TextField> notice = stage().overlay().addChild(make<TextField>(
        message,
        TextFormat{.font = FONT_PLAIN, .size = UNREADABLE_TEXTS_SIZE, .color = COLOR_WHITE, .align = HAlign::Center}));
    notice->setWordWrap(true);
    notice->setBoxWidth(fillWidth() * UNREADABLE_TEXTS_WIDTH_SHARE);
    notice->setPosition(fillWidth() * (1 - UNREADABLE_TEXTS_WIDTH_SHARE) / 2,
                        (fillHeight() - notice->measure(fillWidth() * UNREADABLE_TEXTS_WIDTH_SHARE).y) / 2);
    after(UNREADABLE_TEXTS_NOTICE_MS, [] { Runtime::current().requestExit(EXIT_FAILURE); });
}

void Main::fitToScreen() {
    if (_preLoader) {
        _preLoader->setPosition(fillWidth() / 2, fillHeight() / 2);
    }
    if (_root) {
        _root->resizeViewport();
    }
}

void Main::removePreLoader() {
    // On loop timers: the scene change that follows purges the animation clock.
    const Ref<Image> picture = std::exchange(_preLoader, nullptr);
    picture->every(TICK_MS, [picture = picture.get()] {
        picture->setAlpha(picture->alpha() - TICK_SECONDS / PRE_LOADER_FADE_SECONDS);
        if (picture->alpha() <= 0) {
            picture->dispose();
        }
    });
}

void Main::onForegroundChanged(bool inForeground) {
    TelemetryManager::instance().foreground(inForeground);
    LivenessWatch::instance().setCommunicationForeground(inForeground);
    loop().setFramesPaused(!inForeground && !PlatformUtil::isDebugger());

    auto& audio = AudioManager::instance();
    audio.setMuteSounds(!inForeground || LocalStore::readValue(StoreKey::MuteSounds).asBool());
    audio.setMuteMusic(!inForeground || LocalStore::readValue(StoreKey::MuteMusic).asBool());
    if (!inForeground) {
        saveEverything();
    }
}

void Main::handleDeepLink(std::string_view text) {
    if (const auto link = parseDeepLink(text); link && link->isAttribution()) {
        AnalyticsManager::instance().reportAppOpen(link->raw);
        logAttributionLink(*link, "invoke");
    }
}

void Main::handleDeferredAttributionDeepLink(std::string_view text) {
    const auto link = parseDeepLink(text);
    if (link && link->isAttribution()) {
        logAttributionLink(*link, "deferred");
    } else {
        GameLog::print("AppMetrica deferred deeplink rejected:",
                       link ? concat(link->scheme, "://", link->host) : "invalid");
    }
}

}  // namespace brannoc
