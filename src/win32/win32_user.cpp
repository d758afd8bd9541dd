// Message boxes of the Windows program.
#include "win32/win32_user.h"

#include <string>

#include "common/shorten.h"
#include "common/texts.h"

namespace rw {
namespace {

// The text with every unbroken run (a path, mostly) that would make the box
// wider than half the screen's work area shortened in the middle, measured
// in the font message boxes use, so the box fits at any resolution and DPI.
std::string FitToScreen(std::string_view text)
{
    RECT work;
    if (!SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0)) {
        SetRect(&work, 0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    }
    const LONG room = (work.right - work.left) / 2;

    NONCLIENTMETRICSA metrics = {};
    metrics.cbSize = sizeof metrics;
    HFONT font = nullptr;
    if (SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) {
        font = CreateFontIndirectA(&metrics.lfMessageFont);
    }
    const HDC dc = GetDC(nullptr);
    const HGDIOBJ old = SelectObject(
        dc, font != nullptr ? static_cast<HGDIOBJ>(font) : GetStockObject(DEFAULT_GUI_FONT));
    std::string fitted = ShortenLongRuns(text, [dc, room](std::string_view run) {
        SIZE extent = {};
        // Unmeasured is kept whole: better a wide box than a lost name.
        return !GetTextExtentPoint32A(dc, run.data(), static_cast<int>(run.size()), &extent) ||
               extent.cx <= room;
    });
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    if (font != nullptr) {
        DeleteObject(font);
    }
    return fitted;
}

}  // namespace

std::string LoadResourceText(HINSTANCE instance, int id)
{
    char buffer[256];
    const int n = LoadStringA(instance, static_cast<UINT>(id), buffer, sizeof buffer);
    return std::string(buffer, n > 0 ? static_cast<std::size_t>(n) : 0);
}

Answer Win32User::ShowMessage(int textId, std::string_view insert, MessageIcon icon,
                              MessageButtons buttons)
{
    return ShowText(FormatWithName(LoadResourceText(instance_, textId), insert), icon, buttons);
}

Answer Win32User::ShowText(std::string_view message, MessageIcon icon, MessageButtons buttons)
{
    const std::string text = FitToScreen(message);

    UINT flags = 0;
    switch (icon) {
    case MessageIcon::Stop: flags |= MB_ICONSTOP; break;
    case MessageIcon::Exclamation: flags |= MB_ICONEXCLAMATION; break;
    case MessageIcon::Question: flags |= MB_ICONQUESTION; break;
    case MessageIcon::Information: flags |= MB_ICONINFORMATION; break;
    }
    switch (buttons) {
    case MessageButtons::Ok: flags |= MB_OK; break;
    case MessageButtons::YesNo: flags |= MB_YESNO; break;
    case MessageButtons::YesNoCancel: flags |= MB_YESNOCANCEL; break;
    }

    switch (MessageBoxA(owner_, text.c_str(), state_.appName.c_str(), flags)) {
    case IDYES: return Answer::Yes;
    case IDNO: return Answer::No;
    case IDCANCEL: return Answer::Cancel;
    default: return Answer::Ok;
    }
}

}  // namespace rw
