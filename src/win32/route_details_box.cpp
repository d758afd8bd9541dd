// The route details dialog moves the portable cells into a report list; the
// printing draws the portable lines on the chosen printer, page by page,
// behind an abort window.
#include "win32/route_details_box.h"

#include <commctrl.h>
#include <commdlg.h>

#include <algorithm>
#include <string>

#include "resources/resource.h"
#include "route/route_details.h"
#include "route/route_tree_text.h"
#include "app/messages.h"
#include "shell/dpi_rules.h"
#include "win32/dialogs.h"
#include "win32/dpi.h"

namespace rw {
namespace {

// Splits a 0xRRGGBB value into its bytes for RGB; for example, 0x102030 gives red 0x10, green 0x20
// and blue 0x30.
constexpr COLORREF ColourOf(std::uint32_t rgb)
{
    return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}


// The capital-letter width of the dialog's font.
int DialogCapitalWidth(HWND dialog)
{
    const HDC dc = GetDC(dialog);
    // The dialog's font has to be selected into the screen DC before GetTextMetricsA, or the
    // metrics would be those of the DC's default font; the old object is put back before the DC is
    // released.
    const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(dialog, WM_GETFONT, 0, 0)));
    TEXTMETRICA metrics = {};
    GetTextMetricsA(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(dialog, dc);
    // The flag's name says the opposite of what it means: set for variable pitch.
    const bool fixedPitch = (metrics.tmPitchAndFamily & TMPF_FIXED_PITCH) == 0;
    return CapitalWidth(metrics.tmAveCharWidth, fixedPitch);
}

// The width of text in the list's own font, so that the sizes hold at any
// resolution and DPI.
int ListTextWidth(HWND list, const char* text)
{
    return static_cast<int>(SendMessageA(list, LVM_GETSTRINGWIDTHA, 0, reinterpret_cast<LPARAM>(text)));
}

// Each column as wide as the wider of its header and its widest cell, and
// never narrower than its width from the header's length.
void FitColumnsToTexts(HWND list, int capitalWidth)
{
    // The header keeps a margin on either side of its text.
    const int headerMargin = ListTextWidth(list, "MM");
    // Each column is autosized to its cells first, and then widened to the largest of three
    // widths.
    for (std::size_t i = 0; i < kDetailsColumnCount; ++i) {
        const DetailsColumn& c = kDetailsColumns[i];
        // The list's own measure of its cells, with their images and margins.
        SendMessageA(list, LVM_SETCOLUMNWIDTH, i, LVSCW_AUTOSIZE);
        const int cells = static_cast<int>(SendMessageA(list, LVM_GETCOLUMNWIDTH, i, 0));
        const std::string header(c.header);
        // For example, if ColumnWidth gives 80, the autosize gives 65 and the header measures 40
        // plus a margin of 24, the column ends at 80.
        const int width = std::max({ColumnWidth(c, capitalWidth), cells,
                                    ListTextWidth(list, header.c_str()) + headerMargin});
        SendMessageA(list, LVM_SETCOLUMNWIDTH, i, width);
    }
}

// Builds the dialog's list in order: the icon, the image list, the columns, the title, the rows
// and then the fitting of the columns; the columns must exist before the rows because subitem text
// is addressed by column index.
void FillDetailsList(Win32Shell& shell, HWND dialog)
{
    const HWND list = GetDlgItem(dialog, IDC_DETAILS_LIST);
    const int capitalWidth = DialogCapitalWidth(dialog);
    SendMessageA(dialog, WM_SETICON, ICON_BIG,
                 reinterpret_cast<LPARAM>(LoadIconA(shell.appInstance, MAKEINTRESOURCEA(IDI_APP))));

    // Redraw stays off until the very end, after the columns are fitted, so the list paints once.
    SendMessageA(list, WM_SETREDRAW, FALSE, 0);
    SendMessageA(list, LVM_DELETEALLITEMS, 0, 0);
    SendMessageA(list, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
    // The tree's strip of point types, drawn for the dialog's DPI; white is
    // its key colour. The list owns the image list and destroys it with itself.
    const int step = ImageStepForDpi(WindowDpi(dialog));
    const int size = ImageSizeAtStep(kRouteStrip.designSize, step);
    // ILC_MASK lets AddMasked turn white transparent. If the image list cannot be made, the rows
    // have no images; if only the strip fails, an empty image list is still attached.
    if (const HIMAGELIST images = ImageList_Create(size, size, ILC_COLOR4 | ILC_MASK, 24, 1)) {
        if (const HBITMAP strip = LoadStripBitmap(shell.appInstance, kRouteStrip, step)) {
            ImageList_AddMasked(images, strip, RGB(255, 255, 255));
            DeleteObject(strip);
        }
        SendMessageA(list, LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(images));
    }

    for (std::size_t i = 0; i < kDetailsColumnCount; ++i) {
        const DetailsColumn& c = kDetailsColumns[i];
        LVCOLUMNA column = {};
        column.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
        // Any alignment other than Left or Centre is drawn right-aligned.
        column.fmt = c.align == ColumnAlign::Left     ? LVCFMT_LEFT
                     : c.align == ColumnAlign::Centre ? LVCFMT_CENTER
                                                      : LVCFMT_RIGHT;
        // This is only the starting width; FitColumnsToTexts widens it once the rows are in.
        column.cx = ColumnWidth(c, capitalWidth);
        // pszText is a non-const char pointer, so the header is copied into a local string that
        // lives until the insert message returns.
        std::string header(c.header);
        column.pszText = header.data();
        // The subitem number equals the column index, so cells[column] lands in the matching
        // column.
        column.iSubItem = static_cast<int>(i);
        SendMessageA(list, LVM_INSERTCOLUMNA, i, reinterpret_cast<LPARAM>(&column));
    }

    const RouteStore& route = shell.state.route;
    DialogCaption caption(dialog);
    SetDialogTitle(caption, shell.state.appName.view(), DetailsTitle(route));

    const std::uint32_t leg = route.currentLeg;
    // A leg index out of range gives zero rows instead of reading past legInfo.
    const std::uint32_t count = leg < kMaxLegs ? route.legInfo[leg].pointCount : 0;
    for (std::uint32_t i = 0; i < count; ++i) {
        const RoutePoint* point = route.PointAt(leg, i);
        // The list stops at the first point PointAt cannot give, so later points are not shown.
        if (point == nullptr) {
            break;
        }
        auto cells = DetailsCells(*point, static_cast<int>(i));
        LVITEMA item = {};
        item.mask = LVIF_TEXT | LVIF_IMAGE;
        item.iItem = static_cast<int>(i);
        item.pszText = cells[0].data();
        item.iImage = TypeImage(point->type);
        const LRESULT row = SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
        // When the insert fails, the message is shown and the loop goes on; the subitem texts are
        // then sent to index i.
        if (row == -1) {
            shell.user.ShowMessage(IDS_ROUTE_ADD_FAILED, "", MessageIcon::Stop, MessageButtons::Ok);
        }
        for (std::size_t column = 1; column < kDetailsColumnCount; ++column) {
            LVITEMA sub = {};
            sub.iSubItem = static_cast<int>(column);
            sub.pszText = cells[column].data();
            SendMessageA(list, LVM_SETITEMTEXTA, row == -1 ? i : static_cast<WPARAM>(row),
                         reinterpret_cast<LPARAM>(&sub));
        }
    }
    // Fitting comes after every row is in, so the autosize measures all cells.
    FitColumnsToTexts(list, capitalWidth);
    SendMessageA(list, WM_SETREDRAW, TRUE, 0);
}

// White and lavender rows, with dark text.
LRESULT RowColours(const NMLVCUSTOMDRAW& draw)
{
    switch (draw.nmcd.dwDrawStage) {
    case CDDS_PREPAINT:
        // Asking for item notifications at the prepaint stage is what makes the list send
        // CDDS_ITEMPREPAINT for each row.
        return CDRF_NOTIFYITEMDRAW;
    case CDDS_ITEMPREPAINT: {
        // The list reads these colour fields back after the return, so they are written into the
        // notification in place.
        auto& item = const_cast<NMLVCUSTOMDRAW&>(draw);
        item.clrText = ColourOf(kRowText);
        // dwItemSpec is the row index, and RowBackground picks the colour from it.
        item.clrTextBk = ColourOf(RowBackground(static_cast<int>(draw.nmcd.dwItemSpec)));
        // CDRF_NEWFONT tells the list to draw with the colours just set.
        return CDRF_NEWFONT;
    }
    default:
        return CDRF_DODEFAULT;
    }
}

INT_PTR CALLBACK RouteDetailsProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    Win32Shell& shell = TheShell();
    switch (message) {
    case WM_INITDIALOG:
        FillDetailsList(shell, dialog);
        return TRUE;

    case WM_NOTIFY: {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        // Notifications from any other control get the default handling.
        if (header->idFrom != IDC_DETAILS_LIST) {
            return FALSE;
        }
        if (header->code == NM_CUSTOMDRAW) {
            // The custom-draw answer goes through Result rather than being the procedure's own
            // return value.
            return Result(dialog, RowColours(*reinterpret_cast<const NMLVCUSTOMDRAW*>(lParam)));
        }
        if (header->code == NM_OUTOFMEMORY) {
            // A separate Win32User owned by this dialog, so the message box sits over the dialog
            // and not over the main window.
            Win32User dialogUser(shell.state);
            dialogUser.SetInstance(shell.appInstance);
            dialogUser.SetOwner(dialog);
            dialogUser.ShowMessage(IDS_ROUTE_LIST_MEMORY, "", MessageIcon::Stop, MessageButtons::Ok);
            return TRUE;
        }
        return FALSE;
    }

    case WM_HELP:
    case WM_CONTEXTMENU:
        return AnswerHelpRequest(shell.help, dialog, message, wParam, lParam, RouteDetailsHelpTable())
                   ? TRUE
                   : FALSE;

    case WM_COMMAND:
        // OK and Cancel both close the dialog, each with its own ID as the result.
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, LOWORD(wParam));
            return TRUE;
        }
        return FALSE;

    default:
        return FALSE;
    }
}

// One printing at a time: its abort window and whether the user cancelled.
struct PrintRun {
    HWND abortWindow = nullptr;
    bool cancelled = false;
};
// Shared by PrintRoute, PrintPages, PrintAbortProc and AbortDialogProc; PrintRoute resets it at
// the start of each printing.
PrintRun printRun;

// GDI calls this while the job spools. It pumps pending messages so the abort window's button can
// be clicked, and returning FALSE stops the job.
BOOL CALLBACK PrintAbortProc(HDC, int)
{
    MSG message;
    // The pump stops as soon as the run is cancelled, so no more messages are taken once the abort
    // window is gone.
    while (!printRun.cancelled && PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        // IsDialogMessageA gives the abort window its dialog keyboard handling; other messages are
        // dispatched normally.
        if (printRun.abortWindow == nullptr || !IsDialogMessageA(printRun.abortWindow, &message)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
    return printRun.cancelled ? FALSE : TRUE;
}

INT_PTR CALLBACK AbortDialogProc(HWND window, UINT message, WPARAM, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        // Close is greyed out, so the window can only be ended through its button.
        EnableMenuItem(GetSystemMenu(window, FALSE), SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
        return TRUE;
    case WM_COMMAND:
        // Any command counts as cancelling. The owner is enabled again here because PrintRoute
        // skips that step after a cancel.
        printRun.cancelled = true;
        EnableWindow(GetWindow(window, GW_OWNER), TRUE);
        DestroyWindow(window);
        // Cleared so that neither the pump nor PrintRoute uses the destroyed handle.
        printRun.abortWindow = nullptr;
        return TRUE;
    default:
        return FALSE;
    }
}

// Draws one line whole; its tabs go to the printer's default stops.
void PrintLine(HDC dc, int y, const std::string& line)
{
    // Zero tab positions means TabbedTextOutA uses the default stops; each line starts at x 0.
    TabbedTextOutA(dc, 0, y, line.c_str(), static_cast<int>(line.size()), 0, nullptr, 0);
}

bool PrintPages(HDC dc, const RouteStore& route, const PRINTDLGA& choice)
{
    TEXTMETRICA metrics = {};
    GetTextMetricsA(dc, &metrics);
    // The step between lines includes the font's external leading.
    const int lineHeight = metrics.tmHeight + metrics.tmExternalLeading;
    const int linesPerPage = LinesPerPage(GetDeviceCaps(dc, VERTRES), lineHeight);
    const std::uint32_t leg = route.currentLeg;
    // Relies on PrintRoute having already checked currentLeg against kMaxLegs.
    const int points = static_cast<int>(route.legInfo[leg].pointCount);
    const int pages = PageCount(points, linesPerPage);
    const std::string header = PrintHeaderLine();
    // PageOrder gets the page count, the copies and the collate choice, and each page it yields is
    // printed whole.
    for (const int page : PageOrder(pages, choice.nCopies, (choice.Flags & PD_COLLATE) != 0)) {
        if (StartPage(dc) <= 0) {
            return false;
        }
        PrintLine(dc, 2 * lineHeight, header);
        for (int line = 0; line < linesPerPage; ++line) {
            const RoutePoint* point = route.PointAt(leg, static_cast<std::uint32_t>(page * linesPerPage + line));
            if (point == nullptr) {
                break;
            }
            PrintLine(dc, (line + 4) * lineHeight, PrintPointLine(*point));
        }
        if (EndPage(dc) <= 0) {
            return false;
        }
        // Cancelling is checked only after a finished page; the result is still true, and
        // PrintRoute sees the flag and aborts the job.
        if (printRun.cancelled) {
            break;
        }
    }
    return true;
}

// True when printed, or when there was nothing to print or the user chose
// not to.
bool PrintRoute(Win32Shell& shell, HINSTANCE instance, HWND owner, const char* text)
{
    PRINTDLGA choice = {};
    choice.lStructSize = sizeof choice;
    choice.hwndOwner = owner;
    // PD_RETURNDC hands back a DC for the chosen printer; selection printing is disabled and
    // Collate starts ticked.
    choice.Flags = PD_RETURNDC | PD_NOSELECTION | PD_COLLATE;
    choice.nCopies = 1;
    if (!PrintDlgA(&choice)) {
        // Cancelled; a dialog that could not show at all is a failure.
        return CommDlgExtendedError() == 0;
    }
    // The device mode and names that come back with the DC are not used here, so they are freed at
    // once.
    for (HGLOBAL* memory : {&choice.hDevMode, &choice.hDevNames}) {
        if (*memory != nullptr) {
            GlobalFree(*memory);
        }
    }
    const HDC dc = choice.hDC;
    const RouteStore& route = shell.state.route;
    // No DC counts as a failure; an empty or out-of-range leg deletes the DC and reports success,
    // since there is nothing to print.
    if (dc == nullptr || route.currentLeg >= kMaxLegs || route.legInfo[route.currentLeg].pointCount == 0) {
        if (dc != nullptr) {
            DeleteDC(dc);
        }
        return dc != nullptr;
    }

    // Reset so that a cancel from an earlier run does not carry over.
    printRun = PrintRun();
    // Disabling the owner makes the abort window act as a modal window; if the window cannot be
    // made, printing goes on without a Cancel button.
    EnableWindow(owner, FALSE);
    printRun.abortWindow = CreateDialogParamA(instance, "PrintDlgBox", owner, AbortDialogProc, 0);
    if (printRun.abortWindow != nullptr) {
        SetDlgItemTextA(printRun.abortWindow, IDC_PRINT_DOCUMENT, text);
    }
    // The abort procedure is set before StartDocA so it covers the whole job.
    SetAbortProc(dc, PrintAbortProc);

    char documentName[260] = {};
    // The document name is the owner's caption, cut to fit the 260-character buffer.
    GetWindowTextA(owner, documentName, sizeof documentName);
    DOCINFOA document = {};
    document.cbSize = sizeof document;
    document.lpszDocName = documentName;
    bool printed = StartDocA(dc, &document) > 0;
    if (printed) {
        printed = PrintPages(dc, route, choice);
        // A job that failed or was cancelled is taken back from the spooler.
        if (printed && !printRun.cancelled) {
            EndDoc(dc);
        } else {
            AbortDoc(dc);
        }
    }
    // After a cancel, AbortDialogProc has already enabled the owner and destroyed its window.
    if (!printRun.cancelled) {
        EnableWindow(owner, TRUE);
        if (printRun.abortWindow != nullptr) {
            DestroyWindow(printRun.abortWindow);
            printRun.abortWindow = nullptr;
        }
    }
    DeleteDC(dc);
    // A cancelled run counts as a failure, so PrintRouteDetails shows its error message.
    return printed && !printRun.cancelled;
}

}  // namespace

void ShowRouteDetails(Win32Shell& shell, HWND owner)
{
    // Modal: it returns only when RouteDetailsProc calls EndDialog.
    DialogBoxParamA(shell.appInstance, "RouteDetailsBox", owner, RouteDetailsProc, 0);
}

void PrintRouteDetails(Win32Shell& shell, HWND owner)
{
    // The application's name is the text shown in the abort window.
    if (!PrintRoute(shell, shell.appInstance, owner, shell.state.appName.c_str())) {
        shell.user.ShowMessage(IDS_PRINT_FAILED, "", MessageIcon::Stop, MessageButtons::Ok);
    }
}

}  // namespace rw
