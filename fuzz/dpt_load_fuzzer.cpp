// Loads the input as a .DPT the way File > Load Template does in a dive
// window, then recomputes the plan with the new settings (warnings on), again
// with the defaults on, and saves both the template and the plan. A refused
// file says so once and leaves the template as it was; a computation that
// reports success leaves no number that is none; what is saved reads back to
// the same bytes.
//
// The plan is a fixed one that uses much of a template: a trimix dive with a
// multi-level descent and ascent, then a repetitive air dive.

#include "fuzz/fuzz_support.h"

#include "model/template_data.h"
#include "model/update_hints.h"
#include "platform/archive.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

void AddLevel(CDuvraDoc& doc, double feet, double stay, double rate, double o2, double he)
{
    auto level = std::make_unique<CDescentData>();
    level->m_Depth = CLength(feet, 0);
    level->m_Rate = CLength(rate, 0);
    level->m_dStayTime = stay;
    level->m_dFraction[0] = o2;
    level->m_dFraction[1] = 1.0 - o2 - he;
    level->m_dFraction[2] = he;
    doc.AddLevel(std::move(level));
}

void FillPlan(CDuvraDoc& doc)
{
    AddLevel(doc, 0.0, 0.0, 60.0, 0.18, 0.45);
    AddLevel(doc, 100.0, 5.0, 60.0, 0.18, 0.45);
    AddLevel(doc, 200.0, 20.0, 30.0, 0.18, 0.45);
    AddLevel(doc, 120.0, 5.0, 30.0, 0.18, 0.45);
    AddLevel(doc, 0.0, 90.0, 60.0, 0.21, 0.0);
    AddLevel(doc, 60.0, 30.0, 30.0, 0.21, 0.0);
    AddLevel(doc, 0.0, 0.0, 30.0, 0.21, 0.0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::CProgram program;
    fuzz::CMemoryFile file(data, size);

    CDuvraDoc doc;
    FillPlan(doc);
    CTemplateData& tmpl = doc.m_Template;
    const std::vector<BYTE> before = fuzz::SavedTemplate(tmpl);
    const std::string pathBefore = tmpl.m_strPath;
    const int modifiedBefore = tmpl.m_bModified;
    if (!tmpl.LoadFromFile(file.Path())) {
        fuzz::Expect(program.Messages().size() == 1, "a refused template did not say so exactly once");
        fuzz::Expect(fuzz::SavedTemplate(tmpl) == before, "a refused template changed the settings");
        fuzz::Expect(tmpl.m_strPath == pathBefore && tmpl.m_bModified == modifiedBefore,
                     "a refused template changed its path or modified flag");
        fuzz::Expect(CLength::GetDefaultUnits() == 0, "a refused template changed the unit system");
        fuzz::Expect(g_dTemplateVersion == 0.0, "a refused template changed the template version");
        return 0;
    }

    doc.UpdateAllViews(nullptr, kHintUnitsChanged);
    doc.m_bWarningsEnabled = true;
    doc.Recalculate();
    fuzz::ExpectSoundComputation(doc, "the computation with warnings on");

    doc.m_bDefaultsEnabled = true;
    doc.Recalculate();
    fuzz::ExpectSoundComputation(doc, "the computation with defaults on");

    // The template saved reads back to the same bytes, alone and in the plan.
    const std::vector<BYTE> saved = fuzz::SavedTemplate(tmpl);
    CTemplateData again;
    CArchive ar(saved);
    fuzz::Expect(again.TrySerialize(ar), "a saved template did not read back");
    fuzz::Expect(fuzz::SavedTemplate(again) == saved, "a saved template read back saves other bytes");
    fuzz::ExpectSaveReadsBack(doc);
    return 0;
}
