#pragma once

#include "platform/Types.h"

#include <functional>
#include <string>
#include <vector>

class CBeam;
class CDC;
class CStructure;

// The frame as the solution view draws it under its diagrams, in pieces that the calculation
// report draws too. Each text the pieces write is told to `noteText` (where it is written and
// what it says), so that values written over the frame later can keep clear of it.
using FrameTextNote = std::function<void(CPoint at, const std::string& text)>;

// "J1", "J2", ... in red at every joint, on a transparent background.
void DrawJointLabels(CDC& dc, const CStructure& structure, const FrameTextNote& noteText);
// Member n from `from` to `to` with its number beside it.
void DrawMember(CDC& dc, CPoint from, CPoint to, int n, const FrameTextNote& noteText);
// Member k + 1 from clicked point 2k to point 2k + 1.
void DrawMembersFromPoints(CDC& dc, const CStructure& structure, const FrameTextNote& noteText);
// A grey square at every fixed beam end and a grey circle at every pinned one.
void DrawSupportMarks(CDC& dc, const CStructure& structure);
