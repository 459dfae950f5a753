#include "Structure.h"

#include "model/Archive.h"

#include <string>
#include <utility>

namespace {

// The smallest record of each kind: a beam without load sets, a joint, a group, a point.
constexpr std::size_t kBeamBytes = 76;
constexpr std::size_t kJointBytes = 40;
constexpr std::size_t kPropertyBytes = 44;
constexpr std::size_t kPointBytes = 8;

template <class Record>
void StoreRecords(CArchive& ar, std::vector<Record>& list, const char* what) {
    ar.WriteCount(list.size(), what);
    for (Record& record : list) {
        record.Serialize(ar);
    }
}

// Records are appended to what the list holds; the caller decides whether it starts empty.
template <class Record>
void LoadRecords(CArchive& ar, std::vector<Record>& list, std::size_t recordBytes,
                 const char* what) {
    const int count = ar.ReadCount(recordBytes, what);
    list.reserve(list.size() + static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        Record record;
        record.Serialize(ar);
        list.push_back(std::move(record));
    }
}

// A beam's load sets make its record variable in length, so a damaged one is named.
void LoadBeams(CArchive& ar, std::vector<CBeam>& beams) {
    const int count = ar.ReadCount(kBeamBytes, "beams");
    beams.reserve(beams.size() + static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        CBeam beam;
        try {
            beam.Serialize(ar);
        } catch (const CArchiveException& e) {
            throw CArchiveException("in the record of beam " + std::to_string(i + 1) + ", " +
                                    e.what());
        }
        beams.push_back(std::move(beam));
    }
}

} // namespace

void CStructure::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        StoreRecords(ar, m_vecBeams, "beams");
        StoreRecords(ar, m_vecJoints, "joints");
        StoreRecords(ar, m_vecProperties, "property groups");
        ar.WriteCount(m_vecPoints.size(), "points");
        for (const CPoint& point : m_vecPoints) {
            ar << point;
        }
        return;
    }
    LoadBeams(ar, m_vecBeams);
    LoadRecords(ar, m_vecJoints, kJointBytes, "joints");
    LoadRecords(ar, m_vecProperties, kPropertyBytes, "property groups");
    const int count = ar.ReadCount(kPointBytes, "points");
    m_vecPoints.reserve(m_vecPoints.size() + static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        CPoint point;
        ar >> point;
        m_vecPoints.push_back(point);
    }
}
