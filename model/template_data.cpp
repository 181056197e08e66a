/*
 * Holds the settings template: its factory state, member-by-member copying, resets to default
 * values in either unit system, and loading and saving it as a serialized file chosen by path or
 * through open and save prompts. Bytes move between disk and a CArchive through ReadStoredFile and
 * WriteStoredFile, and TrySerialize converts them. A successful load or save records the path in
 * m_strPath and clears m_bModified. The default template's path is kept in the profile under
 * Template/Default.
 */
#include "model/template_data.h"

#include "model/message_format.h"
#include "model/plan_values.h"
#include "model/stored_file.h"
#include "platform/app_services.h"
#include "platform/profile.h"
#include "platform/ui.h"
#include "resources/string_ids.h"
#include "resources/string_table.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <vector>

DUVRA_IMPLEMENT_SERIAL(CTemplateData, 2)

CTemplateData g_DefaultTemplate;
double g_dTemplateVersion = 0.0;

namespace {

// A template file is some ten kilobytes; anything this large is not one, and
// is refused before it is read into memory.
constexpr std::size_t kMaxTemplateFileSize = 16u << 20;

// Only ASCII letters change; every other byte passes through unchanged.
char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string FileNamePart(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The name shown in document titles: the file's name without its extension,
// upper-cased as it has always been shown; the path itself keeps its case.
std::string TemplateNameOf(const std::string& path)
{
    std::string title = FileNamePart(path);
    // rfind takes only the last dot, so 'my.plan.dpt' gives 'MY.PLAN'. A name without a dot is
    // upper-cased whole.
    const std::size_t dot = title.rfind('.');
    if (dot != std::string::npos)
        title.erase(dot);
    for (char& c : title)
        c = AsciiUpper(c);
    return title;
}

std::string TemplateFolder()
{
    std::string folder = GetAppServices().GetHomePath("TEMPLATE");
    std::error_code ignored;  // a missing folder only costs the prompt its starting place
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

}  // namespace

// A fresh template is named DEFAULT, holds the factory gas mixes, and loads the compartment table
// for its default algorithm. ResetToDefaults builds its values from such a fresh template.
CTemplateData::CTemplateData() : m_strName("DEFAULT")
{
    SetFactoryNitroxMixes(m_NitroxMixes);
    SetFactoryTrimixMixes(m_TrimixMixes);
    SetFactoryHelioxMixes(m_HelioxMixes);
    m_CompartmentTable.LoadModelTable(m_AlgorithmDefaults.m_nAlgorithm);
}

std::string CTemplateData::GetName() const
{
    // An emptied name falls back to the localized default name instead of showing as blank.
    return m_strName.empty() ? LoadResourceString(IDS_DEFAULT_NAME) : m_strName;
}

bool IsBubbleModel(const CTemplateData& tmpl) { return tmpl.m_AlgorithmDefaults.m_nAlgorithm == kAlgorithmRgbm; }

CLength StopIntervalOf(const CTemplateData& tmpl)
{
    // Only the value 1 selects metric units; any other value is treated as imperial.
    const int units = tmpl.m_bMetric == 1 ? 1 : 0;
    CLength interval = tmpl.m_DecoDefaults.m_StopInterval;
    interval.SetUnits(units);
    // An interval of 0 or less would never leave the bottom.
    if (!(RawValue(interval) >= kSmallestInterval))
        return FactoryInterval(units);
    return interval;
}

// Copying onto itself returns early. The mix arrays are copied element by element. m_bModified and
// m_bReadHeader are not copied, so the target keeps its own modified and header-reading state.
void CTemplateData::Copy(const CTemplateData& source)
{
    if (&source == this)
        return;
    m_strPath = source.m_strPath;
    m_strName = source.m_strName;
    m_bMetric = source.m_bMetric;
    m_Length = source.m_Length;
    m_CnsDefaults = source.m_CnsDefaults;
    m_GasMixTable = source.m_GasMixTable;
    m_GasOptDefaults = source.m_GasOptDefaults;
    std::copy(std::begin(source.m_NitroxMixes), std::end(source.m_NitroxMixes), m_NitroxMixes);
    std::copy(std::begin(source.m_TrimixMixes), std::end(source.m_TrimixMixes), m_TrimixMixes);
    std::copy(std::begin(source.m_HelioxMixes), std::end(source.m_HelioxMixes), m_HelioxMixes);
    m_DecoDefaults = source.m_DecoDefaults;
    m_PersonalDefaults = source.m_PersonalDefaults;
    m_EndDefaults = source.m_EndDefaults;
    m_Ppo2Defaults = source.m_Ppo2Defaults;
    m_AscDescDefaults = source.m_AscDescDefaults;
    m_RebreatherDefaults = source.m_RebreatherDefaults;
    m_RmvDefaults = source.m_RmvDefaults;
    m_ContingencyDefaults = source.m_ContingencyDefaults;
    m_ThermalDefaults = source.m_ThermalDefaults;
    m_WorkloadDefaults = source.m_WorkloadDefaults;
    m_JFactorDefaults = source.m_JFactorDefaults;
    m_CompartmentTable = source.m_CompartmentTable;
    m_ScalingDefaults = source.m_ScalingDefaults;
    m_AltitudeDefaults = source.m_AltitudeDefaults;
    m_AlgorithmDefaults = source.m_AlgorithmDefaults;
}

void CTemplateData::ResetToDefaults()
{
    // Defaults are assembled on a fresh template and then copied over this one. The unit choice is
    // saved before Copy and put back afterwards, because Copy overwrites m_bMetric with the fresh
    // template's value.
    CTemplateData fresh;
    fresh.m_DecoDefaults.SetDefaults(m_bMetric);
    if (m_bMetric) {
        fresh.m_EndDefaults.SetMetricDefaults();
        fresh.m_AscDescDefaults.SetMetricDefaults();
        fresh.m_RmvDefaults.SetMetricDefaults();
        fresh.m_ContingencyDefaults.SetMetricDefaults();
        fresh.m_ScalingDefaults.SetMetricDefaults();
    }
    // This runs after the deco defaults are set for the unit system, because it reads their mode
    // and deep-stop flag.
    fresh.m_AltitudeDefaults.ResetAscentAltitude(fresh.m_DecoDefaults.m_nMode, m_bMetric,
                                                 fresh.m_DecoDefaults.m_bDeepStops);
    const int metric = m_bMetric;
    Copy(fresh);
    m_bMetric = metric;
    // This also changes the default units for CLength as a whole, not just for this template.
    CLength::SetDefaultUnits(m_bMetric);
}

void CTemplateData::ApplyUnitSystem()
{
    // Only a value of 1 rewrites the depth, contingency, scaling and ascent-altitude values. For
    // any other value, only CLength's default units change.
    if (m_bMetric == 1) {
        m_DecoDefaults.SetDepths(1);
        m_ContingencyDefaults.SetMetricDefaults();
        m_ScalingDefaults.SetMetricDefaults();
        m_AltitudeDefaults.SetMetricAscentAltitude();
    }
    CLength::SetDefaultUnits(m_bMetric);
}

void CTemplateData::ThrowNoHalfTime(int compartment, int gas, int modifier)
{
    // The message carries all three lookup indices, so a failed lookup can be traced to its cause.
    throw std::out_of_range("no half-time for compartment " + std::to_string(compartment) + ", gas " +
                            std::to_string(gas) + ", modifier " + std::to_string(modifier));
}

void CTemplateData::LoadDefaultTemplate()
{
    // The profile path is kept in m_strPath even when loading it fails; an empty stored path loads
    // nothing and leaves the template unchanged.
    m_strPath = GetProfileString("Template", "Default", "");
    if (!m_strPath.empty())
        LoadFromFile(m_strPath);
}

void CTemplateData::SaveDefaultTemplateName() const { WriteProfileString("Template", "Default", m_strPath); }

bool CTemplateData::SaveModified()
{
    if (!m_bModified)
        return true;
    // Cancel, or any other result, returns false so the caller stops. Yes with no path yet goes
    // through the save-as prompt, and a failed or cancelled save there also returns false.
    switch (GetUI().MessageBox(LoadResourceString(IDS_SAVE_TEMPLATE_CHANGES), MsgButtons::YesNoCancel,
                               MsgIcon::Question)) {
    case MsgResult::Yes:
        return m_strPath.empty() ? DoSaveAsDialog() : SaveToFile(m_strPath);
    case MsgResult::No:
        return true;
    default:
        return false;
    }
}

bool CTemplateData::DoOpenDialog()
{
    FilePrompt prompt;
    prompt.title = LoadResourceString(IDS_FILE_OPEN);
    prompt.filters = {
        {LoadResourceString(IDS_DPT_FILES), "*.DPT"},
        {LoadResourceString(IDS_DPD_FILES), "*.DPD"},
        {LoadResourceString(IDS_ALL_FILES), "*.*"},
    };
    prompt.initialFolder = TemplateFolder();
    prompt.initialName = m_strPath;
    // A cancelled prompt returns false without touching the template.
    const std::optional<std::string> chosen = GetUI().PromptOpenFile(prompt);
    return chosen && LoadFromFile(*chosen);
}

bool CTemplateData::DoSaveAsDialog()
{
    FilePrompt prompt;
    prompt.title = LoadResourceString(IDS_FILE_SAVE_AS);
    prompt.filters = {
        {LoadResourceString(IDS_DPT_FILES), "*.DPT"},
        {LoadResourceString(IDS_ALL_FILES), "*.*"},
    };
    prompt.initialFolder = TemplateFolder();
    prompt.initialName = m_strPath;
    prompt.defaultExtension = ".DPT";
    const std::optional<std::string> chosen = GetUI().PromptSaveFile(prompt);
    return chosen && SaveToFile(*chosen);
}

bool CTemplateData::LoadFromFile(const std::string& path)
{
    std::vector<BYTE> bytes;
    // A file over the size cap is reported as an unsupported format; open and read failures share
    // the not-loaded message.
    switch (ReadStoredFile(path, kMaxTemplateFileSize, bytes)) {
    case StoredFileRead::Read:
        break;
    case StoredFileRead::TooLarge:
        ShowError(IDS_UNSUPPORTED_FORMAT);
        return false;
    case StoredFileRead::CannotOpen:
        ShowError(IDS_TEMPLATE_NOT_LOADED);
        return false;
    }

    CArchive ar(std::move(bytes));
    // The guard raises m_bReadHeader while serialization runs and lowers it on every way out of
    // this function, including an exception from TrySerialize.
    struct CHeaderSwitch {
        int& flag;
        explicit CHeaderSwitch(int& f) : flag(f) { flag = 1; }
        ~CHeaderSwitch() { flag = 0; }
    } headerSwitch(m_bReadHeader);
    // On failure m_strPath and m_bModified keep their previous values.
    if (!TrySerialize(ar))
        return false;
    m_strPath = path;
    m_bModified = 0;
    return true;
}

bool CTemplateData::SaveToFile(const std::string& path)
{
    std::string target = path;
    // 'plan' becomes 'plan.DPT', while 'plan.dpt' is kept as typed because the check ignores case.
    if (!HasFileExtension(target, ".DPT"))
        target += ".DPT";

    // The name goes into the stream, so it changes first and is put back
    // when the save does not go through.
    const std::string previousName = m_strName;
    // For example, 'dir/plan.dpt' gives the name 'PLAN'.
    m_strName = TemplateNameOf(target);
    CArchive ar;
    if (!TrySerialize(ar)) {
        m_strName = previousName;
        return false;
    }
    // Each failure path restores the previous name, so a template that was not saved is not
    // renamed either.
    switch (WriteStoredFile(target, ar.GetBuffer())) {
    case StoredFileWrite::Written:
        break;
    case StoredFileWrite::WriteFailed:
        m_strName = previousName;
        ShowError(IDS_ERROR_WRITING);
        return false;
    case StoredFileWrite::CannotCreate:
    case StoredFileWrite::CannotReplace:
        m_strName = previousName;
        ShowError(IDS_TEMPLATE_NOT_SAVED);
        return false;
    }
    // The stored path is the one with the extension added, not the path the caller passed.
    m_strPath = target;
    m_bModified = 0;
    return true;
}
