// The template stream: the current form, written and read, and the reader of
// version-1.1 files whose sections are raw memory images of the old records.
// The same stream is a .DPT file and the template section of a .DPD file.

#include "model/template_data.h"

#include "model/message_format.h"
#include "model/read_bounds.h"
#include "platform/ui.h"
#include "resources/string_ids.h"
#include "resources/string_table.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <memory>
#include <new>
#include <string_view>
#include <vector>

namespace {

// Only these first 27 bytes of the header are compared, so a stream of any version passes this
// test and the version text after it decides the layout.
constexpr std::string_view kHeaderText = "Duvra Template Data Version";
// The version text starts after the header text and its space: in "Duvra Template Data Version
// 2.20" offset 28 holds "2.20", and a length of 3 takes "2.2".
constexpr std::size_t kVersionOffset = 28;
constexpr std::size_t kVersionLength = 3;
// The schema word follows the header only in streams whose parsed version is above 2.0; LoadStream
// reads it and ignores its value.
constexpr WORD kTemplateSchema = 2;
// Written after the last section; in a version-1.1 stream it is the tag that ends the section
// loop.
constexpr WORD kEndMark = 1;
// Version-1.1 tags run from 2 to 24; this also sizes the block-size table, so a tag from here on
// would index past it and is rejected first.
constexpr WORD kFirstUnknownTag = 25;

// Record versions written. Readers take any version and honour those below
// the current one where the record grew.
constexpr WORD kRecordVersion = 1;
// A stream of version 1 carries only four trimix entries; the others keep the values of the
// scratch copy being loaded.
constexpr WORD kTrimixVersion = 2;         // 1 held four mixes
// Fields a stream of a lower version lacks are not touched, so they keep the values the scratch
// copy started with.
constexpr WORD kDecoVersion = 3;           // 1 ended after the air breaks, 2 after the deep-stop length
// A version-1 record stops after the algorithm id, and the RGBM parameters are left as they were.
constexpr WORD kAlgorithmVersion = 2;      // 1 held only the algorithm id
// Version 1 lacks the last parameter, m_dBFac.
constexpr WORD kRgbmVersion = 2;           // 1 held seven parameters
constexpr WORD kEntryVersion = 1;

// Every format fault goes out as this generic archive exception, which TrySerialize turns into the
// unsupported-format message when loading.
[[noreturn]] void Unsupported(const char* what)
{
    throw CArchiveException(CArchiveException::generic, what);
}

// The zero start is what is returned should the archive extract nothing.
WORD ReadWord(CArchive& ar)
{
    WORD w = 0;
    ar >> w;
    return w;
}

// ---- records, current form ----

// The archive's direction decides, value by value, whether a record is
// written or read: one Transfer per record keeps both ways in one layout.
class CTransfer {
public:
    // Holds a reference, so a CTransfer must not outlive the archive it was made for.
    explicit CTransfer(CArchive& ar) : m_ar(ar) {}

    // A word at this place in the stream (a tag or a version): the given one
    // when storing, the one read when loading.
    WORD Word(WORD written)
    {
        // When loading, the value passed in is ignored; the caller gets the stored word, and so
        // the record versions the readers branch on.
        if (m_ar.IsStoring()) {
            m_ar << written;
            return written;
        }
        return ReadWord(m_ar);
    }

    // The fold transfers the arguments left to right, so the order written in a call is the order
    // in the stream; returning *this lets calls be chained.
    template <class... T>
    CTransfer& operator()(T&... values)
    {
        (One(values), ...);
        return *this;
    }

    // Through SetName, which cuts a loaded name to its field.
    template <class Mix>
    void Name(Mix& mix)
    {
        // Stored through GetName and loaded through SetName, so a loaded name ends up as the mix's
        // setter leaves it rather than as read.
        if (m_ar.IsStoring()) {
            m_ar << mix.GetName();
            return;
        }
        std::string name;
        m_ar >> name;
        mix.SetName(name);
    }

private:
    // One value each way through the archive's own operators, so a type's stored form is whatever
    // its operator writes.
    template <class T>
    void One(T& value)
    {
        if (m_ar.IsStoring())
            m_ar << value;
        else
            m_ar >> value;
    }

    CArchive& m_ar;
};

// The version word is read but not used: this record has had only one form.
void Transfer(CTransfer& io, CCnsDefaults& r)
{
    io.Word(kRecordVersion);
    for (double& d : r.m_dAdjust)
        io(d);
    io(r.m_dHalfTime, r.m_bOxygenNarcotic);
}

// Each custom mix carries its own entry version word ahead of its fractions and name.
void Transfer(CTransfer& io, CGasMixTable& r)
{
    io.Word(kRecordVersion);
    for (CCustomGasMix& mix : r.m_Mix) {
        io.Word(kEntryVersion);
        for (double& f : mix.m_dFraction)
            io(f);
        io.Name(mix);
    }
}

void Transfer(CTransfer& io, CHelioxMix (&mixes)[kHelioxMixes])
{
    io.Word(kRecordVersion);
    for (CHelioxMix& mix : mixes) {
        io.Word(kEntryVersion);
        io(mix.m_dOxygen, mix.m_dHelium);
        io.Name(mix);
    }
}

// Storing writes version 2 and all kTrimixMixes entries; loading version 1 fills entries 0 to 3
// only.
void Transfer(CTransfer& io, CTrimixMix (&mixes)[kTrimixMixes])
{
    const int count = io.Word(kTrimixVersion) < 2 ? 4 : kTrimixMixes;
    for (int i = 0; i < count; ++i) {
        CTrimixMix& mix = mixes[i];
        io.Word(kEntryVersion);
        io(mix.m_dOxygen, mix.m_dNitrogen, mix.m_dHelium);
        io.Name(mix);
    }
}

void Transfer(CTransfer& io, CNitroxMix (&mixes)[kNitroxMixes])
{
    io.Word(kRecordVersion);
    for (CNitroxMix& mix : mixes) {
        io.Word(kEntryVersion);
        io(mix.m_dOxygen, mix.m_dNitrogen);
        io.Name(mix);
    }
}

void Transfer(CTransfer& io, CDecoDefaults& r)
{
    // Version 1 stops after the air-break interval, version 2 adds the deep-stop switch and
    // length, version 3 the two deep-stop times.
    const WORD version = io.Word(kDecoVersion);
    for (CDecoGasRow& row : r.m_Gas) {
        io.Word(kEntryVersion);
        io(row.m_bEnabled);
        for (double& f : row.m_dFraction)
            io(f);
        io(row.m_SwitchDepth, row.m_EndDepth);
    }
    io(r.m_nMode, r.m_StopInterval, r.m_LastStop, r.m_dAirBreakO2, r.m_dAirBreakN2, r.m_nAirBreakLength,
       r.m_nAirBreakInterval);
    if (version >= 2)
        io(r.m_bDeepStops, r.m_DeepStopLength);
    if (version >= 3)
        io(r.m_nFirstDeepStopTime, r.m_nOtherDeepStopTime);
}

void Transfer(CTransfer& io, CPersonalDefaults& r)
{
    io.Word(kRecordVersion);
    io(r.m_bEnabled);
    for (int& choice : r.m_nChoice)
        io(choice);
}

void Transfer(CTransfer& io, CLimitDefaults& r)
{
    io.Word(kRecordVersion);
    for (CEndRow& row : r.m_Phase) {
        io.Word(kEntryVersion);
        io(row.m_Caution, row.m_Warning, row.m_Stop);
    }
    for (CLength& limit : r.m_Workload)
        io(limit);
}

void Transfer(CTransfer& io, CAscDescDefaults& r)
{
    io.Word(kRecordVersion);
    // Descent rows first, then ascent rows, kRows each; the arrays decay to pointers so one loop
    // body serves both.
    for (auto* rows : {r.m_Descent, r.m_Ascent})
        for (int i = 0; i < CAscDescDefaults::kRows; ++i) {
            io.Word(kEntryVersion);
            io(rows[i].m_bEnabled, rows[i].m_From, rows[i].m_To, rows[i].m_Rate);
        }
}

void Transfer(CTransfer& io, CRebreatherDefaults& r)
{
    io.Word(kRecordVersion);
    for (CRebreatherRow& row : r.m_Phase) {
        io.Word(kEntryVersion);
        io(row.m_dDesiredPPO2, row.m_dVariation);
    }
    io(r.m_nType, r.m_nDecoPurge, r.m_nSwitchPurge, r.m_nSwitchPurgeSpan);
}

// The stored record holds the first work modifier only. The layout is fixed
// by the files in use, so the other five are not kept.
void Transfer(CTransfer& io, CRmvDefaults& r)
{
    // Only the first work modifier travels; loading leaves modifiers 1 to 5 at their scratch-copy
    // values.
    io.Word(kRecordVersion);
    io(r.m_dRmv, r.m_bFullFaceMask, r.m_bComms, r.m_dWorkModifier[0]);
}

void Transfer(CTransfer& io, CContingencyDefaults& r)
{
    io.Word(kRecordVersion);
    io(r.m_nMode, r.m_nTimeIncrement, r.m_DepthIncrement, r.m_nIterations, r.m_bPlusMinus, r.m_bShortTable);
}

void Transfer(CTransfer& io, CThermalDefaults& r)
{
    io.Word(kRecordVersion);
    io(r.m_bEnabled);
    for (int& choice : r.m_nChoice)
        io(choice);
    io(r.m_dWaterTemperature);
}

void Transfer(CTransfer& io, CWorkloadDefaults& r)
{
    io.Word(kRecordVersion);
    io(r.m_bEnabled, r.m_bBoosterEnabled);
    for (int& level : r.m_nPhaseLevel)
        io(level);
}

void Transfer(CTransfer& io, CJFactorDefaults& r)
{
    io.Word(kRecordVersion);
    for (double& d : r.m_dFactor)
        io(d);
    io(r.m_DepthFactor, r.m_dExtra[0], r.m_dExtra[1]);
}

void Transfer(CTransfer& io, CGasOptDefaults& r)
{
    io.Word(kRecordVersion);
    for (CGasOptPhaseRow& row : r.m_Phase) {
        io.Word(kEntryVersion);
        io(row.m_dDesiredPPO2, row.m_dMinimumPPO2, row.m_dMaximumPPO2);
    }
    for (CGasOptEndRow& row : r.m_End) {
        io.Word(kEntryVersion);
        io(row.m_DesiredEND, row.m_MaximumEND);
    }
    for (CGasOptUseRow& row : r.m_Usable) {
        io.Word(kEntryVersion);
        for (int& flag : row.m_bUsable)
            io(flag);
    }
}

void Transfer(CTransfer& io, CCompartmentTable& r)
{
    io.Word(kRecordVersion);
    for (auto& row : r.m_dTable)
        for (double& d : row)
            io(d);
    for (auto& row : r.m_dOffGas)
        for (double& d : row)
            io(d);
}

void Transfer(CTransfer& io, CScalingDefaults& r)
{
    io.Word(kRecordVersion);
    io(r.m_bAutoScale, r.m_dMinutesPerTick, r.m_DepthPerTick, r.m_CalcInterval, r.m_bRealTime, r.m_nTissueScale);
}

void Transfer(CTransfer& io, CAltitudeDefaults& r)
{
    io.Word(kRecordVersion);
    io(r.m_InitialAltitude, r.m_FinalAltitude, r.m_dTravelTime, r.m_AscentAltitude, r.m_dCabinPressure);
}

void Transfer(CTransfer& io, CAlgorithmDefaults& r)
{
    // The record version is read first because it decides whether anything follows the algorithm
    // id.
    const WORD version = io.Word(kAlgorithmVersion);
    io(r.m_nAlgorithm);
    if (version < 2)
        return;
    CRgbmParams& p = r.m_Rgbm;
    // The RGBM parameters carry a version word of their own, read after the algorithm id.
    const WORD rgbmVersion = io.Word(kRgbmVersion);
    io(p.m_dBFTP, p.m_dBSTP, p.m_dEBV, p.m_dRTNBS, p.m_dFSBTTP, p.m_dHBMR, p.m_dNBMR);
    if (rgbmVersion >= 2)
        io(p.m_dBFac);
}

// ---- version-1.1 raw blocks ----

// Byte sizes of the old records by tag; the name block (tag 2) has any size.
constexpr DWORD kVersion11BlockSize[kFirstUnknownTag] = {
    0, 0, 0, 2, 152, 352, 256, 360, 304, 48, 144, 144, 320, 80, 64, 32, 48, 24, 72, 240, 6144, 40, 40, 4, 256,
};

// An old record's memory image: little-endian, doubles 8-byte aligned,
// lengths bare doubles in feet, names in 48-byte fields.
class CRawBlock {
public:
    // Keeps a reference to the bytes, which must outlive the block; offsets are not checked here
    // and rely on the length check in ReadVersion11Section.
    explicit CRawBlock(const std::vector<BYTE>& bytes) : m_bytes(bytes) {}

    // Built byte by byte and then bit-cast, so the result is the same on hosts of either byte
    // order.
    double Double(std::size_t offset) const { return std::bit_cast<double>(Little<std::uint64_t>(offset)); }
    // The cast to a signed 32-bit value keeps negative numbers: bytes FF FF FF FF read as -1.
    int Int(std::size_t offset) const { return static_cast<std::int32_t>(Little<std::uint32_t>(offset)); }
    // The double is taken as a length of unit code 0, the feet the old records stored.
    CLength Feet(std::size_t offset) const { return CLength(Double(offset), 0); }
    // The field's text up to its first NUL; SetGasName cuts it to 40.
    std::string_view Name(std::size_t offset) const
    {
        // The scan stops at the field's 48 bytes, so a name with no NUL comes back as all 48
        // characters.
        const char* text = reinterpret_cast<const char*>(m_bytes.data() + offset);
        return std::string_view(text, static_cast<std::size_t>(std::find(text, text + kNameField, '\0') - text));
    }

    static constexpr std::size_t kNameField = 48;

private:
    template <class T>
    T Little(std::size_t offset) const
    {
        // Byte i goes to bits 8*i upward: bytes 01 02 give 0x0201.
        T value = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i)
            value |= static_cast<T>(m_bytes[offset + i]) << (8 * i);
        return value;
    }
    const std::vector<BYTE>& m_bytes;
};

// Each phase row is three doubles, 24 bytes: caution at 0, warning at 8, stop at 16; the workload
// limits are doubles from offset 96.
void ReadOldLimits(const CRawBlock& b, CLimitDefaults& r)
{
    for (int i = 0; i < kPhases; ++i) {
        r.m_Phase[i].m_Caution = b.Feet(i * 24);
        r.m_Phase[i].m_Warning = b.Feet(i * 24 + 8);
        r.m_Phase[i].m_Stop = b.Feet(i * 24 + 16);
    }
    for (int i = 0; i < kWorkloadLevels; ++i)
        r.m_Workload[i] = b.Double(96 + i * 8);
}

// Parses only the three characters at the version offset: "2.2" gives 2.2, "1.1" gives 1.1.
double ParseVersion(const char* text)
{
    double version = 0.0;
    // Text that is no number reads as 0, the layout without the schema word.
    std::from_chars(text, text + kVersionLength, version);
    // from_chars accepts "inf" and "nan", which fit in three characters; those are turned away
    // here rather than compared as versions.
    if (!std::isfinite(version))
        Unsupported("template version is not a number");
    return version;
}

}  // namespace

// The result is dropped; TrySerialize has already shown any failure to the person.
void CTemplateData::Serialize(CArchive& ar) { TrySerialize(ar); }

// Either way a failure is shown once, here, and reported as false; exceptions of other types pass
// through.
bool CTemplateData::TrySerialize(CArchive& ar)
{
    unsigned failure = 0;
    if (ar.IsStoring()) {
        try {
            StoreStream(ar);
            return true;
        } catch (const CArchiveException&) {
            // Whether the archive or the memory failed, storing reports the same write error.
            failure = IDS_ERROR_WRITING;
        } catch (const std::bad_alloc&) {
            failure = IDS_ERROR_WRITING;
        }
        ShowError(failure);
        return false;
    }

    // Read into a scratch copy of this template, not of the factory values:
    // older streams leave some fields out, and those keep their current
    // values. Only a stream read to its end replaces anything.
    try {
        // The scratch copy is the only thing the readers change; a throw anywhere leaves this
        // template as it was.
        auto incoming = std::make_unique<CTemplateData>();
        incoming->Copy(*this);
        // Copy does not carry the header switch, and the version-1.1 reader needs it to know
        // whether a second header comes.
        incoming->m_bReadHeader = m_bReadHeader;
        const double version = incoming->LoadStream(ar);
        // The loaded values are checked on the scratch copy, before any of them replace this
        // template.
        read_bounds::CheckTemplate(*incoming);
        // Copy also leaves the modified flag of this template alone.
        Copy(*incoming);
        // Set only after a whole stream was read and accepted, so a failed load leaves the
        // previous version in place.
        g_dTemplateVersion = version;
        // The unit system read is published only here, once the load has succeeded.
        CLength::SetDefaultUnits(m_bMetric);
        return true;
    } catch (const CArchiveException&) {
        failure = IDS_UNSUPPORTED_FORMAT;
    } catch (const std::bad_alloc&) {
        failure = IDS_OUT_OF_MEMORY;
    }
    ShowError(failure);
    return false;
}

// Layout: header, schema word, the 23 sections from name to nitrox mixes, end mark.
void CTemplateData::StoreStream(CArchive& ar)
{
    ar.Write(kTemplateHeader, kTemplateHeaderSize);
    ar << kTemplateSchema;
    TransferSections(ar);
    ar << kEndMark;
}

double CTemplateData::LoadStream(CArchive& ar)
{
    char header[kTemplateHeaderSize];
    // The whole header is read even though only its text and version are used, so the next word
    // read is the one after it.
    ar.Read(header, sizeof header);
    if (std::string_view(header, kHeaderText.size()) != kHeaderText)
        Unsupported("not a template stream");
    const double version = ParseVersion(header + kVersionOffset);
    // The parsed value is compared exactly; "1.1" parses to the same double as the literal.
    if (version == 1.1) {
        ReadVersion11(ar);
        return version;
    }
    // "2.2" reads the schema word, "2.0" and text that is no number (version 0) do not.
    if (version > 2.0)
        ReadWord(ar);  // the schema word
    TransferSections(ar);
    // The end mark is left unread: nothing follows the template, neither in
    // a template file nor in a dive file.
    return version;
}

// One function serves both directions, so writer and reader cannot drift apart in order or layout.
void CTemplateData::TransferSections(CArchive& ar)
{
    CTransfer io(ar);
    // Sections come in a fixed order; their tags are not checked when read,
    // as the streams in use were always read this way.
    auto section = [&io](WORD tag, auto& record) {
        io.Word(tag);
        Transfer(io, record);
    };
    // Name and unit system go bare, without the record version word the other sections carry.
    io.Word(2);
    io(m_strName);
    io.Word(3);
    io(m_bMetric);
    section(4, m_CnsDefaults);
    section(5, m_GasMixTable);
    section(6, m_HelioxMixes);
    section(7, m_TrimixMixes);
    section(8, m_DecoDefaults);
    section(9, m_PersonalDefaults);
    section(10, m_EndDefaults);
    section(11, m_Ppo2Defaults);
    section(12, m_AscDescDefaults);
    section(13, m_RebreatherDefaults);
    section(14, m_RmvDefaults);
    section(15, m_ContingencyDefaults);
    section(16, m_ThermalDefaults);
    section(17, m_WorkloadDefaults);
    section(18, m_JFactorDefaults);
    section(19, m_GasOptDefaults);
    section(20, m_CompartmentTable);
    section(21, m_ScalingDefaults);
    section(22, m_AltitudeDefaults);
    section(23, m_AlgorithmDefaults);
    section(24, m_NitroxMixes);
}

// The second header is read and discarded, and only when the switch was copied in from a file
// load.
void CTemplateData::ReadVersion11(CArchive& ar)
{
    if (m_bReadHeader) {
        char secondHeader[kTemplateHeaderSize];
        ar.Read(secondHeader, sizeof secondHeader);
    }
    for (;;) {
        // Sections come as tag, 32-bit length, bytes, in any order, until the end mark.
        const WORD tag = ReadWord(ar);
        if (tag == kEndMark)
            return;
        // Tag 0 and tags from 25 on are rejected before they are used to index the size table.
        if (tag == 0 || tag >= kFirstUnknownTag)
            Unsupported("unknown section in a version-1.1 template");
        DWORD length = 0;
        ar >> length;
        ReadVersion11Section(ar, tag, length);
    }
}

// Each block is read whole into memory before any field of it is taken.
void CTemplateData::ReadVersion11Section(CArchive& ar, WORD tag, DWORD length)
{
    // The name block may have any length; every other block must match its table size exactly,
    // which keeps the fixed offsets below inside the bytes.
    if (tag != 2 && length != kVersion11BlockSize[tag])
        Unsupported("version-1.1 section of the wrong size");
    // Checked before allocating: the length comes from the file.
    if (length > ar.GetRemaining())
        throw CArchiveException(CArchiveException::endOfFile, "version-1.1 section runs past the end");
    // The size check against the remaining stream has already run, so a forged length cannot ask
    // for a buffer the stream could not fill.
    std::vector<BYTE> bytes(length);
    ar.Read(bytes.data(), bytes.size());
    const CRawBlock b(bytes);

    switch (tag) {
    case 2: {
        const char* text = reinterpret_cast<const char*>(bytes.data());
        // The name runs to its first NUL or to the block's end when there is none.
        m_strName.assign(text, std::find(text, text + bytes.size(), '\0'));
        break;
    }
    case 3:
        // The unit system is the block's first byte read as signed: 0xFF gives -1.
        m_bMetric = static_cast<signed char>(bytes[0]);
        break;
    case 4:
        // The adjustment doubles start at 0, the half-time sits at 136 and the oxygen flag at 144.
        for (int i = 0; i < kCnsRows; ++i)
            m_CnsDefaults.m_dAdjust[i] = b.Double(i * 8);
        m_CnsDefaults.m_dHalfTime = b.Double(136);
        m_CnsDefaults.m_bOxygenNarcotic = b.Int(144);
        break;
    case 5:
        // Each custom mix spans 88 bytes: its fraction doubles from the start of the entry and its
        // 48-byte name at 40.
        for (int i = 0; i < kCustomMixes; ++i) {
            CCustomGasMix& mix = m_GasMixTable.m_Mix[i];
            for (int f = 0; f < kCustomGasFractions; ++f)
                mix.m_dFraction[f] = b.Double(i * 88 + f * 8);
            mix.SetName(b.Name(i * 88 + 40));
        }
        break;
    case 6:
        // Each heliox entry spans 64 bytes: oxygen, helium, then the name field at 16, ending at
        // 64.
        for (int i = 0; i < kHelioxMixes; ++i) {
            m_HelioxMixes[i].m_dOxygen = b.Double(i * 64);
            m_HelioxMixes[i].m_dHelium = b.Double(i * 64 + 8);
            m_HelioxMixes[i].SetName(b.Name(i * 64 + 16));
        }
        break;
    case 7:
        // Each trimix entry spans 72 bytes: three doubles, then the name at 24, ending at 72.
        for (int i = 0; i < kTrimixMixes; ++i) {
            m_TrimixMixes[i].m_dOxygen = b.Double(i * 72);
            m_TrimixMixes[i].m_dNitrogen = b.Double(i * 72 + 8);
            m_TrimixMixes[i].m_dHelium = b.Double(i * 72 + 16);
            m_TrimixMixes[i].SetName(b.Name(i * 72 + 24));
        }
        break;
    case 8: {
        CDecoDefaults& r = m_DecoDefaults;
        // Four gas rows of 64 bytes: the enabled flag at 0 padded to 8, five fractions from 8,
        // switch depth at 48, end depth at 56; the deep-stop fields do not exist in this block and
        // keep their values.
        for (int i = 0; i < 4; ++i) {
            CDecoGasRow& row = r.m_Gas[i];
            row.m_bEnabled = b.Int(i * 64);
            for (int f = 0; f < 5; ++f)
                row.m_dFraction[f] = b.Double(i * 64 + 8 + f * 8);
            row.m_SwitchDepth = b.Feet(i * 64 + 48);
            row.m_EndDepth = b.Feet(i * 64 + 56);
        }
        r.m_nMode = b.Int(256);
        r.m_StopInterval = b.Feet(264);
        r.m_LastStop = b.Feet(272);
        r.m_dAirBreakO2 = b.Double(280);
        r.m_dAirBreakN2 = b.Double(288);
        r.m_nAirBreakLength = b.Int(296);
        r.m_nAirBreakInterval = b.Int(300);
        break;
    }
    case 9:
        m_PersonalDefaults.m_bEnabled = b.Int(0);
        for (int i = 0; i < CPersonalDefaults::kChoices; ++i)
            m_PersonalDefaults.m_nChoice[i] = b.Int(4 + i * 4);
        break;
    case 10:
        ReadOldLimits(b, m_EndDefaults);
        break;
    case 11:
        ReadOldLimits(b, m_Ppo2Defaults);
        break;
    case 12:
        // Rows of 32 bytes, descent rows first and ascent rows after them; index i beyond kRows
        // maps to ascent row i - kRows.
        for (int i = 0; i < 2 * CAscDescDefaults::kRows; ++i) {
            CRateRow& row = i < CAscDescDefaults::kRows ? m_AscDescDefaults.m_Descent[i]
                                                        : m_AscDescDefaults.m_Ascent[i - CAscDescDefaults::kRows];
            row.m_bEnabled = b.Int(i * 32);
            row.m_From = b.Feet(i * 32 + 8);
            row.m_To = b.Feet(i * 32 + 16);
            row.m_Rate = b.Feet(i * 32 + 24);
        }
        break;
    case 13: {
        // Per phase a 16-byte pair of doubles, then the four integer settings from offset 64.
        CRebreatherDefaults& r = m_RebreatherDefaults;
        for (int i = 0; i < kPhases; ++i) {
            r.m_Phase[i].m_dDesiredPPO2 = b.Double(i * 16);
            r.m_Phase[i].m_dVariation = b.Double(i * 16 + 8);
        }
        r.m_nType = b.Int(64);
        r.m_nDecoPurge = b.Int(68);
        r.m_nSwitchPurge = b.Int(72);
        r.m_nSwitchPurgeSpan = b.Int(76);
        break;
    }
    // Unlike the current stream, this block holds all six work modifiers, and all of them are
    // taken.
    case 14: {
        CRmvDefaults& r = m_RmvDefaults;
        r.m_dRmv = b.Double(0);
        r.m_bFullFaceMask = b.Int(8);
        r.m_bComms = b.Int(12);
        for (int i = 0; i < kWorkloadLevels; ++i)
            r.m_dWorkModifier[i] = b.Double(16 + i * 8);
        break;
    }
    case 15: {
        CContingencyDefaults& r = m_ContingencyDefaults;
        r.m_nMode = b.Int(0);
        r.m_nTimeIncrement = b.Int(4);
        r.m_DepthIncrement = b.Feet(8);
        r.m_nIterations = b.Int(16);
        r.m_bPlusMinus = b.Int(20);
        r.m_bShortTable = b.Int(24);
        break;
    }
    case 16:
        // The enabled flag at 0, the choices as integers from 4 and the water temperature double
        // at 40.
        m_ThermalDefaults.m_bEnabled = b.Int(0);
        for (int i = 0; i < CThermalDefaults::kChoices; ++i)
            m_ThermalDefaults.m_nChoice[i] = b.Int(4 + i * 4);
        m_ThermalDefaults.m_dWaterTemperature = b.Double(40);
        break;
    case 17: {
        CWorkloadDefaults& r = m_WorkloadDefaults;
        r.m_bEnabled = b.Int(0);
        r.m_bBoosterEnabled = b.Int(4);
        for (int i = 0; i < kPhases; ++i)
            r.m_nPhaseLevel[i] = b.Int(8 + i * 4);
        break;
    }
    case 18: {
        CJFactorDefaults& r = m_JFactorDefaults;
        for (int i = 0; i < 6; ++i)
            r.m_dFactor[i] = b.Double(i * 8);
        r.m_DepthFactor = b.Feet(48);
        r.m_dExtra[0] = b.Double(56);
        r.m_dExtra[1] = b.Double(64);
        break;
    }
    case 19: {
        CGasOptDefaults& r = m_GasOptDefaults;
        // Three tables lie one after another: PPO2 rows of 24 bytes from 0, END rows of 16 bytes
        // from 96, usable flags of five integers, 20 bytes, from 160.
        for (int i = 0; i < kPhases; ++i) {
            r.m_Phase[i].m_dDesiredPPO2 = b.Double(i * 24);
            r.m_Phase[i].m_dMinimumPPO2 = b.Double(i * 24 + 8);
            r.m_Phase[i].m_dMaximumPPO2 = b.Double(i * 24 + 16);
            r.m_End[i].m_DesiredEND = b.Feet(96 + i * 16);
            r.m_End[i].m_MaximumEND = b.Double(96 + i * 16 + 8);
            for (int g = 0; g < 5; ++g)
                r.m_Usable[i].m_bUsable[g] = b.Int(160 + i * 20 + g * 4);
        }
        break;
    }
    case 20: {
        // The on-gas table first, then the off-gas table, each row by row as consecutive doubles.
        std::size_t offset = 0;
        for (auto& row : m_CompartmentTable.m_dTable)
            for (double& d : row)
                d = b.Double(offset), offset += 8;
        for (auto& row : m_CompartmentTable.m_dOffGas)
            for (double& d : row)
                d = b.Double(offset), offset += 8;
        break;
    }
    case 21: {
        CScalingDefaults& r = m_ScalingDefaults;
        r.m_bAutoScale = b.Int(0);
        r.m_dMinutesPerTick = b.Double(8);
        r.m_DepthPerTick = b.Feet(16);
        r.m_CalcInterval = b.Double(24);
        r.m_bRealTime = b.Int(32);
        r.m_nTissueScale = b.Int(36);
        break;
    }
    case 22: {
        CAltitudeDefaults& r = m_AltitudeDefaults;
        r.m_InitialAltitude = b.Feet(0);
        r.m_FinalAltitude = b.Feet(8);
        r.m_dTravelTime = b.Double(16);
        r.m_AscentAltitude = b.Feet(24);
        r.m_dCabinPressure = b.Double(32);
        break;
    }
    case 23:
        // The old record holds only the algorithm id; the RGBM parameters keep their values.
        m_AlgorithmDefaults.m_nAlgorithm = b.Int(0);
        break;
    case 24:
        // Same 64-byte entry layout as the heliox block, with nitrogen in place of helium.
        for (int i = 0; i < kNitroxMixes; ++i) {
            m_NitroxMixes[i].m_dOxygen = b.Double(i * 64);
            m_NitroxMixes[i].m_dNitrogen = b.Double(i * 64 + 8);
            m_NitroxMixes[i].SetName(b.Name(i * 64 + 16));
        }
        break;
    // Every tag from 2 to 24 has a case, and ReadVersion11 passes no other tag here.
    default:
        break;
    }
}
