#include "document/TrabexDoc.h"

#include <utility>

// What a view, a dialog or a program may do with the document's stage flags and drawing origin:
// read them, and change copies of them. Each line reads in a form that a small edit turns into
// a write to the document itself; the tests built in this folder make one such edit each and
// expect the compiler to refuse it. This file as it stands must compile, so that each refusal
// is the write's and nothing else's.
bool ReadTheDoor(CTrabexDoc& doc) {
    StageFlags copy = doc.Flags();
    CPoint origin = doc.DrawingOrigin();
    bool seen = doc.Flags().m_bSolved;
    seen = doc.Flags().m_bLoadsComplete;
    seen |= doc.Flags().m_bPointsComplete;
    const bool& reference = doc.Flags().m_bJointsVerified;
    const bool* pointer = &doc.Flags().m_bBMDShown;
    seen &= doc.Flags().*kStageFlags.back();
    std::swap(seen, copy.m_bSFDShown);
    copy = doc.Flags();
    seen = doc.Flags().m_bSupportsDefined;
    origin.x += 10;
    origin = doc.DrawingOrigin();
    return seen && reference && *pointer && copy.m_bSolved && origin.x > 0;
}
