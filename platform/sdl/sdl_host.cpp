/*
 * Wires an engine to SDL and drives it. create() brings the parts up in dependency order, and the
 * destructor takes them down again, judging from the members filled so far what there is to undo.
 * Events go through handleEvent(), which acts on app and window state changes itself and passes
 * the rest to the router along with the engine's input. runFrame() refits the screen, steps the
 * engine by the clock's seconds and paints the resulting draw list; presenting, pacing and idling
 * are separate calls left to the caller.
 */
#include "platform/sdl/sdl_host.h"

#include "platform/core/registry.h"

#include <SDL_ttf.h>

namespace platform::sdl {

SdlHost::SdlHost(Engine& engine, const HostSettings& settings)
    : engine_(engine), render_(RenderSystem::ensure(engine)), settings_(settings), clock_(settings.fixedFrameSeconds) {}

std::unique_ptr<SdlHost> SdlHost::create(Engine& engine, const HostSettings& settings, std::string& error) {
    // Every early return below destroys this half-built host, so the destructor has to cope with
    // stopping after any step. Plain new is needed because std::make_unique cannot reach the
    // private constructor.
    std::unique_ptr<SdlHost> host(new SdlHost(engine, settings));
    // The mouse stays the mouse; touches arrive as touches (their made-up mouse
    // events are dropped by the router).
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    const Uint32 wanted = settings.headless ? SDL_INIT_EVENTS : (SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (SDL_InitSubSystem(wanted) != 0) {
        error = std::string("SDL could not start: ") + SDL_GetError();
        return nullptr;
    }
    // Recorded only once the start succeeded, so the destructor never quits subsystems that this
    // host did not start.
    host->subsystems_ = wanted;
    if (TTF_Init() != 0) {
        error = std::string("SDL_ttf could not start: ") + TTF_GetError();
        return nullptr;
    }
    host->ttf_ = true;
    host->fonts_ = std::make_unique<FontLibrary>(settings.fontFolder);
    if (!host->fonts_->ok()) {
        error = host->fonts_->error();
        return nullptr;
    }
    host->target_ = settings.headless ? createOffscreenTarget(settings.size, error)
                                      : createWindowTarget(settings.title, settings.size, error);
    if (!host->target_) return nullptr;
    host->painter_ = std::make_unique<DrawListPainter>(host->target_->renderer(), *host->fonts_);
    // The registry gets a plain pointer while this host keeps ownership, so the destructor
    // withdraws it before the fonts go.
    AppRegistry::get().setService<TextMetrics>(host->fonts_.get());
    host->updateScreen();
    return host;
}

SdlHost::~SdlHost() {
    if (fonts_) AppRegistry::get().clearService<TextMetrics>(fonts_.get());
    // The painter was built on the target's renderer and the fonts, so it goes before both. The
    // libraries are shut down last, once nothing made with them is left.
    painter_.reset();
    target_.reset();
    fonts_.reset();
    if (ttf_) TTF_Quit();
    if (subsystems_) SDL_QuitSubSystem(subsystems_);
}

// Two fits are kept because output pixels and input coordinates can differ on dense displays. With
// a 1280x720 reference, an output of 2560x1440 and an input size of 1280x720 give scales of 2 and
// 1, but the same 1280x720 screen.
void SdlHost::updateScreen() {
    const Vec2 reference = engine_.referenceSize();
    pictureFit_ = ScreenFit(reference, target_->outputSize());
    inputFit_ = ScreenFit(reference, target_->inputSize());
    // Canvases, anchors and the camera's view follow the engine's screen each frame.
    engine_.setScreenSize(pictureFit_.screen());
    router_.setScreenFit(inputFit_);
}

void SdlHost::pumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handleEvent(event);
}

// Background and minimised are separate reasons to pause, so the setters sample the combined state
// before changing their flag, and this acts only when the combination flips. Coming to the
// foreground while still minimised therefore resumes nothing.
void SdlHost::pauseChanged(bool wasPaused) {
    const bool now = background_ || minimised_;
    if (now == wasPaused) return;
    if (now) {
        clock_.pause();
        router_.cancelAll(engine_.input());
    } else {
        clock_.resume();
    }
    if (pauseListener_) pauseListener_(now);
}

void SdlHost::setBackground(bool background) {
    const bool was = background_ || minimised_;
    background_ = background;
    pauseChanged(was);
}

void SdlHost::setMinimised(bool minimised) {
    const bool was = background_ || minimised_;
    minimised_ = minimised;
    pauseChanged(was);
}

void SdlHost::handleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            quit_ = true;
            return;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            setBackground(true);
            return;
        case SDL_APP_DIDENTERFOREGROUND:
            setBackground(false);
            return;
        case SDL_APP_LOWMEMORY:
            // Cached strings are the one thing here that can be rebuilt on demand.
            painter_->texts().clear();
            return;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_CLOSE: quit_ = true; return;
                case SDL_WINDOWEVENT_MINIMIZED: setMinimised(true); return;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED: setMinimised(false); return;
                case SDL_WINDOWEVENT_SIZE_CHANGED: updateScreen(); return;
                // Other window events are not used up here; they go on to the router below.
                default: break;
            }
            break;
        default:
            break;
    }
    router_.handle(event, engine_.input());
}

bool SdlHost::runFrame(bool paint) {
    if (clock_.paused()) return false;
    // Done before the engine steps, so layout and painting within one frame share the same fit.
    updateScreen();
    render_.setDeviceScale(pictureFit_.scale());
    // The unfixed clock is given an absolute counter time in seconds, not a difference.
    const double seconds = clock_.fixed() ? clock_.frameSeconds(0.0)
                                          : clock_.frameSeconds(static_cast<double>(SDL_GetPerformanceCounter()) /
                                                                static_cast<double>(SDL_GetPerformanceFrequency()));
    engine_.runFrame(seconds);
    if (paint) painter_->paint(render_.drawList(), render_.textures(), pictureFit_);
    return true;
}

void SdlHost::pace() {
    if (!target_->isWindow()) return;
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(target_->renderer(), &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC)) return;
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    const Uint64 frame = frequency / 60;
    const Uint64 now = SDL_GetPerformanceCounter();
    // With a counter of 1,000,000 ticks a second a frame is 16,666 ticks; if 10,000 have passed,
    // 6,666 * 1000 / 1,000,000 gives a delay of 6 ms. A lastPresent_ of 0 means there was no
    // earlier call, so the first one does not wait.
    if (lastPresent_ != 0 && now - lastPresent_ < frame) {
        SDL_Delay(static_cast<Uint32>((frame - (now - lastPresent_)) * 1000 / frequency));
    }
    lastPresent_ = SDL_GetPerformanceCounter();
}

void SdlHost::idle() {
    // Given a null event, SDL leaves what arrived in the queue, so pumpEvents() still gets it.
    if (clock_.paused()) SDL_WaitEventTimeout(nullptr, 100);
}

}  // namespace platform::sdl
