// DPI queries that fall back on systems older than Windows 10.
#include "win32/dpi.h"

#include "resources/resource.h"
#include "shell/dpi_rules.h"

namespace rw {
namespace {

// The strips in dpi.h name these resources by number, so the build stops if the resource IDs ever
// move away from those numbers.
static_assert(IDB_TOOLBAR == 118 && IDB_TOOLBAR_24 == 160 && IDB_TOOLBAR_32 == 161);
static_assert(IDB_ROUTE_IMAGES == 119 && IDB_ROUTE_IMAGES_18 == 162 && IDB_ROUTE_IMAGES_24 == 163);

template <typename Function>
Function User32Function(const char* name)
{
    // Looked up at run time, so the program still starts where user32 lacks the function; the
    // result is null there.
    const HMODULE user32 = GetModuleHandleA("user32.dll");
    return user32 ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(user32, name)))
                  : nullptr;
}

}  // namespace

int WindowDpi(HWND window)
{
    using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
    // The lookup runs once, on the first call.
    static const auto forWindow = User32Function<GetDpiForWindowFunction>("GetDpiForWindow");
    if (forWindow != nullptr && window != nullptr) {
        // A zero answer, such as for an invalid window, falls back to the screen's DPI.
        if (const UINT dpi = forWindow(window)) {
            return static_cast<int>(dpi);
        }
    }
    const HDC screen = GetDC(nullptr);
    const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : kDesignDpi;
    if (screen != nullptr) {
        ReleaseDC(nullptr, screen);
    }
    // The result is never zero or negative, so callers can divide by it.
    return dpi > 0 ? dpi : kDesignDpi;
}

int MetricForDpi(int index, int dpi)
{
    using MetricsForDpiFunction = int(WINAPI*)(int, UINT);
    static const auto forDpi = User32Function<MetricsForDpiFunction>("GetSystemMetricsForDpi");
    return forDpi != nullptr ? forDpi(index, static_cast<UINT>(dpi)) : GetSystemMetrics(index);
}

HBITMAP LoadStripBitmap(HINSTANCE instance, const ImageStrip& strip, int step)
{
    // Out-of-range steps are clamped: 5 gives 2 and -1 gives 0.
    const int index = step < 0 ? 0 : step > 2 ? 2 : step;
    // A size of 0, 0 loads the bitmap at its own size in the resource.
    return static_cast<HBITMAP>(
        LoadImageA(instance, MAKEINTRESOURCEA(strip.resources[index]), IMAGE_BITMAP, 0, 0, 0));
}

}  // namespace rw
