#pragma once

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
