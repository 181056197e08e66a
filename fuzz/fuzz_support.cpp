/*
 * Sets up the globals each fuzz input runs in, gives input bytes to path-based readers through an
 * in-memory file, and runs the shared checks. CProgram installs its profile, user interface and
 * services on construction and removes them in reverse order, so it must outlive every document
 * made for the input. SavedPlan and SavedTemplate serialize to a buffer. NonFiniteValues walks a
 * plan's numbers. ExpectSaveReadsBack saves a plan, reopens it under a quiet user interface and
 * compares the bytes. A failed check prints and aborts.
 */
#include "fuzz/fuzz_support.h"

#include "model/template_data.h"
#include "platform/archive.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sys/mman.h>
#include <unistd.h>

namespace fuzz {

CProgram::CProgram()
{
    SetProfile(&m_profile);
    SetUI(&m_ui);
    SetAppServices(&m_app);
    // Nothing here is written to disk: the home folder is never asked for by
    // the paths the targets take, and would be a scratch folder if it were.
    m_app.m_strHome = "/nonexistent-duvra-fuzz-home";
    // Reset so that the targets' checks against 0 start from a known state whatever an earlier
    // input left.
    CLength::SetDefaultUnits(0);
    g_dTemplateVersion = 0.0;
}

CProgram::~CProgram()
{
    SetAppServices(nullptr);
    SetUI(nullptr);
    SetProfile(nullptr);
}

CMemoryFile::CMemoryFile(const std::uint8_t* data, std::size_t size)
{
    // The file lives only in memory, and its descriptor is closed across exec.
    m_fd = ::memfd_create("duvra-fuzz-input", MFD_CLOEXEC);
    if (m_fd < 0)
        Fail("no memory file");
    std::size_t written = 0;
    // write may take only part of the buffer, so it loops; a result of 0 or less fails instead of
    // looping forever.
    while (written < size) {
        const ssize_t n = ::write(m_fd, data + written, size - written);
        if (n <= 0)
            Fail("memory file not written");
        written += static_cast<std::size_t>(n);
    }
    // Opening this path gives a reader the bytes just written.
    m_path = "/proc/self/fd/" + std::to_string(m_fd);
}

CMemoryFile::~CMemoryFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

void Fail(const std::string& what)
{
    std::fprintf(stderr, "\n*** fuzz check failed: %s\n", what.c_str());
    // abort does not flush streams, so the message is flushed first.
    std::fflush(stderr);
    std::abort();
}

void Expect(bool condition, const std::string& what)
{
    if (!condition)
        Fail(what);
}

std::vector<BYTE> SavedPlan(CDuvraDoc& doc)
{
    CArchive ar;
    try {
        // A serialization exception becomes a check failure.
        doc.Serialize(ar);
    } catch (const CArchiveException& e) {
        Fail(std::string("plan not saved: ") + e.what());
    }
    return ar.GetBuffer();
}

std::vector<BYTE> SavedTemplate(CTemplateData& tmpl)
{
    CArchive ar;
    Expect(tmpl.TrySerialize(ar), "template not saved");
    return ar.GetBuffer();
}

namespace {

// Gathers the names of values that are NaN or infinite.
class CFinder {
public:
    void Check(double x, const std::string& what)
    {
        if (!std::isfinite(x))
            m_found.push_back(what);
    }
    void Check(const CLength& length, const std::string& what)
    {
        CLength copy(length);
        // A length is checked as its value in its own units.
        Check(copy.GetValueIn(copy.GetUnits()), what);
    }
    void Check(const CTissueLoad& t, const std::string& what)
    {
        for (double x : {t.m_dN2, t.m_dHe, t.m_dAr, t.m_dNe})
            Check(x, what);
    }
    std::vector<std::string> m_found;
};

}  // namespace

std::vector<std::string> NonFiniteValues(const CDuvraDoc& doc)
{
    CFinder f;
    int index = 0;
    for (const CDescentData* level : doc.m_Levels) {
        const std::string name = "level " + std::to_string(index++) + ": ";
        f.Check(level->m_Depth, name + "depth");
        f.Check(level->m_Rate, name + "rate");
        f.Check(level->m_dTravelTime, name + "travel time");
        f.Check(level->m_dStayTime, name + "stay");
        f.Check(level->m_dRunTime, name + "run time");
        for (double fraction : level->m_dFraction)
            f.Check(fraction, name + "gas fraction");
        for (double work : level->m_dWork)
            f.Check(work, name + "oxygen figure");
        f.Check(level->m_dTemperature, name + "temperature");
        f.Check(level->m_dLevelFactor, name + "level factor");
        f.Check(level->m_dPhysiologyFactor, name + "physiology factor");
        f.Check(level->m_dTravelFactor, name + "travel factor");
        f.Check(level->m_dInspiredInert, name + "inspired pressure");
        f.Check(level->m_LastStepDepth, name + "step depth");
        f.Check(level->m_dExtra, name + "extra value");
        f.Check(level->m_dStepLevelFactor, name + "step factor");
        f.Check(level->m_dStepPhysiologyFactor, name + "step factor");
        for (const CTissueLoad& t : level->m_Tissue)
            f.Check(t, name + "tension");
    }
    f.Check(doc.m_Altitude, "altitude");
    f.Check(doc.m_CalcInterval, "calculation interval");
    f.Check(doc.m_MaxDepth, "maximum depth");
    f.Check(doc.m_dTotalTime, "total time");
    f.Check(doc.m_dSurfacePressure, "surface pressure");
    f.Check(doc.m_dAscentTarget, "ascent target");
    f.Check(doc.m_dStepAmbient, "ambient pressure");
    for (const CTissueLoad& t : doc.Computation().m_Tissue)
        f.Check(t, "plan tension");
    for (const CCeilingData* sample : doc.Computation().m_Ceilings) {
        f.Check(sample->m_Depth, "ceiling depth");
        f.Check(sample->m_dTime, "ceiling time");
    }
    return f.m_found;
}

void ExpectSoundComputation(const CDuvraDoc& doc, const char* which)
{
    // Only a computation that reports success promises finite numbers; a failed one is not
    // checked.
    if (!doc.IsComputationOK())
        return;
    const std::vector<std::string> found = NonFiniteValues(doc);
    if (!found.empty())
        Fail(std::string(which) + " reported success and left no number in " + found.front());
}

void ExpectSaveReadsBack(CDuvraDoc& doc)
{
    const std::vector<BYTE> saved = SavedPlan(doc);
    CMemoryFile file(saved);
    // A separate user interface keeps the reopen's messages out of the input's record.
    UserInterface& previous = GetUI();
    CScriptedUserInterface quiet;
    SetUI(&quiet);
    CDuvraDoc again;
    const bool opened = again.OnOpenDocument(file.Path());
    const std::vector<std::string> said = quiet.Messages();
    // The plan is saved again while the quiet user interface is still installed; it is restored
    // before the checks, which may abort.
    const std::vector<BYTE> resaved = opened ? SavedPlan(again) : std::vector<BYTE>{};
    SetUI(&previous);
    Expect(opened, "a saved plan did not open again" + (said.empty() ? std::string() : ": " + said.front()));
    Expect(said.empty(), "opening a saved plan said: " + (said.empty() ? std::string() : said.front()));
    Expect(resaved == saved, "a saved plan read back saves other bytes");
}

}  // namespace fuzz
