// Writes the example problem files into the folder given on the command line. The examples
// are built through the same records and file writer as a problem drawn in Trabex.

#include "document/ProblemFile.h"
#include "document/TrabexDoc.h"
#include "testsupport/FrameBuilder.h"

#include <algorithm>
#include <iostream>
#include <string>

namespace {

using B = CFrameBuilder;

// A 356x171x51 universal beam in S275 steel: E 205 kN/mm², A 64.6 cm², I 14 140 cm⁴,
// plastic modulus 896 cm³, yield 0.275 kN/mm².
CFrameBuilder WithSection() {
    CFrameBuilder frame;
    frame.Group(1, 205, 64.6, 14140, 896, 0.275);
    return frame;
}

// 12 m span, 5 m columns fixed at their feet, 10 kN/m on the beam, 5 kN of wind at the left
// knee.
CFrameBuilder PortalFrame() {
    CFrameBuilder frame = WithSection();
    frame.Beam({100, 420}, {100, 370}, "F", "N");
    const int beam = frame.Beam({100, 370}, {220, 370}, "N", "N");
    frame.Beam({220, 370}, {220, 420}, "N", "F");
    frame.Load(beam, B::UniformLoad(10, 0, 12));
    frame.JointLoad({100, 370}, 5, 0, 0);
    return frame;
}

// Two 6 m spans over three pinned supports: 10 kN/m on the first span, 20 kN at the middle
// of the second.
CFrameBuilder ContinuousBeam() {
    CFrameBuilder frame = WithSection();
    frame.Load(frame.Beam({100, 300}, {160, 300}, "P", "P"), B::UniformLoad(10, 0, 6));
    frame.Load(frame.Beam({160, 300}, {220, 300}, "P", "P"), B::PointLoad(20, 3));
    return frame;
}

// 12 m span, 5 m eaves, ridge 2 m above them; 5 kN per metre of plan on both rafters and
// 4 kN of wind at the left eave.
CFrameBuilder PitchedPortal() {
    CFrameBuilder frame = WithSection();
    frame.Beam({100, 420}, {100, 370}, "F", "N");
    const int left = frame.Beam({100, 370}, {160, 350}, "N", "N");
    const int right = frame.Beam({160, 350}, {220, 370}, "N", "N");
    frame.Beam({220, 370}, {220, 420}, "N", "F");
    // The rafters are 6.325 m long (60 by 20 pixels).
    frame.Load(left, B::GlobalUniformLoad(5, 0, 6.325));
    frame.Load(right, B::GlobalUniformLoad(5, 0, 6.325));
    frame.JointLoad({100, 370}, 4, 0, 0);
    return frame;
}

// A column of cantilevers, each `metres` long, fixed at its left end and carrying 1 kN/m over
// its whole length: the longest frames a file may hold, for measuring the memory the diagrams
// take.
CFrameBuilder Cantilevers(int count, int metres) {
    CFrameBuilder frame = WithSection();
    for (int i = 0; i < count; ++i) {
        const int y = 20 + 20 * i;
        const int beam = frame.Beam({0, y}, {10 * metres, y}, "F", "N");
        frame.Load(beam, B::UniformLoad(1, 0, metres));
    }
    return frame;
}

// The drawing origin a definition view records for the window the frame is drawn in: its
// drawing area's left edge, 40 pixels in, and its foot on the frame's lowest joints, so that the
// joint grid, the tables and --json give the feet at y = 0.
CPoint OriginUnder(const CTrabexDoc& doc) {
    int lowest = 0;
    for (const CJoint& joint : doc.GetStructure().GetJoints()) {
        lowest = std::max(lowest, joint.GetPos().y);
    }
    return {40, lowest};
}

bool Write(const CFrameBuilder& frame, const std::string& path) {
    CTrabexDoc doc;
    frame.BuildInto(doc);
    doc.SetDrawingOrigin(OriginUnder(doc));
    std::string error;
    if (!SaveProblemFile(doc, path, error)) {
        std::cerr << error << '\n';
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    // A large generated frame, for measuring the solver on a file.
    if (argc == 5 && std::string(argv[1]) == "--rigid-frame") {
        const int storeys = std::stoi(argv[2]);
        const int bays = std::stoi(argv[3]);
        return Write(CFrameBuilder::RigidFrame(storeys, bays), argv[4]) ? 0 : 1;
    }
    if (argc == 5 && std::string(argv[1]) == "--cantilevers") {
        return Write(Cantilevers(std::stoi(argv[2]), std::stoi(argv[3])), argv[4]) ? 0 : 1;
    }
    if (argc != 2) {
        std::cerr << "Usage: trabex-make-examples FOLDER\n"
                     "       trabex-make-examples --rigid-frame STOREYS BAYS FILE\n"
                     "       trabex-make-examples --cantilevers COUNT METRES FILE\n";
        return 2;
    }
    const std::string folder = argv[1];
    const bool ok = Write(PortalFrame(), folder + "/portal-frame") &&
                    Write(ContinuousBeam(), folder + "/continuous-beam") &&
                    Write(PitchedPortal(), folder + "/pitched-portal");
    return ok ? 0 : 1;
}
