// The screen's DPI for a window, system sizes at a DPI, and the picture
// strips drawn for 100, 150 and 200 % text size.
#pragma once

#include <windows.h>

#include <commctrl.h>

namespace rw {

// WM_DPICHANGED, for headers that predate it.
inline constexpr UINT kDpiChangedMessage = 0x02E0;

// The DPI the window is shown at: the window's own where the system knows
// per-monitor DPI, else the screen's.
int WindowDpi(HWND window);

// A system size (SM_CXSMICON...) at dpi, where the system can tell it;
// else at the system's DPI.
int MetricForDpi(int index, int dpi);

// The resource of a strip at a picture step (0, 1, 2: 100, 150, 200 %).
struct ImageStrip {
    int resources[3];
    int designSize;  // pixels of one picture at 100 %
    int count;       // pictures in the strip
};
inline constexpr ImageStrip kToolbarStrip = {{118, 160, 161}, 16, 12};
inline constexpr ImageStrip kRouteStrip = {{119, 162, 163}, 12, 24};

// The strip's bitmap for the step, to be deleted by the caller.
HBITMAP LoadStripBitmap(HINSTANCE instance, const ImageStrip& strip, int step);

}  // namespace rw
