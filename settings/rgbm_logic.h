#pragma once
// The rules of the two RGBM dialogs.
//
// CRgbmDlg (dialog 250, "RGBM") edits the eight parameters of the bubble
// model (a copy of CRgbmParams) with four presets and a note per parameter.
// Each edit's focus shows that parameter's note; the note never checks a
// value, so an out-of-range value cannot start a round of messages as the
// focus moves. Values are checked, against the ranges of kRgbmParamInfo, on
// OK only: one message, and the dialog stays open. The preset radio follows
// the values as typed; text that is not a number counts as Custom.
//
// The window creates the eight edits, the notes button 6255 (its text
// becomes the title of the parameter in focus), the read-only notes edit
// 6257, the radio group 2767-2771 (Shallow, Normal, Deep, Extreme, Custom)
// and the "De&fault" button 6204, attaches its controls, calls OnInitDialog,
// and forwards each edit's text change (OnEditChanged), focus (OnEditFocus),
// the four preset buttons (OnPreset; "&Custom" does nothing) and De&fault.
//
// CRgbmWarningDlg (dialog 262, "RGBM WARNINGS") shows the restrictions of
// the bubble model in its edit 6014 and closes with OK.

#include "model/default_records.h"
#include "resources/string_ids.h"
#include "settings/settings_dialog.h"

#include <string>

inline constexpr int kIddRgbm = 250;
inline constexpr const char* kRgbmCaption = "RGBM";
inline constexpr const char* kRgbmCaution =
    "Modification of these values will make the overall program more or less conservative\n as determined by "
    "Longer or Shorter decompression times.\nTreat these settings with EXTREME care - Your life depends on it.";
inline constexpr const char* kRgbmPresetGroupTitle = "Default Value Types";
inline constexpr const char* kRgbmValuesGroupTitle = "Defaults";
inline constexpr int kIddRgbmWarnings = 262;
inline constexpr const char* kRgbmWarningsCaption = "RGBM WARNINGS";

inline constexpr int kRgbmParams = 8;

inline constexpr int kIdcRgbmNotes = 6255;
inline constexpr int kIdcRgbmNotesText = 6257;
inline constexpr int kIdcRgbmPreset = 2767;  // radio group of five
inline constexpr int kIdcRgbmDefault = 6204;

// The radios of the preset group, in order.
inline constexpr int kRgbmShallow = 0;
inline constexpr int kRgbmNormal = 1;
inline constexpr int kRgbmDeep = 2;
inline constexpr int kRgbmExtreme = 3;
inline constexpr int kRgbmCustom = 4;
inline constexpr int kRgbmPresets = 4;

struct CRgbmParamInfo {
    int id;             // the edit
    double CRgbmParams::*field;
    const char* label;  // the static text beside the edit
    const char* unit;   // the unit label after it
    double min;         // accepted range, inclusive
    double max;
    unsigned titleId;   // the notes button's text while the edit has the focus
    unsigned noteId;    // the note, formatted with a and b
    double a;
    double b;
};

inline constexpr CRgbmParamInfo kRgbmParamInfo[kRgbmParams] = {
    {6014, &CRgbmParams::m_dBFTP, "Bubble Film Tension Pressure (BFTP)", "dynes cm", 11.5, 40.0, IDS_RGBM_BFTP_TITLE,
     IDS_RGBM_BFTP_NOTE, 40.0, 11.5},
    {6015, &CRgbmParams::m_dBSTP, "Bubble Surfactant Tension Pressure (BSTP)", "dynes/cm", 220.0, 280.0,
     IDS_RGBM_BSTP_TITLE, IDS_RGBM_BSTP_NOTE, 220.0, 280.0},
    {6016, &CRgbmParams::m_dEBV, "Excited Bubble Volume (EBV)", "FSW/Min", 5800.0, 9000.0, IDS_RGBM_EBV_TITLE,
     IDS_RGBM_EBV_NOTE, 9000.0, 5800.0},
    {6017, &CRgbmParams::m_dRTNBS, "Relaxation Time For New Bubble Seeds (RTNBS)", "1/Min", 200.0, 31000.0,
     IDS_RGBM_RTNBS_TITLE, IDS_RGBM_RTNBS_NOTE, 200.0, 31000.0},
    {6018, &CRgbmParams::m_dFSBTTP, "Film To Solid Bubble Tension Transition Pressure (FSBTTP)", "Atm", 5.0, 170.0,
     IDS_RGBM_FSBTTP_TITLE, IDS_RGBM_FSBTTP_NOTE, 5.0, 170.0},
    {6019, &CRgbmParams::m_dHBMR, "Helium Bubble Mean Radius (HBMR)", "Microns", 0.4, 1.4, IDS_RGBM_HBMR_TITLE,
     IDS_RGBM_HBMR_NOTE, 0.4, 1.4},
    {6240, &CRgbmParams::m_dNBMR, "Nitrogen Bubble Mean Radius (NBMR)", "Microns", 0.4, 1.5, IDS_RGBM_NBMR_TITLE,
     IDS_RGBM_NBMR_NOTE, 0.4, 1.5},
    {6254, &CRgbmParams::m_dBFac, "Bubble Expansion-Contraction Factor (bfac)", "Percent", 0.0, 1.0,
     IDS_RGBM_BFAC_TITLE, IDS_RGBM_BFAC_NOTE, 0.0, 1.0},
};

// The parameters of kRgbmParamInfo, in its order.
inline constexpr int kRgbmEBV = 2;
inline constexpr int kRgbmRTNBS = 3;
inline constexpr int kRgbmHBMR = 5;
inline constexpr int kRgbmNBMR = 6;

struct CRgbmPreset {
    const char* button;
    int id;
    double ebv;
    double hbmr;
    double nbmr;
};

inline constexpr CRgbmPreset kRgbmPresetInfo[kRgbmPresets] = {
    {"&Shallow", 2767, 7500.0, 0.6, 0.7},
    {"&Normal", 2768, 7500.0, 0.7, 0.8},
    {"&Deep", 2769, 7500.0, 0.8, 0.9},
    {"E&xtreme", 2770, 7500.0, 0.9, 1.0},
};

class CRgbmLogic : public CDialogLogic {
public:
    // A plain dialog: no unit system. The values start at the factory values.
    CRgbmLogic();

    // The record's values into the edits, and the radio that fits them.
    void OnInitDialog();
    // The text of an edit changed: the radio follows.
    void OnEditChanged(int id);
    // An edit took the focus: the notes button and text show its note.
    void OnEditFocus(int id);
    // Preset kRgbmShallow .. kRgbmExtreme: its radio, EBV, HBMR and NBMR.
    void OnPreset(int preset);
    // The record and every value back to the factory values; Normal.
    void OnDefault();
    // Every value checked; false keeps the dialog open (one message shown).
    // True: the values are in the record.
    bool OnOK();

    // The note of parameter `param` (0-7), formatted.
    static std::string FormatNote(int param);
    // The radio that fits the values as typed.
    int PresetOfTypedValues();

    void DoDataExchange(CDataExchange& dx) override;

    double m_dValue[kRgbmParams];
    std::string m_strNotes;
    CRgbmParams m_Params;

private:
    void ValuesFromRecord();
};

class CRgbmWarningLogic : public CDialogLogic {
public:
    CRgbmWarningLogic() : CDialogLogic(0) {}

    void OnInitDialog();
    void DoDataExchange(CDataExchange& dx) override;

    std::string m_strText;
};

inline constexpr int kIdcRgbmWarningText = 6014;
