/*
 * Edits a copy of the RGBM parameters. m_dValue mirrors the eight fields of m_Params through
 * kRgbmParamInfo's member pointers, the edits exchange with m_dValue, and OK copies m_dValue back
 * into m_Params. The preset radio is worked out again from the edits' text after each change,
 * preset click or reset. Each edit's focus fills the notes from the string table. The warning
 * dialog only loads one resource string and shows it.
 */
#include "settings/rgbm_logic.h"

#include "dialogs/number_text.h"
#include "model/message_format.h"
#include "resources/string_table.h"

namespace {

constexpr double kMinutesPerDay = 1440.0;

int ParamOfEdit(int id)
{
    for (int i = 0; i < kRgbmParams; ++i)
        if (kRgbmParamInfo[i].id == id)
            return i;
    // Returns -1 for an edit that is not a parameter, which OnEditFocus then ignores.
    return -1;
}

// The radio whose value `value` is, for HBMR or NBMR; Custom for none.
int PresetOf(double value, double CRgbmPreset::*field)
{
    // Exact comparison with each preset's field; the first match wins.
    for (int p = 0; p < kRgbmPresets; ++p)
        if (value == kRgbmPresetInfo[p].*field)
            return p;
    return kRgbmCustom;
}

}  // namespace

CRgbmLogic::CRgbmLogic() : CDialogLogic(0)
{
    ValuesFromRecord();
}

void CRgbmLogic::ValuesFromRecord()
{
    for (int i = 0; i < kRgbmParams; ++i)
        m_dValue[i] = m_Params.*kRgbmParamInfo[i].field;
}

void CRgbmLogic::OnInitDialog()
{
    ValuesFromRecord();
    InitDialog();
    Controls().SetRadioIndex(kIdcRgbmPreset, PresetOfTypedValues());
}

void CRgbmLogic::OnEditChanged(int id)
{
    // The window may report changes while it builds its controls.
    if (Controls().HasControl(id))
        Controls().SetRadioIndex(kIdcRgbmPreset, PresetOfTypedValues());
}

void CRgbmLogic::OnEditFocus(int id)
{
    const int param = ParamOfEdit(id);
    if (param < 0)
        return;
    m_strNotes = FormatNote(param);
    SetTextIfChanged(Controls(), kIdcRgbmNotes, LoadResourceString(kRgbmParamInfo[param].titleId));
    SetTextIfChanged(Controls(), kIdcRgbmNotesText, m_strNotes);
}

void CRgbmLogic::OnPreset(int preset)
{
    // kRgbmCustom equals kRgbmPresets, so the Custom radio returns here and changes nothing.
    if (preset < 0 || preset >= kRgbmPresets)
        return;
    const CRgbmPreset& p = kRgbmPresetInfo[preset];
    m_dValue[kRgbmEBV] = p.ebv;
    m_dValue[kRgbmHBMR] = p.hbmr;
    m_dValue[kRgbmNBMR] = p.nbmr;
    // Only the three values of the preset are written; what the person typed
    // elsewhere stays as typed, to be checked on OK.
    ::UpdateData(Controls(), false, [this](CDataExchange& dx) {
        for (int i : {kRgbmEBV, kRgbmHBMR, kRgbmNBMR})
            DDX_Text(dx, kRgbmParamInfo[i].id, m_dValue[i]);
    });
    Controls().SetRadioIndex(kIdcRgbmPreset, PresetOfTypedValues());
}

void CRgbmLogic::OnDefault()
{
    m_Params.SetDefaults();
    ValuesFromRecord();
    UpdateData(false);
    Controls().SetRadioIndex(kIdcRgbmPreset, PresetOfTypedValues());
}

bool CRgbmLogic::OnOK()
{
    if (!UpdateData(true))
        return false;
    // The record changes only after every value has passed its range check.
    for (int i = 0; i < kRgbmParams; ++i)
        m_Params.*kRgbmParamInfo[i].field = m_dValue[i];
    return true;
}

std::string CRgbmLogic::FormatNote(int param)
{
    const CRgbmParamInfo& info = kRgbmParamInfo[param];
    const std::string& text = LoadResourceString(info.noteId);
    // The RTNBS note also gets its bounds in days; for example, 31000 / 1440 is about 21.5.
    if (param == kRgbmRTNBS)
        return FormatMessageText(text, {info.a, info.a / kMinutesPerDay, info.b, info.b / kMinutesPerDay});
    // Text without a '%' is returned as it is, unformatted.
    if (text.find('%') == std::string::npos)
        return text;
    return FormatMessageText(text, {info.a, info.b});
}

int CRgbmLogic::PresetOfTypedValues()
{
    double typed[kRgbmParams];
    for (int i = 0; i < kRgbmParams; ++i)
        if (!ParseDouble(Controls().GetText(kRgbmParamInfo[i].id), typed[i]))
            return kRgbmCustom;
    const int byHelium = PresetOf(typed[kRgbmHBMR], &CRgbmPreset::hbmr);
    const int byNitrogen = PresetOf(typed[kRgbmNBMR], &CRgbmPreset::nbmr);
    // HBMR and NBMR must name the same preset: 0.7 with 0.8 both give Normal, while 0.7 with 0.9
    // gives Custom.
    if (byHelium != byNitrogen)
        return kRgbmCustom;
    // Every other value, EBV included, must equal that of a default-constructed CRgbmParams.
    CRgbmParams factory;
    for (int i = 0; i < kRgbmParams; ++i) {
        if (i == kRgbmHBMR || i == kRgbmNBMR)
            continue;
        if (typed[i] != factory.*kRgbmParamInfo[i].field)
            return kRgbmCustom;
    }
    return byNitrogen;
}

void CRgbmLogic::DoDataExchange(CDataExchange& dx)
{
    DDX_Text(dx, kIdcRgbmNotesText, m_strNotes);
    for (int i = 0; i < kRgbmParams; ++i) {
        DDX_Text(dx, kRgbmParamInfo[i].id, m_dValue[i]);
        // Each value's range check follows right after its exchange.
        DDV_MinMaxDouble(dx, m_dValue[i], kRgbmParamInfo[i].min, kRgbmParamInfo[i].max);
    }
}

void CRgbmWarningLogic::OnInitDialog()
{
    m_strText = LoadResourceString(IDS_RGBM_WARNINGS);
    InitDialog();
}

void CRgbmWarningLogic::DoDataExchange(CDataExchange& dx) { DDX_Text(dx, kIdcRgbmWarningText, m_strText); }
