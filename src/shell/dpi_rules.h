// How the Windows program follows the screen's DPI: pixel sizes scaled from
// the 96-DPI design, and which of the pictures drawn at 100, 150 and 200 %
// text size a window shows.
#pragma once

namespace rw {

inline constexpr int kDesignDpi = 96;

// A length of the 96-DPI design at dpi, rounded to the nearest pixel (a
// half away from zero), as the system scales.
int ScaleForDpi(int pixels, int dpi);

// The pictures come at three sizes: the design size, half as large again
// and twice as large. The step shown at dpi is the largest whose pictures
// are no larger than the design size scaled to dpi, so a picture is never
// shown larger than the text around it (0, 1 or 2).
int ImageStepForDpi(int dpi);

// The pixel size of a picture of designSize at that step.
int ImageSizeAtStep(int designSize, int step);

// Both: the size of a picture of designSize shown at dpi.
int ImageSizeForDpi(int designSize, int dpi);

}  // namespace rw
