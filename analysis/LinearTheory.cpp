/*
 * Compares the longest joint translation of the last solution with the diagonal of the box around
 * the joints, and words a warning with four significant digits when the translation is larger.
 */
#include "LinearTheory.h"

#include "JointDisplacements.h"
#include "Structure.h"

#include "model/DrawingScale.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

namespace {

// Four significant digits: "8.485", "1234", "1.235e+05".
std::string FourDigits(double value) {
    char text[32];
    // Precision 4 in general format gives four significant digits; result.ptr marks the end of the
    // text, since to_chars writes no terminating null.
    const auto result =
        std::to_chars(text, text + sizeof text, value, std::chars_format::general, 4);
    return std::string(text, result.ptr);
}

// The diagonal of the box around the joints, in metres.
double FrameSize(const CStructure& structure) {
    const std::vector<CJoint>& joints = structure.GetJoints();
    if (joints.empty()) {
        return 0;
    }
    double left = joints.front().GetPos().x;
    double right = left;
    double top = joints.front().GetPos().y;
    double bottom = top;
    for (const CJoint& joint : joints) {
        left = std::min(left, static_cast<double>(joint.GetPos().x));
        right = std::max(right, static_cast<double>(joint.GetPos().x));
        top = std::min(top, static_cast<double>(joint.GetPos().y));
        bottom = std::max(bottom, static_cast<double>(joint.GetPos().y));
    }
    // The diagonal is taken in pixels and scaled once: a box of 300 by 400 pixels gives 500 pixels
    // times kMetresPerPixel.
    return kMetresPerPixel * std::hypot(right - left, bottom - top);
}

} // namespace

std::optional<std::string> LinearTheoryWarning(const CStructure& structure) {
    double largest = 0;
    for (const JointDisplacement& d : JointDisplacements(structure)) {
        largest = std::max(largest, std::hypot(d.x, d.y));
    }
    const double size = FrameSize(structure);
    // A frame with no joints or no movement leaves largest at 0, which is never above size; a
    // single joint has size 0, so any movement of it warns.
    if (!(largest > size)) {
        return std::nullopt;
    }
    return "Warning: a joint moves " + FourDigits(largest) + " m, more than the " +
           FourDigits(size) + " m the frame measures across: linear theory no longer holds.";
}
