/*
 * Turns each load set of a beam into terms across and along its axes: member loads go across
 * unchanged, and only on a beam drawn inclined do the vertical loads add their components.
 */
#include "MemberLoadTerms.h"

#include "model/Beam.h"

MemberLoadTerms LoadTermsOf(const CBeam& beam) {
    MemberLoadTerms terms;
    terms.freeMomentSign = beam.IsVertical() ? -1.0 : 1.0;
    const bool withGlobal = beam.IsInclinedAsDrawn();
    const bool axial = withGlobal && !beam.IsVertical();
    // The vertical loads push down the slope: towards end 1 when end 1 is the lower end.
    const double downSlope = beam.GetEnd1().y > beam.GetEnd2().y ? -1.0 : 1.0;
    const double cosine = withGlobal ? beam.Cos() : 0.0;
    const double sine = withGlobal ? beam.Sin() : 0.0;
    for (const CPureLoads& set : beam.GetLoads()) {
        // Every set adds one across point and one across uniform term, zero loads included.
        terms.acrossPoints.push_back({set.m_dPointLoad, set.m_dPointPos});
        terms.acrossUniform.push_back({set.m_dUniformLoad, set.m_dUniformFrom, set.m_dUniformTo});
        if (!withGlobal) {
            continue;
        }
        const double p = set.m_dGlobalPointLoad;
        const double w = set.m_dGlobalUniformLoad;
        const double from = set.m_dGlobalUniformFrom;
        const double to = set.m_dGlobalUniformTo;
        terms.acrossPoints.push_back({cosine * p, set.m_dGlobalPointPos});
        terms.acrossUniform.push_back({cosine * cosine * w, from, to});
        // A beam that is also vertical gets no axial terms.
        if (axial) {
            terms.alongPoints.push_back({downSlope * sine * p, set.m_dGlobalPointPos});
            terms.alongUniform.push_back({downSlope * sine * cosine * w, from, to});
        }
    }
    return terms;
}
