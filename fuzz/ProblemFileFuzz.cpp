// Feeds arbitrary bytes to the problem-file loader over an open problem. A crash, a sanitizer
// report or an abort here means a damaged file could hurt the program:
//  - a refused file must leave the open problem exactly as it was and say why;
//  - an accepted file must store and load again to the same bytes, and the first analysis
//    stages must run on it.
// Build and run (the corpus folder is kept out of the repository):
//   cmake --preset fuzz && cmake --build --preset fuzz --target trabex_problem_file_fuzz
//   mkdir -p corpus && cp tests/data/*.bin corpus/
//   build/fuzz/fuzz/trabex_problem_file_fuzz -max_total_time=600 corpus

#include "document/ProblemFile.h"
#include "document/TrabexDoc.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

CTrabexDoc MakeOpenProblem() {
    CTrabexDoc doc;
    CStructure& s = doc.m_structure;
    s.GetPoints() = {{100, 300}, {200, 300}};
    CBeam beam(1, {100, 300}, {200, 300});
    beam.ComputeLength();
    beam.SetEnd1Cond("F");
    beam.GetLoads().push_back(CPureLoads{});
    s.GetBeams().push_back(beam);
    s.GetJoints() = {CJoint(1, {100, 300}, "F"), CJoint(2, {200, 300}, "N")};
    s.GetDofJoints() = {s.GetJoints()[1]};
    doc.m_ptOrigin = {40, 420};
    doc.SetGeometryLock("set");
    return doc;
}

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

void RunFirstStages(CTrabexDoc& doc) {
    bool pending = true;
    doc.m_structure.BuildJoints(pending);
    doc.m_structure.AssignProperties();
    doc.m_structure.ComputeElementStiffness();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<unsigned char> bytes(data, data + size);
    CTrabexDoc doc = MakeOpenProblem();
    const std::vector<unsigned char> before = StoreProblemBytes(doc);

    std::string error;
    if (!LoadProblemBytes(doc, bytes, "fuzz", error)) {
        Require(error.rfind("Cannot open problem file \"fuzz\": ", 0) == 0);
        Require(StoreProblemBytes(doc) == before);
        Require(doc.m_bGeometryLocked && doc.m_structure.GetDofJoints().size() == 1);
        return 0;
    }
    Require(doc.m_structure.GetDofJoints().empty() && !doc.m_bGeometryLocked);
    const std::vector<unsigned char> stored = StoreProblemBytes(doc);
    CTrabexDoc again;
    Require(LoadProblemBytes(again, stored, "again", error));
    Require(StoreProblemBytes(again) == stored);
    RunFirstStages(doc);
    return 0;
}
