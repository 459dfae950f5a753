#pragma once

#include "document/TrabexDoc.h"

// Tests set documents up in states that the user reaches only through many steps, or never
// (samples written by hand, lists that disagree on purpose): they reach the structure directly.
// The programs never include this; they change a problem only through its operations.
struct CTestProblemAccess {
    static CStructure& Structure(CTrabexDoc& doc) { return doc.m_structure; }
};

inline CStructure& EditStructure(CTrabexDoc& doc) {
    return CTestProblemAccess::Structure(doc);
}
