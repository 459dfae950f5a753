/*
 * Tests that a beam whose sample lists the sampling did not keep shows the same as one whose lists
 * were kept. The first test analyses a loaded frame and records what is shown: both diagrams drawn
 * into recording DCs, the summary lines, and the results dialog's fields and graphs. It then
 * resamples with less room and records and compares everything again. The second test writes end
 * forces by hand and checks the bounds noted for a beam with no sorted list. Bounds must match the
 * front and back of the list it had, including infinite and not-a-number samples.
 */
#include "analysis/SampleLists.h"
#include "document/AnalyseProblem.h"
#include "output/SummaryLines.h"
#include "res/resource.h"
#include "results/ResultsDlg.h"
#include "results/StructureDiagrams.h"
#include "testsupport/EditStructure.h"
#include "testsupport/FrameBuilder.h"
#include "testsupport/RecordingDC.h"
#include "testsupport/RecordingDialogHost.h"
#include "testsupport/RecordingMessageSink.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

using B = CFrameBuilder;

// A portal with a loaded beam, a loaded rafter and a loaded column: every kind of load and
// of member the samplings treat apart.
CFrameBuilder LoadedFrame() {
    CFrameBuilder frame;
    frame.Group(1, 205, 64.6, 14140, 896, 0.275);
    frame.Load(frame.Beam({100, 400}, {100, 340}, "F", "N"), B::UniformLoad(3, 1, 5));
    frame.Load(frame.Beam({100, 340}, {180, 340}, "N", "N"), B::PointLoad(20, 3))
        .Load(1, B::UniformLoad(5, 0, 8));
    frame.Load(frame.Beam({180, 340}, {230, 300}, "N", "N"), B::GlobalUniformLoad(4, 0, 6))
        .Load(2, B::GlobalPointLoad(7, 2.5));
    frame.Beam({230, 300}, {230, 400}, "N", "P");
    frame.JointLoad({100, 340}, 10, 0, 0);
    return frame;
}

// Compares kind, points, text and state one op at a time, in order. Two drawings match only if the
// same ops come in the same sequence.
bool SameOps(const std::vector<DrawOp>& a, const std::vector<DrawOp>& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].kind != b[i].kind || a[i].points != b[i].points || a[i].text != b[i].text ||
            !(a[i].state == b[i].state)) {
            return false;
        }
    }
    return true;
}

// Equal, or both not a number.
bool SameNumber(double a, double b) {
    // Not-a-number compares unequal even to itself, so a plain == would fail two bounds taken from
    // the same sorted list.
    return a == b || (std::isnan(a) && std::isnan(b));
}

// Everything the desktop program shows of the samples: both diagrams, the printed summary,
// and the results dialog's fields and graphs for queries along every beam.
struct Shown {
    std::vector<DrawOp> moments;
    std::vector<DrawOp> shears;
    std::vector<std::string> summary;
    std::vector<std::string> fields;
    std::vector<std::vector<CRecordingGraph::Point>> graphs;
};

Shown WhatIsShown(CTrabexDoc& doc) {
    Shown shown;
    const CStructure& structure = doc.GetStructure();
    CRecordingDC momentDC;
    DrawBendingMoments(momentDC, structure);
    shown.moments = momentDC.Ops();
    CRecordingDC shearDC;
    DrawShearForces(shearDC, structure);
    shown.shears = shearDC.Ops();
    shown.summary = ResultSummaryLines(structure);
    CResultsDlg dlg{doc};
    CRecordingDialogHost host{dlg};
    host.Open();
    // Beams are numbered from 1 in the dialog, so the loop runs 1..size.
    for (std::size_t b = 1; b <= structure.GetBeams().size(); ++b) {
        for (const char* position : {"0", "0.01", "2.345", "4", "6.4", "100"}) {
            // Beam number, position and the joint field are retyped before every query so each
            // query depends only on its own inputs. For each beam the graphs are read once, after
            // its last query.
            host.Type(IDC_BEAMNO, std::to_string(b));
            host.Type(IDC_LENGTH, position);
            host.Type(IDC_NO_JOINT, "1");
            host.Click(IDC_QUERY);
            for (const unsigned nID : {IDC_BMLENGTH, IDC_BMOM, IDC_SFDISTR, IDC_SF, IDC_SHEARSF}) {
                shown.fields.push_back(host.Text(nID));
            }
        }
        shown.graphs.push_back(host.Graph(IDC_BMNTGRAPH).Points());
        shown.graphs.push_back(host.Graph(IDC_SFNTGRAPH).Points());
    }
    return shown;
}

// A beam whose lists the sampling did not keep shows exactly what the kept lists show: its
// samples are worked out again for each reader, and the ends of its sorted lists are noted.
TEST(UnkeptSamples, ShowExactlyWhatKeptListsShow) {
    CTrabexDoc doc;
    LoadedFrame().BuildInto(doc);
    CRecordingMessageSink messages;
    // Analysis must succeed without messages. Otherwise the comparison below could pass between
    // two empty outputs, which the moments check also guards against.
    ASSERT_TRUE(AnalyseProblem(doc, messages));
    ASSERT_TRUE(messages.Messages().empty());
    const Shown kept = WhatIsShown(doc);
    ASSERT_FALSE(kept.moments.empty());

    CStructure& structure = EditStructure(doc);
    // Room for the first beam's moment samples plus two. As the loop checks, this keeps the lists
    // of beam 1 only.
    const std::size_t firstBeamSamples = structure.GetBeams().front().GetBM().size() + 2;
    struct Case {
        const char* name;
        std::size_t room;
        std::size_t keptBeams;
    };
    for (const Case c : {Case{"none kept", 0, 0}, Case{"first beam kept", firstBeamSamples, 1}}) {
        SCOPED_TRACE(c.name);
        // Both samplings must still succeed with room 0, when no beam keeps its lists.
        ASSERT_TRUE(structure.SampleBendingMoments(c.room));
        ASSERT_TRUE(structure.SampleShearForces(c.room));
        const std::vector<CBeam>& beams = structure.GetBeams();
        for (std::size_t b = 0; b < beams.size(); ++b) {
            // Beams before keptBeams must keep their moment, sorted shear and free moment lists;
            // every later beam must have all three empty.
            const bool keeps = b < c.keptBeams;
            EXPECT_EQ(beams[b].GetBM().empty(), !keeps) << "beam " << b + 1;
            EXPECT_EQ(beams[b].GetSFSorted().empty(), !keeps) << "beam " << b + 1;
            EXPECT_EQ(beams[b].GetFreeBM().empty(), !keeps) << "beam " << b + 1;
        }
        const Shown unkept = WhatIsShown(doc);
        EXPECT_TRUE(SameOps(unkept.moments, kept.moments));
        EXPECT_TRUE(SameOps(unkept.shears, kept.shears));
        EXPECT_EQ(unkept.summary, kept.summary);
        EXPECT_EQ(unkept.fields, kept.fields);
        EXPECT_EQ(unkept.graphs, kept.graphs);
    }
}

// The noted ends are those of the sorted list, whatever the samples: one that is not a number
// sorts last, and an infinity is no finite sample.
TEST(UnkeptSamples, NoteTheEndsOfTheSortedListAndWhetherAllAreFinite) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        double end1Moment;
        double end2Moment;
        bool finite;
    };
    for (const Case c : {Case{"finite", -30, 12, true}, Case{"infinite", -kInf, 12, false},
                         Case{"not a number", kNaN, 12, false}}) {
        SCOPED_TRACE(c.name);
        CStructure structure;
        CFrameBuilder frame;
        frame.Group(1, 205, 64.6, 14140);
        frame.Load(frame.Beam({100, 300}, {150, 300}, "F", "N"), B::PointLoad(10, 2));
        frame.BuildInto(structure);
        CBeam& beam = structure.GetBeams().front();
        // Rows 2 and 5 of column 0 take the end moments the case names.
        beam.GetEndForces()(2, 0) = c.end1Moment;
        beam.GetEndForces()(5, 0) = c.end2Moment;
        beam.GetSimpleReactions()(0, 0) = 6;
        // Sampling with the default room keeps the sorted list and reports whether every sample is
        // finite. With -infinity or not-a-number at end 1 it reports false.
        EXPECT_EQ(structure.SampleBendingMoments(), c.finite);
        const std::vector<double> sorted = beam.GetBMSorted();
        ASSERT_FALSE(sorted.empty());
        // Room 0 drops the sorted list but must give the same finite answer.
        EXPECT_EQ(structure.SampleBendingMoments(0), c.finite);
        EXPECT_TRUE(beam.GetBMSorted().empty());
        // The noted bounds must be the kept list's ends. With -infinity the least bound is
        // -infinity; with not-a-number that value sorts last and becomes the greatest, hence
        // SameNumber.
        const std::optional<CBeam::SampleBounds> bounds = MomentBounds(beam);
        ASSERT_TRUE(bounds.has_value());
        EXPECT_PRED2(SameNumber, bounds->least, sorted.front());
        EXPECT_PRED2(SameNumber, bounds->greatest, sorted.back());
    }
}

} // namespace
