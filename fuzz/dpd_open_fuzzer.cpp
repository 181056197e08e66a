// Opens the input as a .DPD the way File > Open does, then does what the
// program does next: the profile graph recomputes the plan it is to draw (with
// the warnings on), the diver switches the defaults on (the computation puts
// the template's J-factors on the waypoints as entered), and the plan is
// saved, its waypoints as entered. A refused file says so once and leaves the document as
// it was; a computation that reports success leaves no number that is none;
// what is saved opens again and saves the same bytes.

#include "fuzz/fuzz_support.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::CProgram program;
    fuzz::CMemoryFile file(data, size);

    CDuvraDoc doc;
    const std::vector<BYTE> before = fuzz::SavedPlan(doc);
    const std::vector<BYTE> templateBefore = fuzz::SavedTemplate(doc.m_Template);
    if (!doc.OnOpenDocument(file.Path())) {
        fuzz::Expect(program.Messages().size() == 1, "a refused file did not say so exactly once");
        fuzz::Expect(fuzz::SavedPlan(doc) == before, "a refused file changed the plan");
        fuzz::Expect(fuzz::SavedTemplate(doc.m_Template) == templateBefore, "a refused file changed the template");
        fuzz::Expect(CLength::GetDefaultUnits() == 0, "a refused file changed the unit system");
        fuzz::Expect(g_dTemplateVersion == 0.0, "a refused file changed the template version");
        fuzz::Expect(doc.GetPathName().empty(), "a refused file named the document");
        return 0;
    }

    doc.m_bWarningsEnabled = true;
    doc.Recalculate();
    fuzz::ExpectSoundComputation(doc, "the computation with warnings on");

    doc.m_bDefaultsEnabled = true;
    doc.Recalculate();
    fuzz::ExpectSoundComputation(doc, "the computation with defaults on");

    fuzz::ExpectSaveReadsBack(doc);
    return 0;
}
