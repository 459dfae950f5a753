#pragma once

#include "document/TrabexDoc.h"

// Tests set documents up in states that the user reaches only through many steps, or never
// (samples written by hand, lists that disagree on purpose, stage flags taken away one by one):
// they reach the structure and the stage flags directly. The programs never include this; they
// change a problem only through its operations. A structure edited here keeps its results.
struct CTestProblemAccess {
    static CStructure& Structure(CTrabexDoc& doc) { return doc.m_structure.ForAnalysis(); }
    static StageFlags& Flags(CTrabexDoc& doc) { return doc.m_flags; }
};

inline CStructure& EditStructure(CTrabexDoc& doc) {
    return CTestProblemAccess::Structure(doc);
}

inline StageFlags& EditFlags(CTrabexDoc& doc) {
    return CTestProblemAccess::Flags(doc);
}
