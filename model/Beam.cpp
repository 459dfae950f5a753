#include "Beam.h"

#include "BeamProperties.h"
#include "DrawingScale.h"
#include "Round.h"
#include "SectionUnits.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>

namespace {

// A member narrower than 2 m counts as a column.
constexpr std::int64_t kColumnWidth = 2 * kPixelsPerMetre;
// A projection of this many pixels or fewer is the slant of a hand-drawn member, not a slope.
constexpr std::int64_t kSlant = 5;

// Pixel differences are formed in 64 bits: points read from a file can lie far apart.
std::int64_t Diff(int a, int b) {
    return static_cast<std::int64_t>(a) - b;
}

double PixelDistance(CPoint a, CPoint b) {
    const double dx = static_cast<double>(Diff(b.x, a.x));
    const double dy = static_cast<double>(Diff(b.y, a.y));
    return std::sqrt(dx * dx + dy * dy);
}

} // namespace

CBeam::CBeam() = default;

CBeam::CBeam(int nBeam, CPoint end1, CPoint end2)
    : m_nBeam(nBeam), m_ptEnd1(end1), m_ptEnd2(end2),
      m_dDy(static_cast<double>(std::llabs(Diff(end1.y, end2.y)))),
      m_dDx(static_cast<double>(std::llabs(Diff(end1.x, end2.x)))), m_ptDraw2(end2),
      m_ptDraw1(end1) {}

CBeam::CBeam(const CBeam& other) {
    CopyModel(other);
}

CBeam& CBeam::operator=(const CBeam& other) {
    if (this != &other) {
        CopyModel(other);
    }
    return *this;
}

void CBeam::CopyModel(const CBeam& other) {
    m_nBeam = other.m_nBeam;
    m_ptDraw1 = other.m_ptDraw1;
    m_ptDraw2 = other.m_ptDraw2;
    m_dDx = other.m_dDx;
    m_dDy = other.m_dDy;
    m_ptEnd1 = other.m_ptEnd1;
    m_ptEnd2 = other.m_ptEnd2;
    m_dLength = other.m_dLength;
    m_loads = other.m_loads;
    m_nProperty = other.m_nProperty;
    m_strEnd1 = other.m_strEnd1;
    m_strEnd2 = other.m_strEnd2;
}

void CBeam::ComputeLength() {
    m_dLength = Round(kMetresPerPixel * PixelDistance(m_ptEnd1, m_ptEnd2), 3);
}

// A beam less than 2 m wide counts as vertical, unless it is nearly horizontal: otherwise a
// short horizontal beam would be analysed and drawn as a column.
bool CBeam::IsVertical() const {
    const std::int64_t dx = std::llabs(Diff(m_ptEnd1.x, m_ptEnd2.x));
    const std::int64_t dy = std::llabs(Diff(m_ptEnd1.y, m_ptEnd2.y));
    const bool nearlyHorizontal = dy <= kSlant && dy < dx;
    return dx < kColumnWidth && !nearlyHorizontal;
}

bool CBeam::IsInclined() {
    m_dDx = static_cast<double>(std::llabs(Diff(m_ptEnd1.x, m_ptEnd2.x)));
    m_dDy = static_cast<double>(std::llabs(Diff(m_ptEnd1.y, m_ptEnd2.y)));
    return IsInclinedAsDrawn();
}

bool CBeam::IsInclinedAsDrawn() const {
    return std::llabs(Diff(m_ptEnd1.x, m_ptEnd2.x)) > kSlant &&
           std::llabs(Diff(m_ptEnd1.y, m_ptEnd2.y)) > kSlant;
}

bool CBeam::IsLoaded() const {
    for (const CPureLoads& set : m_loads) {
        if (set.m_dPointLoad != 0 || set.m_dUniformLoad != 0 || set.m_dGlobalPointLoad != 0 ||
            set.m_dGlobalUniformLoad != 0) {
            return true;
        }
    }
    return false;
}

double CBeam::Cos() const {
    return static_cast<double>(std::llabs(Diff(m_ptEnd2.x, m_ptEnd1.x))) /
           PixelDistance(m_ptEnd1, m_ptEnd2);
}

double CBeam::Sin() const {
    return static_cast<double>(std::llabs(Diff(m_ptEnd2.y, m_ptEnd1.y))) /
           PixelDistance(m_ptEnd1, m_ptEnd2);
}

bool CBeam::EndsInOrder() const {
    return IsVertical() ? m_ptEnd2.y >= m_ptEnd1.y : m_ptEnd2.x >= m_ptEnd1.x;
}

// End 1 becomes the upper end of a vertical beam and the left end of any other. A new beam has
// no conditions or loads yet, so only its points change. A beam stored the other way round (a
// short, nearly horizontal beam that an older rule classed as vertical) takes its end conditions
// and load positions along, so that every support and load stays where it physically was.
void CBeam::OrderEnds() {
    if (!EndsInOrder()) {
        std::swap(m_ptEnd1, m_ptEnd2);
        std::swap(m_strEnd1, m_strEnd2);
        for (CPureLoads& set : m_loads) {
            MirrorLoadPositions(set);
        }
    }
    ResetDrawPoints();
}

// Positions are measured from end 1: seen from the other end, a becomes L - a and a span
// [s1, s2] becomes [L - s2, L - s1].
void CBeam::MirrorLoadPositions(CPureLoads& set) const {
    const double length = m_dLength;
    const auto mirrorSpan = [length](double& from, double& to) {
        const double oldFrom = from;
        from = length - to;
        to = length - oldFrom;
    };
    set.m_dPointPos = length - set.m_dPointPos;
    set.m_dGlobalPointPos = length - set.m_dGlobalPointPos;
    mirrorSpan(set.m_dUniformFrom, set.m_dUniformTo);
    mirrorSpan(set.m_dGlobalUniformFrom, set.m_dGlobalUniformTo);
}

void CBeam::MoveEnds(CPoint end1, CPoint end2) {
    m_ptEnd1 = end1;
    m_ptEnd2 = end2;
    ResetDrawPoints();
    ComputeLength();
}

void CBeam::ResetDrawPoints() {
    m_ptDraw1 = m_ptEnd1;
    m_ptDraw2 = m_ptEnd2;
}

// The last group with the beam's number wins; without a match the cache keeps its values.
void CBeam::FetchProperties(const std::vector<CBeamProperties>& groups) {
    for (const CBeamProperties& group : groups) {
        if (group.m_nProperty == m_nProperty) {
            TakeProperties(group);
        }
    }
}

void CBeam::TakeProperties(const CBeamProperties& group) {
    m_dArea = group.GetArea();
    m_dPlasticModulus = group.GetPlasticModulus();
    m_dYieldStress = group.GetYieldStress();
    m_dSecondMoment = group.GetSecondMoment();
    m_dYoungsModulus = group.GetYoungsModulus();
}

double CBeam::StiffEA_L() const {
    return (m_dYoungsModulus * m_dArea) * kStressAreaInKilonewtons / m_dLength;
}

double CBeam::Stiff12EI_L3() const {
    return 12 * m_dYoungsModulus * m_dSecondMoment /
           (kModulusInertiaPerKilonewtonSquareMetre * std::pow(m_dLength, 3));
}

double CBeam::Stiff6EI_L2() const {
    return 6 * m_dYoungsModulus * m_dSecondMoment /
           (kModulusInertiaPerKilonewtonSquareMetre * std::pow(m_dLength, 2));
}

double CBeam::Stiff4EI_L() const {
    return 4 * m_dYoungsModulus * m_dSecondMoment /
           (kModulusInertiaPerKilonewtonSquareMetre * m_dLength);
}

double CBeam::Stiff2EI_L() const {
    return 2 * m_dYoungsModulus * m_dSecondMoment /
           (kModulusInertiaPerKilonewtonSquareMetre * m_dLength);
}

math::matrix CBeam::GetTransform(unsigned nDof) const {
    math::matrix a(6, nDof);
    for (unsigned r = 0; r < 6; ++r) {
        for (unsigned c = 0; c < 6; ++c) {
            const int column = m_dofIndices[c];
            if (column >= 0 && static_cast<unsigned>(column) < nDof) {
                a(r, static_cast<unsigned>(column)) += m_matTransformBlock(r, c);
            }
        }
    }
    return a;
}

void CBeam::DropResults() {
    m_matEndForces.SetZero();
    m_vecBM = {};
    m_vecBMSorted = {};
    m_vecSF = {};
    m_vecSFSorted = {};
    m_vecFreeBM = {};
    m_vecLineBM = {};
    m_unkeptBM.reset();
    m_unkeptSF.reset();
}
