#include "Archive.h"
#include "Joint.h"

// The support type is not stored: it is derived from the beams again before it is needed.
void CJoint::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << m_dHorizLoad << m_dVertLoad << m_nDofOrdinal << m_ptPos << m_nJoint << m_dCouple;
    } else {
        ar >> m_dHorizLoad >> m_dVertLoad >> m_nDofOrdinal >> m_ptPos >> m_nJoint >> m_dCouple;
    }
}
