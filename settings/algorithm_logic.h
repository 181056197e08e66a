#pragma once
// The rules of the algorithm choice dialog (CAlgorithmDlg, dialog 182,
// "DEFAULTS: Algorithm Controls, Algorithm"): the four decompression
// algorithms with their descriptions, the RGBM warnings whenever the bubble
// model is chosen or already held, and Reset Defaults. It edits a copy of the
// template's CAlgorithmDefaults; StoreAlgorithmChoice is what OK does with it.
//
// The window creates the drop-down list 6237 with AlgorithmNames() (entry i
// is algorithm i), the read-only multi-line edit 6014, "&Reset Defaults"
// (1005), OK, Cancel and Help; it attaches its controls, hands in how to show
// the RGBM warnings (CRgbmWarningDlg, modal), calls OnInitDialog before the
// dialog shows, forwards the list's selection change and the reset button,
// and closes with OK when OnOK returns true. Messages go through the user
// interface port; this dialog has none of its own.
//
// An algorithm id outside 0-3 (read from a foreign file) selects no entry
// and is kept by OK unless another one is chosen.

#include "model/default_records.h"
#include "resources/string_ids.h"
#include "settings/settings_dialog.h"

#include <functional>
#include <iterator>
#include <string>
#include <vector>

class CTemplateData;

inline constexpr int kIddAlgorithm = 182;
inline constexpr const char* kAlgorithmCaption = "DEFAULTS: Algorithm Controls, Algorithm";

inline constexpr int kIdcAlgorithm = 6237;
inline constexpr int kIdcAlgorithmDescription = 6014;

inline constexpr int kAlgorithms = 4;
static_assert(std::size(IDS_ALGORITHM_NAME) == kAlgorithms && std::size(IDS_ALGORITHM_DESCRIPTION) == kAlgorithms);

class CAlgorithmLogic : public CDialogLogic {
public:
    explicit CAlgorithmLogic(int units);

    static std::vector<std::string> AlgorithmNames();

    // Shows the RGBM warnings and returns when the person closed them.
    void SetShowWarnings(std::function<void()> show) { m_showWarnings = std::move(show); }

    // Selects the record's algorithm and shows its description; for RGBM the
    // warnings come first.
    void OnInitDialog();
    // The list's selection changed: its description, and for RGBM the warnings.
    void OnSelChangeAlgorithm();
    // Algorithm 0 with the factory RGBM parameters.
    void OnResetDefaults();
    // The chosen algorithm into the record; true: close with OK.
    bool OnOK();

    void DoDataExchange(CDataExchange& dx) override;

    std::string m_strAlgorithmName;
    std::string m_strDescription;
    CAlgorithmDefaults m_Record;
    int m_nSelection;  // the algorithm id shown

private:
    void ShowSelection(bool warn);

    std::function<void()> m_showWarnings;
};

// What OK on the algorithm dialog does to a template: the record (RGBM
// parameters included) is copied in and the template marked modified. Only
// when the algorithm changed are the compartment tables reloaded for it and
// the deep stops switched on (compartment models) or off (RGBM): an OK that
// changed nothing keeps edited half-times and a/b values, and the post-dive
// ascent altitude stays as it is either way. Returns whether the algorithm
// changed; a document then shows tissues for any algorithm but RGBM and
// recalculates.
bool StoreAlgorithmChoice(CTemplateData& tmpl, const CAlgorithmDefaults& chosen);
