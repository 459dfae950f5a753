#pragma once

#include "analysis/Structure.h"

#include <cstdint>
#include <functional>
#include <utility>

class CArchive;

// The structure of the document's problem, held so that its model (points, joints, beams,
// property groups, loads, supports) can change only through ChangeModel, which drops every
// result of the model as it was. A new operation cannot change the model and forget the
// results: it has no other way in. The analysis has a door of its own, ForAnalysis.
//
// The holder also numbers the results it holds, for the windows that show them: 0 while it
// holds none, and from a solution on a number that no earlier results had. Every way the
// results go (a change of the model, a refused solution) sets it back to 0.
class CStructureHolder {
public:
    const CStructure& Get() const { return m_structure; }

    // `change` edits the model; then the numbering, the displacements and every beam's end
    // forces and samples are dropped, even when the change stops half way with an exception.
    // An operation that finds the model already as asked does not call it, and keeps them.
    template <class Change> void ChangeModel(Change&& change) {
        const DropResultsAfter drop{*this};
        std::forward<Change>(change)(m_structure);
    }

    // For numbering, solving, sampling and refusing a solution: they write or drop results and
    // leave the model as it is.
    CStructure& ForAnalysis() { return m_structure; }
    // The results of the model as it stands go (a refused solution).
    void DropResults() noexcept;
    // The model as it stands was solved: new results, unless they are held already.
    void ResultsFound() noexcept;

    std::uint64_t ResultsRevision() const { return m_nResultsRevision; }
    // Heard each time ResultsRevision changes, from inside the operation that changed it; it
    // must not throw.
    void SetResultsListener(std::function<void()> listener);

    // Storing leaves the model as it is; loading is a change of the model.
    void Serialize(CArchive& ar);

private:
    struct DropResultsAfter {
        CStructureHolder& holder;
        ~DropResultsAfter() { holder.DropResults(); }
    };

    void SetResultsRevision(std::uint64_t revision) noexcept;

    CStructure m_structure;
    std::uint64_t m_nResultsRevision = 0;
    std::uint64_t m_nLastResultsRevision = 0;
    std::function<void()> m_resultsListener;
};
