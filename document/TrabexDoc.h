#pragma once

#include "analysis/Structure.h"
#include "platform/Types.h"

#include <array>
#include <string>

class CArchive;

// The one document of the program: the problem and how far the user has got in defining it.
// The flags are public: the views and dialogs read and set them directly. The thirteen stage
// flags are listed once, in kStageFlags, with their start values.
class CTrabexDoc {
public:
    CTrabexDoc();

    // "set" locks the point input; any other word unlocks it.
    void SetGeometryLock(const std::string& word);
    // Back to the stages of a new problem; the loads dialog's Same/Different choice stays.
    void ResetStageFlags();

    void Serialize(CArchive& ar);

    bool m_bGeometryLocked = false;
    bool m_bLoadsComplete;
    bool m_bSameMaterial;
    CStructure m_structure;
    bool m_bShowJointLabels;
    bool m_bJointsPending;
    bool m_bJointsVerified;
    CPoint m_ptOrigin;
    bool m_bPropertiesDefined;
    bool m_bSupportsDefined;
    bool m_bLoadsDefined;
    bool m_bPointsComplete;
    bool m_bSolved;
    bool m_bSFDShown;
    bool m_bBMDShown;
    bool m_bSupportsNotDrawn;
};

struct StageFlag {
    bool CTrabexDoc::*flag;
    bool initial;
};

// The stage flags in the order the problem file stores them, each with its value in a new
// problem. m_bGeometryLocked is not one of them: the definition view sets it again on showing
// the beams.
inline constexpr std::array<StageFlag, 13> kStageFlags{{
    {&CTrabexDoc::m_bSupportsNotDrawn, true},
    {&CTrabexDoc::m_bSameMaterial, false},
    {&CTrabexDoc::m_bShowJointLabels, false},
    {&CTrabexDoc::m_bJointsPending, true},
    {&CTrabexDoc::m_bLoadsDefined, false},
    {&CTrabexDoc::m_bLoadsComplete, false},
    {&CTrabexDoc::m_bPointsComplete, false},
    {&CTrabexDoc::m_bPropertiesDefined, false},
    {&CTrabexDoc::m_bSFDShown, false},
    {&CTrabexDoc::m_bBMDShown, false},
    {&CTrabexDoc::m_bJointsVerified, false},
    {&CTrabexDoc::m_bSolved, false},
    {&CTrabexDoc::m_bSupportsDefined, false},
}};
