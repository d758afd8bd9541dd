; The Windows installer of Routewright: the program, its help and its airport
; data in one folder, Start-menu shortcuts, and an uninstaller registered with
; the system, in NSIS's modern interface: welcome, the airport data's licence,
; folder, progress and a finish page that can start the program. makensis is
; given RW_VERSION, RW_FILES (the 32-bit build's folder), RW_ICON, RW_DATA_LICENCE
; (the data's attribution and licence as one text) and RW_OUTFILE by the build.
Unicode true
!include "FileFunc.nsh"
!include "MUI2.nsh"

!define APP "Routewright"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${APP}"

Name "${APP} ${RW_VERSION}"
OutFile "${RW_OUTFILE}"
InstallDir "$PROGRAMFILES\${APP}"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
RequestExecutionLevel admin
SetCompressor /SOLID lzma

VIProductVersion "${RW_VERSION}.0"
VIAddVersionKey /LANG=1033 "ProductName" "${APP}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${RW_VERSION}"
VIAddVersionKey /LANG=1033 "FileVersion" "${RW_VERSION}"
VIAddVersionKey /LANG=1033 "FileDescription" "${APP} Setup"
VIAddVersionKey /LANG=1033 "CompanyName" "The Routewright developers"
VIAddVersionKey /LANG=1033 "LegalCopyright" "Copyright (C) 2026 The Routewright developers"

!define MUI_ICON "${RW_ICON}"
!define MUI_UNICON "${RW_ICON}"
!define MUI_ABORTWARNING

!define MUI_WELCOMEPAGE_TEXT "Setup will install ${APP} ${RW_VERSION} on this computer: the flight plan converter, its help and the worldwide airport and runway data it completes plans with.$\r$\n$\r$\nYour settings and flight plans from an earlier version are kept.$\r$\n$\r$\n$_CLICK"
!insertmacro MUI_PAGE_WELCOME

; The data's licence is for reading, not for accepting: Next goes on.
!define MUI_PAGE_HEADER_TEXT "Airport data licence"
!define MUI_PAGE_HEADER_SUBTEXT "The airport and runway data comes from OurAirports under the Open Database License (ODbL)."
!define MUI_LICENSEPAGE_TEXT_TOP "Where the airport data comes from and the terms it is shared under:"
!define MUI_LICENSEPAGE_TEXT_BOTTOM "The same text is installed beside the data as Fsb_apts.README.txt and Fsb_apts.LICENSE.txt. Click Next to continue."
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!insertmacro MUI_PAGE_LICENSE "${RW_DATA_LICENCE}"

!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES

!define MUI_FINISHPAGE_RUN "$INSTDIR\Routewright.exe"
!define MUI_FINISHPAGE_RUN_TEXT "&Start ${APP} now"
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "English"

Section "Routewright"
    SetShellVarContext all
    SetOutPath "$INSTDIR"
    File "${RW_FILES}\Routewright.exe"
    File "${RW_FILES}\Routewright.chm"
    File "${RW_FILES}\Fsb_apts.txt"
    File "${RW_FILES}\Fsb_apts.idx"
    File "${RW_FILES}\fsb_pref_rwy.txt"
    File "${RW_FILES}\Fsb_apts.LICENSE.txt"
    File "${RW_FILES}\Fsb_apts.README.txt"
    WriteUninstaller "$INSTDIR\Uninstall.exe"

    CreateDirectory "$SMPROGRAMS\${APP}"
    CreateShortcut "$SMPROGRAMS\${APP}\${APP}.lnk" "$INSTDIR\Routewright.exe"
    CreateShortcut "$SMPROGRAMS\${APP}\${APP} Help.lnk" "$INSTDIR\Routewright.chm"

    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${APP}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${RW_VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "The Routewright developers"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Routewright.exe"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Removes what the installer put in place and nothing else: a user's
; settings and plans stay, and so does the folder when anything is left in it.
Section "Uninstall"
    SetShellVarContext all
    Delete "$INSTDIR\Routewright.exe"
    Delete "$INSTDIR\Routewright.chm"
    Delete "$INSTDIR\Fsb_apts.txt"
    Delete "$INSTDIR\Fsb_apts.idx"
    Delete "$INSTDIR\fsb_pref_rwy.txt"
    Delete "$INSTDIR\Fsb_apts.LICENSE.txt"
    Delete "$INSTDIR\Fsb_apts.README.txt"
    Delete "$INSTDIR\Uninstall.exe"
    RMDir "$INSTDIR"
    Delete "$SMPROGRAMS\${APP}\${APP}.lnk"
    Delete "$SMPROGRAMS\${APP}\${APP} Help.lnk"
    RMDir "$SMPROGRAMS\${APP}"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
