/*
 * Builds the Personal and Thermal physiology pages from lists of radio questions and keeps a live
 * score on each. The shared base lays out an Enabled check, one radio group per question, any
 * extra rows a subclass adds, and a Score field; subclasses exchange into their record's choice
 * array and supply GetScore. Loading values into the controls refreshes the score. Clicking a
 * control that feeds the score reads every control back into the record with UpdateData(true) and
 * then recomputes the score. Each concrete page is a caption, a dialog id and a question list; the
 * Supplemental page adds four scored checks and a water temperature.
 */
#include "settings/default_pages/physiology_pages.h"

#include "resources/string_table.h"

namespace {

using P = CPersonalDefaults;
using T = CThermalDefaults;

constexpr int kThermalChecks = 4;  // argon, rebreather, electric heat, chemical heat
// Check n uses control kIdcArgon + n and is stored at choice index T::kArgon + n, so this order
// must match both.
constexpr const char* kThermalCheckTexts[kThermalChecks] = {"Argon in drysuit", "Rebreather", "Electric heat",
                                                            "Chemical heat"};
constexpr int kTemperatureLabel = 6307;
constexpr double kMinWaterTemperature = 0.0;  // degrees Fahrenheit
constexpr double kMaxWaterTemperature = 120.0;

}  // namespace

// ---- shared by both sheets ----

CPhysiologyPageLogic::CPhysiologyPageLogic(int units, int dialogId, std::string caption, int enabledId,
                                           std::vector<CPhysiologyQuestion> questions)
    : CDefaultsPageLogic(units, dialogId, std::move(caption)),
      m_nEnabledId(enabledId),
      m_questions(std::move(questions))
{
}

CPageLayout CPhysiologyPageLogic::GetLayout() const
{
    // Enabled comes first, then the questions, then the subclass extras, then Score; ShowScore
    // replaces the static's initial text once values are loaded.
    CPageLayout layout{{PageCheck(m_nEnabledId, "&Enabled")}};
    for (const CPhysiologyQuestion& q : m_questions)
        layout.push_back({PageRadio(q.firstId, q.title, q.answers)});
    AddExtraLayout(layout);
    layout.push_back({PageText("Score"), PageStatic(kIdcScore, "100%")});
    return layout;
}

void CPhysiologyPageLogic::ExchangeQuestions(CDataExchange& dx, int* choices, int& enabled)
{
    DDX_Check(dx, m_nEnabledId, enabled);
    // Each group, starting at firstId, is exchanged with choices[q.choice], the slot in the
    // record's array that the question names.
    for (const CPhysiologyQuestion& q : m_questions)
        ExchangeRadio(dx, q.firstId, choices[q.choice]);
    // Only loading refreshes the score here; after a save, OnClicked refreshes it itself.
    if (!dx.IsSaving())
        ShowScore();
}

void CPhysiologyPageLogic::ShowScore()
{
    // With no score the field shows the not-applicable string. Otherwise a one-off exchange in the
    // loading direction writes the fraction as a percent, e.g. 0.85 through DDX_Percent. The copy
    // in shown exists because the exchange takes a modifiable reference.
    const std::optional<double> score = GetScore();
    if (!score) {
        SetTextIfChanged(Controls(), kIdcScore, LoadResourceString(IDS_NOT_APPLICABLE));
        return;
    }
    double shown = *score;
    ::UpdateData(Controls(), false, [&](CDataExchange& dx) { DDX_Percent(dx, kIdcScore, shown); });
}

void CPhysiologyPageLogic::OnClicked(int id)
{
    // A click counts when it hits Enabled, a check the subclass marks as scored, or any button of
    // a question's group, whose ids run from firstId for as many answers as it has; a two-answer
    // group covers firstId and firstId + 1. Other clicks leave the record as it is.
    bool scored = id == m_nEnabledId || IsScoredCheck(id);
    for (const CPhysiologyQuestion& q : m_questions)
        scored = scored || (id >= q.firstId && id < q.firstId + static_cast<int>(q.answers.size()));
    if (!scored)
        return;
    // Reads every control back into the record, a subclass's extra fields included, so that
    // GetScore sees the new choice.
    UpdateData(true);
    ShowScore();
}

// ---- Personal ----

CPersonalPageLogic::CPersonalPageLogic(CPersonalDefaults* record, int units, int dialogId, std::string caption,
                                       std::vector<CPhysiologyQuestion> questions)
    : CPhysiologyPageLogic(units, dialogId, std::move(caption), kIdcPersonalEnabled, std::move(questions)),
      m_pRecord(record)
{
}

void CPersonalPageLogic::DoDataExchange(CDataExchange& dx)
{
    ExchangeQuestions(dx, m_pRecord->m_nChoice, m_pRecord->m_bEnabled);
}

void CPersonalPageLogic::OnReset()
{
    // Only Enabled and this page's questions are reset; the other Personal pages share the record
    // and keep their answers. UpdateData(false) also refreshes the score through
    // ExchangeQuestions.
    const CPersonalDefaults factory;
    m_pRecord->m_bEnabled = factory.m_bEnabled;
    for (const CPhysiologyQuestion& q : Questions())
        m_pRecord->m_nChoice[q.choice] = factory.m_nChoice[q.choice];
    UpdateData(false);
}

std::optional<double> CPersonalPageLogic::GetScore() const
{
    if (!m_pRecord->HasChoicesInTables())
        return std::nullopt;
    // The record's score is divided by 100 for the percent field, so a record score of 85 becomes
    // 0.85 and shows as 85%.
    return m_pRecord->GetPhysiologyScore() / 100.0;
}

// Each question is {first radio id, index in the record's choice array, title, answers}; the
// answers are in the order of the radio ids counted from firstId.
CGenderPageLogic::CGenderPageLogic(CPersonalDefaults* record, int units)
    : CPersonalPageLogic(record, units, kIddGender, "Gender",
                         {{kIdcGender, P::kGender, "Gender", {"Male", "Female"}},
                          {kIdcSmoker, P::kSmoker, "Smoker", {"Yes", "No"}},
                          {kIdcAge,
                           P::kAge,
                           "Age",
                           {"10-20 Yrs", "21-30 ", "31-40 ", "41-50 ", "51-60 ", "61-70", "71 or older"}}})
{
}

CPhysicalPageLogic::CPhysicalPageLogic(CPersonalDefaults* record, int units)
    : CPersonalPageLogic(record, units, kIddPhysical, "Physical",
                         {{kIdcCondition,
                           P::kCondition,
                           "Physical condition",
                           {"Poor", "Fair", "Good", "Very Good", "Excellent"}},
                          {kIdcBodyFat,
                           P::kBodyFat,
                           "Body fat",
                           {"Very underweight for my height.", "Slightly underweight for my height.",
                            "Correct weight for my height.", "Slightly overweight for my height.",
                            "Very overweight for my height."}}})
{
}

CExperiencePageLogic::CExperiencePageLogic(CPersonalDefaults* record, int units)
    : CPersonalPageLogic(record, units, kIddExperience, "Experience",
                         {{kIdcYearsDiving,
                           P::kYearsDiving,
                           "Years diving",
                           {"1 or less", "2-5", "6-10", "11-15", "16-20", "21 or more"}},
                          {kIdcCertification,
                           P::kCertification,
                           "Certification",
                           {"Basic SCUBA", "Advanced SCUBA", "Rescue Diver", "Dive master", "Asst. Instructor",
                            "Instructor"}}})
{
}

CDcsPageLogic::CDcsPageLogic(CPersonalDefaults* record, int units)
    : CPersonalPageLogic(record, units, kIddDcs, "DCS",
                         {{kIdcDcsHistory,
                           P::kDcsHistory,
                           "DCS history",
                           {"I have never had DCS.", "I have had DCS once.", "I have had DCS twice.",
                            "I have had DCS three or more times."}}})
{
}

CSpecialtyPageLogic::CSpecialtyPageLogic(CPersonalDefaults* record, int units)
    : CPersonalPageLogic(record, units, kIddSpecialty, "Cave, Wreck, Specialty",
                         {{kIdcCaveTraining,
                           P::kCaveTraining,
                           "Cave training",
                           {"None", "Intro to Cave.", "Apprentice.", "Full Cave."}},
                          {kIdcWreckTraining,
                           P::kWreckTraining,
                           "Wreck training",
                           {"None", "Recreational.", "Technical."}},
                          {kIdcSpecialtyTraining,
                           P::kSpecialtyTraining,
                           "Specialty training",
                           {"None", "Deep Air.", "Nitrox.", "Tech Nitrox.", "Mixed Gas."}}})
{
}

// ---- Thermal ----

CThermalPageLogic::CThermalPageLogic(CThermalDefaults* record, int units, int dialogId, std::string caption,
                                     std::vector<CPhysiologyQuestion> questions)
    : CPhysiologyPageLogic(units, dialogId, std::move(caption), kIdcThermalEnabled, std::move(questions)),
      m_pRecord(record)
{
}

void CThermalPageLogic::DoDataExchange(CDataExchange& dx)
{
    ExchangeQuestions(dx, m_pRecord->m_nChoice, m_pRecord->m_bEnabled);
}

void CThermalPageLogic::OnReset()
{
    const CThermalDefaults factory;
    m_pRecord->m_bEnabled = factory.m_bEnabled;
    // Resets Enabled and this page's question choices only; the Supplemental page resets its extra
    // fields in its own OnReset.
    for (const CPhysiologyQuestion& q : Questions())
        m_pRecord->m_nChoice[q.choice] = factory.m_nChoice[q.choice];
    UpdateData(false);
}

std::optional<double> CThermalPageLogic::GetScore() const
{
    if (!m_pRecord->HasChoicesInTables())
        return std::nullopt;
    // The thermal score is shown as its complement: a record score of 0.3 shows as 0.7, i.e. 70%.
    return 1.0 - m_pRecord->GetPhysiologyScore();
}

CSuitPageLogic::CSuitPageLogic(CThermalDefaults* record, int units)
    : CThermalPageLogic(record, units, kIddSuit, "Suit",
                        {{kIdcSuit,
                          T::kSuit,
                          "Suit",
                          {"None", "Skins, 1mm", "2mm", "3mm", "Wetsuit, 3mm", "4mm", "5mm", "6mm", "7mm",
                           "Drysuit, non-insulating", "Drysuit, insulating"}},
                         {kIdcUnderwear, T::kUnderwear, "Drysuit underwear",
                          {"None", "Warm", "Cool", "Cold", "Cold w/vest"}},
                         {kIdcGloves, T::kGloves, "Gloves",
                          {"None", "Reef Glove", "Wet, Warm", "Wet, Cold", "Dry Glove", "Dry Mitten"}},
                         {kIdcHood, T::kHood, "Hood", {"None", "Wet/Warm", "Wet/Cold", "Dry Hood"}}})
{
}

CSupplementalPageLogic::CSupplementalPageLogic(CThermalDefaults* record, int units)
    : CThermalPageLogic(record, units, kIddSupplemental, "Supplemental",
                        {{kIdcCoolingRate,
                          T::kCoolingRate,
                          "Cooling rate",
                          {"I get cold faster than most divers.", "I get cold about as fast as most divers.",
                           "I get cold slower than most divers."}}})
{
}

void CSupplementalPageLogic::AddExtraLayout(CPageLayout& layout) const
{
    // These rows land between the questions and the Score row, because GetLayout calls this hook
    // before it adds Score.
    for (int i = 0; i < kThermalChecks; ++i)
        layout.push_back({PageCheck(kIdcArgon + i, kThermalCheckTexts[i])});
    layout.push_back({PageText("Default water temperature:"), PageEdit(kIdcWaterTemperature),
                      PageUnitLabel(kTemperatureLabel)});
}

// Only the four thermal checks feed the score, so clicking the temperature edit leaves the score
// as it is.
bool CSupplementalPageLogic::IsScoredCheck(int id) const { return id >= kIdcArgon && id < kIdcArgon + kThermalChecks; }

void CSupplementalPageLogic::DoDataExchange(CDataExchange& dx)
{
    for (int i = 0; i < kThermalChecks; ++i)
        DDX_Check(dx, kIdcArgon + i, m_pRecord->m_nChoice[T::kArgon + i]);
    CThermalPageLogic::DoDataExchange(dx);
    DDX_Temperature(dx, kIdcWaterTemperature, m_pRecord->m_dWaterTemperature);
    DDV_TemperatureRange(dx, m_pRecord->m_dWaterTemperature, kMinWaterTemperature, kMaxWaterTemperature);
}

void CSupplementalPageLogic::OnReset()
{
    // The checks and the temperature are reset before the base OnReset, because the base ends with
    // UpdateData(false); calling the base first would show the old values of these fields.
    const CThermalDefaults factory;
    for (int i = 0; i < kThermalChecks; ++i)
        m_pRecord->m_nChoice[T::kArgon + i] = factory.m_nChoice[T::kArgon + i];
    m_pRecord->m_dWaterTemperature = factory.m_dWaterTemperature;
    CThermalPageLogic::OnReset();
}
