#pragma once

#include <string>
#include <vector>

class CBeam;
class CJoint;

// Every joint between beams is rigid and a pin only occurs at a support, so a connected part of
// the frame can only move as a rigid body: exactly when it has no support, or its only support
// is one pinned joint it can turn about. Returns one sentence for each such part (naming its
// joints), or nothing when the frame is held; past the first three parts, one sentence counts
// the rest. Joints are the supports derived from the beams;
// beam ends are found among the joints by position. Linear in the number of beams.
std::vector<std::string> FindMechanisms(const std::vector<CJoint>& joints,
                                        const std::vector<CBeam>& beams);
