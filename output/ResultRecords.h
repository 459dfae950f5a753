#pragma once

#include "analysis/BeamSamples.h"
#include "analysis/JointDisplacements.h"
#include "analysis/Reactions.h"
#include "model/BeamProperties.h"
#include "model/EndCondition.h"
#include "model/PureLoads.h"
#include "platform/Types.h"

#include <optional>
#include <string>
#include <vector>

class CStructure;

// The results of a solved problem as every output reads them, worked out once, each by its name
// and in the analysis's units (m, rad, kN, kNm): the tables, CSV, --json and the report map
// these records to their forms, and none of them goes back to the analysis for a number.

// One joint. Its position is in metres from the drawing's origin (the 0, 0 the joint grid shows),
// x to the right and y upward, whatever the size of the window the problem was drawn in.
struct JointRecord {
    int number = 0;
    double x = 0;
    double y = 0;
    JointDisplacement moved; // m to the right and upward, rad anticlockwise
    Support support = Support::Normal;
    std::optional<SupportReaction> reaction; // for a joint with a support
};

// A least or greatest value along a beam and where it lies, in metres from end 1.
struct PlacedValue {
    double value = 0;
    double at = 0;
};

// What the joints exert on a beam at its ends, in its own axes: N along it from end 1 to end 2,
// V a quarter turn anticlockwise from that, M sagging positive; kN and kNm.
struct EndForces {
    double n1 = 0;
    double v1 = 0;
    double m1 = 0;
    double n2 = 0;
    double v2 = 0;
    double m2 = 0;
};

// One beam. A joint number is missing where no joint stands at the end. The extremes of the
// moment and the shear come from the samples every 0.01 m; the axial force (kN, tension
// positive) is exact at the ends and at its least and greatest.
struct BeamRecord {
    int number = 0;
    std::optional<int> joint1;
    std::optional<int> joint2;
    double length = 0;
    int group = 0;
    EndForces ends;
    PlacedValue momentMin;
    PlacedValue momentMax;
    PlacedValue shearMin;
    PlacedValue shearMax;
    double axialEnd1 = 0;
    double axialEnd2 = 0;
    double axialMin = 0;
    double axialMax = 0;
};

// One load set of a beam, numbered from 1 in the order the beam keeps them.
struct MemberLoadRecord {
    int beam = 0;
    int set = 0;
    CPureLoads loads;
};

// The loads the problem puts on a joint: kN to the right, kN downward, kNm anticlockwise.
struct JointLoadRecord {
    int joint = 0;
    double horizontal = 0;
    double vertical = 0;
    double couple = 0;
};

struct ResultRecords {
    // From the solved structure, the beams' sample summaries with their extremes kept (in beam
    // order) and the drawing's origin.
    static ResultRecords Of(const CStructure& structure, const std::vector<CBeamSamples>& samples,
                            CPoint origin);

    // The displacement vector in the analysis's numbering: m and rad.
    std::vector<double> unknowns;
    std::vector<JointRecord> joints;
    std::vector<BeamRecord> beams;
    std::vector<CBeamProperties> groups;
    std::vector<MemberLoadRecord> memberLoads;
    // The joints that carry a load.
    std::vector<JointLoadRecord> jointLoads;
    // See EquilibriumResidual.
    double equilibriumResidual = 0;
    // See LinearTheoryWarning.
    std::optional<std::string> linearTheoryWarning;
};

// How the outputs name a support: "none", "pinned" or "fixed".
const char* SupportName(Support support);
