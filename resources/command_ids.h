/*
 * Gives each menu, toolbar and hidden command one integer id, grouped by the menu that shows it.
 * The menu and toolbar tables in resources/menu_layout.cpp refer to commands only through these
 * numbers, and so do help subjects made by CHelpSubject::OfCommand. The ids fall in two bands,
 * 32770–33128 and 57600–57671, and no two ids here share a value.
 */
#pragma once
// Command ids of the menus and the toolbar. The numbers are fixed:
// stored accelerators, help contexts and every handler are keyed by them.

// File
inline constexpr int ID_FILE_NEW = 57600;
inline constexpr int ID_FILE_OPEN = 57601;
// Close, Save and Save As appear only in the dive window's File menu; the toolbar also carries
// Save.
inline constexpr int ID_FILE_CLOSE = 57602;
inline constexpr int ID_FILE_SAVE = 57603;
inline constexpr int ID_FILE_SAVE_AS = 57604;
inline constexpr int ID_FILE_PAGE_SETUP = 57605;
inline constexpr int ID_FILE_PRINT_SETUP = 57606;
inline constexpr int ID_FILE_PRINT = 57607;
// Prints on the chosen printer without asking; no menu item.
inline constexpr int ID_FILE_PRINT_DIRECT = 57608;
// Like ID_FILE_PRINT, this appears only in the dive window's File menu and on the toolbar.
inline constexpr int ID_FILE_PRINT_PREVIEW = 57609;
// The recent-file list takes four consecutive ids.
inline constexpr int ID_FILE_MRU_FILE1 = 57616;
// With four entries the list covers 57616 to 57619 (57616 + 4 − 1). The next id in use above it is
// ID_WINDOW_NEW at 57648.
inline constexpr int kRecentFileCount = 4;
// These three sit in the 327xx band although they belong to the File menu. Both menu bars list
// them, through the shared template items.
inline constexpr int ID_FILE_LOAD_TEMPLATE = 32777;
inline constexpr int ID_FILE_SAVE_TEMPLATE_AS = 32784;
inline constexpr int ID_FILE_SCALING = 32789;

// Window
inline constexpr int ID_WINDOW_NEW = 57648;
// The Window menu lists these as New, Cascade, Tile, Arrange Icons, which is not the order of
// their ids (57648, 57650, 57651, 57649).
inline constexpr int ID_WINDOW_ARRANGE = 57649;
inline constexpr int ID_WINDOW_CASCADE = 57650;
inline constexpr int ID_WINDOW_TILE_HORZ = 57651;

// Application and help
inline constexpr int ID_APP_ABOUT = 57664;
inline constexpr int ID_APP_EXIT = 57665;
inline constexpr int ID_HELP_INDEX = 57666;
inline constexpr int ID_HELP_USING = 57668;
// Reached from the toolbar's Context help button; neither menu bar lists it.
inline constexpr int ID_CONTEXT_HELP = 57669;
inline constexpr int ID_HELP = 57670;
inline constexpr int ID_DEFAULT_HELP = 57671;
// The Help menu's Contents item, and the only help id in the 32xxx band.
inline constexpr int ID_HELP_CONTENTS = 32904;

// Profile graph
inline constexpr int ID_ASCENT_TO_SURFACE = 33009;
inline constexpr int ID_INSERT_WAYPOINT = 33010;
inline constexpr int ID_RECALC = 33011;

// Defaults
inline constexpr int ID_DEFAULTS_CNS_LIMITS = 32770;
inline constexpr int ID_DEFAULTS_DECOMPRESSION = 32773;
inline constexpr int ID_DEFAULTS_CUSTOM_GASES = 32774;
inline constexpr int ID_DEFAULTS_GAS_OPTIMIZATION = 32775;
inline constexpr int ID_DEFAULTS_JFACTORS = 32776;
inline constexpr int ID_DEFAULTS_PERSONAL = 32778;
inline constexpr int ID_DEFAULTS_END_LIMITS = 32779;
inline constexpr int ID_DEFAULTS_PPO2_LIMITS = 32780;
inline constexpr int ID_DEFAULTS_ASCENT_DESCENT = 32781;
inline constexpr int ID_DEFAULTS_REBREATHER = 32782;
inline constexpr int ID_DEFAULTS_RMV = 32783;
inline constexpr int ID_DEFAULTS_THERMAL = 32786;
inline constexpr int ID_UNITS_TOGGLE = 32787;
inline constexpr int ID_DEFAULTS_WORKLOAD = 32788;
inline constexpr int ID_DEFAULTS_AB_VALUES = 32790;
inline constexpr int ID_DEFAULTS_HALF_TIMES = 32791;
inline constexpr int ID_DEFAULTS_ALTITUDE = 32792;
inline constexpr int ID_DEFAULTS_ALGORITHM = 32793;
// Units, defaults and warnings are check items of the Defaults menu and also toggles on the
// toolbar.
inline constexpr int ID_DEFAULTS_ENABLED = 32794;
inline constexpr int ID_WARNINGS_ENABLED = 32795;
inline constexpr int ID_DEFAULTS_NITROX = 32796;
inline constexpr int ID_DEFAULTS_TRIMIX = 32797;
inline constexpr int ID_DEFAULTS_HELIOX = 32798;
inline constexpr int ID_DEFAULTS_RGBM = 33125;
inline constexpr int ID_DEFAULTS_RESET_ALL = 33126;

// Option buttons of the toolbar
inline constexpr int ID_REAL_TIME_GRAPHICS = 33104;
// Four consecutive ids, 33105 to 33108, each a check item of the Tissue Scaling submenu and a
// toolbar toggle. The Calc Interval ids that follow, 33109 to 33112, are laid out the same way.
inline constexpr int ID_TISSUE_SCALING_15 = 33105;
inline constexpr int ID_TISSUE_SCALING_30 = 33106;
inline constexpr int ID_TISSUE_SCALING_60 = 33107;
inline constexpr int ID_TISSUE_SCALING_90 = 33108;
inline constexpr int ID_CALC_INTERVAL_10FT = 33109;
inline constexpr int ID_CALC_INTERVAL_3FT = 33110;
inline constexpr int ID_CALC_INTERVAL_2FT = 33111;
inline constexpr int ID_CALC_INTERVAL_1FT = 33112;
inline constexpr int ID_AUTOMATIC_SCALING = 33113;
// The View menu's only entry, a check item, and the toolbar's last slot.
inline constexpr int ID_3D_VIEW = 33123;

// Tools
inline constexpr int ID_TOOLS_CNS_OTU_CALC = 33000;       // no menu item: "cns and otus"
inline constexpr int ID_TOOLS_EAD_END = 33001;            // no menu item: "ead and end"
inline constexpr int ID_TOOLS_GAS_CONSUMPTION = 33002;    // no menu item: "gas consumption"
inline constexpr int ID_TOOLS_IMPORT = 33004;
inline constexpr int ID_TOOLS_PARTIAL_PRESSURES = 33005;  // no menu item: "partial pressures"
inline constexpr int ID_TOOLS_UNITS_CONVERSION = 33007;
inline constexpr int ID_TOOLS_VOLUMES = 33008;
inline constexpr int ID_TOOLS_GAS_MIXING_PP = 33102;
inline constexpr int ID_TOOLS_GAS_MIXING_MW = 33103;
// The Tools menu reaches the CNS, EAD, END, partial-pressure and OTU figures through this one
// item, not through the calculator ids above.
inline constexpr int ID_TOOLS_CNS_OTU = 33114;
inline constexpr int ID_TOOLS_GAS_OPTIMIZATION = 33121;
inline constexpr int ID_TOOLS_DEEP_STOPS = 33124;

// Deco-Tables
inline constexpr int ID_SHORT_PROFILE_TABLE = 32836;
inline constexpr int ID_GAS_PREDICTION = 32901;
inline constexpr int ID_GAS_PREDICTION_TABLE = 32902;
inline constexpr int ID_BAIL_OUT = 32906;
inline constexpr int ID_LONG_PROFILE_TABLE = 32907;
inline constexpr int ID_PROFILE_WORKSHEET = 33127;
inline constexpr int ID_BAIL_OUT_WORKSHEET = 33128;
