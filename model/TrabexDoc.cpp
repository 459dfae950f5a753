#include "TrabexDoc.h"

#include "Archive.h"

CTrabexDoc::CTrabexDoc() {
    m_structure = CStructure();
}

void CTrabexDoc::SetGeometryLock(const std::string& word) {
    m_bGeometryLocked = word == "set";
}

// The structure's lists, the drawing origin, then the thirteen flags in their file order.
// m_bGeometryLocked is not stored: the definition view locks the input again once it has
// shown the beams.
void CTrabexDoc::Serialize(CArchive& ar) {
    m_structure.Serialize(ar);
    bool* const flags[] = {&m_bSupportsNotDrawn, &m_bSameMaterial,      &m_bShowJointLabels,
                           &m_bJointsPending,    &m_bLoadsDefined,      &m_bLoadsComplete,
                           &m_bPointsComplete,   &m_bPropertiesDefined, &m_bSFDShown,
                           &m_bBMDShown,         &m_bJointsVerified,    &m_bSolved,
                           &m_bSupportsDefined};
    if (ar.IsStoring()) {
        ar << m_ptOrigin;
        for (bool* flag : flags) {
            ar << *flag;
        }
    } else {
        ar >> m_ptOrigin;
        for (bool* flag : flags) {
            ar >> *flag;
        }
    }
}
