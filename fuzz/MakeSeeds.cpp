// Writes the hand-made seeds of the fuzz corpus into the folder given on the command line: small
// problems that take the fuzzer straight to the corners of the analysis (pinned supports,
// inclined beams with vertical loads, columns with member loads, mechanisms, loads off their
// beams, values out of all proportion) and of the definition view (clicked points not yet
// made into joints or beams), and the shapes that once cost time or memory out of proportion to
// the file (coincident points, colliding positions, many groups, joints at one position, long
// beams). Each is written through the program's own problem-file writer; a few carry the
// settings the program would read back for them (FuzzInput.h).

#include "FuzzInput.h"
#include "document/ProblemFile.h"
#include "document/TrabexDoc.h"
#include "testsupport/EditStructure.h"
#include "testsupport/FrameBuilder.h"

#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

using B = CFrameBuilder;

CFrameBuilder WithSection() {
    CFrameBuilder frame;
    frame.Group(1, 205, 64.6, 14140, 896, 0.275);
    return frame;
}

// A 12 m by 5 m portal whose feet have the given conditions ("N" for no support).
CFrameBuilder Portal(const std::string& left, const std::string& right) {
    CFrameBuilder frame = WithSection();
    frame.Beam({100, 420}, {100, 370}, left, "N");
    const int beam = frame.Beam({100, 370}, {220, 370}, "N", "N");
    frame.Beam({220, 370}, {220, 420}, "N", right);
    frame.Load(beam, B::UniformLoad(10, 0, 12));
    frame.JointLoad({100, 370}, 5, 0, 0);
    return frame;
}

// An 8 m beam fixed at its left end and pinned at its right end, carrying the given load set.
CFrameBuilder ProppedBeam(const CPureLoads& set) {
    CFrameBuilder frame = WithSection();
    frame.Load(frame.Beam({100, 300}, {180, 300}, "F", "P"), set);
    return frame;
}

// An 8 m cantilever fixed at its left end, with a load on its free end: along it to the right
// and downward.
CFrameBuilder Cantilever(CFrameBuilder frame, double along, double down) {
    frame.Beam({100, 300}, {180, 300}, "F", "N");
    frame.JointLoad({180, 300}, along, down, 0);
    return frame;
}

CPureLoads EveryLocalLoad() {
    CPureLoads set = B::PointLoad(20, 3);
    set.m_dUniformLoad = 5;
    set.m_dUniformFrom = 1;
    set.m_dUniformTo = 6.5;
    return set;
}

CFrameBuilder ProppedWithJointLoads() {
    CFrameBuilder frame = ProppedBeam(EveryLocalLoad());
    frame.Load(0, B::PointLoad(-7.5, 8));
    frame.JointLoad({180, 300}, 3, -4, 2.5);
    return frame;
}

// A 6 m by 3 m rafter fixed at its foot and free at its top, with vertical loads of both kinds
// and a load across it.
CFrameBuilder InclinedCantilever() {
    CFrameBuilder frame = WithSection();
    CPureLoads set = B::GlobalUniformLoad(4, 0.5, 5);
    set.m_dGlobalPointLoad = 12;
    set.m_dGlobalPointPos = 6.2;
    const int rafter = frame.Beam({100, 400}, {160, 370}, "F", "N");
    frame.Load(rafter, set);
    frame.Load(rafter, B::PointLoad(3, 2));
    return frame;
}

// A 6 m column fixed at its foot and pinned at its top, with loads across it.
CFrameBuilder LoadedColumn() {
    CFrameBuilder frame = WithSection();
    const int column = frame.Beam({100, 420}, {100, 360}, "F", "P");
    frame.Load(column, B::UniformLoad(2, 0, 6));
    frame.Load(column, B::PointLoad(10, 4));
    return frame;
}

// A two-bay, two-storey frame with a pinned foot among fixed ones.
CFrameBuilder MixedFeet() {
    CFrameBuilder mixed = WithSection();
    mixed.Beam({40, 420}, {40, 380}, "P", "N");
    mixed.Beam({100, 420}, {100, 380}, "F", "N");
    mixed.Beam({160, 420}, {160, 380}, "P", "N");
    mixed.Load(mixed.Beam({40, 380}, {100, 380}, "N", "N"), B::UniformLoad(10, 0, 6));
    mixed.Load(mixed.Beam({100, 380}, {160, 380}, "N", "N"), B::PointLoad(15, 2));
    mixed.JointLoad({40, 380}, 5, 0, 0);
    return mixed;
}

struct Seed {
    const char* name;
    std::function<void(CTrabexDoc&)> build;
    // Settings kept for the file: a zoom, a title block and recent files, or none.
    std::optional<FuzzSettings> settings = std::nullopt;
};

void Build(CTrabexDoc& doc, const CFrameBuilder& frame) {
    frame.BuildInto(doc);
}

// A 1000 m beam, the longest a file may hold, with as many load sets as the fuzz target still
// samples on it.
void LongestBeamWithLoadSets(CTrabexDoc& doc) {
    CFrameBuilder frame = WithSection();
    const int beam = frame.Beam({0, 300}, {10000, 300}, "F", "P");
    for (int i = 0; i < 19; ++i) {
        CPureLoads set = B::UniformLoad(1, 25 * i, 500 + 25 * i);
        set.m_dPointLoad = 10 + i;
        set.m_dPointPos = 50 * i + 1;
        frame.Load(beam, set);
    }
    Build(doc, frame);
}

// A fixed end that lies on no joint: the joint there is taken away.
void FixedEndOffItsJoint(CTrabexDoc& doc) {
    Build(doc, ProppedBeam(B::PointLoad(10, 4)));
    std::vector<CJoint>& joints = EditStructure(doc).GetJoints();
    joints.erase(joints.begin());
}

// The clicked points of a portal and nothing else, as after the clicks and before "Joints
// Complete": the definition view builds the joints.
void PointsOnly(CTrabexDoc& doc) {
    EditStructure(doc).GetPoints() = {{100, 420}, {100, 370}, {100, 372},
                                      {220, 368}, {220, 370}, {220, 420}};
}

// Points and verified joints without beams: the definition view makes the beams.
void JointsVerifiedWithoutBeams(CTrabexDoc& doc) {
    Build(doc, Portal("F", "F"));
    EditStructure(doc).GetBeams().clear();
}

// Clicked points of a portal, most of them on one pixel, as a user clicking one spot again
// and again leaves them: the point merge meets a crowd in one cell.
void CoincidentPoints(CTrabexDoc& doc) {
    std::vector<CPoint>& points = EditStructure(doc).GetPoints();
    points = {{100, 420}, {100, 370}, {220, 370}, {220, 420}};
    points.insert(points.begin() + 2, 40, CPoint{160, 370});
}

// A run of beams whose joints lie a bucket count of a hash table apart, so that positions
// hashed as plain numbers would all share a bucket.
CFrameBuilder CollidingPositions() {
    CFrameBuilder frame = WithSection();
    constexpr int kStep = 1031;
    for (int k = 0; k < 12; ++k) {
        frame.Beam({kStep * k, 300}, {kStep * (k + 1), 300}, k == 0 ? "F" : "N", "N");
    }
    frame.JointLoad({kStep * 12, 300}, 0, 10, 0);
    return frame;
}

// Many property groups, repeated numbers among them, and beams that take them in turn, one of
// them a number no group carries.
CFrameBuilder ManyGroups() {
    CFrameBuilder frame;
    for (int g = 1; g <= 60; ++g) {
        frame.Group(1 + g % 40, 200 + g, 20 + g, 1000 + 100 * g);
    }
    for (int b = 0; b < 8; ++b) {
        frame.Beam({100 + 30 * b, 300}, {130 + 30 * b, 300}, b == 0 ? "F" : "N", "N", 1 + 5 * b);
    }
    return frame;
}

// Beams meeting at one position where as many joints stand: held there (clamped) or free, so
// that every joint but one floats and the refusal has to count them.
void JointsAtOnePosition(CTrabexDoc& doc, const char* centre) {
    CFrameBuilder frame = WithSection();
    constexpr int kBeams = 24;
    for (int b = 0; b < kBeams; ++b) {
        const CPoint far{100 + 20 * (b % 6), 200 + 20 * (b / 6)};
        frame.Beam({40, 300}, far, centre, b == 0 ? "F" : "N");
    }
    Build(doc, frame);
    std::vector<CJoint>& joints = EditStructure(doc).GetJoints();
    const CJoint first = joints.front();
    for (int j = 1; j < kBeams; ++j) {
        joints.emplace_back(static_cast<int>(joints.size()) + 1, first.GetPos(),
                            first.GetSupport());
    }
}

// Cantilevers of the longest length a file holds, each with a load set, as a frame too long
// to keep every sample of.
CFrameBuilder LongCantilevers() {
    CFrameBuilder frame = WithSection();
    for (int b = 0; b < 3; ++b) {
        const int y = 100 + 50 * b;
        frame.Load(frame.Beam({0, y}, {10000, y}, "F", "N"), B::UniformLoad(1, 0, 1000));
    }
    return frame;
}

// Section values far down the range a file may hold: a frame that solves, with displacements
// far beyond its size.
CFrameBuilder SectionAtTheEdge() {
    CFrameBuilder frame;
    frame.Group(1, 1e-3, 1e-6, 1e-6, 1e-6, 1e-6);
    return Cantilever(frame, 10, 5);
}

// Two cantilevers, each with a load near the largest number: each solves, but their reactions
// sum past it in the equilibrium check.
CFrameBuilder ReactionsPastTheLargestNumber() {
    CFrameBuilder frame = WithSection();
    frame.Beam({100, 300}, {180, 300}, "F", "N");
    frame.Beam({100, 400}, {180, 400}, "F", "N");
    frame.JointLoad({180, 300}, 1e308, 0, 0);
    frame.JointLoad({180, 400}, 1e308, 0, 0);
    return frame;
}

const std::vector<Seed>& Seeds() {
    static const std::vector<Seed> seeds{
        {"seed-portal-on-one-pin", [](CTrabexDoc& d) { Build(d, Portal("P", "N")); }},
        {"seed-free-portal", [](CTrabexDoc& d) { Build(d, Portal("N", "N")); }},
        {"seed-portal-on-two-pins", [](CTrabexDoc& d) { Build(d, Portal("P", "P")); }},
        {"seed-portal-pin-and-fixed", [](CTrabexDoc& d) { Build(d, Portal("P", "F")); }},
        {"seed-propped-beam-with-joint-loads",
         [](CTrabexDoc& d) { Build(d, ProppedWithJointLoads()); }},
        {"seed-inclined-cantilever-vertical-loads",
         [](CTrabexDoc& d) { Build(d, InclinedCantilever()); }},
        {"seed-loaded-column", [](CTrabexDoc& d) { Build(d, LoadedColumn()); }},
        {"seed-mixed-feet", [](CTrabexDoc& d) { Build(d, MixedFeet()); }},
        {"seed-rigid-frame-2x2", [](CTrabexDoc& d) { Build(d, B::RigidFrame(2, 2)); }},
        {"seed-point-load-off-its-beam",
         [](CTrabexDoc& d) { Build(d, ProppedBeam(B::PointLoad(10, 9))); }},
        {"seed-uniform-load-backwards",
         [](CTrabexDoc& d) { Build(d, ProppedBeam(B::UniformLoad(10, 6, 2))); }},
        {"seed-fixed-end-off-its-joint", FixedEndOffItsJoint},
        {"seed-huge-joint-load",
         [](CTrabexDoc& d) { Build(d, Cantilever(WithSection(), 0, 1e300)); }},
        {"seed-tiny-area",
         [](CTrabexDoc& d) {
             CFrameBuilder frame;
             frame.Group(1, 205, 1e-150, 14140);
             Build(d, Cantilever(frame, 10, 5));
         }},
        {"seed-point-load-of-1e308",
         [](CTrabexDoc& d) { Build(d, ProppedBeam(B::PointLoad(1e308, 4))); }},
        {"seed-uniform-load-of-1e307",
         [](CTrabexDoc& d) { Build(d, ProppedBeam(B::UniformLoad(1e307, 0, 8))); }},
        {"seed-longest-beam-with-load-sets", LongestBeamWithLoadSets},
        {"seed-empty-but-complete", [](CTrabexDoc& d) { Build(d, CFrameBuilder{}); }},
        {"seed-points-only", PointsOnly},
        {"seed-joints-verified-without-beams", JointsVerifiedWithoutBeams},
        {"seed-coincident-points", CoincidentPoints},
        {"seed-colliding-positions", [](CTrabexDoc& d) { Build(d, CollidingPositions()); }},
        {"seed-many-groups", [](CTrabexDoc& d) { Build(d, ManyGroups()); }},
        {"seed-joints-at-one-position-held", [](CTrabexDoc& d) { JointsAtOnePosition(d, "F"); }},
        {"seed-joints-at-one-position-free", [](CTrabexDoc& d) { JointsAtOnePosition(d, "N"); }},
        {"seed-long-cantilevers", [](CTrabexDoc& d) { Build(d, LongCantilevers()); }},
        {"seed-section-at-the-edge", [](CTrabexDoc& d) { Build(d, SectionAtTheEdge()); }},
        {"seed-absurd-section",
         [](CTrabexDoc& d) {
             CFrameBuilder frame;
             frame.Group(1, 205, 1e12, 1e-20);
             Build(d, Cantilever(frame, 10, 5));
         }},
        {"seed-reactions-past-the-largest-number",
         [](CTrabexDoc& d) { Build(d, ReactionsPastTheLargestNumber()); }},
        {"seed-settings-portal", [](CTrabexDoc& d) { Build(d, Portal("F", "F")); },
         FuzzSettings{"2.5 -40 12",
                      {"Harbour shed", "J-2207", "R. Okafor", "2026-03-01"},
                      {"/jobs/shed.trabex", "/jobs/canopy.trabex"}}},
        // Values the program never writes: a zoom past its limits, a field longer than a title
        // block's, more recent files than the menu shows.
        {"seed-settings-out-of-bounds", [](CTrabexDoc& d) { Build(d, Portal("F", "P")); },
         FuzzSettings{"1e400 0 0",
                      {std::string(201, 'p'), "J", "E", "D"},
                      {"/a", "/b", "/c", "/d", "/e", "/f"}}},
    };
    return seeds;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Usage: trabex-make-fuzz-seeds FOLDER\n";
        return 2;
    }
    const std::string folder = argv[1];
    for (const Seed& seed : Seeds()) {
        CTrabexDoc doc;
        seed.build(doc);
        std::string error;
        const std::string path = folder + "/" + seed.name;
        if (!SaveProblemFile(doc, path, error)) {
            std::cerr << error << '\n';
            return 1;
        }
        if (seed.settings) {
            std::ifstream in(path, std::ios::binary);
            const std::string problem{std::istreambuf_iterator<char>(in),
                                      std::istreambuf_iterator<char>()};
            in.close();
            std::ofstream(path, std::ios::binary) << JoinFuzzInput(problem, *seed.settings);
        }
    }
    return 0;
}
