#pragma once

#include <string>

class CBeam;

// What makes one of the beam's loads impossible to apply: a position off the beam or not a
// number, or a uniform load that starts after its end. Only the loads the analysis applies are
// looked at: a zero load is no load, and the vertical loads count on inclined beams only. An
// empty text when every load can be applied.
std::string LoadDefect(CBeam& beam);
