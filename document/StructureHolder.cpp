/*
 * Keeps the structure and a results number together. Every model change and every drop sets the
 * number to 0, and a solution takes the next number from a running counter that never goes back.
 * The listener hears each real change of the number.
 */
#include "StructureHolder.h"

#include "model/Archive.h"

void CStructureHolder::DropResults() noexcept {
    m_structure.DropResults();
    SetResultsRevision(0);
}

void CStructureHolder::ResultsFound() noexcept {
    // Only a holder at 0 takes a new number, so a second solve of the same model keeps the number
    // it has, e.g. 3 stays 3.
    if (m_nResultsRevision == 0) {
        SetResultsRevision(++m_nLastResultsRevision);
    }
}

void CStructureHolder::SetResultsListener(std::function<void()> listener) {
    m_resultsListener = std::move(listener);
}

void CStructureHolder::SetResultsRevision(std::uint64_t revision) noexcept {
    // Setting the same value is silent, so a drop on a holder already at 0 does not call the
    // listener.
    if (revision == m_nResultsRevision) {
        return;
    }
    m_nResultsRevision = revision;
    if (m_resultsListener) {
        m_resultsListener();
    }
}

void CStructureHolder::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        m_structure.Serialize(ar);
        return;
    }
    // Loading goes through ChangeModel, so the results are dropped even if reading throws half
    // way.
    ChangeModel([&ar](CStructure& structure) { structure.Serialize(ar); });
}
