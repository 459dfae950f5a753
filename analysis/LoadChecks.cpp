/*
 * Checks a beam's load sets in list order and stops at the first impossible load, returning one
 * sentence that names the beam, the set counted from 1 and the defect. Within a set the order is
 * fixed: point load, uniform load, then, on inclined beams only, the vertical point and uniform
 * loads.
 */
#include "LoadChecks.h"

#include "model/Beam.h"
#include "model/LoadPlacement.h"
#include "platform/Format.h"

#include <string>

namespace {

std::string Metres(double value) {
    return FormatNumber(value) + " m";
}

std::string PointDefect(const char* what, double load, double at, double length) {
    // A zero load is skipped even when its position is off the beam, since the analysis applies
    // nothing there.
    if (load == 0 || LiesOnBeam(at, length)) {
        return {};
    }
    return std::string("the ") + what + " lies at " + Metres(at) + ", off the beam's " +
           Metres(length);
}

std::string SpanDefect(const char* what, double load, double from, double to, double length) {
    if (load == 0) {
        return {};
    }
    // Both ends are checked against the length before their order, so a span that is both off the
    // beam and reversed reports its position.
    if (!LiesOnBeam(from, length) || !LiesOnBeam(to, length)) {
        return std::string("the ") + what + " runs from " + Metres(from) + " to " + Metres(to) +
               ", off the beam's " + Metres(length);
    }
    // Equal ends pass: a span from 2 m to 2 m has no length but is not refused.
    if (from > to) {
        return std::string("the ") + what + " runs from " + Metres(from) + " to " + Metres(to) +
               "; it must not start after its end";
    }
    return {};
}

std::string SetDefect(const CPureLoads& set, double length, bool inclined) {
    std::string defect = PointDefect("point load", set.m_dPointLoad, set.m_dPointPos, length);
    if (defect.empty()) {
        defect = SpanDefect("uniform load", set.m_dUniformLoad, set.m_dUniformFrom,
                            set.m_dUniformTo, length);
    }
    if (defect.empty() && inclined) {
        defect = PointDefect("vertical point load", set.m_dGlobalPointLoad, set.m_dGlobalPointPos,
                             length);
    }
    if (defect.empty() && inclined) {
        defect = SpanDefect("vertical uniform load", set.m_dGlobalUniformLoad,
                            set.m_dGlobalUniformFrom, set.m_dGlobalUniformTo, length);
    }
    return defect;
}

} // namespace

std::string LoadDefect(CBeam& beam) {
    const bool inclined = beam.IsInclined();
    const std::vector<CPureLoads>& sets = beam.GetLoads();
    for (std::size_t i = 0; i < sets.size(); ++i) {
        const std::string defect = SetDefect(sets[i], beam.GetLength(), inclined);
        if (!defect.empty()) {
            return "Beam " + std::to_string(beam.GetBeam()) + ", load set " +
                   std::to_string(i + 1) + ": " + defect + ". ";
        }
    }
    return {};
}
