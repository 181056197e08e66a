/*
 * Declares an adapter that holds a reference to one document and has no state of its own, so each
 * interface call acts on that document directly.
 */
#pragma once
// IPlanOperations on the document's own computation.

#include "app/profile_editor.h"

class CDuvraDoc;

class CDocPlanOperations : public IPlanOperations {
public:
    explicit CDocPlanOperations(CDuvraDoc& doc) : m_Doc(doc) {}

    void Recalculate() override;
    void AppendLevel(const CLevelData& record, CDescentData& last) override;
    bool AppendAscent(const CLevelData& record, CDescentData& last) override;
    double ComputeCnsToLevel(CDescentData& level) override;
    CLength GetLastDiveMaxDepth() override;
    void InsertLevelBefore(std::unique_ptr<CDescentData> level, CDescentData& existing) override;
    void InsertLevelAfter(std::unique_ptr<CDescentData> level, CDescentData& existing) override;

private:
    // Not owned: the document must outlive this object.
    CDuvraDoc& m_Doc;
};
