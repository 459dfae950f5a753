#include "AxialForce.h"

#include "MemberLoadTerms.h"

#include "model/Beam.h"

#include <algorithm>

namespace {

// The loads along the member between end 1 and s; a point load at s counts when `atS` says so.
double LoadAlongTo(const MemberLoadTerms& terms, double s, bool atS) {
    double sum = 0;
    for (const PointTerm& p : terms.alongPoints) {
        if (p.at < s || (atS && p.at == s)) {
            sum += p.load;
        }
    }
    for (const UniformTerm& w : terms.alongUniform) {
        const double covered = std::min(s, w.to) - w.from;
        if (covered > 0) {
            sum += w.load * covered;
        }
    }
    return sum;
}

// Where the broken line may bend or step: the ends and the ends of every load along it.
std::vector<double> Breaks(const MemberLoadTerms& terms, double length) {
    std::vector<double> at{0, length};
    for (const PointTerm& p : terms.alongPoints) {
        at.push_back(p.at);
    }
    for (const UniformTerm& w : terms.alongUniform) {
        at.push_back(w.from);
        at.push_back(w.to);
    }
    std::erase_if(at, [length](double s) { return !(s >= 0 && s <= length); });
    std::sort(at.begin(), at.end());
    at.erase(std::unique(at.begin(), at.end()), at.end());
    return at;
}

} // namespace

CAxialForce CAxialForce::Of(const CBeam& beam) {
    const MemberLoadTerms terms = LoadTermsOf(beam);
    const double f0 = beam.GetEndForces()(0, 0);
    const double f3 = beam.GetEndForces()(3, 0);
    CAxialForce force;
    // The end forces act on the member along its axes. A column's axis runs up, from end 2 to
    // end 1, so a pull on its top end is positive; every other beam's runs from end 1 to end 2.
    const bool column = beam.IsVertical();
    force.m_end1 = column ? f0 : -f0;
    force.m_end2 = column ? -f3 : f3;
    const double length = beam.GetLength();
    for (const double s : Breaks(terms, length)) {
        const double before = force.m_end1 - LoadAlongTo(terms, s, false);
        const double after = force.m_end1 - LoadAlongTo(terms, s, true);
        force.m_vertices.push_back({s, s == 0 ? force.m_end1 : before});
        if (after != before && s > 0 && s < length) {
            force.m_vertices.push_back({s, after});
        }
    }
    if (force.m_vertices.empty()) {
        force.m_vertices.push_back({0, force.m_end1});
    }
    force.m_vertices.back().n = force.m_end2;
    force.m_least = force.m_greatest = force.m_end1;
    for (const Vertex& v : force.m_vertices) {
        force.m_least = std::min(force.m_least, v.n);
        force.m_greatest = std::max(force.m_greatest, v.n);
    }
    return force;
}
