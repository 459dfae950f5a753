#pragma once

#include "model/PureLoads.h"

#include <string>

// What the input dialogs of the definition view hand back when the user confirms them, and what
// the document then stores in the problem. The dialogs check every value before they close with
// OK; the document still refuses a beam or joint outside the problem and numbers that are not
// finite, and then changes nothing.

// "Load Structure" confirmed: the load set goes to beam nBeam (1-based), whose length becomes
// dLength metres.
struct CConfirmedLoads {
    int nBeam = 0;
    double dLength = 0;
    CPureLoads loads;
};

// "Define Supports and Joint Couples" confirmed: beam nBeam gets the two end conditions as typed;
// joint nJoint (1-based; 0 for none) gets the couple and the vertical and horizontal loads in
// place of its previous ones.
struct CConfirmedSupports {
    int nBeam = 0;
    std::string strEnd1;
    std::string strEnd2;
    int nJoint = 0;
    double dCouple = 0;
    double dVertLoad = 0;
    double dHorizLoad = 0;
};
