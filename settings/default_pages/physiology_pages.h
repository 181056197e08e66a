#pragma once
// The pages of the Personal physiology sheet (Gender, Physical, Experience,
// DCS, Cave/Wreck/Specialty) and of the Thermal physiology sheet (Suit,
// Supplemental): questionnaire answers, each the index of the button chosen
// in its group, the record's shared "&Enabled" check, and a "Score" read-out
// of the whole record in percent (thermal pages show 100 % less the score).
//
// The read-out is never read back. It shows "N/A" while an answer names no
// entry of its factor table (only a damaged file holds one); a group left
// without a checked button keeps the stored answer. The water temperature is
// held in degrees Fahrenheit (0 to 120) and shown in Celsius on a metric page.

#include "model/default_records.h"
#include "settings/default_pages/defaults_page.h"

// ---- dialog ids ----
inline constexpr int kIddGender = 215;
inline constexpr int kIddPhysical = 216;
inline constexpr int kIddExperience = 217;
inline constexpr int kIddDcs = 218;
inline constexpr int kIddSpecialty = 219;
inline constexpr int kIddSuit = 220;
inline constexpr int kIddSupplemental = 221;

// ---- control ids ----
inline constexpr int kIdcScore = 5001;  // a read-out on every physiology page
inline constexpr int kIdcPersonalEnabled = 6021;
inline constexpr int kIdcGender = 5231;
inline constexpr int kIdcSmoker = 5251;
inline constexpr int kIdcAge = 5201;
inline constexpr int kIdcCondition = 5221;
inline constexpr int kIdcBodyFat = 5291;
inline constexpr int kIdcYearsDiving = 5271;
inline constexpr int kIdcCertification = 5301;
inline constexpr int kIdcDcsHistory = 5311;
inline constexpr int kIdcCaveTraining = 5331;
inline constexpr int kIdcWreckTraining = 5321;
inline constexpr int kIdcSpecialtyTraining = 5281;
inline constexpr int kIdcThermalEnabled = 6022;
inline constexpr int kIdcSuit = 5111;
inline constexpr int kIdcUnderwear = 5101;
inline constexpr int kIdcGloves = 5061;
inline constexpr int kIdcHood = 5071;
inline constexpr int kIdcArgon = 5092;  // + 0 .. 3: argon, rebreather, electric heat, chemical heat
inline constexpr int kIdcCoolingRate = 5131;
inline constexpr int kIdcWaterTemperature = 5140;

// One questionnaire group: its buttons and the record choice it answers.
struct CPhysiologyQuestion {
    int firstId;
    int choice;  // CPersonalDefaults::Choice or CThermalDefaults::Choice
    const char* title;
    std::vector<std::string> answers;
};

class CPhysiologyPageLogic : public CDefaultsPageLogic {
public:
    CPageLayout GetLayout() const override;
    // Each click is saved at once, and the score follows it.
    void OnClicked(int id) override;

protected:
    CPhysiologyPageLogic(int units, int dialogId, std::string caption, int enabledId,
                         std::vector<CPhysiologyQuestion> questions);
    // The page's own controls below its questions.
    virtual void AddExtraLayout(CPageLayout&) const {}
    // Clicking these saves and rescores as the questions do.
    virtual bool IsScoredCheck(int) const { return false; }
    // The score as a fraction; nothing while an answer is outside its table.
    virtual std::optional<double> GetScore() const = 0;

    // The enabled check, then each question into `choices` by its choice index.
    void ExchangeQuestions(CDataExchange& dx, int* choices, int& enabled);
    const std::vector<CPhysiologyQuestion>& Questions() const { return m_questions; }

private:
    void ShowScore();

    int m_nEnabledId;
    std::vector<CPhysiologyQuestion> m_questions;
};

class CPersonalPageLogic : public CPhysiologyPageLogic {
public:
    void DoDataExchange(CDataExchange& dx) override;
    // The enabled flag and this page's answers; the other pages' stay.
    void OnReset() override;

protected:
    CPersonalPageLogic(CPersonalDefaults* record, int units, int dialogId, std::string caption,
                       std::vector<CPhysiologyQuestion> questions);
    std::optional<double> GetScore() const override;

    CPersonalDefaults* m_pRecord;
};

class CGenderPageLogic : public CPersonalPageLogic {
public:
    CGenderPageLogic(CPersonalDefaults* record, int units);
};
class CPhysicalPageLogic : public CPersonalPageLogic {
public:
    CPhysicalPageLogic(CPersonalDefaults* record, int units);
};
class CExperiencePageLogic : public CPersonalPageLogic {
public:
    CExperiencePageLogic(CPersonalDefaults* record, int units);
};
class CDcsPageLogic : public CPersonalPageLogic {
public:
    CDcsPageLogic(CPersonalDefaults* record, int units);
};
class CSpecialtyPageLogic : public CPersonalPageLogic {
public:
    CSpecialtyPageLogic(CPersonalDefaults* record, int units);
};

class CThermalPageLogic : public CPhysiologyPageLogic {
public:
    void DoDataExchange(CDataExchange& dx) override;
    // The enabled flag and this page's fields; the other page's stay.
    void OnReset() override;

protected:
    CThermalPageLogic(CThermalDefaults* record, int units, int dialogId, std::string caption,
                      std::vector<CPhysiologyQuestion> questions);
    // 100 % less the thermal score.
    std::optional<double> GetScore() const override;

    CThermalDefaults* m_pRecord;
};

class CSuitPageLogic : public CThermalPageLogic {
public:
    CSuitPageLogic(CThermalDefaults* record, int units);
};

// Also the four supplemental checks and the water temperature.
class CSupplementalPageLogic : public CThermalPageLogic {
public:
    CSupplementalPageLogic(CThermalDefaults* record, int units);
    void DoDataExchange(CDataExchange& dx) override;
    void OnReset() override;

private:
    void AddExtraLayout(CPageLayout& layout) const override;
    bool IsScoredCheck(int id) const override;
};
