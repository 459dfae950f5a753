#pragma once

#include "analysis/Structure.h"
#include "platform/Types.h"

#include <string>

class CArchive;

// The one document of the program: the problem and how far the user has got in defining it.
// The flags are public: the views and dialogs read and set them directly.
class CTrabexDoc {
public:
    CTrabexDoc();

    // "set" locks the point input; any other word unlocks it.
    void SetGeometryLock(const std::string& word);

    void Serialize(CArchive& ar);

    bool m_bGeometryLocked = false;
    bool m_bLoadsComplete = false;
    bool m_bSameMaterial = false;
    CStructure m_structure;
    bool m_bShowJointLabels = false;
    bool m_bJointsPending = true;
    bool m_bJointsVerified = false;
    CPoint m_ptOrigin;
    bool m_bPropertiesDefined = false;
    bool m_bSupportsDefined = false;
    bool m_bLoadsDefined = false;
    bool m_bPointsComplete = false;
    bool m_bSolved = false;
    bool m_bSFDShown = false;
    bool m_bBMDShown = false;
    bool m_bSupportsNotDrawn = true;
};
