#pragma once

#include "analysis/Structure.h"

#include <utility>

class CArchive;

// The structure of the document's problem, held so that its model (points, joints, beams,
// property groups, loads, supports) can change only through ChangeModel, which drops every
// result of the model as it was. A new operation cannot change the model and forget the
// results: it has no other way in. The analysis has a door of its own, ForAnalysis.
class CStructureHolder {
public:
    const CStructure& Get() const { return m_structure; }

    // `change` edits the model; then the numbering, the displacements and every beam's end
    // forces and samples are dropped, even when the change stops half way with an exception.
    // An operation that finds the model already as asked does not call it, and keeps them.
    template <class Change> void ChangeModel(Change&& change) {
        const DropResultsAfter drop{m_structure};
        std::forward<Change>(change)(m_structure);
    }

    // For numbering, solving, sampling and refusing a solution: they write or drop results and
    // leave the model as it is.
    CStructure& ForAnalysis() { return m_structure; }

    // Storing leaves the model as it is; loading is a change of the model.
    void Serialize(CArchive& ar);

private:
    struct DropResultsAfter {
        CStructure& structure;
        ~DropResultsAfter() { structure.DropResults(); }
    };

    CStructure m_structure;
};
