/*
 * Implements the algorithm dialog's logic around one held id. The id in m_nSelection follows the
 * list and reaches m_Record.m_nAlgorithm only in OnOK, after UpdateData(true) succeeds.
 * ShowSelection derives the name and description texts from that id and, when asked, runs the
 * warnings callback for RGBM. StoreAlgorithmChoice applies the finished record to a template.
 */
#include "settings/algorithm_logic.h"

#include "model/plan_values.h"
#include "model/template_data.h"
#include "resources/string_table.h"

namespace {

// Valid ids index the name and description id arrays. Anything else, such as a negative list index
// or an id read from a foreign file, indexes neither array.
bool IsKnownAlgorithm(int id) { return id >= 0 && id < kAlgorithms; }

}  // namespace

// m_Record is declared before m_nSelection, so it is already constructed here. It is public and
// may be replaced before OnInitDialog, which is why OnInitDialog reads it again.
CAlgorithmLogic::CAlgorithmLogic(int units) : CDialogLogic(units), m_nSelection(m_Record.m_nAlgorithm) {}

std::vector<std::string> CAlgorithmLogic::AlgorithmNames()
{
    std::vector<std::string> names;
    // The names follow array order, so list entry i is algorithm i, which is the index
    // GetSelection returns.
    for (unsigned id : IDS_ALGORITHM_NAME)
        names.push_back(LoadResourceString(id));
    return names;
}

void CAlgorithmLogic::OnInitDialog()
{
    m_nSelection = m_Record.m_nAlgorithm;
    // With warn true, an RGBM record already held shows the warnings before the dialog appears;
    // InitDialog then fills the controls.
    ShowSelection(true);
    InitDialog();
}

void CAlgorithmLogic::OnSelChangeAlgorithm()
{
    // No entry chosen (an unknown id from a file): the id stays as it is.
    const int index = Controls().GetSelection(kIdcAlgorithm);
    if (IsKnownAlgorithm(index))
        m_nSelection = index;
    ShowSelection(true);
    UpdateData(false);
}

void CAlgorithmLogic::OnResetDefaults()
{
    // Reset passes warn false, so it never shows the warnings.
    m_Record = CAlgorithmDefaults();
    m_nSelection = m_Record.m_nAlgorithm;
    ShowSelection(false);
    UpdateData(false);
}

bool CAlgorithmLogic::OnOK()
{
    // A failed exchange returns false, so the dialog stays open and the record keeps its old id.
    if (!UpdateData(true))
        return false;
    m_Record.m_nAlgorithm = m_nSelection;
    return true;
}

void CAlgorithmLogic::ShowSelection(bool warn)
{
    const bool known = IsKnownAlgorithm(m_nSelection);
    // An unknown id blanks both texts instead of indexing past the arrays.
    m_strAlgorithmName = known ? LoadResourceString(IDS_ALGORITHM_NAME[m_nSelection]) : std::string();
    m_strDescription = known ? LoadResourceString(IDS_ALGORITHM_DESCRIPTION[m_nSelection]) : std::string();
    if (warn && m_nSelection == kAlgorithmRgbm && m_showWarnings)
        m_showWarnings();
}

void CAlgorithmLogic::DoDataExchange(CDataExchange& dx)
{
    dx.PrepareCtrl(kIdcAlgorithm);
    // Saving reads the list's text into the name. Loading selects the entry, or -1 (no entry) for
    // an unknown id, which leaves that id held.
    if (dx.IsSaving())
        m_strAlgorithmName = Controls().GetText(kIdcAlgorithm);
    else
        Controls().SetSelection(kIdcAlgorithm, IsKnownAlgorithm(m_nSelection) ? m_nSelection : -1);
    DDX_Text(dx, kIdcAlgorithmDescription, m_strDescription);
}

bool StoreAlgorithmChoice(CTemplateData& tmpl, const CAlgorithmDefaults& chosen)
{
    // This is computed before the record is overwritten, because afterwards both ids would be
    // equal.
    const bool changed = chosen.m_nAlgorithm != tmpl.m_AlgorithmDefaults.m_nAlgorithm;
    tmpl.m_AlgorithmDefaults = chosen;
    if (changed) {
        tmpl.m_CompartmentTable.LoadModelTable(chosen.m_nAlgorithm);
        // Deep stops are switched off only for RGBM; every other algorithm switches them on.
        tmpl.m_DecoDefaults.m_bDeepStops = chosen.m_nAlgorithm != kAlgorithmRgbm ? 1 : 0;
    }
    // The template is marked modified even when nothing changed.
    tmpl.SetModified();
    return changed;
}
