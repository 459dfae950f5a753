/*
 * Stores or loads a property group's five section values and then its group number, reading back
 * in the same order that storing writes.
 */
#include "Archive.h"
#include "BeamProperties.h"

void CBeamProperties::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << m_dArea << m_dPlasticModulus << m_dYieldStress << m_dSecondMoment << m_dYoungsModulus
           << m_nProperty;
    } else {
        ar >> m_dArea >> m_dPlasticModulus >> m_dYieldStress >> m_dSecondMoment >>
            m_dYoungsModulus >> m_nProperty;
    }
}
