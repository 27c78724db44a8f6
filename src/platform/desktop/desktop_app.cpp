#include "platform/desktop/desktop_app.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <ostream>

#include "app/app_host.h"
#include "app/local_game_services.h"
#include "app/local_social.h"
#include "app/share_settings.h"
#include "app/world_report.h"
#include "platform/desktop/cairo_canvas.h"
#include "platform/desktop/command_paths.h"
#include "platform/desktop/desktop_system.h"
#include "platform/desktop/frame_pacer.h"
#include "platform/desktop/key_map.h"
#include "platform/desktop/letterbox.h"
#include "platform/desktop/sdl_haptics.h"
#include "platform/desktop/sdl_sound.h"
#include "platform/desktop/server_window_size.h"
#include "platform/desktop/system_clock.h"
#include "platform/desktop/text_prompt.h"
#include "platform/desktop/xdg_browser.h"
#include "platform/posix/file_settings_store.h"
#include "runtime/keys.h"
#include "runtime/message_quote.h"
#include "runtime/world.h"

namespace tandrel {

namespace {

// The folder of the settings file: the one asked for, or SDL's per-user data folder.
std::string settingsFolder(const CommandOptions& o) {
    if (!o.settingsDir.empty()) return o.settingsDir;
    char* pref = SDL_GetPrefPath("", "tandrel");
    if (!pref) return ".";
    std::string folder = pref;
    SDL_free(pref);
    return folder;
}

// Starts SDL's video. Without a display SDL falls back to an off-screen driver, and the game
// would run unseen until killed: that is refused, unless the driver was asked for by name.
bool openVideo(std::ostream& err) {
    const char* noDisplay =
        "tandrel: there is no display to open a window on; 'tandrel --headless' runs without "
        "one\n";
    const auto set = [](const char* name) {
        const char* v = SDL_getenv(name);
        return v && *v;
    };
    // Asked before SDL tries each driver, which prints errors of its own.
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (!set("SDL_VIDEODRIVER") && !set("DISPLAY") && !set("WAYLAND_DISPLAY")) {
        err << noDisplay;
        return false;
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        err << noDisplay;
        return false;
    }
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
        SDL_Quit();
        err << noDisplay;
        return false;
    }
    return true;
}

class DesktopApp {
  public:
    DesktopApp(const CommandOptions& options, const std::string& folder, std::ostream& err)
        : options_(options),
          settings_(folder),
          leaderboardStore_(folder),
          social_(browser_),
          gameServices_(leaderboardStore_, share::leaderboardId),
          app_(services()),
          world_(app_.world()),
          canvas_(world_.pictures()) {
        // The game says nothing of a save without the lock; the terminal hears it once.
        settings_.onNoLock = leaderboardStore_.onNoLock = FileSettingsStore::firstLineTo(err);
        app_.showLeaderboardsIn(gameServices_);
        sound_.attach(world_.sounds());
        world_.setCanvas(canvas_);
        if (options.seed) app_.fixSeed(*options.seed);
        app_.setAutoplay(options.autoplay);
    }

    ~DesktopApp() {
        sound_.detach();  // before the world and its sound bank go
        if (texture_) SDL_DestroyTexture(texture_);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
    }

    bool start(const std::string& room) { return app_.start(room); }
    bool openWindow(std::ostream& err);
    void run();
    World& world() { return world_; }

  private:
    Services services() {
        return Services{
            .sound = &sound_,
            .haptics = &haptics_,
            .settings = &settings_,
            .dialog = &prompt_,
            .system = &system_,
            .browser = &browser_,
            .social = &social_,
            .gameServices = &gameServices_,
            .clock = &clock_,
        };
    }

    void handle(const SDL_Event& e);
    void handleWindow(const SDL_WindowEvent& e);
    void pointerAt(double windowX, double windowY);
    void pointerDown();
    void paste();  // Ctrl+V: the clipboard joins the typed characters
    void fitScreen();
    void present();
    void updatePaused();

    const CommandOptions& options_;
    SdlSound sound_;
    SdlHaptics haptics_;
    FileSettingsStore settings_;
    FileSettingsStore leaderboardStore_;
    TextPrompt prompt_;
    DesktopSystem system_;
    XdgBrowser browser_;
    LocalSocial social_;
    LocalGameServices gameServices_;
    SystemClock clock_;
    AppHost app_;
    World& world_;
    CairoCanvas canvas_;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int textureW_ = 0, textureH_ = 0;
    SDL_Rect shown_{};                    // where the room lands in the renderer's pixels
    int windowW_ = 0, windowH_ = 0;       // in window units, as the events report them
    std::optional<SDL_FingerID> finger_;  // the touch point that acts as the pointer
    bool running_ = true;
};

bool DesktopApp::openWindow(std::ostream& err) {
    const int rw = world_.roomWidth(), rh = world_.roomHeight();
    // The largest whole multiple of the room that fits the screen comfortably.
    int k = 1;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0)
        k = std::max(1, std::min(usable.w * 9 / 10 / rw, usable.h * 9 / 10 / rh));
    window_ = SDL_CreateWindow("Tandrel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, rw * k,
                               rh * k, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        err << "tandrel: cannot open a window: " << SDL_GetError() << "\n";
        return false;
    }
    // Cairo already draws at the window's own resolution, so the picture is only copied to the
    // window, never scaled: the software renderer does that without loading a GPU driver (a GL
    // one costs more memory than the whole game). SDL would otherwise still show the software
    // renderer's picture through a GL texture.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) {
        err << "tandrel: cannot draw into the window: " << SDL_GetError() << "\n";
        return false;
    }
    SDL_GetWindowSize(window_, &windowW_, &windowH_);
    if (const auto real = serverWindowSize(window_)) {
        windowW_ = real->width;
        windowH_ = real->height;
    }
    fitScreen();
    return true;
}

// ============================================================================ the loop

void DesktopApp::run() {
    FramePacer pacer;
    std::int64_t last = clock_.micros();
    std::int64_t framesRun = 0;
    while (running_) {
        const auto wait = static_cast<int>(
            std::clamp<std::int64_t>((pacer.untilNextFrame(world_.fps()) + 999) / 1000, 0, 100));
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, wait)) handle(e);
        while (SDL_PollEvent(&e)) handle(e);
        if (!running_) break;

        const std::int64_t now = clock_.micros();
        const int due = pacer.advance(now - last, world_.fps());
        last = now;
        for (int i = 0; i < due && running_; ++i) {
            fitScreen();
            app_.frame();
            prompt_.draw(canvas_, world_.roomWidth(), world_.roomHeight());
            if (options_.frames && ++framesRun >= *options_.frames) running_ = false;
        }
        if (due > 0) present();
    }
}

// Keeps the screen at the room's size and the window's pixel density. The view follows the
// window's real size, whatever SDL took a full-screen request to have done; the renderer cannot
// draw beyond its own output.
void DesktopApp::fitScreen() {
    int dw = 0, dh = 0;
    SDL_GetRendererOutputSize(renderer_, &dw, &dh);
    if (const auto real = serverWindowSize(window_)) {
        dw = std::min(dw, real->width);
        dh = std::min(dh, real->height);
    }
    const int rw = world_.roomWidth(), rh = world_.roomHeight();
    const Letterbox lb = Letterbox::fit(rw, rh, dw, dh);
    const double scale = lb.scale > 0 ? lb.scale : 1;
    canvas_.setScreen(rw, rh, scale);
    const int pw = std::max(1, static_cast<int>(std::lround(rw * scale)));
    const int ph = std::max(1, static_cast<int>(std::lround(rh * scale)));
    shown_ = {(dw - pw) / 2, (dh - ph) / 2, pw, ph};
}

void DesktopApp::present() {
    cairo_surface_t* s = canvas_.screenSurface();
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    if (!texture_ || w != textureW_ || h != textureH_) {
        if (texture_) SDL_DestroyTexture(texture_);
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                     SDL_TEXTUREACCESS_STREAMING, w, h);
        textureW_ = w;
        textureH_ = h;
    }
    if (!texture_) return;
    SDL_UpdateTexture(texture_, nullptr, cairo_image_surface_get_data(s),
                      cairo_image_surface_get_stride(s));
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const SDL_Rect dst{shown_.x, shown_.y, w, h};
    SDL_RenderCopy(renderer_, texture_, nullptr, &dst);
    SDL_RenderPresent(renderer_);
}

// ============================================================================ input

void DesktopApp::pointerAt(double windowX, double windowY) {
    const Letterbox lb =
        Letterbox::fit(world_.roomWidth(), world_.roomHeight(), windowW_, windowH_);
    world_.input().pointerMove(lb.roomX(windowX), lb.roomY(windowY));
}

void DesktopApp::pointerDown() {
    InputState& in = world_.input();
    if (prompt_.press(in.pointerX(), in.pointerY(), world_.roomWidth(), world_.roomHeight()))
        return;
    in.pointerDown();
}

void DesktopApp::paste() {
    char* clip = SDL_GetClipboardText();
    if (!clip) return;
    // The prompt takes no control characters; the game's paste drops the line breaks.
    if (!prompt_.typeText(clip)) world_.input().pasteText(clip);
    SDL_free(clip);
}

void DesktopApp::updatePaused() {
    const Uint32 flags = SDL_GetWindowFlags(window_);
    system_.setPaused((flags & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0);
}

void DesktopApp::handleWindow(const SDL_WindowEvent& e) {
    switch (e.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // Taken from the event, in order, so a press queued before a resize maps by the
            // size the window had when it was made; the server's size where SDL's can be wrong.
            windowW_ = e.data1;
            windowH_ = e.data2;
            if (const auto real = serverWindowSize(window_)) {
                windowW_ = real->width;
                windowH_ = real->height;
            }
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            system_.setPaused(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_EXPOSED:
            updatePaused();
            break;
        default:
            break;
    }
}

void DesktopApp::handle(const SDL_Event& e) {
    InputState& in = world_.input();
    switch (e.type) {
        case SDL_QUIT:
            running_ = false;
            break;
        case SDL_WINDOWEVENT:
            handleWindow(e.window);
            break;

        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) pointerAt(e.motion.x, e.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            pointerAt(e.button.x, e.button.y);
            pointerDown();
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            pointerAt(e.button.x, e.button.y);
            in.pointerUp();
            break;
        case SDL_MOUSEWHEEL:
            if (e.wheel.which == SDL_TOUCH_MOUSEID || prompt_.showing()) break;
            in.wheel(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y);
            break;

        // The first finger down is the pointer until it lifts; other fingers are ignored.
        case SDL_FINGERDOWN:
            if (finger_) break;
            finger_ = e.tfinger.fingerId;
            pointerAt(e.tfinger.x * windowW_, e.tfinger.y * windowH_);
            pointerDown();
            break;
        case SDL_FINGERMOTION:
            if (finger_ == e.tfinger.fingerId)
                pointerAt(e.tfinger.x * windowW_, e.tfinger.y * windowH_);
            break;
        case SDL_FINGERUP:
            if (finger_ != e.tfinger.fingerId) break;
            finger_.reset();
            pointerAt(e.tfinger.x * windowW_, e.tfinger.y * windowH_);
            in.pointerUp();
            break;

        case SDL_KEYDOWN: {
            in.setShift((SDL_GetModState() & KMOD_SHIFT) != 0);
            if (e.key.keysym.sym == SDLK_F11) {
                if (e.key.repeat) break;
                const bool full =
                    (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
                SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
                break;
            }
            if (e.key.keysym.sym == SDLK_v && (SDL_GetModState() & KMOD_CTRL) != 0) paste();
            const int code = gameKeyCode(e.key.keysym.sym);
            if (code < 0) break;
            if (!prompt_.keyDown(code)) in.keyDown(code);
            break;
        }
        case SDL_KEYUP: {
            in.setShift((SDL_GetModState() & KMOD_SHIFT) != 0);
            const int code = gameKeyCode(e.key.keysym.sym);
            if (code >= 0) in.keyUp(code);  // always, so no key stays held behind the prompt
            break;
        }
        case SDL_TEXTINPUT:
            if (!prompt_.typeText(e.text.text)) in.typeText(e.text.text);
            break;
        default:
            break;
    }
}

}  // namespace

int runDesktop(const CommandOptions& options, std::ostream& out, std::ostream& err) {
    InputScript noScript;
    if (const int status = prepareCommandPaths(options, noScript, err)) return status;
    if (!openVideo(err)) return 1;
    int status = 0;
    {
        DesktopApp app(options, settingsFolder(options), err);
        const std::string room = options.gallery ? "gallery" : options.room;
        if (!app.start(room)) {
            err << "tandrel: there is no room named " << quotedForMessage(room) << "\n";
            status = 2;
        } else if (!app.openWindow(err)) {
            status = 1;
        } else {
            app.run();
            if (!options.reportFile.empty())
                status = writeReport(options, worldReportJson(app.world()), out, err);
        }
    }
    SDL_Quit();
    return status;
}

}  // namespace tandrel
