#pragma once
// The settings template: every default a dive plan is computed with, in named
// records. One global instance serves when no document is open and is the
// reference the "is this group custom" tests compare against; every document
// embeds its own copy.

#include "model/compartment_table.h"
#include "model/default_records.h"
#include "model/gas_lists.h"
#include "model/units.h"
#include "platform/archive.h"
#include "platform/types.h"

#include <cstddef>
#include <string>

class CTemplateData : public CObject {
    DUVRA_DECLARE_SERIAL(CTemplateData)

public:
    // Imperial factory values; the compartment table of the algorithm record.
    CTemplateData();
    // Copying a template is Copy, which leaves the modified flag alone.
    CTemplateData(const CTemplateData&) = delete;
    CTemplateData& operator=(const CTemplateData&) = delete;
    ~CTemplateData() override = default;

    // The name, or "DEFAULT" when it is empty.
    std::string GetName() const;
    void SetModified() { m_bModified = 1; }

    // Path, name, unit system, m_Length and every record; not the modified
    // flag nor the header switch.
    void Copy(const CTemplateData& source);
    // Factory values for this template's unit system, which it keeps and
    // publishes; path and name are cleared.
    void ResetToDefaults();
    // After m_bMetric was flipped: metric sets the metric factory depths of
    // some records; either way the unit system is published. Nothing is
    // converted.
    void ApplyUnitSystem();

    // Per-minute half-times for compartment 0-31, gas 0-3 (N2, He, Ar, Ne),
    // workload modifier index 0-5; anything else throws std::out_of_range.
    // Inline: the tissue loading asks for them thousands of times a plan.
    double GetOnGasHalfTime(int compartment, int gas, int modifier) const
    {
        CheckHalfTimeCell(compartment, gas, modifier);
        return m_CompartmentTable.m_dTable[compartment][gas] * kOnGasModifier[modifier];
    }
    double GetOffGasHalfTime(int compartment, int gas, int modifier) const
    {
        CheckHalfTimeCell(compartment, gas, modifier);
        return m_CompartmentTable.m_dOffGas[compartment][gas] * kOffGasModifier[modifier];
    }

    // The profile's "Template"/"Default" path, loaded when set.
    void LoadDefaultTemplate();
    void SaveDefaultTemplateName() const;
    // Asks to save a modified template; false means the person cancelled or
    // the save failed, and whatever was about to happen should not.
    bool SaveModified();
    bool DoOpenDialog();
    bool DoSaveAsDialog();
    // Both report their failures to the person and leave the template (and
    // the file on disk) as it was; true only when everything was done.
    bool LoadFromFile(const std::string& path);
    bool SaveToFile(const std::string& path);

    // The template stream; failures are reported to the person, and a load
    // that fails leaves the template as it was.
    void Serialize(CArchive& ar) override;
    // The same, telling whether the whole stream was written or read.
    bool TrySerialize(CArchive& ar);

    std::string m_strPath;
    int m_bModified = 0;
    // Set while LoadFromFile runs: a version-1.1 file has a second header
    // block that the same stream embedded in a dive file lacks.
    int m_bReadHeader = 0;
    std::string m_strName;
    CLength m_Length;
    int m_bMetric = 0;
    CCnsDefaults m_CnsDefaults;
    CGasMixTable m_GasMixTable;
    CGasOptDefaults m_GasOptDefaults;
    CNitroxMix m_NitroxMixes[kNitroxMixes];
    CTrimixMix m_TrimixMixes[kTrimixMixes];
    CHelioxMix m_HelioxMixes[kHelioxMixes];
    CDecoDefaults m_DecoDefaults;
    CPersonalDefaults m_PersonalDefaults;
    CEndDefaults m_EndDefaults;
    CPpo2Defaults m_Ppo2Defaults;
    CAscDescDefaults m_AscDescDefaults;
    CRebreatherDefaults m_RebreatherDefaults;
    CRmvDefaults m_RmvDefaults;
    CContingencyDefaults m_ContingencyDefaults;
    CThermalDefaults m_ThermalDefaults;
    CWorkloadDefaults m_WorkloadDefaults;
    CJFactorDefaults m_JFactorDefaults;
    CCompartmentTable m_CompartmentTable;
    CScalingDefaults m_ScalingDefaults;
    CAltitudeDefaults m_AltitudeDefaults;
    CAlgorithmDefaults m_AlgorithmDefaults;

private:
    // Half-time multipliers by workload level: harder work takes gas up
    // faster and gives it off more slowly.
    static constexpr double kOnGasModifier[kWorkloadLevels] = {1.0, 1.0, 0.9, 0.75, 0.62, 0.5};
    static constexpr double kOffGasModifier[kWorkloadLevels] = {1.0, 0.95, 1.1, 1.25, 1.38, 1.5};
    static void CheckHalfTimeCell(int compartment, int gas, int modifier)
    {
        if (compartment < 0 || compartment >= CCompartmentTable::kCompartments || gas < 0 ||
            gas >= CCompartmentTable::kGases || modifier < 0 || modifier >= kWorkloadLevels) [[unlikely]]
            ThrowNoHalfTime(compartment, gas, modifier);
    }
    [[noreturn, gnu::cold]] static void ThrowNoHalfTime(int compartment, int gas, int modifier);

    // The stream itself (template_file.cpp). The readers fill `this` and
    // throw on any fault; TrySerialize runs them on a scratch copy.
    // Storing only reads the records.
    void StoreStream(CArchive& ar);
    // Returns the version parsed from the header.
    double LoadStream(CArchive& ar);
    // The sections of the current form, stored or loaded by the archive's
    // direction.
    void TransferSections(CArchive& ar);
    void ReadVersion11(CArchive& ar);
    void ReadVersion11Section(CArchive& ar, WORD tag, DWORD length);
};

// The header every template stream starts with: 32 characters and 0x1A.
inline constexpr char kTemplateHeader[] = "Duvra Template Data Version 2.20\x1A";
inline constexpr std::size_t kTemplateHeaderSize = sizeof(kTemplateHeader) - 1;

extern CTemplateData g_DefaultTemplate;
// The version in the header of the last template stream read whole.
extern double g_dTemplateVersion;
