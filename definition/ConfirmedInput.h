#pragma once

#include "model/PureLoads.h"

#include <string>

class CTrabexDoc;

// What the input dialogs of the definition view hand back when the user confirms them, and what
// the view then stores in the problem. The dialogs check every value before they close with OK;
// these functions still refuse a beam or joint outside the problem and numbers that are not
// finite, and then change nothing.

// "Load Structure" confirmed: the load set is appended to beam nBeam (1-based), whose length
// becomes dLength metres, and the problem has loads from now on.
struct CConfirmedLoads {
    int nBeam = 0;
    double dLength = 0;
    CPureLoads loads;
};
bool ApplyConfirmedLoads(CTrabexDoc& doc, int nBeam, double dLength, const CPureLoads& loads);

// "Define Supports and Joint Couples" confirmed: beam nBeam gets the two end conditions as typed;
// joint nJoint (1-based; 0 for none) gets the couple and the vertical and horizontal loads in
// place of its previous ones; the supports count as defined.
struct CConfirmedSupports {
    int nBeam = 0;
    std::string strEnd1;
    std::string strEnd2;
    int nJoint = 0;
    double dCouple = 0;
    double dVertLoad = 0;
    double dHorizLoad = 0;
};
bool ApplyConfirmedSupports(CTrabexDoc& doc, int nBeam, const std::string& strEnd1,
                            const std::string& strEnd2, int nJoint, double dCouple,
                            double dVertLoad, double dHorizLoad);
