#pragma once

#include <array>

// How far the user has got in defining the problem, and what has been shown of its solution.
// Each flag starts as a new problem has it. Only the document writes them; everything else
// reads them through CTrabexDoc::Flags().
struct StageFlags {
    // The point input is locked; not stored: the definition view sets it again on showing the
    // beams.
    bool m_bGeometryLocked = false;
    bool m_bSupportsNotDrawn = true;
    bool m_bSameMaterial = false;
    bool m_bShowJointLabels = false;
    bool m_bJointsPending = true;
    bool m_bLoadsDefined = false;
    bool m_bLoadsComplete = false;
    bool m_bPointsComplete = false;
    bool m_bPropertiesDefined = false;
    bool m_bSFDShown = false;
    bool m_bBMDShown = false;
    bool m_bJointsVerified = false;
    bool m_bSolved = false;
    bool m_bSupportsDefined = false;
};

// The stored stage flags in the order the problem file holds them; every flag but
// m_bGeometryLocked.
inline constexpr std::array<bool StageFlags::*, 13> kStageFlags{
    &StageFlags::m_bSupportsNotDrawn, &StageFlags::m_bSameMaterial,
    &StageFlags::m_bShowJointLabels,  &StageFlags::m_bJointsPending,
    &StageFlags::m_bLoadsDefined,     &StageFlags::m_bLoadsComplete,
    &StageFlags::m_bPointsComplete,   &StageFlags::m_bPropertiesDefined,
    &StageFlags::m_bSFDShown,         &StageFlags::m_bBMDShown,
    &StageFlags::m_bJointsVerified,   &StageFlags::m_bSolved,
    &StageFlags::m_bSupportsDefined,
};
