// Pixel sizes and picture sizes for the screen's DPI.
#include "shell/dpi_rules.h"

namespace rw {

int ScaleForDpi(int pixels, int dpi)
{
    const long long product = static_cast<long long>(pixels) * dpi;
    const long long half = kDesignDpi / 2;
    return static_cast<int>(product >= 0 ? (product + half) / kDesignDpi
                                         : -((-product + half) / kDesignDpi));
}

int ImageStepForDpi(int dpi)
{
    // Twice the design size fits from 192 DPI, half as large again from 144.
    if (dpi >= kDesignDpi * 2) {
        return 2;
    }
    if (dpi * 2 >= kDesignDpi * 3) {
        return 1;
    }
    return 0;
}

int ImageSizeAtStep(int designSize, int step)
{
    return designSize * (2 + (step < 0 ? 0 : step > 2 ? 2 : step)) / 2;
}

int ImageSizeForDpi(int designSize, int dpi)
{
    return ImageSizeAtStep(designSize, ImageStepForDpi(dpi));
}

}  // namespace rw
