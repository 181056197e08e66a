// The dive profile stream (.DPD): a text header, the document's own values
// and its levels in tagged sections, an end tag, then the plan's template in
// its own stream form. Files from before version 2.0 hold bare numbers and
// shorter level records; LoadOldVersion reads them.
//
// Reading fills the document only once the whole stream, its template
// included, was read: a file that fails anywhere leaves the plan, its values
// and its template as they were.

#include "model/duvra_doc.h"

#include "model/message_format.h"
#include "model/plan_values.h"
#include "model/read_bounds.h"
#include "model/stored_file.h"
#include "platform/archive.h"
#include "platform/ui.h"
#include "resources/string_ids.h"
#include "resources/string_table.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <string_view>
#include <utility>
#include <vector>

namespace {

constexpr char kProfileHeader[] = "Duvra Profile Data Version 2.10\x1A";
constexpr std::size_t kProfileHeaderSize = sizeof(kProfileHeader) - 1;
// Only the words before the version number identify the file, so that files
// of other 2.x versions are read too.
constexpr std::size_t kHeaderMatch = 26;
constexpr std::size_t kVersionOffset = 27;
constexpr std::size_t kVersionLength = 3;

constexpr WORD kFileSchema = 2;
constexpr WORD kTagEnd = 1;
constexpr WORD kTagValues = 2;
constexpr WORD kTagLevels = 3;

// The section lengths written are the ones the files in use carry; readers
// never relied on them, and the values section's figure matches nothing.
constexpr DWORD kValuesSectionLength = 14872;
constexpr DWORD kLevelSectionLengthPerLevel = 1416;

// Files before 2.0: the values block and the level record sizes in use.
constexpr DWORD kOldValuesLength = 56;
constexpr DWORD kOldValuesLengthShort = 52;
constexpr DWORD kOldRecordLength = 170;
constexpr DWORD kOldRecordLengthLong = 1316;
// The fields CDescentData::LoadOld reads from the front of an old record.
constexpr std::size_t kOldRecordFields = 122;

[[noreturn]] void Unsupported(const char* what) { throw CArchiveException(CArchiveException::generic, what); }

void Skip(CArchive& ar, std::size_t count)
{
    if (count > ar.GetRemaining())
        throw CArchiveException(CArchiveException::endOfFile, "record runs past the end");
    BYTE scratch[256];
    while (count > 0) {
        const std::size_t n = std::min(count, sizeof scratch);
        ar.Read(scratch, n);
        count -= n;
    }
}

double ParseVersion(const char* text)
{
    // Text that is no number reads as 0 and so as a file before 2.0, the
    // form that has no schema word.
    double version = 0.0;
    std::from_chars(text, text + kVersionLength, version);
    if (!std::isfinite(version))
        Unsupported("dive profile version is not a number");
    return version;
}

// The document's own values as a file carries them, gathered before any of
// them is put into the document. They start as the document's, so fields a
// file leaves out keep their values and bare old numbers keep their units.
struct CProfileValues {
    explicit CProfileValues(const CDuvraDoc& doc)
        : altitude(doc.m_Altitude), maxDepth(doc.m_MaxDepth), calcInterval(doc.m_CalcInterval),
          totalTime(doc.m_dTotalTime), surfacePressure(doc.m_dSurfacePressure),
          ascentTarget(doc.m_dAscentTarget), penetration(doc.m_nPenetration), freshWater(doc.m_wFreshWater),
          stepAmbient(doc.m_dStepAmbient)
    {
    }

    // Replaces the document's plan and values by what was read; called only
    // once the whole stream has been read.
    void MoveInto(CDuvraDoc& doc)
    {
        doc.DeleteContents();
        doc.m_Altitude = altitude;
        doc.m_MaxDepth = maxDepth;
        doc.m_CalcInterval = calcInterval;
        doc.m_dTotalTime = totalTime;
        doc.m_dSurfacePressure = surfacePressure;
        doc.m_dAscentTarget = ascentTarget;
        doc.m_nPenetration = penetration;
        doc.m_wFreshWater = freshWater;
        doc.m_dStepAmbient = stepAmbient;
        for (auto& level : levels)
            doc.m_Levels.AddTail(std::move(level));
        levels.clear();
    }

    CLength altitude;
    CLength maxDepth;
    CLength calcInterval;
    double totalTime;
    double surfacePressure;
    double ascentTarget;
    std::int32_t penetration;
    WORD freshWater;
    double stepAmbient;
    std::vector<std::unique_ptr<CDescentData>> levels;
};

// The document's own values hold nothing the program does not write.
void CheckValues(const CProfileValues& in)
{
    read_bounds::CheckAltitude(in.altitude, "site altitude");
    read_bounds::CheckComputedDepth(in.maxDepth, "maximum depth");
    read_bounds::CheckDepth(in.calcInterval, "calculation interval");
    read_bounds::CheckNumber(in.totalTime, "total time");
    read_bounds::CheckNumber(in.surfacePressure, "surface pressure");
    read_bounds::CheckNumber(in.ascentTarget, "ascent target");
    read_bounds::CheckNumber(in.stepAmbient, "ambient pressure");
}

void ReadLevelList(CArchive& ar, CProfileValues& in)
{
    for (auto& level : ar.ReadObjectListOf<CDescentData>()) {
        // A plan never holds an empty place; one in the file is damage.
        if (!level)
            throw CArchiveException(CArchiveException::badIndex, "empty place in the level list");
        read_bounds::CheckLevel(*level);
        in.levels.push_back(std::move(level));
    }
}

void ReadOldValues(CArchive& ar, DWORD length, CProfileValues& in)
{
    if (length != kOldValuesLength && length != kOldValuesLengthShort)
        Unsupported("old values section of the wrong size");
    double altitude = 0.0, calcInterval = 0.0, maxDepth = 0.0;
    WORD penetration = 0;
    ar >> altitude >> calcInterval >> maxDepth >> in.totalTime >> in.surfacePressure >> in.ascentTarget >>
        penetration >> in.freshWater;
    Skip(ar, length - kOldValuesLengthShort);
    in.altitude = altitude;
    in.calcInterval = calcInterval;
    in.maxDepth = maxDepth;
    in.penetration = static_cast<std::int16_t>(penetration);
    in.stepAmbient = DepthToPartialPressure(1.0, CLength(0.0, 0), in.surfacePressure, in.freshWater);
    CheckValues(in);
}

void ReadOldLevels(CArchive& ar, DWORD length, CProfileValues& in)
{
    const DWORD recordLength = length % kOldRecordLength == 0 ? kOldRecordLength : kOldRecordLengthLong;
    if (length % recordLength != 0)
        Unsupported("old level section is not a whole number of records");
    if (length > ar.GetRemaining())
        throw CArchiveException(CArchiveException::endOfFile, "old level section runs past the end");
    for (DWORD i = 0; i < length / recordLength; ++i) {
        auto level = std::make_unique<CDescentData>();
        level->LoadOld(ar);
        read_bounds::CheckLevel(*level);
        // The rest of an old record is not read; stepping over it keeps the
        // next record where it begins.
        Skip(ar, recordLength - kOldRecordFields);
        in.levels.push_back(std::move(level));
    }
}

// The tagged sections up to the end tag: each section's tag and length,
// then its body, read by `readValues` or `readLevels` with the length the
// file gives. Any other tag is refused with `unknown`.
void ReadSections(CArchive& ar, const char* unknown, const std::function<void(DWORD)>& readValues,
                  const std::function<void(DWORD)>& readLevels)
{
    for (;;) {
        WORD tag = 0;
        ar >> tag;
        if (tag == kTagEnd)
            return;
        DWORD length = 0;
        ar >> length;
        switch (tag) {
        case kTagValues:
            readValues(length);
            break;
        case kTagLevels:
            readLevels(length);
            break;
        default:
            Unsupported(unknown);
        }
    }
}

// The template is read last and replaces the document's only when it was
// read whole; its reader has told the person why when it was not.
void ReadTemplate(CArchive& ar, CTemplateData& tmpl)
{
    if (!tmpl.TrySerialize(ar))
        throw CReportedFileException(CArchiveException::generic, "embedded template");
}

}  // namespace

void CDuvraDoc::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        try {
            ar.Write(kProfileHeader, kProfileHeaderSize);
            ar << kFileSchema;
            ar << kTagValues << kValuesSectionLength;
            ar << m_Altitude << m_MaxDepth << m_CalcInterval << m_dTotalTime << m_dSurfacePressure << m_dAscentTarget
               << static_cast<std::int32_t>(m_nPenetration) << m_wFreshWater << m_dStepAmbient;

            // The plan's levels never carry the J-factors: the factors are
            // the template's and the switch the user's.
            std::vector<const CObject*> levels;
            levels.reserve(static_cast<std::size_t>(m_Levels.GetCount()));
            for (const CDescentData* level : m_Levels)
                levels.push_back(level);
            const auto count = static_cast<DWORD>(levels.size());
            ar << kTagLevels << static_cast<DWORD>(count * kLevelSectionLengthPerLevel) << count;
            ar.WriteObjectList(levels);
            ar << kTagEnd;
        } catch (const CArchiveException&) {
            ShowError(IDS_ERROR_WRITING);
            throw CReportedFileException(CArchiveException::generic, "dive profile not written");
        } catch (const std::bad_alloc&) {
            ShowError(IDS_ERROR_WRITING);
            throw CReportedFileException(CArchiveException::generic, "dive profile not written");
        }
        // A stream without its template is no dive profile: the caller must
        // not keep it.
        if (!m_Template.TrySerialize(ar))
            throw CReportedFileException(CArchiveException::generic, "template not written");
        return;
    }

    char header[kProfileHeaderSize];
    ar.Read(header, sizeof header);
    if (std::string_view(header, kHeaderMatch) != std::string_view(kProfileHeader, kHeaderMatch))
        Unsupported("not a dive profile");
    if (ParseVersion(header + kVersionOffset) < 2.0) {
        LoadOldVersion(ar);
        return;
    }

    CProfileValues in(*this);
    WORD schema = 0;
    ar >> schema;
    ReadSections(
        ar, "unknown section in a dive profile",
        [&](DWORD) {
            ar >> in.altitude >> in.maxDepth >> in.calcInterval >> in.totalTime >> in.surfacePressure >>
                in.ascentTarget >> in.penetration >> in.freshWater >> in.stepAmbient;
            CheckValues(in);
        },
        [&](DWORD) {
            // The section's level count is passed over: the list carries its own.
            DWORD count = 0;
            ar >> count;
            ReadLevelList(ar, in);
        });
    ReadTemplate(ar, m_Template);

    in.MoveInto(*this);
    if (IsBubbleModel(m_Template))
        m_Computation.m_bShowTissueData = false;

    // Files of schema 1 carry levels without their computed fields.
    if (schema < 2)
        ComputeOnCopy([](CDiveComputation& run, const CPlanCopy&) { run.ComputeDive(); });
}

void CDuvraDoc::LoadOldVersion(CArchive& ar)
{
    if (ar.IsStoring())
        return;

    CProfileValues in(*this);
    ReadSections(
        ar, "unknown section in an old dive profile", [&](DWORD length) { ReadOldValues(ar, length, in); },
        [&](DWORD length) { ReadOldLevels(ar, length, in); });
    ReadTemplate(ar, m_Template);

    in.MoveInto(*this);
    // An old file's interval is a bare number whose unit is not known: the
    // factory step of the template's unit system replaces it, and the
    // decompression depths follow that system too.
    if (m_Template.m_bMetric == 1) {
        m_CalcInterval = CLength(3.0, 1);
        m_Template.m_DecoDefaults.SetDepths(1);
    } else {
        m_CalcInterval = CLength(10.0, 0);
    }
    if (IsBubbleModel(m_Template))
        m_Computation.m_bShowTissueData = false;
}

bool CDuvraDoc::OnSaveDocument(const std::string& path)
{
    std::string target = path;
    if (!HasFileExtension(target, ".DPD"))
        target += ".DPD";

    CArchive ar;
    try {
        Serialize(ar);
    } catch (const CReportedFileException&) {
        return false;
    }
    if (WriteStoredFile(target, ar.GetBuffer()) != StoredFileWrite::Written) {
        ShowError(IDS_ERROR_WRITING);
        return false;
    }
    SetPathName(target);
    SetModifiedFlag(false);
    return true;
}
