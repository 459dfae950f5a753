#pragma once

class CBeam;

// The global directions (x to the right, y upward) of a beam's member axes, as its
// transformation uses them: u along the member and v across it. An inclined or horizontal beam
// has u from end 1 to end 2; a vertical one (end 1 on top) has u = +y and v = +x.
struct MemberAxes {
    double ux = 1;
    double uy = 0;
    double vx = 0;
    double vy = 1;
};

MemberAxes AxesOf(const CBeam& beam);
