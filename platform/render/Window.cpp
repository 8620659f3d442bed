/*
 * Opens an SDL window with an OpenGL context and turns SDL's event queue into WindowEvents. Open
 * does the steps in a fixed order (hints, video subsystem, context attributes, window, context),
 * and each failure returns null with a message while Parts undoes what was reached. Afterwards the
 * caller alternates TakeEvents and Present. Positions leave here in drawing-area pixels counted
 * from the bottom left, whereas SDL counts window units from the top left.
 */
#include "platform/render/Window.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>

#include <SDL.h>

namespace Vessik::Engine::Render {

struct Window::Parts {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;

  // Runs after a half-finished Open as well, hence the null checks. The context goes before the
  // window it was made for, and the video subsystem last.
  ~Parts() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};

namespace {
// Drivers SDL falls back to when no display answers; they show nothing.
bool ShowsNothing(const char* driver) {
  return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0 ||
                    std::strcmp(driver, "evdev") == 0);
}

// A variable that is set but empty counts as unset.
bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value;
}

bool DriverAskedFor() { return IsSet("SDL_VIDEODRIVER"); }

// The window size in window units: the asked size, or, on a display too
// small for it, the largest of the same shape that fits.
glm::ivec2 FittedSize(const WindowOptions& options) {
  // At least 1 each way, which also keeps the divisions below away from zero.
  glm::ivec2 size(std::max(options.width, 1), std::max(options.height, 1));
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return size;
  if (size.x <= usable.w && size.y <= usable.h) return size;
  // The tighter side decides, less 5 percent. For 540 by 960 on a usable 1366 by 728, the ratios
  // are 2.53 and 0.758, so fit is 0.72 and the window becomes 389 by 691.
  float fit = 0.95f * std::min(static_cast<float>(usable.w) / size.x, static_cast<float>(usable.h) / size.y);
  return {std::max(1, static_cast<int>(size.x * fit)), std::max(1, static_cast<int>(size.y * fit))};
}

// SDL reads these attributes when it creates the window and the context, so they must be set
// before both.
void AskForContext() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
}

int MouseButton(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    case SDL_BUTTON_X1: return 3;
    case SDL_BUTTON_X2: return 4;
    // Further buttons follow on from SDL's numbers: 6 gives 5 and 7 gives 6. Anything higher gives
    // -1, which TakeEvents drops.
    default: return button <= 7 ? button - 1 : -1;
  }
}

bool IsBackKey(const SDL_KeyboardEvent& key) {
  return key.keysym.scancode == SDL_SCANCODE_ESCAPE || key.keysym.scancode == SDL_SCANCODE_AC_BACK ||
         key.keysym.sym == SDLK_AC_BACK;
}
// Backspace and return, which edit typed text (backspace repeats while held).
std::optional<WindowEvent::Kind> TextKey(const SDL_KeyboardEvent& key) {
  switch (key.keysym.scancode) {
    case SDL_SCANCODE_BACKSPACE: return WindowEvent::Kind::TextErased;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
      // Holding return submits once, not once for each repeat.
      if (key.repeat) return std::nullopt;
      return WindowEvent::Kind::TextSubmitted;
    default: return std::nullopt;
  }
}
}  // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& error) {
  const std::string noDisplay = "no display to open a window on (DISPLAY and WAYLAND_DISPLAY are unset); run with --headless";
#ifdef __linux__
  // Tested before SDL starts, so this failure has nothing to undo. Naming a driver in
  // SDL_VIDEODRIVER skips the test and leaves the choice to SDL.
  if (!IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY") && !DriverAskedFor()) {
    error = noDisplay;
    return nullptr;
  }
  // Only a real display: never the drivers that show nothing.
  if (!DriverAskedFor()) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
#endif
  // Hints come before the video subsystem starts, as drivers read some of them only then. With
  // these, SDL leaves the process's signal handlers alone, and Android's back button arrives as a
  // key event instead of leaving the app.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("no display answers (") + SDL_GetError() + "); run with --headless";
    return nullptr;
  }
  // Made only once the subsystem has started, because its destructor quits that subsystem; from
  // here each early return cleans up by itself.
  auto parts = std::make_unique<Parts>();
  if (ShowsNothing(SDL_GetCurrentVideoDriver()) && !DriverAskedFor()) {
    error = "no display answers at DISPLAY or WAYLAND_DISPLAY; run with --headless";
    return nullptr;
  }
  glm::ivec2 size = FittedSize(options);
  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  // No multisampling: on the software renderer it costs more than the rest of a frame.
  AskForContext();
  parts->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                   flags);
  if (parts->window) parts->context = SDL_GL_CreateContext(parts->window);
  // Covers a failed window too, since the context then stays null. The message is put together
  // before parts is destroyed, while SDL still holds the error of the failed call.
  if (!parts->context) {
    error = std::string("can not open a window with OpenGL 3.3 (") + SDL_GetError() + "); run with --headless";
    return nullptr;
  }
  // Asks for buffer swaps to wait for the display's refresh, which paces Present.
  SDL_GL_SetSwapInterval(1);
  return std::unique_ptr<Window>(new Window(std::move(parts)));
}

Window::Window(std::unique_ptr<Parts> parts) : parts(std::move(parts)) {}

Window::~Window() = default;

glm::ivec2 Window::PixelSize() const {
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(parts->window, &width, &height);
  return {width, height};
}

float Window::Density() const {
  float dpi = 0;
  int display = SDL_GetWindowDisplayIndex(parts->window);
  if (display >= 0 && SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) == 0 && dpi > 0) return dpi;
  int units = 0;
  SDL_GetWindowSize(parts->window, &units, nullptr);
  // With no dpi to go by, 96 is scaled by the pixels in a window unit: 1080 pixels across 540
  // units give 192.
  return 96 * (units > 0 ? static_cast<float>(PixelSize().x) / units : 1.0f);
}

void Window::SetSize(int width, int height) { SDL_SetWindowSize(parts->window, width, height); }

void Window::Present() { SDL_GL_SwapWindow(parts->window); }

std::vector<WindowEvent> Window::TakeEvents() {
  std::vector<WindowEvent> events;
  int unitsWide = 1, unitsHigh = 1;
  SDL_GetWindowSize(parts->window, &unitsWide, &unitsHigh);
  const glm::vec2 pixels(PixelSize());
  const glm::vec2 scale = pixels / glm::vec2(std::max(unitsWide, 1), std::max(unitsHigh, 1));
  // Scales units to pixels and flips y. In a window of 540 by 960 units and 1080 by 1920 pixels,
  // the point (100, 200) becomes (200, 1520).
  auto fromWindow = [&](int x, int y) { return glm::vec2(x * scale.x, (unitsHigh - y) * scale.y); };
  using Kind = WindowEvent::Kind;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    WindowEvent out;
    switch (event.type) {
      case SDL_QUIT:
        out.kind = Kind::CloseRequested;
        break;
      case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID) continue;  // a finger's echo
        out.kind = Kind::MouseMoved;
        out.position = fromWindow(event.motion.x, event.motion.y);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        // Touches also arrive as finger events, so the mouse events SDL makes from them are
        // dropped, or one tap would count twice.
        if (event.button.which == SDL_TOUCH_MOUSEID || MouseButton(event.button.button) < 0) continue;
        out.kind = Kind::MouseButton;
        out.button = MouseButton(event.button.button);
        out.pressed = event.type == SDL_MOUSEBUTTONDOWN;
        out.position = fromWindow(event.button.x, event.button.y);
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP:
        out.kind = event.type == SDL_FINGERDOWN ? Kind::FingerDown : event.type == SDL_FINGERUP ? Kind::FingerUp : Kind::FingerMoved;
        out.finger = static_cast<std::int64_t>(event.tfinger.fingerId);
        // SDL gives finger positions as fractions of the window, so they go straight to pixels
        // without the unit scale.
        out.position = {event.tfinger.x * pixels.x, (1 - event.tfinger.y) * pixels.y};
        break;
      case SDL_TEXTINPUT:
        out.kind = Kind::TextTyped;
        out.text = event.text.text;
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        // Only the press of an editing key becomes a text event; its release falls through to the
        // test below and is dropped, not being a back key.
        if (event.type == SDL_KEYDOWN && TextKey(event.key)) {
          out.kind = *TextKey(event.key);
          break;
        }
        if (event.key.repeat || !IsBackKey(event.key)) continue;
        out.kind = Kind::KeyChanged;
        out.key = Key::Back;
        out.pressed = event.type == SDL_KEYDOWN;
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        out.kind = Kind::Paused;
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        out.kind = Kind::Resumed;
        break;
      case SDL_WINDOWEVENT:
        switch (event.window.event) {
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            out.kind = Kind::Resized;
            out.size = PixelSize();
            out.density = Density();
            break;
          case SDL_WINDOWEVENT_FOCUS_GAINED: out.kind = Kind::FocusGained; break;
          case SDL_WINDOWEVENT_FOCUS_LOST: out.kind = Kind::FocusLost; break;
          case SDL_WINDOWEVENT_MINIMIZED: out.kind = Kind::Paused; break;
          case SDL_WINDOWEVENT_RESTORED: out.kind = Kind::Resumed; break;
          // This continue belongs to the while loop: the event is skipped and nothing is pushed.
          default: continue;
        }
        break;
      default:
        continue;
    }
    events.push_back(out);
  }
  return events;
}

}  // namespace Vessik::Engine::Render
