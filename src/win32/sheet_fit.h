// A property sheet grown to hold a page laid out in its own font.
#pragma once

#include <windows.h>

namespace rw {

// Called from a page's WM_INITDIALOG, while the page still has the size of
// its template in its own dialog units. The sheet sizes its page area in
// the units of its own font; where the page's font is larger at this DPI
// (a bitmap face beside the sheet's scalable one), the sheet, its tabs and
// its buttons are grown and moved so that the page fits whole.
void FitSheetToPage(HWND page);

}  // namespace rw
