#include "analysis/SamplingLimits.h"
#include "model/Beam.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace {

struct BeamRun {
    std::size_t count;
    double length; // metres
    std::size_t sets;
};

std::vector<CBeam> MakeBeams(const std::vector<BeamRun>& runs) {
    std::vector<CBeam> beams;
    for (const BeamRun& run : runs) {
        CBeam beam;
        beam.SetLength(run.length);
        beam.GetLoads().assign(run.sets, CPureLoads{});
        beams.insert(beams.end(), run.count, beam);
    }
    return beams;
}

// Numbers near the bounds are where a message most needs its digits: a total that rounds to
// the bound itself must still read as more than it, and never in exponent form ("3e+05").
TEST(SamplingLimits, FaultsNameTheirNumbersInFullAndOverTheBound) {
    struct Case {
        const char* name;
        std::vector<BeamRun> runs;
        std::string fault;
    };
    const Case cases[] = {
        {"299 km of beams", {{299, 1000, 0}}, ""},
        {"300 km and 0.4 m of beams",
         {{300, 1000, 0}, {1, 0.4, 0}},
         "its beams measure 300001 m in all, more than the 300 km of beams a problem may hold."},
        {"301 km of beams",
         {{301, 1000, 0}},
         "its beams measure 301000 m in all, more than the 300 km of beams a problem may hold."},
        // Both ends of every beam are sampled: 300 km in 300 beams is 600 stations too many.
        {"300 km of beams exactly",
         {{300, 1000, 0}},
         "its 300 beams would be sampled at 30000600 stations in all, more than the 30 million "
         "a problem may hold."},
        {"half a metre short of 300 km",
         {{299, 1000, 0}, {1, 999.5, 0}},
         "its 300 beams would be sampled at 30000550 stations in all, more than the 30 million "
         "a problem may hold."},
        {"100 km of beams with 31 load sets each",
         {{100, 1000, 31}},
         "its beams carry too many load sets for their length: 3100 load sets on 100000 m of "
         "beams, which would take every repaint about 310006200 load evaluations, more than the "
         "300 million a problem may take."},
        {"100 km of beams with 29 load sets each", {{100, 1000, 29}}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FindSamplingFault(MakeBeams(c.runs)), c.fault);
    }
}

} // namespace
