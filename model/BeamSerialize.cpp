/*
 * Writes a beam to an archive or reads it back: its numbers and points in one fixed order, each
 * end condition as an integer code, then a count and that many load sets, each serialized by
 * CPureLoads itself. Loading reads in exactly the order that storing writes.
 */
#include "Archive.h"
#include "Beam.h"
#include "EndCondition.h"

namespace {

constexpr std::size_t kLoadSetBytes = 80;

// "F" in either case gives 1, "P" gives 2 and anything else 0, so a stored "p" reads back as "P".
int ConditionCode(const std::string& condition) {
    if (IsFixed(condition)) {
        return 1;
    }
    if (IsPinned(condition)) {
        return 2;
    }
    return 0;
}

// Codes other than 1 and 2 leave the condition as it was: "N" for a beam being read.
void ApplyConditionCode(int code, std::string& condition) {
    if (code == 1) {
        condition = "F";
    } else if (code == 2) {
        condition = "P";
    }
}

} // namespace

void CBeam::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << m_nBeam << m_dDx << m_dDy << m_dLength << m_nProperty << m_ptEnd1 << m_ptEnd2
           << m_ptDraw1 << m_ptDraw2 << ConditionCode(m_strEnd1) << ConditionCode(m_strEnd2);
        ar.WriteCount(m_loads.size(), "load sets");
        for (CPureLoads& set : m_loads) {
            set.Serialize(ar);
        }
        return;
    }
    int code1 = 0;
    int code2 = 0;
    ar >> m_nBeam >> m_dDx >> m_dDy >> m_dLength >> m_nProperty >> m_ptEnd1 >> m_ptEnd2 >>
        m_ptDraw1 >> m_ptDraw2 >> code1 >> code2;
    ApplyConditionCode(code1, m_strEnd1);
    ApplyConditionCode(code2, m_strEnd2);
    const int count = ar.ReadCount(kLoadSetBytes, "load sets");
    // Read sets are appended after any the beam already holds.
    m_loads.reserve(m_loads.size() + static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        CPureLoads set;
        set.Serialize(ar);
        m_loads.push_back(set);
    }
}
