#pragma once
// What the fuzz targets share: a quiet program around the model (an
// in-memory profile, a user interface that answers every OK and records what
// it was shown, stand-in application services), fuzz input handed to the
// readers as a file, and the checks every input must pass. A check that
// fails prints what it found and aborts, which libFuzzer reports as a crash
// together with the input.

#include "model/duvra_doc.h"
#include "platform/app_services.h"
#include "platform/profile.h"
#include "platform/scripted_ui.h"
#include "platform/types.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace fuzz {

// The program's surroundings for one input: a fresh profile (a document hands
// its switches on to the next one through it), a fresh record of what was
// shown, the factory unit system and no template version read yet.
class CProgram {
public:
    CProgram();
    ~CProgram();
    CProgram(const CProgram&) = delete;
    CProgram& operator=(const CProgram&) = delete;

    // The message boxes shown since the input began.
    std::vector<std::string> Messages() const { return m_ui.Messages(); }

private:
    CMemoryProfile m_profile;
    CScriptedUserInterface m_ui;
    CFakeAppServices m_app;
};

// Bytes held as a file in memory, for the readers that open a path.
class CMemoryFile {
public:
    CMemoryFile(const std::uint8_t* data, std::size_t size);
    explicit CMemoryFile(const std::vector<BYTE>& bytes) : CMemoryFile(bytes.data(), bytes.size()) {}
    ~CMemoryFile();
    CMemoryFile(const CMemoryFile&) = delete;
    CMemoryFile& operator=(const CMemoryFile&) = delete;

    const std::string& Path() const { return m_path; }

private:
    int m_fd = -1;
    std::string m_path;
};

[[noreturn]] void Fail(const std::string& what);
void Expect(bool condition, const std::string& what);

// The stream File > Save writes for a plan, and Save Template As for a
// template.
std::vector<BYTE> SavedPlan(CDuvraDoc& doc);
std::vector<BYTE> SavedTemplate(CTemplateData& tmpl);

// Every number of a plan that is not one (NaN or infinite), by name: its
// levels' stored fields, its own values, its tissues and ceiling samples.
std::vector<std::string> NonFiniteValues(const CDuvraDoc& doc);

// After a computation: one that reports success leaves no value that is no
// number behind.
void ExpectSoundComputation(const CDuvraDoc& doc, const char* which);

// A plan saved after its computations opens again, says nothing, and saves
// the same bytes.
void ExpectSaveReadsBack(CDuvraDoc& doc);

}  // namespace fuzz
