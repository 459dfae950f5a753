#pragma once

#include "platform/Types.h"

#include <string>
#include <vector>

class CArchive;
class CBeam;

// A joint of the frame: its position, the loads applied to it and the support type that the
// beams' end conditions give it.
class CJoint {
public:
    CJoint() = default;
    CJoint(int nJoint, CPoint pos, std::string support)
        : m_nJoint(nJoint), m_ptPos(pos), m_strSupport(std::move(support)) {}

    int GetJoint() const { return m_nJoint; }
    CPoint GetPos() const { return m_ptPos; }
    void SetPos(int x, int y) { m_ptPos = CPoint{x, y}; }
    double GetCouple() const { return m_dCouple; }
    void SetCouple(double v) { m_dCouple = v; }
    double GetHorizLoad() const { return m_dHorizLoad; }
    void SetHorizLoad(double v) { m_dHorizLoad = v; }
    double GetVertLoad() const { return m_dVertLoad; }
    void SetVertLoad(double v) { m_dVertLoad = v; }
    std::string GetSupport() const { return m_strSupport; }
    void ResetSupport() { m_strSupport = "N"; }
    int GetDofOrdinal() const { return m_nDofOrdinal; }
    void SetDofOrdinal(int n) { m_nDofOrdinal = n; }

    // The last beam in the list with an end at this joint decides its support; within one beam
    // touching it with both ends, "N" overrides "P" and "P" overrides "F".
    void DeriveSupport(const std::vector<CBeam>& beams);
    // One beam's say: the support its ends at this joint give, if any.
    void DeriveSupportFrom(const CBeam& beam);

    void Serialize(CArchive& ar);

    friend bool operator==(const CJoint&, const CJoint&) = default;

private:
    int m_nJoint = 0;
    CPoint m_ptPos;
    double m_dCouple = 0;    // kNm, anticlockwise positive
    double m_dHorizLoad = 0; // kN, positive to the right
    double m_dVertLoad = 0;  // kN, positive downward
    int m_nDofOrdinal = 0;
    std::string m_strSupport;
};
