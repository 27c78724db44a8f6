#pragma once
// A world in a window: SDL2 for the window and its input, the GPU canvas in an OpenGL ES 3.0
// context for drawing (the Cairo canvas where no such context can be had, or when asked for), the
// desktop's services for sound, the prompt and the system's pause. The room is drawn at the
// window's own pixel density (or fewer pixels, within a budget, scaled up) and shown
// letterboxed; the world runs at its room's frame rate whatever the display does, every frame
// due run and only the last drawn, so slow drawing never slows the game. Knows no game: the front
// end makes the world from the desktop's services and hands over its host. The window owns its
// canvas and its SDL window; the services and the host are the front end's and must outlive it.

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "tandrel/desktop/cairo_canvas.h"
#include "tandrel/desktop/desktop_services.h"
#include "tandrel/desktop/window_renderer.h"
#include "tandrel/runtime/world_host.h"

namespace tandrel {

class GatedCanvas;
class GlCanvas;
class TextRaster;

/// A world in an SDL2 window, drawn through a GlCanvas (or a CairoCanvas) and run at its room's
/// frame rate.
class DesktopWindow {
  public:
    /// Draws the host's world and plays its sounds from now on. The video must be started
    /// (openVideo) before open() and stopped only after the window is gone. The services and
    /// the host must outlive the window.
    DesktopWindow(DesktopServices& services, WorldHost& host);
    /// Lets go of the world's sounds and closes the window; the world goes on existing.
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    /// Opens the window at the largest whole multiple of the room that fits the screen
    /// comfortably, drawn by `renderer`. Returns "", or one line on what failed. Where the GPU
    /// was asked for and cannot draw, the window draws with Cairo and tells onCairo why.
    std::string open(const char* title, WindowRenderer renderer = WindowRenderer::automatic);
    /// Told, with the reason in a few words (ending in its details in brackets), each time the
    /// window turns to Cairo: it has no OpenGL ES 3.0 context (at open, or when a lost context
    /// cannot be made again), or, chosen automatically, the driver draws in software.
    std::function<void(const std::string& reason)> onCairo;
    /// Runs frames until the window is closed, or until `maxFrames` have run; only after
    /// open() succeeded.
    void run(std::optional<std::int64_t> maxFrames = std::nullopt);

    /// Draws the room with at most `pixels` device pixels, for drivers too slow for the
    /// window's own density: at that density divided by the smallest whole number k that keeps
    /// it within the budget, each drawn pixel shown as k x k window pixels. 0 (the default) for
    /// no budget; the picture never takes more pixels than the window shows it at.
    void setPixelBudget(std::int64_t pixels) { pixelBudget_ = pixels > 0 ? pixels : 0; }
    /// Makes every drawn frame take at least `micros` microseconds, as a slow driver would: a
    /// test of the pacing. 0 (the default) adds nothing.
    void setDrawDelay(std::int64_t micros) { drawDelay_ = micros > 0 ? micros : 0; }
    /// Takes the GL context away, as a driver reset would, when frame `frame` is about to run
    /// (once): a test of making it again. Nothing on the Cairo path.
    void loseContextAt(std::optional<std::int64_t> frame) { loseAt_ = frame; }

  private:
    void handle(const SDL_Event& e);
    void handleWindow(const SDL_WindowEvent& e);
    void pointerAt(double windowX, double windowY);
    void pointerDown(bool finger = false);
    void paste();  ///< Ctrl+V: the clipboard joins the typed characters
    static bool hasGpuDevice();
    /// "" or why not; `automatic` refuses a renderer that draws in software.
    std::string openGl(const char* title, int w, int h, bool automatic);
    std::string makeContext();  ///< "" or why not
    std::string openCairo();    ///< "" or what failed
    void dropGl();
    bool contextReset();
    void remakeContext();
    Canvas& drawing();  ///< the canvas under the gate
    void fitScreen();
    SDL_Rect placed(int w, int h) const;
    void present(std::int64_t since);  ///< `since`: when the drawn frame began, on the clock
    void presentCairo();
    void updatePaused();
    bool shows() const;

    DesktopServices& services_;
    WorldHost& host_;
    World& world_;  ///< the host's
    CairoCanvas canvas_;
    std::unique_ptr<TextRaster> text_;   ///< the GPU canvas's texts, drawn by Cairo
    std::unique_ptr<GlCanvas> gl_;       ///< made once a context is had
    std::unique_ptr<GatedCanvas> gate_;  ///< the canvas the world draws into

    SDL_Window* window_ = nullptr;
    // The GPU path: a context, and where the driver reports resets, how to ask.
    SDL_GLContext context_ = nullptr;
    void* resetStatus_ = nullptr;  ///< glGetGraphicsResetStatus, where it means something
    std::optional<std::int64_t> loseAt_;
    // The Cairo path: the canvas's screen copied into a texture of SDL's software renderer.
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int textureW_ = 0, textureH_ = 0;
    int framebufferW_ = 0, framebufferH_ = 0;  ///< the drawable's pixels, as far as they show
    SDL_Rect shown_{};                         ///< where the room lands in the drawable's pixels
    int upscale_ = 1;  ///< window pixels a side for each drawn pixel (1, or more within the budget)
    int windowW_ = 0, windowH_ = 0;       ///< in window units, as the events report them
    std::optional<SDL_FingerID> finger_;  ///< the touch point that acts as the pointer
    bool running_ = true;
    std::int64_t pixelBudget_ = 0;
    std::int64_t drawDelay_ = 0;
};

}  // namespace tandrel
