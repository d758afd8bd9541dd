// The settings sheet's window side: the pages move control states to and
// from the portable pages and translate the sheet's notifications.
#include "win32/settings_sheet.h"

#include <commctrl.h>
#include <prsht.h>

#include "resources/resource.h"
#include "settings/settings_pages.h"
#include "win32/bars.h"
#include "win32/controls.h"
#include "win32/dialogs.h"
#include "win32/sheet_fit.h"

namespace rw {
namespace {

// One page of an open sheet; lives as long as ShowSettingsSheet runs.
struct PageWindow {
    Win32Shell& shell;
    SettingsPage page;
    // Created in InitPage and deleted on WM_DESTROY; all of the page's group boxes share it.
    HFONT sectionBoldFont = nullptr;
    // What the controls showed when the page was loaded or last applied.
    PageControls loaded;
};

// Only the page's buttons are read; the returned controls hold the IDs of the ticked ones and no
// field texts.
PageControls ReadControls(HWND window, SettingsPage page)
{
    PageControls controls;
    for (const int id : PageButtons(page)) {
        if (IsDlgButtonChecked(window, id) == BST_CHECKED) {
            controls.checked.push_back(id);
        }
    }
    return controls;
}

void ShowControls(HWND window, SettingsPage page, const PageControls& controls)
{
    // Every listed button is set either way, so a button missing from controls.checked is cleared;
    // only fields that are present are given text.
    for (const int id : PageButtons(page)) {
        CheckDlgButton(window, id, controls.IsChecked(id) ? BST_CHECKED : BST_UNCHECKED);
    }
    for (const auto& [id, text] : controls.fields) {
        SetDlgItemTextA(window, id, text.c_str());
    }
}

// A bold copy of the font of the page's first group box.
HFONT MakeSectionBoldFont(HWND window, SettingsPage page)
{
    // front() requires the page to have at least one group box. The font falls back from the box's
    // own font to DEFAULT_GUI_FONT and then to ANSI_VAR_FONT.
    HFONT font = reinterpret_cast<HFONT>(
        SendDlgItemMessageA(window, PageGroupBoxes(page).front(), WM_GETFONT, 0, 0));
    if (font == nullptr) {
        font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    }
    if (font == nullptr) {
        font = static_cast<HFONT>(GetStockObject(ANSI_VAR_FONT));
    }
    LOGFONTA description = {};
    // Only the weight of the copied description is changed; the caller owns the font that is
    // returned.
    GetObjectA(font, sizeof description, &description);
    description.lfWeight = FW_BOLD;
    return CreateFontIndirectA(&description);
}

void InitPage(HWND window, PageWindow& data)
{
    Win32Shell& shell = data.shell;
    data.sectionBoldFont = MakeSectionBoldFont(window, data.page);
    for (const int id : PageGroupBoxes(data.page)) {
        SendDlgItemMessageA(window, id, WM_SETFONT, reinterpret_cast<WPARAM>(data.sectionBoldFont),
                            TRUE);
    }
    SendMessageA(window, WM_SETICON, ICON_BIG,
                 reinterpret_cast<LPARAM>(LoadIconA(shell.appInstance, MAKEINTRESOURCEA(IDI_APP))));

    AppSettings& settings = shell.state.settings;
    // The portable code derives the control states from the settings; they are shown and also kept
    // as loaded.
    const PageControls controls =
        InitSettingsPage(data.page, settings, shell.profile, shell.registry, shell.system);
    // Browse buttons get the open icon only when EnhancedUI is on and the icon was loaded.
    if (settings.Startup.EnhancedUI && shell.openIcon != nullptr) {
        for (const int id : PageBrowseButtons(data.page)) {
            SendDlgItemMessageA(window, id, BM_SETIMAGE, IMAGE_ICON,
                                reinterpret_cast<LPARAM>(shell.openIcon));
        }
    }
    ShowControls(window, data.page, controls);
    data.loaded = controls;
}

void Apply(HWND window, PageWindow& data)
{
    Win32Shell& shell = data.shell;
    AppSettings& settings = shell.state.settings;
    const PageControls controls = ReadControls(window, data.page);
    // A page's messages belong to the page.
    Win32User pageUser(shell.state);
    pageUser.SetInstance(shell.appInstance);
    pageUser.SetOwner(window);
    // The lambda reruns ApplyMenuOption against the main dialog whenever ApplySettingsPage calls
    // it.
    ApplySettingsPage(data.page, data.loaded, controls, settings, shell.profile, pageUser,
                      shell.state.settingsPages,
                      [&shell] { ApplyMenuOption(shell, shell.mainDialog); });
}


// While a page runs a picker, the picker and its messages belong to the
// page's sheet. A window owned by the main dialog enables the main dialog
// when it closes, and the sheet would stop being modal: the main window
// would take clicks (and its Cancel end the program) under the open sheet.
class PageOwnsPickers {
public:
    PageOwnsPickers(Win32Shell& shell, HWND page) : shell_(shell)
    {
        // The root ancestor of a page is its sheet; the page itself is used if none is found.
        HWND sheet = GetAncestor(page, GA_ROOT);
        if (sheet == nullptr) {
            sheet = page;
        }
        shell_.folderPicker.SetOwner(sheet);
        shell_.fileDialogs.SetOwner(sheet);
        shell_.user.SetOwner(sheet);
    }
    ~PageOwnsPickers()
    {
        shell_.folderPicker.SetOwner(nullptr);
        shell_.fileDialogs.SetOwner(nullptr);
        shell_.user.SetOwner(shell_.mainDialog);
    }
    // Copying is deleted so that each taking of ownership is restored exactly once.
    PageOwnsPickers(const PageOwnsPickers&) = delete;
    PageOwnsPickers& operator=(const PageOwnsPickers&) = delete;

private:
    Win32Shell& shell_;
};

INT_PTR CALLBACK SettingsPageProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // DWLP_USER is still zero for messages that come before WM_INITDIALOG, which is why data is
    // checked for null below.
    auto* data = reinterpret_cast<PageWindow*>(GetWindowLongPtrA(window, DWLP_USER));
    if (message == WM_INITDIALOG) {
        // Here lParam is the page's PROPSHEETPAGEA, whose own lParam carries the PageWindow set up
        // in ShowSettingsSheet.
        data = reinterpret_cast<PageWindow*>(reinterpret_cast<const PROPSHEETPAGEA*>(lParam)->lParam);
        SetWindowLongPtrA(window, DWLP_USER, reinterpret_cast<LONG_PTR>(data));
        InitPage(window, *data);
        FitSheetToPage(window);
        return TRUE;
    }
    if (data == nullptr) {
        return FALSE;
    }
    Win32Shell& shell = data->shell;
    switch (message) {
    case WM_COMMAND: {
        // The owners stay switched for the whole command and are restored when the block ends.
        const PageOwnsPickers owned(shell, window);
        const PageCommandResult result =
            RunSettingsPageCommand(data->page, LOWORD(wParam), HIWORD(wParam), shell.context,
                                   shell.folderPicker, shell.state.settingsPages);
        // A fieldId of 0 means the command has no text to show.
        if (result.fieldId != 0) {
            SetDlgItemTextA(window, result.fieldId, result.text.c_str());
        }
        if (result.changed) {
            // Marks the sheet as changed, which enables its Apply button.
            PropSheet_Changed(GetParent(window), window);
        }
        return result.handled ? TRUE : FALSE;
    }

    case WM_NOTIFY:
        switch (reinterpret_cast<const NMHDR*>(lParam)->code) {
        case PSN_APPLY:
            Apply(window, *data);
            return Result(window, PSNRET_NOERROR);
        case PSN_KILLACTIVE:
        case PSN_QUERYCANCEL:
            // FALSE lets the page be left and the sheet be cancelled.
            return Result(window, FALSE);
        case PSN_RESET:
            // Nothing is put back: a folder chosen stays in memory.
            return TRUE;
        case PSN_HELP:
            shell.help.ShowHelpContents();
            return TRUE;
        default:
            return FALSE;
        }

    case WM_HELP:
    case WM_CONTEXTMENU:
        return AnswerHelpRequest(shell.help, window, message, wParam, lParam, SettingsPagesHelpTable())
                   ? TRUE
                   : FALSE;

    case WM_DRAWITEM:
        // Every owner-drawn control on a page is drawn as an icon button.
        DrawIconButton(window, *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return TRUE;

    case WM_DESTROY:
        if (data->sectionBoldFont != nullptr) {
            DeleteObject(data->sectionBoldFont);
            data->sectionBoldFont = nullptr;
        }
        return FALSE;

    default:
        return FALSE;
    }
}

// The sheet carries the title bar's help button, as its pages do.
int CALLBACK SettingsSheetCallback(HWND sheet, UINT message, LPARAM)
{
    if (message == PSCB_INITIALIZED) {
        // PSCB_INITIALIZED comes once the sheet exists; SWP_FRAMECHANGED makes the new extended
        // style take effect on the frame.
        SetWindowLongPtrA(sheet, GWL_EXSTYLE,
                          GetWindowLongPtrA(sheet, GWL_EXSTYLE) | WS_EX_CONTEXTHELP);
        SetWindowPos(sheet, nullptr, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    }
    return 0;
}

}  // namespace

void ShowSettingsSheet(Win32Shell& shell, HWND owner, HINSTANCE instance)
{
    // These live on this function's stack; the pages can point to them because PropertySheetA is
    // modal and returns only after the sheet is gone.
    PageWindow options{shell, SettingsPage::Options, nullptr, {}};
    PageWindow exports{shell, SettingsPage::Exports, nullptr, {}};
    PageWindow moreFormats{shell, SettingsPage::MoreFormats, nullptr, {}};
    const struct {
        PageWindow* data;
        int templateId;
    } kinds[] = {{&options, IDD_OPTIONS_PAGE},
                 {&exports, IDD_EXPORTS_PAGE},
                 {&moreFormats, IDD_MORE_FORMATS_PAGE}};
    constexpr int kPageCount = static_cast<int>(sizeof kinds / sizeof kinds[0]);

    PROPSHEETPAGEA pages[kPageCount] = {};
    for (int i = 0; i < kPageCount; ++i) {
        PROPSHEETPAGEA& page = pages[i];
        page.dwSize = sizeof page;
        page.dwFlags = PSP_USEICONID | PSP_HASHELP;
        page.hInstance = instance;
        page.pszTemplate = MAKEINTRESOURCEA(kinds[i].templateId);
        page.pszIcon = MAKEINTRESOURCEA(IDI_SETTINGS_PAGE);
        page.pfnDlgProc = SettingsPageProc;
        // This pointer comes back to SettingsPageProc at WM_INITDIALOG.
        page.lParam = reinterpret_cast<LPARAM>(kinds[i].data);
    }

    PROPSHEETHEADERA header = {};
    header.dwSize = sizeof header;
    // PSH_USECALLBACK is what makes the sheet call pfnCallback.
    header.dwFlags = PSH_PROPSHEETPAGE | PSH_USEICONID | PSH_HASHELP | PSH_USECALLBACK;
    header.hwndParent = owner;
    header.hInstance = instance;
    header.pszIcon = MAKEINTRESOURCEA(IDI_APP);
    header.pszCaption = "Routewright - Settings";
    header.nPages = kPageCount;
    header.nStartPage = 0;
    header.ppsp = pages;
    header.pfnCallback = SettingsSheetCallback;
    PropertySheetA(&header);
}

}  // namespace rw
