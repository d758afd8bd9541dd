#!/usr/bin/env bash
# One GUI test of Routewright.exe under Wine, as a user meets the program:
#   gui-test.sh SCENARIO SESSION EXE DRIVER OUTDIR BITS
# SESSION is a running wine-session.sh session; BITS is 32 or 64. Exit 77
# (skipped) when this machine cannot run programs of that width.
set -euo pipefail
# A step that fails without a word of its own is named (the scenarios' own
# EXIT traps still clean up).
trap 'echo "FAIL: line $LINENO: $BASH_COMMAND (exit $?)" >&2' ERR

scenario=$1 session=$2 exe=$3 driver=$4 outdir=$5 bits=$6
here=$(cd "$(dirname "$0")" && pwd)

# shellcheck source=/dev/null
source "$session/env"
if [ "$bits" = 32 ]; then
  wine=${RW_WINE32:-}
  if [ -z "$wine" ]; then
    echo "SKIPPED: this machine cannot run 32-bit Windows programs (its kernel runs no 32-bit code)"
    exit 77
  fi
else
  wine=$RW_WINE64
fi

app_pid=
log=$outdir/gui-$scenario.log
: >"$log"

# A step that hangs fails on its own, named, before the test's time is up.
driver() {
  local code=0
  timeout 90 $wine "$driver" "$@" || code=$?
  if [ "$code" -eq 124 ]; then
    echo "FAIL: driver $* did not end in 90 seconds" >&2
  fi
  return "$code"
}

start_app() {
  $wine "$exe" "$@" >>"$log" 2>&1 &
  app_pid=$!
  driver wait-window
}

# Waits for a process of ours to end and gives its exit code.
wait_exit() {
  local pid=$1 deadline=$((SECONDS + ${2:-30}))
  while kill -0 "$pid" 2>/dev/null; do
    if [ "$SECONDS" -ge "$deadline" ]; then
      echo "FAIL: process $pid did not end in time" >&2
      return 124
    fi
    sleep 0.1
  done
  local code=0
  wait "$pid" || code=$?
  return "$code"
}

cleanup() {
  if [ -n "$app_pid" ] && kill -0 "$app_pid" 2>/dev/null; then
    kill "$app_pid" 2>/dev/null || true
    wait "$app_pid" 2>/dev/null || true
  fi
}
trap cleanup EXIT

# Ctrl+E (or the way given) ends the program with exit code 0.
close_app() {
  if [ $# -eq 0 ]; then driver ctrl e; else driver close "$1"; fi
  local code=0
  wait_exit "$app_pid" || code=$?
  app_pid=
  if [ "$code" -ne 0 ]; then
    echo "FAIL: Routewright.exe ended with exit code $code after ${1:-Ctrl+E}" >&2
    return 1
  fi
  driver wait-gone
}

# Ctrl+E with the plan NAME unsaved: No at the question ends the program.
close_unsaved() {
  driver ctrl e
  driver answer no "Flight-Plan $1 not saved yet!"
  local code=0
  wait_exit "$app_pid" || code=$?
  app_pid=
  if [ "$code" -ne 0 ]; then
    echo "FAIL: Routewright.exe ended with exit code $code" >&2
    return 1
  fi
}

screenshot() { bash "$here/wine-session.sh" screenshot "$session" "$outdir/$1"; }

windows_path() { printf 'Z:%s' "${1//\//\\}"; }

# The value of a key of the configuration file $config, "" when absent;
# names are matched without regard to case, as the system does.
ini_value() {
  tr -d '\r' <"$config" | awk -v s="[$1]" -v k="$2" '
    /^\[/ { on = (tolower($0) == tolower(s)); next }
    on { i = index($0, "="); if (i && tolower(substr($0, 1, i - 1)) == tolower(k)) { print substr($0, i + 1); exit } }'
}
expect_ini() {
  local got
  got=$(ini_value "$1" "$2")
  if [ "$got" != "$3" ]; then
    echo "FAIL: [$1] $2 is \"$got\", expected \"$3\" in:" >&2
    cat "$config" >&2
    exit 1
  fi
}

case $scenario in
  startup)
    start_app
    driver check-main
    driver check-strings "$(windows_path "$exe")"
    screenshot main-window.png
    close_app
    ;;
  extend)
    start_app
    driver check-extend extended
    screenshot main-window-extended.png
    driver check-extend normal
    close_app
    ;;
  second-instance)
    start_app
    driver minimize
    # The second start restores the first, drops its argument and ends with 0.
    second=0
    $wine "$exe" "$(windows_path "$outdir/no-such-plan.txt")" >>"$log" 2>&1 &
    wait_exit $! 30 || second=$?
    if [ "$second" -ne 0 ]; then
      echo "FAIL: the second start ended with exit code $second" >&2
      exit 1
    fi
    driver check-restored
    close_app
    ;;
  reset-dialog)
    start_app
    driver check-reset
    close_app cancel-button
    ;;
  close-box)
    start_app
    close_app close-box
    ;;
  settings)
    # The settings of a configuration file in the prefix's Windows folder.
    config=$WINEPREFIX/drive_c/windows/Routewright.cfg
    trap 'rm -f "$config"; cleanup' EXIT
    printf '%s\r\n' '[DefFlightType]' 'Flighttype=1' '[DefRouteType]' 'Routetype=3' \
      '[SrceFile]' 'Pathname=C:\Plans\zurich-geneva.txt' 'Filename=zurich-geneva.txt' \
      '[DestFile]' 'Pathname=C:\Out\LSZH-LSGG.pln' 'Filename=LSZH-LSGG.pln' \
      '[Startup]' 'FilterIndex=4' >"$config"
    start_app
    driver check-checked 1002,1003 1003
    driver check-checked 1005,1006,1007,1008 1007
    driver check-field 1010 'C:\Plans\zurich-geneva.txt'
    driver check-field 1013 'C:\Out\LSZH-LSGG.pln'
    driver check-caption 'Routewright - zurich-geneva.txt'
    close_app
    # Closing writes the recent files and the Save-as type back.
    program_folder=$(windows_path "$(dirname "$exe")")
    for line in "Pathname=$program_folder\\Fsb_apts.txt" 'Filename=Fsb_apts.txt' \
        'Pathname=C:\Plans\zurich-geneva.txt' 'Filename=zurich-geneva.txt' \
        'Pathname=C:\Out\LSZH-LSGG.pln' 'Filename=LSZH-LSGG.pln' 'FilterIndex=4'; do
      if ! tr -d '\r' <"$config" | grep -qixF -- "$line"; then
        echo "FAIL: $config lacks the line $line:" >&2
        cat "$config" >&2
        exit 1
      fi
    done
    ;;
  settings-sheet)
    # A new user, without a configuration file, sets up the bulk save from
    # the settings sheet alone: two formats ticked, their folders chosen in
    # the real folder picker; Save then writes both plans.
    work=$outdir/settings-sheet
    rm -rf "$work"
    mkdir -p "$work/msfs" "$work/sqb" "$work/plans"
    cp "$here/../../samples/zurich-geneva.txt" "$work/plans/"
    config=$WINEPREFIX/drive_c/windows/Routewright.cfg
    trap 'rm -f "$config"; cleanup' EXIT
    rm -f "$config"
    start_app
    # Ctrl+D opens the sheet on its first page.
    driver ctrl d
    driver check-page options pictures
    driver check-page-control 1058 "$(windows_path "$(dirname "$exe")")\\Fsb_apts.txt" + \
      check-page-control 1049 'Please select a valid path' + \
      check-page-control 1050 'Please select a valid path' + \
      check-page-control 1035 checked + check-page-control 1038 checked + \
      check-page-control 1055 checked + check-page-control 1065 checked + \
      check-page-control 1053 checked + check-page-control 1108 unchecked + \
      check-apply disabled
    screenshot settings-options.png
    driver sheet-button cancel
    # The menu's Settings, then the Exports page.
    driver menu 40009
    driver check-page exports pictures
    driver check-page-control 1075 'Please select a valid path' + \
      check-page-control 1037 unchecked
    screenshot settings-exports.png
    driver page-click 1037 + page-click 1073 + check-apply enabled
    prompt=$(driver page-click 1081 + pick-folder "$(windows_path "$work/msfs")" | tr -d '\r')
    if [ "$prompt" != 'Please select a default flight plan destination folder:' ]; then
      echo "FAIL: the folder picker asks \"$prompt\"" >&2
      exit 1
    fi
    driver check-page-control 1075 "$(windows_path "$work/msfs")"
    driver page-click 1085 + pick-folder "$(windows_path "$work/sqb")" >/dev/null
    driver check-page-control 1079 "$(windows_path "$work/sqb")"
    driver sheet-button ok + check-no-message
    for key in MSFS SQB; do expect_ini Startup "$key" 1; done
    for key in ACS-GPS NAV RC99 SFP; do expect_ini Startup "$key" 0; done
    expect_ini DefMSFSDir Pathname "$(windows_path "$work/msfs")"
    expect_ini DefSQBDir Pathname "$(windows_path "$work/sqb")"
    for section in DefACSGPSDir DefNAVDir DefRC99Dir DefSFPDir; do
      expect_ini "$section" Pathname 'Please select a valid path'
    done
    # The Options page was not changed: none of its keys is written.
    expect_ini Startup Quietmode ''
    driver click 1011
    driver file-dialog 'Open Flight plan file' "$(windows_path "$here/../../samples/swiss-tour.txt")"
    driver wait-tabs 5
    driver click 1030
    driver answer ok 'MS Flight Simulator Flight-Plan swiss-tour.pln successfully created!'
    driver answer ok 'SquawkBox Flight-Plan swiss-tour.sbp successfully created!'
    cmp "$here/../data/gui/swiss-tour.pln" "$work/msfs/swiss-tour.pln"
    [ -s "$work/sqb/swiss-tour.sbp" ] || { echo "FAIL: no SquawkBox plan" >&2; exit 1; }
    # Options: without "Display Menubar on Startup" Apply removes the menu
    # bar at once and tells of the restart once; Apply again tells nothing.
    driver ctrl d
    driver page-click 1053 + check-apply enabled + sheet-button apply
    driver answer ok 'The Default settings have successfully been saved!'
    driver check-menu-bar hidden + sheet-button apply + check-no-message
    expect_ini Startup Menuoption 0
    expect_ini Startup Toolbar 1
    expect_ini DefSrceDir Pathname 'Please select a valid path'
    # The sheet's Help button opens the help.
    driver sheet-button help
    title=$(driver wait-class "HH Parent" | tr -d '\r')
    [ "$title" = "Routewright Help" ] || { echo "FAIL: the help viewer is titled \"$title\"" >&2; exit 1; }
    # A source folder chosen and the sheet cancelled: the open dialog starts
    # there, and the file keeps the old folder.
    driver page-click 1051 + pick-folder "$(windows_path "$work/plans")" >/dev/null
    driver check-page-control 1049 "$(windows_path "$work/plans")"
    driver sheet-button cancel
    expect_ini DefSrceDir Pathname 'Please select a valid path'
    driver click 1011
    driver file-dialog 'Open Flight plan file' 'zurich-geneva.txt'
    driver check-field 1010 "$(windows_path "$work/plans")\\zurich-geneva.txt"
    # Ctrl+E still works without the menu bar.
    driver ctrl e
    driver answer no 'Flight-Plan zurich-geneva.pln not saved yet!'
    code=0
    wait_exit "$app_pid" || code=$?
    app_pid=
    [ "$code" -eq 0 ] || { echo "FAIL: exit code $code" >&2; exit 1; }
    ;;
  more-formats)
    # A configuration written before the formats of today's simulators
    # keeps working with them off; the third page switches three on with
    # their folders chosen in the real folder picker, Apply and OK write the
    # switches and folders, and the bulk Save writes their plans.
    work=$outdir/more-formats
    rm -rf "$work"
    mkdir -p "$work/msfs" "$work/msfs2020" "$work/xplane" "$work/kml"
    config=$WINEPREFIX/drive_c/windows/Routewright.cfg
    trap 'rm -f "$config"; cleanup' EXIT
    printf '%s\r\n' '[Startup]' 'MSFS=1' 'FilterIndex=4' \
      '[DefMSFSDir]' "Pathname=$(windows_path "$work/msfs")" >"$config"
    start_app
    driver ctrl d
    driver check-page more pictures
    for id in 1201 1202 1203 1204 1205 1206; do driver check-page-control $id unchecked; done
    driver check-page-control 1211 'Please select a valid path'
    screenshot settings-more-formats.png
    driver page-click 1201 + page-click 1203 + page-click 1206 + check-apply enabled
    driver page-click 1221 + pick-folder "$(windows_path "$work/msfs2020")" >/dev/null
    driver check-page-control 1211 "$(windows_path "$work/msfs2020")"
    driver page-click 1223 + pick-folder "$(windows_path "$work/xplane")" >/dev/null
    driver page-click 1226 + pick-folder "$(windows_path "$work/kml")" >/dev/null
    driver check-page-control 1216 "$(windows_path "$work/kml")"
    driver sheet-button apply + check-no-message
    for key in MSFS2020 XPLANE KML; do expect_ini Startup "$key" 1; done
    for key in FSX GARMIN GPX; do expect_ini Startup "$key" 0; done
    expect_ini DefMSFS2020Dir Pathname "$(windows_path "$work/msfs2020")"
    expect_ini DefXPLANEDir Pathname "$(windows_path "$work/xplane")"
    expect_ini DefKMLDir Pathname "$(windows_path "$work/kml")"
    expect_ini DefGPXDir Pathname 'Please select a valid path'
    # The Exports page was not changed: its keys stay as they were.
    expect_ini Startup MSFS 1
    expect_ini Startup SQB ''
    # OK after a change writes the page again: GPX off, then on.
    driver page-click 1205 + sheet-button ok + check-no-message
    expect_ini Startup GPX 1
    driver ctrl d
    driver check-page more pictures
    driver check-page-control 1205 checked + check-page-control 1203 checked
    driver page-click 1205 + sheet-button ok + check-no-message
    expect_ini Startup GPX 0
    screenshot settings-more-formats-set.png
    # The bulk Save: the old format and the three new ones, each in its folder.
    driver click 1011
    driver file-dialog 'Open Flight plan file' "$(windows_path "$here/../../samples/swiss-tour.txt")"
    driver wait-tabs 5
    driver click 1030
    driver answer ok 'MS Flight Simulator Flight-Plan swiss-tour.pln successfully created!'
    driver answer ok 'MSFS 2020/2024 Flight-Plan swiss-tour.pln successfully created!'
    driver answer ok 'X-Plane Flight-Plan swiss-tour.fms successfully created!'
    driver answer ok 'Google Earth KML Flight-Plan swiss-tour.kml successfully created!'
    cmp "$here/../data/gui/swiss-tour.pln" "$work/msfs/swiss-tour.pln"
    grep -q '<AppVersionMajor>11</AppVersionMajor>' "$work/msfs2020/swiss-tour.pln" ||
      { echo "FAIL: no MSFS 2020 plan" >&2; exit 1; }
    if [ "$(tr -d '\r' <"$work/xplane/swiss-tour.fms" | sed -n '1,2p;4,6p')" != \
        "$(printf 'I\n1100 Version\nADEP LSZH\nDEPRWY RW16\nADES LSZB')" ]; then
      echo "FAIL: the X-Plane plan reads:" >&2
      cat "$work/xplane/swiss-tour.fms" >&2
      exit 1
    fi
    grep -q '<kml xmlns="http://www.opengis.net/kml/2.2">' "$work/kml/swiss-tour.kml" ||
      { echo "FAIL: no KML plan" >&2; exit 1; }
    close_app
    ;;
  save-as-types)
    # Save as with each of the six new types, and with "All files": a typed
    # ".fms" writes the X-Plane plan; a name that tells no format (the
    # dialog gives it ".pln", which five formats share) gets the question to
    # choose a type, also the next time, when "All files" is the stored choice.
    work=$outdir/save-as-types
    rm -rf "$work"
    mkdir -p "$work"
    config=$WINEPREFIX/drive_c/windows/Routewright.cfg
    trap 'rm -f "$config"; cleanup' EXIT
    rm -f "$config"
    start_app
    driver click 1011
    driver file-dialog 'Open Flight plan file' "$(windows_path "$here/../../samples/zurich-geneva.txt")"
    driver wait-tabs 1
    types=(8:msfs2020.pln:'MSFS 2020/2024' 9:fsx.pln:'FSX/Prepar3D' 10:xplane.fms:'X-Plane'
           11:garmin.fpl:'Garmin' 12:route.gpx:'GPX' 13:route.kml:'Google Earth KML')
    for entry in "${types[@]}"; do
      IFS=: read -r type file what <<<"$entry"
      driver click 1014
      driver file-dialog 'Save as... Flight plan' "$(windows_path "$work/$file")" "$type"
      driver answer ok "$what Flight-Plan $file successfully created!"
      [ -s "$work/$file" ] || { echo "FAIL: Save as type $type wrote no $file" >&2; exit 1; }
    done
    head -c 3 "$work/msfs2020.pln" | od -An -tx1 | grep -q 'ef bb bf' ||
      { echo "FAIL: the MSFS 2020 plan has no byte order mark" >&2; exit 1; }
    grep -q '<AppVersionMajor>10</AppVersionMajor>' "$work/fsx.pln" ||
      { echo "FAIL: the FSX plan is not version 10" >&2; exit 1; }
    driver click 1014
    driver file-dialog 'Save as... Flight plan' "$(windows_path "$work/typed.fms")" 7
    driver answer ok 'X-Plane Flight-Plan typed.fms successfully created!'
    [ "$(tr -d '\r' <"$work/typed.fms" | head -1)" = I ] || { echo "FAIL: typed.fms" >&2; exit 1; }
    for round in 1 2; do
      driver click 1014
      if [ "$round" = 1 ]; then
        driver file-dialog 'Save as... Flight plan' "$(windows_path "$work/untyped")" 7
      else
        # The stored choice is "All files": the dialog opens on it.
        driver file-dialog 'Save as... Flight plan' "$(windows_path "$work/untyped")"
      fi
      driver answer ok 'The type of Flight plan cannot be told from the name untyped'
    done
    [ ! -e "$work/untyped" ] && [ ! -e "$work/untyped.pln" ] ||
      { echo "FAIL: a plan of no type was written" >&2; exit 1; }
    close_app
    expect_ini Startup FilterIndex 7
    ;;
  settings-plain)
    # Without pictures the browse buttons get none; a stored route type out
    # of range selects no button and is kept by an Apply.
    config=$WINEPREFIX/drive_c/windows/Routewright.cfg
    trap 'rm -f "$config"; cleanup' EXIT
    printf '%s\r\n' '[Startup]' 'EnhancedUI=0' '[DefRouteType]' 'Routetype=5' >"$config"
    start_app
    driver ctrl d
    driver check-page options plain
    driver check-page-control 1038 unchecked + check-page-control 1039 unchecked + \
      check-page-control 1040 unchecked + check-page-control 1041 unchecked
    driver page-click 1109 + sheet-button apply
    driver answer ok 'The Default settings have successfully been saved!'
    driver sheet-button ok + check-no-message
    expect_ini DefRouteType Routetype 5
    expect_ini Startup Overwrite 1
    driver menu 40009
    driver check-page exports plain
    driver sheet-button cancel
    close_app
    ;;
  details)
    # Print before any Build tells 40019 and builds the plan named in the
    # settings; Details then lists the five points of its leg, every second
    # row on lavender.
    config=$WINEPREFIX/drive_c/windows/Routewright.cfg
    trap 'rm -f "$config"; cleanup' EXIT
    printf '%s\r\n' '[SrceFile]' "Pathname=$(windows_path "$here/../data/gui/five-points.txt")" \
      'Filename=five-points.txt' >"$config"
    start_app
    driver menu 40010
    driver answer ok $'No Route Build Process has been run yet!\nWill do this for you now!'
    driver wait-tabs 1
    driver click 1033
    caption='Routewright - Route Details LSGG -> LFSB'
    driver read-details "$caption" | tr -d '\r' >"$outdir/details.txt"
    grep -v '^spot ' "$outdir/details.txt" | diff -u "$here/../data/gui/five-points-details.txt" -
    driver settle
    screenshot route-details.png
    # The background beside each row's index, from the screen.
    while read -r _ row x y; do
      colour=$(convert "$outdir/route-details.png" -format "%[pixel:p{$x,$y}]" info:)
      case $((row % 2)),$colour in
        0,white|0,'srgb(255,255,255)'|1,lavender|1,'srgb(230,230,250)') ;;
        *) echo "FAIL: row $row shows $colour at $x,$y" >&2; exit 1 ;;
      esac
    done < <(grep '^spot ' "$outdir/details.txt")
    driver close-dialog "$caption" 1
    # The toolbar's Details opens the same list; Escape closes it.
    driver click-toolbar 1033
    driver read-details "$caption" | tr -d '\r' | grep -v '^spot ' |
      diff -u "$here/../data/gui/five-points-details.txt" -
    driver close-dialog "$caption" 2
    close_unsaved five-points.pln
    ;;
  print)
    # The current leg printed through the real print dialog to the test
    # printer: a header and a line per point; two copies with Collate set
    # and cleared both give the page twice; Abbrechen gives an error.
    if [ -z "${RW_PRINTED:-}" ]; then
      echo "SKIPPED: the session has no print scheduler (see its cups folder)"
      exit 77
    fi
    config=$WINEPREFIX/drive_c/windows/Routewright.cfg
    trap 'rm -f "$config"; cleanup' EXIT
    printf '%s\r\n' '[SrceFile]' "Pathname=$(windows_path "$here/../data/gui/five-points.txt")" \
      'Filename=five-points.txt' >"$config"
    start_app
    driver click 1019
    driver wait-tabs 1
    # Waits for the next job the printer keeps and prints its text.
    printed_job() {
      local before=$1 deadline=$((SECONDS + 60)) job
      while :; do
        job=$(find "$RW_PRINTED" -name 'job-*.prn' -newer "$before" | sort -V | tail -n 1)
        [ -n "$job" ] && break
        if [ "$SECONDS" -ge "$deadline" ]; then echo "FAIL: nothing was printed" >&2; exit 1; fi
        sleep 0.2
      done
      gs -q -dNOPAUSE -dBATCH -dSAFER -sDEVICE=txtwrite -sOutputFile=- "$job" | tr -d '\r'
    }
    pages_of() { grep -c '^ *WP-Id\.' <<<"$1" || true; }
    for collate in collate nocollate; do
      mark=$outdir/print-mark
      touch "$mark"
      sleep 0.01
      # File > Print once, Ctrl+P once.
      if [ "$collate" = collate ]; then how=(menu 40010); else how=(ctrl p); fi
      printer=$(driver "${how[@]}" + print-dialog 2 "$collate" | tr -d '\r')
      [ "$printer" = "Routewright Test Printer" ] ||
        [ "$printer" = "Routewright_Test_Printer" ] || { echo "FAIL: printed on \"$printer\"" >&2; exit 1; }
      text=$(printed_job "$mark")
      printf '%s\n' "$text" >"$outdir/printed-$collate.txt"
      if [ "$(pages_of "$text")" -ne 2 ]; then
        echo "FAIL: two copies ($collate) printed $(pages_of "$text") pages:" >&2
        printf '%s\n' "$text" >&2
        exit 1
      fi
      for id in LSGG SPR FRI HOC LFSB; do
        if [ "$(grep -c "^ *$id " <<<"$text")" -ne 2 ]; then
          echo "FAIL: the point $id is not on both pages ($collate):" >&2
          printf '%s\n' "$text" >&2
          exit 1
        fi
      done
    done
    grep -q 'Facility Name' "$outdir/printed-collate.txt" || { echo "FAIL: no header line" >&2; exit 1; }
    grep -q '+000885.00' "$outdir/printed-collate.txt" || { echo "FAIL: no altitude of LFSB" >&2; exit 1; }
    # The toolbar's Print, and Abbrechen pressed in the abort window as soon
    # as it shows.
    driver cancel-next-print + click-toolbar 40010 + print-dialog 3 collate >/dev/null
    driver answer ok 'Error while printing'
    driver check-open
    close_unsaved five-points.pln
    ;;
  installer)
    # The installer as a user runs it, silently: every file in Program
    # Files, the Start-menu shortcuts, the uninstall entry; the program
    # started from its shortcut, and converting a plan with the installed
    # data; the silent uninstall takes all of it away and leaves the
    # configuration file the program wrote.
    if [ "$bits" != 32 ]; then
      echo "SKIPPED: the installer is made by the 32-bit build"
      exit 77
    fi
    setup=$(find "$outdir" -maxdepth 1 -name 'Routewright-*-setup.exe' | head -n 1)
    [ -n "$setup" ] || { echo "FAIL: the build made no installer" >&2; exit 1; }
    version=${setup##*/Routewright-}
    version=${version%-setup.exe}
    folder="$WINEPREFIX/drive_c/Program Files (x86)/Routewright"
    [ -d "$WINEPREFIX/drive_c/Program Files (x86)" ] || folder="$WINEPREFIX/drive_c/Program Files/Routewright"
    menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Routewright"
    key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Routewright'
    config=$WINEPREFIX/drive_c/windows/Routewright.cfg
    work=$outdir/installer
    rm -rf "$work"
    mkdir -p "$work/msfs"
    trap 'rm -f "$config"; cleanup' EXIT
    files=(Routewright.exe Routewright.chm Fsb_apts.txt Fsb_apts.idx fsb_pref_rwy.txt
           Fsb_apts.LICENSE.txt Fsb_apts.README.txt Uninstall.exe)
    $wine "$setup" /S >>"$log" 2>&1
    for f in "${files[@]}"; do
      [ -f "$folder/$f" ] || { echo "FAIL: $f was not installed in $folder" >&2; exit 1; }
    done
    for link in Routewright.lnk 'Routewright Help.lnk'; do
      [ -f "$menu/$link" ] || { echo "FAIL: no Start-menu shortcut $link" >&2; exit 1; }
    done
    entry=$($wine reg query "$key" 2>/dev/null | tr -d '\r')
    for value in 'DisplayName.*Routewright' "DisplayVersion.*$version" 'Publisher.*Routewright' \
        'EstimatedSize.*0x' 'UninstallString.*Uninstall.exe'; do
      grep -q "$value" <<<"$entry" || { echo "FAIL: the uninstall entry lacks $value:" >&2; echo "$entry" >&2; exit 1; }
    done
    # From the Start-menu shortcut: the main window shows.
    $wine start /unix "$menu/Routewright.lnk" >>"$log" 2>&1
    driver wait-window
    driver ctrl e
    driver wait-gone
    # A plan named on its command line is converted with the installed data.
    printf '%s\r\n' '[Startup]' 'MSFS=1' '[DefMSFSDir]' "Pathname=$(windows_path "$work/msfs")" >"$config"
    $wine "$folder/Routewright.exe" "$(windows_path "$here/../../samples/zurich-geneva.txt")" >>"$log" 2>&1 &
    app_pid=$!
    driver answer ok $'Drag n Drop operation completed\na Total of 1 Flightplans where processed!'
    wait_exit "$app_pid"
    app_pid=
    plan=$work/msfs/zurich-geneva.pln
    [ -s "$plan" ] || { echo "FAIL: the installed program wrote no plan" >&2; exit 1; }
    if grep -q 'Not found in Airport/Runway Data file' "$plan"; then
      echo "FAIL: the installed data did not name the airports" >&2
      exit 1
    fi
    grep -qi 'Fsb_apts.txt' "$config" || { echo "FAIL: the program wrote no settings" >&2; exit 1; }
    # The silent uninstall runs from a copy of itself: wait until it is done.
    $wine "$folder/Uninstall.exe" /S >>"$log" 2>&1
    deadline=$((SECONDS + 60))
    while [ -e "$folder" ] || [ -e "$menu" ]; do
      if [ "$SECONDS" -ge "$deadline" ]; then
        echo "FAIL: the uninstall left:" >&2
        find "$folder" "$menu" >&2 2>/dev/null || true
        exit 1
      fi
      sleep 0.2
    done
    if $wine reg query "$key" >/dev/null 2>&1; then
      echo "FAIL: the uninstall entry is still registered" >&2
      exit 1
    fi
    [ -f "$config" ] || { echo "FAIL: the uninstall removed Routewright.cfg" >&2; exit 1; }
    ;;
  profile-differential)
    # The system's private-profile services give the answers and the file
    # that the command-line program's INI file is tested against.
    probe=$(dirname "$driver")/rwprobe.exe
    file=$outdir/profile-differential.cfg
    $wine "$probe" profile-script "$(windows_path "$file")" | tr -d '\r' >"$outdir/profile-transcript.txt"
    diff -u "$here/../data/profile/transcript.txt" "$outdir/profile-transcript.txt"
    cmp "$here/../data/profile/final.ini" "$file"
    ;;
  plans-bytes)
    # The Windows build writes the golden plans byte for byte: the rounding
    # of ties, CR LF line ends, the binary records, the date of
    # SOURCE_DATE_EPOCH; a plan replaces an earlier file, and a plan that
    # fails part-way leaves the earlier file and no temporary file.
    probe=$(dirname "$driver")/rwprobe.exe
    plans=$outdir/plans-bytes
    rm -rf "$plans"
    mkdir -p "$plans"
    $wine "$probe" format-ties | tr -d '\r'
    SOURCE_DATE_EPOCH=1706745600 $wine "$probe" write-plans "$(windows_path "$plans")" | tr -d '\r'
    for plan in msfs.pln acs-gps.prg radar-contact.apl squawkbox.sbp sfp.pln nav.pln; do
      cmp "$here/../data/plans/$plan" "$plans/$plan"
    done
    cmp "$here/../data/plans/squawkbox.sbp" "$plans/replace.sbp"
    if [ "$(cat "$plans/kept.pln")" != "earlier plan" ]; then
      echo "FAIL: the plan that failed part-way changed the earlier file" >&2
      exit 1
    fi
    leftovers=$(find "$plans" -name '~rwplan*')
    if [ -n "$leftovers" ]; then
      echo "FAIL: temporary files left: $leftovers" >&2
      exit 1
    fi
    # The system's long date of 1 February 2024, 00:00 UTC, in the prefix's locale.
    date=$($wine "$probe" long-date 1706745600 | tr -d '\r')
    echo "long date: $date"
    case $date in
      *2024*) ;;
      *) echo "FAIL: the long date of the system reads \"$date\"" >&2; exit 1 ;;
    esac
    ;;
  simulator-folder)
    probe=$(dirname "$driver")/rwprobe.exe
    keys='HKLM\SOFTWARE\Microsoft\Microsoft Games\Flight Simulator'
    forget() { for v in 7.0 8.0; do $wine reg delete "$keys\\$v" /f >/dev/null 2>&1 || true; done; }
    trap 'forget; cleanup' EXIT
    expect() {
      local got
      got=$($wine "$probe" find-simulator | tr -d '\r')
      if [ "$got" != "$1" ]; then
        echo "FAIL: simulator folder \"$got\", expected \"$1\"" >&2
        exit 1
      fi
    }
    forget
    expect none
    $wine reg add "$keys\\8.0" /v 'EXE Path' /d 'C:\FS2002' /f >/dev/null
    expect 'C:\FS2002'
    $wine reg add "$keys\\7.0" /v path /d 'C:\FS2000' /f >/dev/null
    expect 'C:\FS2000'
    ;;
  convert)
    # One conversion as a user makes it: Open a plan through the open dialog,
    # see it built with the worldwide airport data, pick a runway, switch
    # legs, Save as one plan and Save the formats switched on, then close
    # with the plan unsaved: Cancel keeps the program, No ends it.
    work=$outdir/convert
    rm -rf "$work"
    mkdir -p "$work/dest" "$work/saveas" "$work/bulk/msfs" "$work/bulk/sqb"
    config=$WINEPREFIX/drive_c/windows/Routewright.cfg
    trap 'rm -f "$config"; cleanup' EXIT
    printf '%s\r\n' '[Startup]' 'MSFS=1' 'SQB=1' \
      '[DefMSFSDir]' "Pathname=$(windows_path "$work/bulk/msfs")" \
      '[DefSQBDir]' "Pathname=$(windows_path "$work/bulk/sqb")" \
      '[DefDestDir]' "Pathname=$(windows_path "$work/dest")" >"$config"
    start_app
    driver click 1011
    driver file-dialog 'Open Flight plan file' "$(windows_path "$here/../../samples/swiss-tour.txt")"
    driver wait-tabs 5
    driver check-caption 'Routewright - swiss-tour.txt'
    driver check-field 1015 LSZH
    driver check-field 1016 LSZB
    driver check-field 1024 Bern_Airport
    driver check-field 1020 LSZH-WIL-LSZB
    driver check-field 1061 7000
    driver check-field 1013 "$(windows_path "$work/dest/swiss-tour.pln")"
    # LSZH's runways with the preferred 16 chosen, LSZB's with its first.
    driver check-list 1021 '10 28 |14 32 |16 34 ' '16 34 '
    driver check-list 1022 '14 32 |14L 32R |14R 32L ' '14 32 '
    driver select-list 1022 2
    driver tab 1
    driver check-field 1015 LSZB
    driver check-field 1016 LSGS
    driver check-field 1023 Bern_Airport
    driver check-field 1024 Sion_Airport
    driver check-field 1020 LSZB-FRU-LSGS
    driver check-list 1021 '14 32 |14L 32R |14R 32L ' '14 32 '
    driver tab 0
    driver check-field 1016 LSZB
    driver check-list 1022 '14 32 |14L 32R |14R 32L ' '14R 32L '
    driver check-extend extended
    driver click 1104
    driver settle
    screenshot built-route.png
    # Save as: the simulator plan of the first leg, byte for byte.
    driver click 1014
    driver file-dialog 'Save as... Flight plan' "$(windows_path "$work/saveas/swiss-tour.pln")"
    driver answer ok 'MS Flight Simulator Flight-Plan swiss-tour.pln successfully created!'
    cmp "$here/../data/gui/swiss-tour.pln" "$work/saveas/swiss-tour.pln"
    # Save: the two formats switched on, each in its folder.
    driver click 1030
    driver answer ok 'MS Flight Simulator Flight-Plan swiss-tour.pln successfully created!'
    driver answer ok 'SquawkBox Flight-Plan swiss-tour.sbp successfully created!'
    cmp "$here/../data/gui/swiss-tour.pln" "$work/bulk/msfs/swiss-tour.pln"
    if [ "$(tr -d '\r' <"$work/bulk/sqb/swiss-tour.sbp")" != "$(printf 'LSZH:LSZB:0\nV:WIL:47.178667:7.904500:0:7000:1671:238')" ]; then
      echo "FAIL: the SquawkBox plan reads:" >&2
      cat "$work/bulk/sqb/swiss-tour.sbp" >&2
      exit 1
    fi
    # A new Build leaves the plan unsaved.
    written=$(find "$work" -type f -printf '%p %T@\n' | sort)
    driver click 1019
    driver ctrl e
    driver answer cancel 'Flight-Plan swiss-tour.pln not saved yet!'
    driver check-open
    close_app_answering() {
      driver ctrl e
      driver answer "$1" 'Flight-Plan swiss-tour.pln not saved yet!'
      local code=0
      wait_exit "$app_pid" || code=$?
      app_pid=
      [ "$code" -eq 0 ] || { echo "FAIL: exit code $code" >&2; exit 1; }
    }
    close_app_answering no
    if [ "$(find "$work" -type f -printf '%p %T@\n' | sort)" != "$written" ]; then
      echo "FAIL: closing without saving wrote files" >&2
      exit 1
    fi
    ;;
  batch-command-line)
    # Two plans named on the command line with two formats switched on: the
    # progress window counts them, both are written quietly, message 11
    # reports 2 and the program ends with 0. The data file is missing at
    # first, so the first plan waits at the question whether to look for
    # it; the file dialog then finds it.
    work=$outdir/batch-command-line
    rm -rf "$work"
    mkdir -p "$work/msfs" "$work/sqb"
    config=$WINEPREFIX/drive_c/windows/Routewright.cfg
    trap 'rm -f "$config"; cleanup' EXIT
    printf '%s\r\n' '[Startup]' 'MSFS=1' 'SQB=1' \
      '[AirpFile]' "Pathname=$(windows_path "$work/missing/Fsb_apts.txt")" \
      '[DefMSFSDir]' "Pathname=$(windows_path "$work/msfs")" \
      '[DefSQBDir]' "Pathname=$(windows_path "$work/sqb")" >"$config"
    $wine "$exe" "$(windows_path "$here/../../samples/zurich-geneva.txt")" \
      "$(windows_path "$here/../../samples/swiss-tour.txt")" >>"$log" 2>&1 &
    app_pid=$!
    seen=$(driver watch-batch | tr -d '\r')
    # The rest of the batch runs as soon as the file is chosen: the driver
    # goes on watching in the same run.
    seen+=$'\n'$(driver answer yes 'Failed to open Airport/Runway Data file Fsb_apts.txt!' + \
      file-dialog 'Open Airport/Runway data file' "$(windows_path "$outdir/Fsb_apts.txt")" + \
      watch-batch | tr -d '\r')
    driver answer ok $'Drag n Drop operation completed\na Total of 2 Flightplans where processed!'
    code=0
    wait_exit "$app_pid" || code=$?
    app_pid=
    if [ "$code" -ne 0 ]; then
      echo "FAIL: the batch ended with exit code $code" >&2
      exit 1
    fi
    expected=$'1 of 2 zurich-geneva.txt\n2 of 2 swiss-tour.txt'
    if [ "$(printf '%s\n' "$seen" | awk '/ of / && !dup[$0]++')" != "$expected" ]; then
      echo "FAIL: the progress window showed:" >&2
      printf '%s\n' "$seen" >&2
      exit 1
    fi
    for plan in msfs/zurich-geneva.pln sqb/zurich-geneva.sbp msfs/swiss-tour.pln sqb/swiss-tour.sbp; do
      [ -s "$work/$plan" ] || { echo "FAIL: $plan was not written" >&2; exit 1; }
    done
    cmp "$here/../data/gui/swiss-tour.pln" "$work/msfs/swiss-tour.pln"
    ;;
  drop)
    # Three files dropped on the main window as the shell drops them: each
    # built and saved behind the progress window, message 11 reports 3, and
    # Overwrite and Quietmode are off again afterwards: the next Save asks
    # before replacing a plan and tells its success. The SquawkBox folder is
    # missing, so each file's failure messages hold the batch while the
    # progress window shows that file, and the batch goes on after them.
    work=$outdir/drop
    rm -rf "$work"
    mkdir -p "$work/msfs"
    config=$WINEPREFIX/drive_c/windows/Routewright.cfg
    trap 'rm -f "$config"; cleanup' EXIT
    printf '%s\r\n' '[Startup]' 'MSFS=1' 'SQB=1' \
      '[DefMSFSDir]' "Pathname=$(windows_path "$work/msfs")" \
      '[DefSQBDir]' "Pathname=$(windows_path "$work/no-such-folder")" >"$config"
    start_app
    samples=$here/../../samples
    driver drop "$(windows_path "$samples/swiss-tour.txt")" \
      "$(windows_path "$samples/geneva-basel.txt")" "$(windows_path "$samples/zurich-lugano.txt")"
    seen=
    for plan in swiss-tour geneva-basel zurich-lugano; do
      seen+=$(driver watch-batch | tr -d '\r')$'\n'
      driver answer ok "Failed to create SquawkBox Flight plan $plan.sbp" + \
        answer ok "SquawkBox Flight-Plan $plan.sbp could not be created!"
    done
    driver answer ok $'Drag n Drop operation completed\na Total of 3 Flightplans where processed!'
    expected=$'1 of 3 swiss-tour.txt\n2 of 3 geneva-basel.txt\n3 of 3 zurich-lugano.txt\n'
    if [ "$seen" != "$expected" ]; then
      echo "FAIL: the progress window showed:" >&2
      printf '%s\n' "$seen" >&2
      exit 1
    fi
    for plan in swiss-tour geneva-basel zurich-lugano; do
      [ -s "$work/msfs/$plan.pln" ] || { echo "FAIL: $plan.pln was not written" >&2; exit 1; }
    done
    driver check-caption 'Routewright - zurich-lugano.txt'
    driver click 1030
    driver answer yes 'An MS Flight Simulator Flight plan zurich-lugano.pln already exists!'
    driver answer ok 'MS Flight Simulator Flight-Plan zurich-lugano.pln successfully created!' + \
      answer ok 'Failed to create SquawkBox Flight plan zurich-lugano.sbp' + \
      answer ok 'SquawkBox Flight-Plan zurich-lugano.sbp could not be created!'
    close_app
    ;;
  autogen-none)
    # Without generated names the program converts no command-line file:
    # the main window only opens.
    work=$outdir/autogen-none
    rm -rf "$work"
    mkdir -p "$work/msfs"
    config=$WINEPREFIX/drive_c/windows/Routewright.cfg
    trap 'rm -f "$config"; cleanup' EXIT
    printf '%s\r\n' '[Startup]' 'Autogen=3' 'MSFS=1' \
      '[DefMSFSDir]' "Pathname=$(windows_path "$work/msfs")" >"$config"
    start_app "$(windows_path "$here/../../samples/zurich-geneva.txt")"
    driver check-field 1010 'Please select a valid path and filename'
    driver check-open
    close_app
    if [ -n "$(find "$work" -type f)" ]; then
      echo "FAIL: a plan was written with Autogen 3" >&2
      exit 1
    fi
    ;;
  help)
    # Help Topics opens the help viewer on the program's own help file.
    start_app
    driver click 1110
    title=$(driver wait-class "HH Parent" | tr -d '\r')
    if [ "$title" != "Routewright Help" ]; then
      echo "FAIL: the help viewer is titled \"$title\"" >&2
      exit 1
    fi
    screenshot help-viewer.png
    close_app
    ;;
  bars)
    # Without a configuration file the menu bar, the toolbar and the status
    # bar show. Each View accelerator hides its bar and brings it back; the
    # driver checks the heights and the controls' places at every step.
    # Closing writes the recent files: the configuration file goes after.
    config=$WINEPREFIX/drive_c/windows/Routewright.cfg
    rm -f "$config"
    trap 'rm -f "$config"; cleanup' EXIT
    start_app
    driver check-bars shown shown shown + check-toolbar + check-toolbar-route disabled + \
      check-status ''
    driver settle
    screenshot bars-normal.png
    driver check-extend extended + settle
    screenshot bars-extended.png
    driver check-extend normal
    driver toggle-bar toolbar + check-bars shown shown hidden
    driver toggle-bar status + check-bars shown hidden hidden
    driver toggle-bar menu + check-bars hidden hidden hidden + settle
    screenshot bars-hidden.png
    driver toggle-bar menu + check-bars shown hidden hidden
    driver toggle-bar status + check-bars shown shown hidden
    driver toggle-bar toolbar + check-bars shown shown shown
    # A view switched while a bar is hidden keeps the height the bars give.
    driver keep-layout + toggle-bar toolbar + check-extend extended + check-extend normal + \
      toggle-bar toolbar + check-layout
    # The toolbar's Open runs Open; once the plan is built the toolbar's
    # Details and Print follow, also after the toolbar was hidden.
    driver click-toolbar 40007
    driver file-dialog 'Open Flight plan file' "$(windows_path "$here/../../samples/zurich-geneva.txt")"
    driver wait-tabs 1 + check-status '' + check-toolbar-route enabled
    driver toggle-bar toolbar + toggle-bar toolbar + check-toolbar-route enabled
    driver ctrl e + answer no 'not saved yet!'
    wait_exit "$app_pid"
    app_pid=
    ;;
  bars-help)
    # Help lines in the status bar while the user moves through the menu
    # bar, the system menu and the shortcut menu; the tooltips of controls
    # and toolbar buttons.
    start_app
    driver keys alt f + check-status 'Open a FliteStar/FliteMap Flightplan'
    driver keys down + check-status 'Build the WP Table and Airport/Runway Table'
    driver keys escape + keys escape + check-status ''
    driver keys alt space + keys up + check-status 'Display Information about Routewright'
    driver keys up + check-status 'Display Help on Routewright'
    driver keys up + check-status ''
    driver keys up + check-status 'Display Settings Dialog'
    driver keys escape + keys escape + check-status ''
    driver right-click-surface + keys down + keys right + \
      check-status 'Open a FliteStar/FliteMap Flightplan'
    driver keys escape + keys escape + check-status ''
    # The radio button first, once no tip of the pointer's last place shows.
    driver mouse-away + hover control 1002 ''
    driver hover control 1019 'Build Waypoint Table'
    driver hover control 1020 'Route Waypoints Display '
    driver hover toolbar 40008 'Save a single Flight plan'
    close_app
    ;;
  bars-build)
    # With the toolbar off in the settings there is none. The Build shows
    # its progress in the status bar while it works (held here by the
    # question for the missing airport data) and clears it when done. A
    # toolbar made afterwards has Details and Print enabled: the route is
    # built.
    config=$WINEPREFIX/drive_c/windows/Routewright.cfg
    trap 'rm -f "$config"; cleanup' EXIT
    printf '%s\r\n' '[Startup]' 'Toolbar=0' \
      '[SrceFile]' "Pathname=$(windows_path "$here/../../samples/zurich-geneva.txt")" \
      'Filename=zurich-geneva.txt' \
      '[AirpFile]' "Pathname=$(windows_path "$outdir/bars-build/missing/Fsb_apts.txt")" >"$config"
    start_app
    driver check-bars shown shown none
    driver ctrl b
    driver check-status 'Building Airport/Runway Information'
    driver answer yes 'Failed to open Airport/Runway Data file Fsb_apts.txt!' + \
      file-dialog 'Open Airport/Runway data file' "$(windows_path "$outdir/Fsb_apts.txt")"
    driver wait-tabs 1 + check-status ''
    driver toggle-bar toolbar + check-bars shown shown shown + check-toolbar + \
      check-toolbar-route enabled
    driver ctrl e + answer no 'not saved yet!'
    wait_exit "$app_pid"
    app_pid=
    ;;
  about)
    # The About box from the menu and from the system menu: the version
    # record's texts, the system's version and processor, and the mail link,
    # which the shell opens with the mailto handler (here the probe, which
    # records its call) and which stays purple once clicked.
    probe=$(dirname "$driver")/rwprobe.exe
    calls=$outdir/about-mailto.txt
    saved=$outdir/about-mailto.reg
    handler='HKLM\Software\Classes\mailto\shell\open\command'
    rm -f "$calls" "$saved"
    $RW_WINE64 reg export 'HKLM\Software\Classes\mailto' "$(windows_path "$saved")" >/dev/null 2>&1 || true
    restore_handler() {
      $RW_WINE64 reg delete 'HKLM\Software\Classes\mailto' /f >/dev/null 2>&1 || true
      if [ -s "$saved" ]; then $RW_WINE64 reg import "$(windows_path "$saved")" >/dev/null 2>&1 || true; fi
    }
    trap 'restore_handler; cleanup' EXIT
    $RW_WINE64 reg add "$handler" /ve /f \
      /d "\"$(windows_path "$probe")\" record-call \"$(windows_path "$calls")\" \"%1\"" >/dev/null
    start_app
    driver menu 40003
    driver check-about "$(windows_path "$exe")" + check-link blue
    screenshot about-box.png
    driver close-about escape
    driver sysmenu 40003
    driver check-about "$(windows_path "$exe")" + click-link
    deadline=$((SECONDS + 30))
    until [ -s "$calls" ]; do
      if [ "$SECONDS" -ge "$deadline" ]; then
        echo "FAIL: the mail link did not start the mailto handler" >&2
        exit 1
      fi
      sleep 0.1
    done
    if [ "$(tr -d '\r' <"$calls")" != 'mailto:routewright@example.org' ]; then
      echo "FAIL: the mailto handler was given:" >&2
      cat "$calls" >&2
      exit 1
    fi
    driver check-link purple
    screenshot about-box-visited.png
    driver close-about close-box
    # Visited stays visited for the rest of the run; the toolbar's About
    # opens the same box.
    driver click-toolbar 40003
    driver check-link purple + close-about ok
    close_app
    ;;
  inserts-differential)
    # The system's message formatter gives the texts that FormatInserts is
    # tested against; this build's FormatInserts gives them too.
    probe=$(dirname "$driver")/rwprobe.exe
    for whose in system ours; do
      $wine "$probe" format-inserts $whose | tr -d '\r' >"$outdir/format-inserts-$whose.txt"
      diff -u "$here/../data/about/format-inserts.txt" "$outdir/format-inserts-$whose.txt"
    done
    ;;
  *)
    echo "unknown scenario $scenario" >&2
    exit 2
    ;;
esac
echo "PASS: $scenario ($bits-bit)"
