#include "Joint.h"

#include "Beam.h"
#include "EndCondition.h"

namespace {

// Whether either end of the beam lies at pos with the given condition letter.
bool EndHasCondition(const CBeam& beam, CPoint pos, char letter) {
    return (beam.GetEnd1() == pos && IsCondition(beam.GetEnd1Cond(), letter)) ||
           (beam.GetEnd2() == pos && IsCondition(beam.GetEnd2Cond(), letter));
}

} // namespace

void CJoint::DeriveSupport(const std::vector<CBeam>& beams) {
    for (const CBeam& beam : beams) {
        DeriveSupportFrom(beam);
    }
}

void CJoint::DeriveSupportFrom(const CBeam& beam) {
    for (char letter : {'F', 'P', 'N'}) {
        if (EndHasCondition(beam, m_ptPos, letter)) {
            m_strSupport = std::string(1, letter);
        }
    }
}
