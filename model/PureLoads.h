#pragma once

#include <array>

class CArchive;

// One set of member loads on a beam. Positions are metres from end 1; a zero load value means
// the set has no load of that kind.
class CPureLoads {
public:
    void Serialize(CArchive& ar);

    double m_dPointLoad = 0;
    double m_dPointPos = 0;
    double m_dUniformLoad = 0;
    double m_dUniformFrom = 0;
    double m_dUniformTo = 0;
    double m_dGlobalUniformLoad = 0;
    double m_dGlobalUniformFrom = 0;
    double m_dGlobalUniformTo = 0;
    double m_dGlobalPointLoad = 0;
    double m_dGlobalPointPos = 0;

    friend bool operator==(const CPureLoads&, const CPureLoads&) = default;
};

// The ten numbers of a load set, in the order the problem file stores them: every piece of code
// that treats the set field by field walks this table.
inline constexpr std::array<double CPureLoads::*, 10> kLoadFields{
    &CPureLoads::m_dPointLoad,         &CPureLoads::m_dPointPos,
    &CPureLoads::m_dUniformLoad,       &CPureLoads::m_dUniformFrom,
    &CPureLoads::m_dUniformTo,         &CPureLoads::m_dGlobalPointLoad,
    &CPureLoads::m_dGlobalPointPos,    &CPureLoads::m_dGlobalUniformLoad,
    &CPureLoads::m_dGlobalUniformFrom, &CPureLoads::m_dGlobalUniformTo,
};
