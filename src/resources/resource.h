/* Resource identifiers of Routewright, grouped per dialog. Read by the
   resource compiler and by the C++ code, so only #define lines here. */
#ifndef ROUTEWRIGHT_RESOURCE_H
#define ROUTEWRIGHT_RESOURCE_H

#ifndef IDC_STATIC
/* Defined only when no header read earlier has already given IDC_STATIC, so the resource compiler
   and the C++ code see one value; -1 is the usual number for static controls that the code never
   addresses. */
#define IDC_STATIC (-1)
#endif

/* Main dialog */
#define IDD_MAIN                102
#define IDC_SAVE                1030
#define IDC_CANCEL              1111
#define IDC_BUILD               1019
#define IDC_DETAILS             1033
#define IDC_HELP_BUTTON                1110
#define IDC_EXTEND              1107
#define IDC_SOURCE_PATH         1010
#define IDC_OPEN                1011
#define IDC_DEST_PATH           1013
#define IDC_SAVE_AS             1014
#define IDC_DEPARTURE_GROUP     1135
/* The Build writes "N/A" into this field, the destination's and both name fields before it reads
   the plan, so a failed Build leaves nothing of the plan shown before. */
#define IDC_DEPARTURE_ID        1015
/* The Build clears this list and IDC_LANDING_RUNWAYS at its start, before the source is even
   opened. */
#define IDC_DEPARTURE_RUNWAYS   1021
#define IDC_DEPARTURE_NAME      1023
#define IDC_DESTINATION_GROUP   1136
#define IDC_DESTINATION_ID      1016
#define IDC_LANDING_RUNWAYS     1022
#define IDC_DESTINATION_NAME    1024
#define IDC_LEG_TABS            1106
/* Emptied at the start of every Build, whether the Build then succeeds or not. */
#define IDC_ROUTE_TEXT          1020
#define IDC_FLIGHT_TYPE_GROUP   1137
#define IDC_VFR                 1002
#define IDC_IFR                 1003
#define IDC_CRUISE_LABEL        1147
/* Set to "N/A" at the start of every Build. */
#define IDC_CRUISE_ALTITUDE     1061
#define IDC_ROUTE_TYPE_GROUP    1138
#define IDC_VOR_TO_VOR          1005
#define IDC_LOW_AIRWAYS         1006
#define IDC_HIGH_AIRWAYS        1007
#define IDC_DIRECT_GPS          1008
#define IDC_EXPAND              1104
#define IDC_COLLAPSE            1105
#define IDC_TREE_LABEL          1146
#define IDC_ROUTE_TREE          1103
#define IDC_BUSY_ANIMATION      1052
#define IDC_SOURCE_GROUP        1133
#define IDC_DEST_GROUP          1134
#define IDC_SEPARATOR           1128
#define IDC_STATUS_BAR          106
#define IDC_TOOLBAR             118

/* Route details dialog and the printing's abort window, named by text */
#define IDC_DETAILS_LIST        1032
#define IDC_PRINT_DOCUMENT      1000

/* Batch progress window */
#define IDD_PROGRESS            142
#define IDC_PROGRESS_FILE       1116
#define IDC_PROGRESS_BAR        1117
#define IDC_PROGRESS_COUNTER    1118

/* Settings sheet: the Options page */
#define IDD_OPTIONS_PAGE        107
/* Shares 1137 with the main dialog's IDC_FLIGHT_TYPE_GROUP, as IDC_OPT_ROUTE_GROUP shares 1138
   with IDC_ROUTE_TYPE_GROUP; a control number need only be unique within its own dialog. */
#define IDC_OPT_FLIGHT_GROUP    1137
#define IDC_OPT_VFR             1035
#define IDC_OPT_IFR             1036
#define IDC_OPT_DATA_SOURCE_GROUP 1140
#define IDC_OPT_FLITESTAR_DATA  1065
#define IDC_OPT_MSFS_DATA       1066
#define IDC_OPT_ROUTE_GROUP     1138
#define IDC_OPT_VOR_TO_VOR      1038
#define IDC_OPT_LOW_AIRWAYS     1039
#define IDC_OPT_HIGH_AIRWAYS    1040
#define IDC_OPT_DIRECT_GPS      1041
#define IDC_OPT_AUTOGEN_GROUP   1141
#define IDC_OPT_NAME_BY_SOURCE  1055
#define IDC_OPT_NAME_BY_ICAO    1056
#define IDC_OPT_NAME_BY_AIRPORT 1057
#define IDC_OPT_NAME_BY_USER    1059
#define IDC_OPT_STARTUP_GROUP   1139
#define IDC_OPT_MENU_BAR        1053
#define IDC_OPT_SHORTCUT_MENU   1054
#define IDC_OPT_QUIET_MODE      1108
#define IDC_OPT_STATUS_BAR      1097
#define IDC_OPT_TOOLBAR         1098
#define IDC_OPT_OVERWRITE       1109
#define IDC_OPT_DATA_FILE       1058
#define IDC_OPT_BROWSE_DATA     1060
#define IDC_OPT_SOURCE_DIR      1049
#define IDC_OPT_BROWSE_SOURCE   1051
#define IDC_OPT_DEST_DIR        1050
/* Takes 1052, the number of the main dialog's IDC_BUSY_ANIMATION; the two controls live in
   different dialogs. */
#define IDC_OPT_BROWSE_DEST     1052
#define IDC_OPT_DATA_GROUP      1142
#define IDC_OPT_SOURCE_DIR_GROUP 1143
#define IDC_OPT_DEST_DIR_GROUP  1144

/* Settings sheet: the Exports page, one row a format */
#define IDD_EXPORTS_PAGE        108
#define IDC_EXP_GROUP           1145
#define IDC_EXP_MSFS            1037
#define IDC_EXP_ACSGPS          1070
#define IDC_EXP_SFP             1071
#define IDC_EXP_RC              1072
#define IDC_EXP_SQB             1073
#define IDC_EXP_NAV             1074
#define IDC_EXP_MSFS_DIR        1075
#define IDC_EXP_ACSGPS_DIR      1076
#define IDC_EXP_SFP_DIR         1077
#define IDC_EXP_RC_DIR          1078
#define IDC_EXP_SQB_DIR         1079
#define IDC_EXP_NAV_DIR         1080
#define IDC_EXP_BROWSE_MSFS     1081
#define IDC_EXP_BROWSE_ACSGPS   1082
#define IDC_EXP_BROWSE_SFP      1083
#define IDC_EXP_BROWSE_RC       1084
#define IDC_EXP_BROWSE_SQB      1085
#define IDC_EXP_BROWSE_NAV      1086

/* Settings sheet: the More Formats page, laid out as the Exports page */
#define IDD_MORE_FORMATS_PAGE   109
#define IDC_MORE_GROUP          1200
#define IDC_MORE_MSFS2020       1201
#define IDC_MORE_FSX            1202
#define IDC_MORE_XPLANE         1203
#define IDC_MORE_GARMIN         1204
#define IDC_MORE_GPX            1205
#define IDC_MORE_KML            1206
#define IDC_MORE_MSFS2020_DIR   1211
#define IDC_MORE_FSX_DIR        1212
#define IDC_MORE_XPLANE_DIR     1213
#define IDC_MORE_GARMIN_DIR     1214
#define IDC_MORE_GPX_DIR        1215
#define IDC_MORE_KML_DIR        1216
#define IDC_MORE_BROWSE_MSFS2020 1221
#define IDC_MORE_BROWSE_FSX     1222
#define IDC_MORE_BROWSE_XPLANE  1223
#define IDC_MORE_BROWSE_GARMIN  1224
#define IDC_MORE_BROWSE_GPX     1225
#define IDC_MORE_BROWSE_KML     1226

/* About box */
#define IDC_ABOUT_DESCRIPTION   1099
#define IDC_ABOUT_VERSION       1100
#define IDC_ABOUT_COPYRIGHT     1101
#define IDC_ABOUT_OS            1113
#define IDC_ABOUT_CPU           1115
#define IDC_ABOUT_LINK          1129
#define IDC_ABOUT_MODULE_GROUP  1130
#define IDC_ABOUT_OS_GROUP      1131
#define IDC_ABOUT_CPU_GROUP     1132

/* Menu, accelerators and commands */
#define IDR_MAIN_MENU           105
/* Shares 109 with IDD_MORE_FORMATS_PAGE; Windows tells resources of different types apart, so an
   accelerator table and a dialog may take the same number. */
#define IDR_ACCELERATORS        109
#define IDM_EXIT                40001
#define IDM_HELP_TOPICS         40002
#define IDM_ABOUT               40003
#define IDM_SAVE                40004
#define IDM_HELP_ON_HELP        40005
#define IDM_BUILD               40006
#define IDM_OPEN                40007
#define IDM_SAVE_AS             40008
#define IDM_SETTINGS            40009
#define IDM_PRINT               40010
#define IDM_WHATS_THIS          40011
#define IDM_STATUS_BAR          40013
#define IDM_TOOLBAR             40014
#define IDM_RESET_DIALOG        40015
#define IDM_MENU_BAR            40016

/* Icons */
#define IDI_APP                 104
#define IDI_LEG                 136
#define IDI_BUTTON              139
#define IDI_OPEN                143
#define IDI_SAVE_AS             144
#define IDI_DETAILS             145
#define IDI_SETTINGS_PAGE       140

/* Route images: the strip of point types, 12 pixels (and 18 and 24 for
   150 and 200 % text size) */
#define IDB_ROUTE_IMAGES        119
#define IDB_ROUTE_IMAGES_18     162
#define IDB_ROUTE_IMAGES_24     163

/* Toolbar images: twelve pictures of 16 by 16 pixels (and 24 and 32) */
#define IDB_TOOLBAR             118
#define IDB_TOOLBAR_24          160
#define IDB_TOOLBAR_32          161

/* Menu bitmaps */
#define IDB_MENU_OPEN           146
#define IDB_MENU_SAVE_AS        147
#define IDB_MENU_SETTINGS       149
#define IDB_MENU_PRINT          150
#define IDB_MENU_ABOUT          151
#define IDB_MENU_WHATS_THIS     152
#define IDB_MENU_BUILD          153
#define IDB_MENU_SAVE           154
#define IDB_MENU_HELP_TOPICS    155
#define IDB_MENU_HELP_ON_HELP   156

/* Strings (the tooltips use the numbers of their controls and commands) */
#define IDS_PRINT_FAILED        1
#define IDS_APP_NAME            8
#define IDS_CONFIG_FILE         9
#define IDS_HELP_FILE           10
#define IDS_BATCH_DONE          11
#define IDS_OS_NT               12
#define IDS_OS_NT_WORKSTATION   14
#define IDS_OS_NT_SERVER        15
#define IDS_OS_WIN32S           16
#define IDS_OS_WIN9X            17
#define IDS_OS_UNKNOWN          18
#define IDS_CPU_UNKNOWN         19
#define IDS_CPU_INTEL_STEP      20
#define IDS_CPU_INTEL_MODEL     21
#define IDS_CPU_ALPHA           22
#define IDS_CPU_MIPS            23
#define IDS_CPU_POWERPC         24
#define IDS_CPU_INTEL_UNKNOWN   25
#define IDS_CPU_ALPHA_UNKNOWN   26
#define IDS_CPU_MIPS_UNKNOWN    27
#define IDS_CPU_POWERPC_UNKNOWN 28
#define IDS_CPU_80386           29
#define IDS_CPU_80486           30
#define IDS_CPU_PENTIUM         31
#define IDS_CPU_R4000           32
#define IDS_CPU_ALPHA_21064     33
#define IDS_RUNWAY_ADD_FAILED   39
#define IDS_REGISTER_FAILED     40017
#define IDS_CREATE_FAILED       40018
#define IDS_NOT_BUILT           40019
#define IDS_MSFS_SAVED          40020
#define IDS_MSFS_NOT_SAVED      40021
#define IDS_ACSGPS_SAVED        40022
#define IDS_ACSGPS_NOT_SAVED    40023
#define IDS_SQB_SAVED           40024
#define IDS_SQB_NOT_SAVED       40025
#define IDS_RC_SAVED            40026
#define IDS_RC_NOT_SAVED        40027
#define IDS_SFP_SAVED           40028
#define IDS_SFP_NOT_SAVED       40029
#define IDS_NAV_SAVED           40030
#define IDS_NAV_NOT_SAVED       40031
#define IDS_NO_BULK_PLANS       40032
#define IDS_BUILD_FAILED        40033
/* Shown with an exclamation icon and the chosen file name as insert when the name ends in ".fcf"
   in any case; the file still becomes the source and the title is set, so a later Build tries to
   read it as text. */
#define IDS_FCF_NOT_SUPPORTED   40034
#define IDS_TYPE_NOT_TESTED     40035
#define IDS_NO_SHELL_ALLOCATOR  40036
/* Shown when the source path is empty, before any file is opened; like every stop message of the
   plan reader it takes the source's title as insert and offers OK only. */
#define IDS_NO_SOURCE_NAME      40037
/* Also shown when the path names anything but a regular file: natively a FIFO, folder or device is
   opened without blocking and then refused after fstat; ReadLegPoints shows it too when handed a
   closed file. */
#define IDS_SOURCE_OPEN_FAILED  40038
/* Covers a failed read anywhere in the file, a section position beyond the 32-bit range when the
   scan notes where a leg starts, and a failed seek back to a leg before its points are read. */
#define IDS_SOURCE_READ_ERROR   40039
/* Shown for an empty file and for one whose first line, taken up to its first zero byte with CR LF
   turned into LF and compared without regard to case, is not the planner's header line. */
#define IDS_SOURCE_NOT_PLAN     40040
/* A warning, not a stop: the scan keeps the first kMaxLegs sections, ignores the rest of the file
   and still answers true, so the Build goes on with the legs found. */
#define IDS_TOO_MANY_LEGS       40041
/* Shown when no line after the header parses as "FPL" followed by a number, even if point lines
   are present. */
#define IDS_NO_LEGS             40042
/* A warning: the leg keeps its first kMaxLegPoints points and drops the rest, but is still
   checked, so a last kept point that is not an airport then stops the Build with
   IDS_ENDS_NOT_AIRPORTS. */
#define IDS_TOO_MANY_POINTS     40043
/* Point lines that ParsePointLine rejects (a hemisphere letter of the wrong axis, a position off
   the earth, an altitude beyond kMaxAltitudeFt) are skipped without a word, so a leg made only of
   such lines ends here. */
#define IDS_NO_POINTS           40044
/* A leg needs at least two points; a single point stops the Build just as none does. */
#define IDS_ONE_POINT           40045
/* The first and last kept points must have type 'A' after NormalisePointType; since 'S' and '?'
   become 'I', a plan ending on such a point is refused here. */
#define IDS_ENDS_NOT_AIRPORTS   40046
#define IDS_MSFS_NO_NAME        40047
#define IDS_MSFS_EXISTS         40048
#define IDS_MSFS_CREATE_FAILED  40049
#define IDS_MSFS_WRITE_ERROR    40050
#define IDS_ACSGPS_NO_NAME      40051
#define IDS_ACSGPS_EXISTS       40052
#define IDS_ACSGPS_CREATE_FAILED 40053
#define IDS_ACSGPS_WRITE_ERROR  40054
#define IDS_SQB_NO_NAME         40055
#define IDS_SQB_EXISTS          40056
#define IDS_SQB_CREATE_FAILED   40057
#define IDS_SQB_WRITE_ERROR     40058
#define IDS_RC_NO_NAME          40059
#define IDS_RC_EXISTS           40060
#define IDS_RC_CREATE_FAILED    40061
#define IDS_RC_WRITE_ERROR      40062
#define IDS_SFP_NO_NAME         40063
#define IDS_SFP_EXISTS          40064
#define IDS_SFP_CREATE_FAILED   40065
#define IDS_SFP_WRITE_ERROR     40066
#define IDS_NAV_NO_NAME         40067
#define IDS_NAV_EXISTS          40068
#define IDS_NAV_CREATE_FAILED   40069
#define IDS_NAV_WRITE_ERROR     40070
#define IDS_DATA_OPEN_FAILED    40071
#define IDS_DATA_READ_ERROR     40072
#define IDS_SETTINGS_SAVED      40073
#define IDS_PLAN_NOT_SAVED      40074
#define IDS_FRAME_CLASS         40075
#define IDS_POPUP_CLASS         40076
#define IDS_ROUTE_LIST_MEMORY   40077
#define IDS_ROUTE_ADD_FAILED    40078
#define IDS_PATH_TOO_LONG       40080
#define IDS_NO_FOLDER_ASK       40081
#define IDS_NO_FOLDER           40082
#define IDS_CHOSEN_PATH_TOO_LONG 40083

/* The plan formats of today's simulators and maps */
#define IDS_MSFS2020_SAVED      40100
#define IDS_MSFS2020_NOT_SAVED  40101
#define IDS_MSFS2020_NO_NAME    40102
#define IDS_MSFS2020_EXISTS     40103
#define IDS_MSFS2020_CREATE_FAILED 40104
#define IDS_MSFS2020_WRITE_ERROR 40105
#define IDS_FSX_SAVED           40110
#define IDS_FSX_NOT_SAVED       40111
#define IDS_FSX_NO_NAME         40112
#define IDS_FSX_EXISTS          40113
#define IDS_FSX_CREATE_FAILED   40114
#define IDS_FSX_WRITE_ERROR     40115
#define IDS_XPLANE_SAVED        40120
#define IDS_XPLANE_NOT_SAVED    40121
#define IDS_XPLANE_NO_NAME      40122
#define IDS_XPLANE_EXISTS       40123
#define IDS_XPLANE_CREATE_FAILED 40124
#define IDS_XPLANE_WRITE_ERROR  40125
#define IDS_GARMIN_SAVED        40130
#define IDS_GARMIN_NOT_SAVED    40131
#define IDS_GARMIN_NO_NAME      40132
#define IDS_GARMIN_EXISTS       40133
#define IDS_GARMIN_CREATE_FAILED 40134
#define IDS_GARMIN_WRITE_ERROR  40135
#define IDS_GPX_SAVED           40140
#define IDS_GPX_NOT_SAVED       40141
#define IDS_GPX_NO_NAME         40142
#define IDS_GPX_EXISTS          40143
#define IDS_GPX_CREATE_FAILED   40144
#define IDS_GPX_WRITE_ERROR     40145
#define IDS_KML_SAVED           40150
#define IDS_KML_NOT_SAVED       40151
#define IDS_KML_NO_NAME         40152
#define IDS_KML_EXISTS          40153
#define IDS_KML_CREATE_FAILED   40154
#define IDS_KML_WRITE_ERROR     40155
#define IDS_CHOOSE_PLAN_TYPE    40160
#define IDS_PLAN_RENUMBERED     40200
#define IDS_LIST_WRITE_FAILED   40201

/* The project's one version number: the version record (and so the About
   box), routewright --version and the CMake project all take it from here */
#define RW_VERSION_MAJOR        0
#define RW_VERSION_MINOR        1
#define RW_VERSION_PATCH        0
/* Written out rather than built from the three numbers above, so a change to any of them must be
   repeated here; 0, 1 and 0 give "0.1.0". */
#define RW_VERSION_TEXT         "0.1.0"

#endif
