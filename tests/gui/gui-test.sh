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

# The program's configuration file in the user's profile (Wine names the
# profile after the user running it), and where earlier versions kept it.
profile_config="$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Routewright/Routewright.cfg"
windows_config=$WINEPREFIX/drive_c/windows/Routewright.cfg
store_config="$WINEPREFIX/drive_c/users/$(id -un)/AppData/Local/VirtualStore/windows/Routewright.cfg"
mkdir -p "$(dirname "$profile_config")"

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

# rwlook.exe, beside the driver: the manifest, the looks and the DPI.
look() {
  local code=0
  timeout 90 $wine "$(dirname "$driver")/rwlook.exe" "$@" || code=$?
  [ "$code" -ne 124 ] || echo "FAIL: rwlook $* did not end in 90 seconds" >&2
  return "$code"
}

# A screenshot of one whole window, also one larger than the screen: the
# window is moved so that each of its corners shows in turn, and the parts
# are put together.
shoot_window() {
  local name=$1 file=$outdir/$2 size w h sw sh x y at_x at_y part
  size=$(identify -format '%w %h' "$outdir/.screen.png" 2>/dev/null) || {
    screenshot .screen.png
    size=$(identify -format '%w %h' "$outdir/.screen.png")
  }
  read -r sw sh <<<"$size"
  read -r w h _ < <(look place "$name" 0 0 | tr -d '\r')
  convert -size "${w}x${h}" xc:black "$file"
  for y in 0 $((sh - h)); do
    for x in 0 $((sw - w)); do
      [ "$x" -le 0 ] && [ "$y" -le 0 ] || continue
      read -r _ _ at_x at_y < <(look place "$name" "$x" "$y" | tr -d '\r')
      driver settle
      part=$outdir/.part.png
      screenshot .part.png
      # The window's part on the screen, put where it lies in the window
      # (a part the desktop kept off the screen stays black).
      convert "$part" -crop "${sw}x${sh}+0+0" +repage "$part"
      convert "$file" "$part" -geometry "+$((-at_x))+$((-at_y))" -composite "$file"
    done
  done
  look place "$name" 0 0 >/dev/null
  rm -f "$outdir/.part.png"
}

# Wine reads the screen's DPI from the user's LogPixels when a program
# starts. A test that changes it gives the value back however it ends, so
# the other tests keep their 96 DPI.
dpi_key='HKCU\Control Panel\Desktop'
saved_dpi=
use_dpi() {
  saved_dpi=$($RW_WINE64 reg query "$dpi_key" /v LogPixels 2>/dev/null | tr -d '\r' |
              awk '$1 == "LogPixels" { print $3 }' || true)
  trap 'exit 1' TERM INT HUP
  if [ "$1" = 96 ]; then
    $RW_WINE64 reg delete "$dpi_key" /v LogPixels /f >/dev/null 2>&1 || true
  else
    $RW_WINE64 reg add "$dpi_key" /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null
  fi
}
restore_dpi() {
  if [ -n "$saved_dpi" ]; then
    $RW_WINE64 reg add "$dpi_key" /v LogPixels /t REG_DWORD /d "$((saved_dpi))" /f >/dev/null 2>&1 || true
  else
    $RW_WINE64 reg delete "$dpi_key" /v LogPixels /f >/dev/null 2>&1 || true
  fi
}

windows_path() { printf 'Z:%s' "${1//\//\\}"; }

# A copy of the program in a folder of its own with no airport data beside
# it, as after an uninstall; prints the copy's path.
bare_exe() {
  mkdir -p "$1"
  rm -f "$1/Fsb_apts.txt" "$1/Fsb_apts.idx" "$1/fsb_pref_rwy.txt"
  cp "$exe" "$1/Routewright.exe"
  printf '%s' "$1/Routewright.exe"
}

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
    # The settings of a configuration file in the user's profile.
    config=$profile_config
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
    config=$profile_config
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
    config=$profile_config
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
    config=$profile_config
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
    config=$profile_config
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
    config=$profile_config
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
    config=$profile_config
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
    config=$profile_config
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
  installer-pages)
    # The installer as a user clicks through it: welcome, the airport data's
    # licence to read, the folder, the progress, and the finish page, whose
    # ticked box starts the installed program; the uninstaller's pages the
    # same way. A screenshot of each page is kept.
    if [ "$bits" != 32 ]; then
      echo "SKIPPED: the installer is made by the 32-bit build"
      exit 77
    fi
    setup=$(find "$outdir" -maxdepth 1 -name 'Routewright-*-setup.exe' | head -n 1)
    [ -n "$setup" ] || { echo "FAIL: the build made no installer" >&2; exit 1; }
    folder="$WINEPREFIX/drive_c/Program Files (x86)/Routewright"
    [ -d "$WINEPREFIX/drive_c/Program Files (x86)" ] || folder="$WINEPREFIX/drive_c/Program Files/Routewright"
    setup_pid=
    trap 'if [ -n "$setup_pid" ]; then kill "$setup_pid" 2>/dev/null || true; fi; cleanup' EXIT
    $wine "$setup" >>"$log" 2>&1 &
    setup_pid=$!
    page() { look setup-page "$1" >>"$log"; screenshot "installer-$2.png"; }
    page 'Welcome to Routewright' 1-welcome
    look setup-click 1
    page 'Open Database License' 2-licence
    look setup-page 'Airport data licence' >/dev/null
    look setup-click 1
    page 'Destination Folder' 3-folder
    look setup-click 1
    page 'Completing Routewright' 4-finish
    look setup-check 1203 checked
    [ -f "$folder/Routewright.exe" ] || { echo "FAIL: no Routewright.exe in $folder" >&2; exit 1; }
    look setup-click 1
    wait_exit "$setup_pid" 60
    setup_pid=
    # Finish started the installed program.
    driver wait-window
    driver ctrl e
    driver wait-gone
    $wine "$folder/Uninstall.exe" >>"$log" 2>&1 &
    setup_pid=$!
    page 'Remove Routewright' 5-uninstall
    look setup-click 1
    look setup-page 'Uninstallation Complete' >>"$log"
    screenshot installer-6-uninstalled.png
    look setup-click 1
    deadline=$((SECONDS + 60))
    while [ -e "$folder/Routewright.exe" ]; do
      [ "$SECONDS" -lt "$deadline" ] || { echo "FAIL: the uninstall left $folder" >&2; exit 1; }
      sleep 0.2
    done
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
    config=$profile_config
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
    config=$profile_config
    trap 'rm -f "$config"; cleanup' EXIT
    printf '%s\r\n' '[Startup]' 'MSFS=1' 'SQB=1' \
      '[AirpFile]' "Pathname=$(windows_path "$work/missing/Fsb_apts.txt")" \
      '[DefMSFSDir]' "Pathname=$(windows_path "$work/msfs")" \
      '[DefSQBDir]' "Pathname=$(windows_path "$work/sqb")" >"$config"
    # No data file beside the program either, so the question comes.
    exe=$(bare_exe "$work/program")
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
    config=$profile_config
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
    config=$profile_config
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
    config=$profile_config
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
    config=$profile_config
    trap 'rm -f "$config"; cleanup' EXIT
    printf '%s\r\n' '[Startup]' 'Toolbar=0' \
      '[SrceFile]' "Pathname=$(windows_path "$here/../../samples/zurich-geneva.txt")" \
      'Filename=zurich-geneva.txt' \
      '[AirpFile]' "Pathname=$(windows_path "$outdir/bars-build/missing/Fsb_apts.txt")" >"$config"
    # No data file beside the program either, so the question comes.
    exe=$(bare_exe "$outdir/bars-build/program")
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
  details-columns|details-columns-144dpi)
    # Every column of the Details list shows its whole header and its whole
    # cells, the coordinates among them; also at 144 DPI, which the program
    # started after the setting reads.
    config=$profile_config
    desktop='HKCU\Control Panel\Desktop'
    dpi=
    if [ "$scenario" = details-columns-144dpi ]; then
      dpi=$($wine reg query "$desktop" /v LogPixels 2>/dev/null | tr -d '\r' |
        awk '$1 == "LogPixels" { print $3 }') || true
      # Put back as it was, whatever way the test ends.
      restore_dpi() {
        if [ -n "$dpi" ]; then
          $wine reg add "$desktop" /v LogPixels /t REG_DWORD /d $((dpi)) /f >>"$log" 2>&1 || true
        else
          $wine reg delete "$desktop" /v LogPixels /f >>"$log" 2>&1 || true
        fi
      }
      trap 'rm -f "$config"; cleanup; restore_dpi' EXIT
      $wine reg add "$desktop" /v LogPixels /t REG_DWORD /d 144 /f >>"$log" 2>&1
    else
      trap 'rm -f "$config"; cleanup' EXIT
    fi
    printf '%s\r\n' '[SrceFile]' "Pathname=$(windows_path "$here/../data/gui/five-points.txt")" \
      'Filename=five-points.txt' >"$config"
    start_app
    driver click 1019
    driver wait-tabs 1
    driver click 1033
    caption='Routewright - Route Details LSGG -> LFSB'
    driver read-details "$caption" >/dev/null
    driver settle
    screenshot "route-$scenario.png"
    columns=$(driver check-details-columns "$caption" | tr -d '\r')
    printf '%s\n' "$columns"
    want=96
    [ "$scenario" = details-columns ] || want=144
    if ! grep -qx "dpi $want" <<<"$columns"; then
      echo "FAIL: the list was not shown at $want DPI" >&2
      exit 1
    fi
    driver close-dialog "$caption" 1
    close_unsaved five-points.pln
    ;;
  failed-open)
    # A plan shown, then a file that is no plan opened: the window takes the
    # new title and shows nothing of the plan before.
    work=$outdir/failed-open
    rm -rf "$work"
    mkdir -p "$work"
    printf '%s\r\n' 'Tokyo to Osaka' 'not an exported plan' >"$work/tokyo-plan.txt"
    config=$profile_config
    trap 'rm -f "$config"; cleanup' EXIT
    printf '%s\r\n' '[SrceFile]' "Pathname=$(windows_path "$here/../../samples/zurich-geneva.txt")" \
      'Filename=zurich-geneva.txt' >"$config"
    start_app
    driver click 1019
    driver wait-tabs 1
    driver check-field 1015 LSZH
    driver click 1011
    driver answer no 'Flight-Plan zurich-geneva.pln not saved yet!'
    driver file-dialog 'Open Flight plan file' "$(windows_path "$work/tokyo-plan.txt")"
    driver answer ok 'tokyo-plan.txt is not a valid FliteStar/FliteMap Flightplan file!'
    driver answer ok 'Failed to build Flight-Plan from file tokyo-plan.txt'
    driver check-caption 'Routewright - tokyo-plan.txt'
    for id in 1015 1023 1016 1024 1061; do driver check-field $id N/A; done
    driver check-list 1021 '' '' + check-list 1022 '' '' + check-route-empty
    screenshot failed-open.png
    close_app
    ;;
  keyboard)
    # Tab goes round the shown controls only; the path fields keep Ctrl+A,
    # X, C, V and Z for their editing, Ctrl+X extends the view elsewhere.
    start_app
    driver tab-cycle normal
    driver edit-keys 1010
    driver tab-cycle extended
    driver check-extend normal
    driver tab-cycle normal
    driver edit-keys 1013
    close_app
    ;;
  long-path-box)
    # A plan whose path is longer than the program takes: the message names
    # it shortened in the middle and fits the screen.
    config=$profile_config
    trap 'rm -f "$config"; cleanup' EXIT
    rm -f "$config"
    long="C:\\Long\\$(printf 'a%.0s' $(seq 270))\\long-plan.txt"
    $wine "$exe" "$long" >>"$log" 2>&1 &
    app_pid=$!
    driver check-box-fits 'The path of Flightplan file C:\Long\aaa' '...\long-plan.txt is longer than 259 characters!'
    screenshot long-path-box.png
    driver answer ok 'is longer than 259 characters!'
    driver answer ok 'Drag n Drop operation completed'
    code=0
    wait_exit "$app_pid" || code=$?
    app_pid=
    [ "$code" -eq 0 ] || { echo "FAIL: exit code $code" >&2; exit 1; }
    ;;
  settings-keys)
    # An export folder chosen and the sheet cancelled is not written by a
    # later Options Apply; the menu bar hidden with Ctrl+M stays hidden
    # after an Options Apply that left its box alone, and follows the box
    # when it changes.
    work=$outdir/settings-keys
    rm -rf "$work"
    mkdir -p "$work/stored" "$work/picked"
    config=$profile_config
    trap 'rm -f "$config"; cleanup' EXIT
    printf '%s\r\n' '[DefMSFSDir]' "Pathname=$(windows_path "$work/stored")" >"$config"
    start_app
    driver menu 40009
    driver check-page exports pictures
    driver page-click 1081 + pick-folder "$(windows_path "$work/picked")" >/dev/null
    driver check-page-control 1075 "$(windows_path "$work/picked")"
    driver sheet-button cancel
    driver ctrl d
    driver check-page options pictures
    driver page-click 1108 + sheet-button apply
    driver answer ok 'The Default settings have successfully been saved!'
    driver sheet-button ok + check-no-message
    expect_ini DefMSFSDir Pathname "$(windows_path "$work/stored")"
    expect_ini Startup Quietmode 1
    driver ctrl m
    driver check-menu-bar hidden
    driver ctrl d
    driver check-page options pictures
    driver page-click 1109 + sheet-button apply
    driver answer ok 'The Default settings have successfully been saved!'
    driver check-menu-bar hidden
    expect_ini Startup Menuoption 1
    driver page-click 1053 + sheet-button apply
    driver answer ok 'The Default settings have successfully been saved!'
    driver check-menu-bar hidden
    expect_ini Startup Menuoption 0
    driver page-click 1053 + sheet-button apply
    driver answer ok 'The Default settings have successfully been saved!'
    driver check-menu-bar shown + sheet-button ok + check-no-message
    expect_ini Startup Menuoption 1
    close_app
    ;;
  sheet-modal)
    # Each browse button of the settings sheet, chosen and cancelled: the
    # picker belongs to the sheet, and afterwards the sheet is still modal
    # (the main window takes no clicks under it).
    work=$outdir/sheet-modal
    rm -rf "$work"
    mkdir -p "$work/plans"
    config=$profile_config
    trap 'rm -f "$config"; cleanup' EXIT
    rm -f "$config"
    start_app
    driver ctrl d
    driver check-page options pictures + check-sheet-modal
    for button in 1051 1052; do
      driver page-click $button + cancel-picker + check-sheet-modal
      driver page-click $button + pick-folder "$(windows_path "$work/plans")" >/dev/null
      driver check-sheet-modal
    done
    driver page-click 1060 + cancel-picker 'Open Airport/Runway data file' + check-sheet-modal
    driver page-click 1060 + file-dialog 'Open Airport/Runway data file' \
      "$(windows_path "$outdir/Fsb_apts.txt")" + check-sheet-modal
    driver check-page exports pictures
    for button in 1081 1082 1083 1084 1085 1086; do
      driver page-click $button + cancel-picker + check-sheet-modal
      driver page-click $button + pick-folder "$(windows_path "$work/plans")" >/dev/null
      driver check-sheet-modal
    done
    screenshot settings-after-pickers.png
    driver sheet-button cancel
    driver check-main-enabled
    close_app
    ;;
  long-path)
    # A path longer than the program can take, typed into the Open dialog:
    # the user is told so, and the main window takes input again.
    work=$outdir/long-path
    rm -rf "$work"
    deep=$work
    while [ ${#deep} -lt 280 ]; do deep=$deep/folder-with-a-long-name; done
    mkdir -p "$deep"
    cp "$here/../../samples/zurich-geneva.txt" "$deep/plan.txt"
    start_app
    # Told over the dialog, which stays for a shorter path, or Cancel.
    driver click 1011
    driver type-path 'Open Flight plan file' "$(windows_path "$deep/plan.txt")"
    driver answer ok 'longer than Routewright can take'
    driver cancel-file-dialog 'Open Flight plan file'
    driver check-main-enabled
    driver check-field 1010 'Please select a valid path and filename'
    driver click 1011
    driver type-path 'Open Flight plan file' "$(windows_path "$deep/plan.txt")"
    driver answer ok 'longer than Routewright can take'
    driver file-dialog 'Open Flight plan file' "$(windows_path "$here/../../samples/zurich-geneva.txt")"
    driver wait-tabs 1
    driver check-main-enabled
    close_unsaved zurich-geneva.pln
    ;;
  data-file-once)
    # The airport data file is gone (its stored path names an uninstalled
    # folder) and none lies beside the program: one Build of five legs asks
    # once, a leg tab once. After a reinstall beside the program the data
    # file there is used without a question, and kept in the settings.
    work=$outdir/data-file-once
    rm -rf "$work"
    config=$profile_config
    trap 'rm -f "$config"; cleanup' EXIT
    printf '%s\r\n' '[SrceFile]' "Pathname=$(windows_path "$here/../../samples/swiss-tour.txt")" \
      'Filename=swiss-tour.txt' \
      '[AirpFile]' "Pathname=$(windows_path "$work/uninstalled/Fsb_apts.txt")" >"$config"
    exe=$(bare_exe "$work/program")
    start_app
    driver ctrl b
    driver answer no 'Failed to open Airport/Runway Data file Fsb_apts.txt!'
    driver wait-tabs 5 + check-no-message
    driver check-field 1023 'Error reading Airport/Runway Data file!'
    driver tab-asking 1
    driver answer no 'Failed to open Airport/Runway Data file Fsb_apts.txt!'
    driver check-no-message
    # The reinstall: the data files beside the program.
    cp "$outdir/Fsb_apts.txt" "$outdir/Fsb_apts.idx" "$work/program/"
    [ ! -f "$outdir/fsb_pref_rwy.txt" ] || cp "$outdir/fsb_pref_rwy.txt" "$work/program/"
    driver ctrl b
    driver wait-tabs 5 + check-no-message
    driver check-field 1015 LSZH
    driver check-field 1024 Bern_Airport
    close_unsaved swiss-tour.pln
    expect_ini AirpFile Pathname "$(windows_path "$work/program/Fsb_apts.txt")"
    ;;
  placeholder-folders)
    # A new user ticks two formats and chooses a folder for one only: the
    # destination field shows the plan's name alone; Save writes the plan
    # that has a folder, names the other once and offers the settings.
    work=$outdir/placeholder-folders
    rm -rf "$work"
    mkdir -p "$work/msfs"
    config=$profile_config
    trap 'rm -f "$config"; cleanup' EXIT
    printf '%s\r\n' '[Startup]' 'MSFS=1' 'SQB=1' \
      '[DefMSFSDir]' "Pathname=$(windows_path "$work/msfs")" >"$config"
    start_app
    driver click 1011
    driver file-dialog 'Open Flight plan file' "$(windows_path "$here/../../samples/swiss-tour.txt")"
    driver wait-tabs 5
    driver check-field 1013 'swiss-tour.pln'
    driver click 1030
    driver answer ok 'MS Flight Simulator Flight-Plan swiss-tour.pln successfully created!'
    text=$(driver answer yes 'SquawkBox Flight-Plan swiss-tour.sbp could not be created!' | tr -d '\r')
    case $text in
      'No folder has been chosen yet for these Flight plans:'*) ;;
      *) echo "FAIL: the bulk Save told: $text" >&2; exit 1 ;;
    esac
    # Yes opened the settings; one message only.
    driver check-page exports pictures + check-no-message
    driver check-page-control 1079 'Please select a valid path'
    driver sheet-button cancel
    driver check-no-message
    cmp "$here/../data/gui/swiss-tour.pln" "$work/msfs/swiss-tour.pln"
    if find "$WINEPREFIX/drive_c" "$work" -path '*Please select a valid path*' | grep -q .; then
      echo "FAIL: a plan was written under the placeholder text" >&2
      exit 1
    fi
    close_app
    ;;
  batch-messages)
    # A command-line batch with a file that is not a plan: its two messages
    # come once, the summary counts the two plans converted, and the
    # program ends without asking about a plan it has written.
    work=$outdir/batch-messages
    rm -rf "$work"
    mkdir -p "$work/msfs" "$work/plans"
    printf 'not a plan\r\n' >"$work/plans/bad.txt"
    cp "$here/../../samples/zurich-geneva.txt" "$work/plans/plan01.txt"
    cp "$here/../../samples/geneva-basel.txt" "$work/plans/plan02.txt"
    config=$profile_config
    trap 'rm -f "$config"; cleanup' EXIT
    printf '%s\r\n' '[Startup]' 'MSFS=1' '[DefMSFSDir]' "Pathname=$(windows_path "$work/msfs")" >"$config"
    $wine "$exe" "$(windows_path "$work/plans/plan01.txt")" "$(windows_path "$work/plans/bad.txt")" \
      "$(windows_path "$work/plans/plan02.txt")" >>"$log" 2>&1 &
    app_pid=$!
    told=$(driver answer ok 'bad.txt is not a valid FliteStar/FliteMap Flightplan file!' + \
      answer ok 'Failed to build Flight-Plan from file bad.txt' + \
      answer ok $'Drag n Drop operation completed\na Total of 2 Flightplans where processed!' | tr -d '\r')
    code=0
    wait_exit "$app_pid" 30 || code=$?
    app_pid=
    if [ "$code" -ne 0 ]; then
      echo "FAIL: the batch did not end by itself (exit $code) after:" >&2
      printf '%s\n' "$told" >&2
      exit 1
    fi
    for plan in plan01 plan02; do
      [ -s "$work/msfs/$plan.pln" ] || { echo "FAIL: $plan.pln was not written" >&2; exit 1; }
    done
    ;;
  batch-responsive)
    # The window answers within half a second all through a batch of 200
    # plans, and the progress window bears the program's name.
    work=$outdir/batch-responsive
    rm -rf "$work"
    mkdir -p "$work/msfs" "$work/plans"
    samples=("$here"/../../samples/*.txt)
    files=()
    for ((i = 0; i < 200; i++)); do
      name=$(printf '%03d.txt' "$i")
      cp "${samples[i % ${#samples[@]}]}" "$work/plans/$name"
      files+=("$(windows_path "$work/plans/$name")")
    done
    config=$profile_config
    trap 'rm -f "$config"; cleanup' EXIT
    printf '%s\r\n' '[Startup]' 'MSFS=1' '[DefMSFSDir]' "Pathname=$(windows_path "$work/msfs")" >"$config"
    $wine "$exe" "${files[@]}" >>"$log" 2>&1 &
    app_pid=$!
    driver check-responsive 500
    driver answer ok $'Drag n Drop operation completed\na Total of 200 Flightplans where processed!'
    wait_exit "$app_pid" 30
    app_pid=
    [ "$(find "$work/msfs" -name '*.pln' | wc -l)" -eq 200 ] || { echo "FAIL: not every plan was written" >&2; exit 1; }
    ;;
  manifest)
    # The manifest is in the program; with it the program runs with the
    # common controls 6. A copy without it, started in its place, shows how
    # the program looked before: both screenshots are kept side by side.
    look manifest "$(windows_path "$exe")"
    plain=$outdir/Routewright-unstyled.exe
    trap 'cleanup; rm -f "$plain"' EXIT
    look strip-manifest "$(windows_path "$exe")" "$(windows_path "$plain")"
    for build in styled unstyled; do
      if [ $build = styled ]; then start_app; else exe=$plain start_app; fi
      driver check-extend extended
      if [ $build = styled ]; then
        look look 96 main
      elif look look 96 main 2>/dev/null; then
        echo "FAIL: without its manifest the program still ran with the common controls 6" >&2
        exit 1
      fi
      screenshot "look-$build-main.png"
      driver settle
      driver menu 40003
      look place 'Routewright - Version Information' 200 150 >/dev/null
      driver settle
      screenshot "look-$build-about.png"
      driver close-about escape
      driver ctrl d
      look place 'Routewright - Settings' 200 60 >/dev/null
      driver settle
      screenshot "look-$build-settings.png"
      driver sheet-button cancel
      close_app
    done
    convert "$outdir/look-styled-main.png" "$outdir/look-unstyled-main.png" +append \
      "$outdir/look-main-with-and-without-manifest.png"
    ;;
  looks-96|looks-144|looks-192)
    # Every window at the DPI, in the extended view with a built route: no
    # control outside its parent, none over another, every text fitting, the
    # pictures in the size drawn for the DPI; a screenshot of each.
    dpi=${scenario#looks-}
    config=$profile_config
    trap 'restore_dpi; rm -f "$config"; cleanup' EXIT
    use_dpi "$dpi"
    printf '%s\r\n' '[SrceFile]' "Pathname=$(windows_path "$here/../data/gui/five-points.txt")" \
      'Filename=five-points.txt' >"$config"
    start_app
    driver check-extend extended
    driver menu 40010
    driver answer ok $'No Route Build Process has been run yet!\nWill do this for you now!'
    driver wait-tabs 1
    driver settle
    look look "$dpi" main
    look images "$dpi"
    shoot_window main "looks-$dpi-main.png"
    driver click 1033
    look look "$dpi" 'Routewright - Route Details'
    look images "$dpi" details
    shoot_window 'Routewright - Route Details' "looks-$dpi-details.png"
    driver close-dialog 'Routewright - Route Details LSGG -> LFSB' 1
    driver ctrl d
    page=0
    while :; do
      code=0
      look page $page || code=$?
      [ "$code" -eq 0 ] || break
      driver settle
      look look "$dpi" 'Routewright - Settings'
      shoot_window 'Routewright - Settings' "looks-$dpi-settings-$page.png"
      page=$((page + 1))
    done
    [ "$code" -eq 3 ] && [ "$page" -ge 2 ] || { echo "FAIL: the sheet showed $page pages" >&2; exit 1; }
    driver sheet-button cancel
    driver menu 40003
    look look "$dpi" 'Routewright - Version Information'
    shoot_window 'Routewright - Version Information' "looks-$dpi-about.png"
    driver close-about escape
    close_unsaved five-points.pln
    ;;
  settings-takeover)
    # The first start without a file in the profile takes over the file an
    # earlier version left in the Windows folder or the VirtualStore (the
    # newer of the two), every setting kept; the profile's folder is made
    # when missing; closing saves to the profile and leaves the old files
    # as they were; a later start keeps to the profile's file.
    config=$profile_config
    trap 'rm -f "$windows_config" "$store_config" "$config"; cleanup' EXIT
    # old_file FILE NAME FLIGHT ROUTE: an earlier version's settings
    old_file() {
      mkdir -p "$(dirname "$1")"
      printf '%s\r\n' '[DefFlightType]' "Flighttype=$3" '[DefRouteType]' "Routetype=$4" \
        '[SrceFile]' "Pathname=C:\\Plans\\$2.txt" "Filename=$2.txt" \
        '[DestFile]' "Pathname=C:\\Out\\$2.pln" "Filename=$2.pln" \
        '[Startup]' 'FilterIndex=3' 'Toolbar=0' '[DefMSFSDir]' "Pathname=C:\\Out\\$2" >"$1"
    }
    for case in windows-folder virtual-store both-folder-newer both-store-newer neither; do
      rm -rf "$(dirname "$config")"
      rm -f "$windows_config" "$store_config"
      taken=
      case $case in
        windows-folder) old_file "$windows_config" "$case" 1 3; taken=$windows_config ;;
        virtual-store) old_file "$store_config" "$case" 1 2; taken=$store_config ;;
        both-folder-newer)
          old_file "$windows_config" "$case" 1 3; touch -d '2026-02-01 10:00' "$windows_config"
          old_file "$store_config" stale 0 1; touch -d '2026-01-01 10:00' "$store_config"
          taken=$windows_config ;;
        both-store-newer)
          old_file "$windows_config" stale 0 1; touch -d '2026-01-01 10:00' "$windows_config"
          old_file "$store_config" "$case" 1 2; touch -d '2026-02-01 10:00' "$store_config"
          taken=$store_config ;;
      esac
      for f in "$windows_config" "$store_config"; do
        if [ -f "$f" ]; then cp -p "$f" "$f.before"; fi
      done
      start_app
      [ -d "$(dirname "$config")" ] || { echo "FAIL: $case: no settings folder in the profile" >&2; exit 1; }
      if [ -n "$taken" ]; then
        route=$(tr -d '\r' <"$taken" | sed -n 's/^Routetype=//p')
        driver check-checked 1002,1003 1003
        driver check-checked 1005,1006,1007,1008 $((1004 + route))
        driver check-field 1010 "C:\\Plans\\$case.txt"
        driver check-bars shown shown none
      else
        driver check-checked 1002,1003 1002
        driver check-field 1010 'Please select a valid path and filename'
      fi
      close_app
      [ -s "$config" ] || { echo "FAIL: $case: closing saved nothing to $config" >&2; exit 1; }
      # Every setting of the old file is in the profile's, and closing added
      # the recent files there.
      if [ -n "$taken" ]; then
        while IFS= read -r line; do
          tr -d '\r' <"$config" | grep -qixF -- "$line" ||
            { echo "FAIL: $case: the profile's file lacks $line:" >&2; cat "$config" >&2; exit 1; }
        done < <(tr -d '\r' <"$taken")
      fi
      tr -d '\r' <"$config" | grep -qi '^Pathname=.*Fsb_apts.txt$' ||
        { echo "FAIL: $case: closing did not save to the profile:" >&2; cat "$config" >&2; exit 1; }
      for f in "$windows_config" "$store_config"; do
        if [ -f "$f.before" ]; then
          cmp -s "$f" "$f.before" || { echo "FAIL: $case: $f was changed" >&2; exit 1; }
          rm -f "$f.before"
        fi
      done
    done
    # Taken over once: a changed old file no longer counts.
    old_file "$windows_config" changed 0 0
    start_app
    driver check-field 1010 'Please select a valid path and filename'
    driver check-checked 1002,1003 1002
    close_app
    ;;
  dpi-change)
    # Moved to a screen of 144 DPI: the window takes the suggested place,
    # and its pictures are made again for the new DPI.
    config=$profile_config
    trap 'rm -f "$config"; cleanup' EXIT
    printf '%s\r\n' '[SrceFile]' "Pathname=$(windows_path "$here/../data/gui/five-points.txt")" \
      'Filename=five-points.txt' >"$config"
    start_app
    driver menu 40010
    driver answer ok $'No Route Build Process has been run yet!\nWill do this for you now!'
    driver wait-tabs 1
    look images 96
    look dpi-change 144
    look images 144 | tee "$outdir/dpi-change.txt"
    driver check-bars shown shown shown
    screenshot dpi-change.png
    close_unsaved five-points.pln
    ;;
  *)
    echo "unknown scenario $scenario" >&2
    exit 2
    ;;
esac
echo "PASS: $scenario ($bits-bit)"
