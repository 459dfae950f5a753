/*
 * Groups the joints into connected parts by joining the first joint at each beam's two ends, then
 * tallies each part's fixed and pinned supports and picks the parts that can move. Moving parts
 * are told in the order of their first joint in the list, one sentence each for up to three, then
 * one sentence counting the rest.
 */
#include "Mechanism.h"

#include "JointIndex.h"
#include "model/Beam.h"
#include "model/EndCondition.h"

#include <numeric>

namespace {

// Parts of the frame as sets of joints, joined beam by beam.
class CParts {
public:
    explicit CParts(std::size_t count) : m_parent(count) {
        std::iota(m_parent.begin(), m_parent.end(), std::size_t{0});
    }
    std::size_t Find(std::size_t i) {
        while (m_parent[i] != i) {
            // Path halving: each visited joint is pointed at its grandparent, so later finds along
            // the same chain take fewer steps.
            m_parent[i] = m_parent[m_parent[i]];
            i = m_parent[i];
        }
        return i;
    }
    void Join(std::size_t a, std::size_t b) { m_parent[Find(a)] = Find(b); }

private:
    std::vector<std::size_t> m_parent;
};

struct Part {
    std::vector<int> joints; // joint numbers, in list order
    int fixed = 0;
    std::vector<int> pinned;
    bool hasUnknowns = false;
};

// "Joint 4", "Joints 1 and 2", "Joints 1, 2, 3 and 4"; a long list names its first joints.
std::string JointList(const std::vector<int>& numbers) {
    constexpr std::size_t kNamed = 10;
    if (numbers.size() == 1) {
        return "Joint " + std::to_string(numbers.front());
    }
    std::string text = "Joints ";
    if (numbers.size() > kNamed) {
        // Past ten numbers, the first nine are named and the rest counted: twelve joints give nine
        // numbers and "and 3 more".
        for (std::size_t i = 0; i < kNamed - 2; ++i) {
            text += std::to_string(numbers[i]) + ", ";
        }
        return text + std::to_string(numbers[kNamed - 2]) + " and " +
               std::to_string(numbers.size() - (kNamed - 1)) + " more";
    }
    for (std::size_t i = 0; i + 1 < numbers.size(); ++i) {
        // The separator before the last number is a space, so the "and" added after it reads "1, 2
        // and 3".
        text += std::to_string(numbers[i]) + (i + 2 < numbers.size() ? ", " : " ");
    }
    return text + "and " + std::to_string(numbers.back());
}

std::string Sentence(const Part& part) {
    const bool one = part.joints.size() == 1;
    if (part.pinned.empty()) {
        return JointList(part.joints) + (one ? " has" : " have") + " no support at all.";
    }
    return JointList(part.joints) + (one ? " is" : " are") +
           " held only by the pinned support at joint " + std::to_string(part.pinned.front()) +
           (one ? ": it can turn about it." : ": they can turn about it.");
}

} // namespace

std::vector<std::string> FindMechanisms(const std::vector<CJoint>& joints,
                                        const std::vector<CBeam>& beams) {
    const CJointIndex index(joints);
    CParts parts(joints.size());
    for (const CBeam& beam : beams) {
        // Only the first joint at each end position is joined; a beam end with no joint there
        // joins nothing.
        const std::size_t a = index.First(beam.GetEnd1());
        const std::size_t b = index.First(beam.GetEnd2());
        if (a != CJointIndex::npos && b != CJointIndex::npos) {
            parts.Join(a, b);
        }
    }
    std::vector<Part> byRoot(joints.size());
    for (std::size_t i = 0; i < joints.size(); ++i) {
        // Totals gather in the slot of each part's root joint; the slots of other joints stay
        // empty.
        Part& part = byRoot[parts.Find(i)];
        const CJoint& joint = joints[i];
        part.joints.push_back(joint.GetJoint());
        const std::string support = joint.GetSupport();
        // A fixed joint has no unknowns; any other support, pinned or not, marks the part as
        // having unknowns.
        if (IsFixed(support)) {
            ++part.fixed;
        } else {
            part.hasUnknowns = true;
            if (IsPinned(support)) {
                part.pinned.push_back(joint.GetJoint());
            }
        }
    }
    // A message of a line per moving part would be as long as the frame: the first few parts
    // are told, the others only counted.
    constexpr std::size_t kToldParts = 3;
    std::vector<std::string> sentences;
    std::size_t moving = 0;
    std::vector<bool> seen(joints.size(), false);
    for (std::size_t i = 0; i < joints.size(); ++i) {
        const std::size_t root = parts.Find(i);
        const Part& part = byRoot[root];
        // A part is told once, at its first joint in list order; a part with a fixed support or
        // two or more pinned ones is held.
        if (!seen[root] && part.hasUnknowns && part.fixed == 0 && part.pinned.size() <= 1) {
            if (++moving <= kToldParts) {
                sentences.push_back(Sentence(part));
            }
        }
        seen[root] = true;
    }
    if (moving > kToldParts) {
        const std::size_t more = moving - kToldParts;
        sentences.push_back("And " + std::to_string(more) + " more part" + (more == 1 ? "" : "s") +
                            " of the frame can move in the same way.");
    }
    return sentences;
}
