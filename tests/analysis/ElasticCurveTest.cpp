#include "analysis/ElasticCurve.h"
#include "analysis/JointDisplacements.h"
#include "analysis/Structure.h"
#include "document/AnalyseProblem.h"
#include "document/TrabexDoc.h"
#include "testsupport/FrameBuilder.h"
#include "testsupport/RecordingMessageSink.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using B = CFrameBuilder;

// E = 200 kN/mm² and I = 1000 cm⁴ give EI = 2000 kNm².
constexpr double kEI = 2000;
constexpr double kRelative = 1e-6;

CFrameBuilder Section() {
    CFrameBuilder frame;
    frame.Group(1, 200, 10, 1000);
    return frame;
}

struct Solved {
    CTrabexDoc doc;
    explicit Solved(const CFrameBuilder& frame) {
        frame.BuildInto(doc);
        CRecordingMessageSink messages;
        solved = AnalyseProblem(doc, messages);
    }
    CElasticCurve Curve(std::size_t beam) const {
        const CStructure& s = doc.GetStructure();
        return CElasticCurve::Of(s, s.GetBeams().at(beam));
    }
    bool solved = false;
};

void ExpectRelative(double actual, double expected, const std::string& what) {
    EXPECT_NEAR(actual, expected, kRelative * std::fabs(expected)) << what;
}

// A textbook beam: the frame, which global component the formula gives (x or y, signed) at s
// metres from end 1, and where the largest deflection lies with its value.
struct TextbookCase {
    const char* name;
    CFrameBuilder frame;
    bool horizontal; // the formula gives the x displacement, not the y one
    std::function<double(double)> displacement;
    double maxAt;
    double maxValue;
};

std::vector<TextbookCase> TextbookCases() {
    std::vector<TextbookCase> cases;
    {
        // 5 m cantilever, 10 kN down at its tip: v = -P x² (3L - x) / 6EI, tip PL³/3EI.
        CFrameBuilder f = Section();
        f.Beam({100, 300}, {150, 300}, "F", "N");
        f.JointLoad({150, 300}, 0, 10, 0);
        const double p = 10;
        const double l = 5;
        cases.push_back({"cantilever", f, false,
                         [=](double x) { return -p * x * x * (3 * l - x) / (6 * kEI); }, l,
                         -p * l * l * l / (3 * kEI)});
    }
    {
        // 4 m column fixed at its foot, 6 kN to the right at its top (end 1): x measured from
        // the foot is 4 - s.
        CFrameBuilder f = Section();
        f.Beam({100, 300}, {100, 340}, "N", "F");
        f.JointLoad({100, 300}, 6, 0, 0);
        const double p = 6;
        const double l = 4;
        cases.push_back({"column cantilever", f, true,
                         [=](double s) {
                             const double x = l - s;
                             return p * x * x * (3 * l - x) / (6 * kEI);
                         },
                         0, p * l * l * l / (3 * kEI)});
    }
    {
        // 8 m simply supported, 10 kN/m: v = -w x (L³ - 2L x² + x³) / 24EI, 5wL⁴/384EI midway.
        CFrameBuilder f = Section();
        f.Load(f.Beam({100, 300}, {180, 300}, "P", "P"), B::UniformLoad(10, 0, 8));
        const double w = 10;
        const double l = 8;
        cases.push_back({"simply supported, uniform", f, false,
                         [=](double x) {
                             return -w * x * (l * l * l - 2 * l * x * x + x * x * x) / (24 * kEI);
                         },
                         l / 2, -5 * w * std::pow(l, 4) / (384 * kEI)});
    }
    {
        // 6 m simply supported, 12 kN at 2 m: v = -P b x (L² - b² - x²) / 6LEI left of the load,
        // the mirror right of it; the largest in the longer part, sqrt((L² - a²) / 3) from the
        // support at its end.
        CFrameBuilder f = Section();
        f.Load(f.Beam({100, 300}, {160, 300}, "P", "P"), B::PointLoad(12, 2));
        const double p = 12;
        const double l = 6;
        const double a = 2;
        const double b = l - a;
        const auto left = [=](double x, double far) {
            return -p * far * x * (l * l - far * far - x * x) / (6 * l * kEI);
        };
        const double xm = std::sqrt((l * l - a * a) / 3);
        cases.push_back({"simply supported, point load", f, false,
                         [=](double x) { return x <= a ? left(x, b) : left(l - x, a); }, l - xm,
                         left(xm, a)});
    }
    {
        // 4 m propped cantilever (fixed at end 1, propped at end 2), 10 kN/m: with x from the
        // prop, v = -w x (L³ - 3L x² + 2x³) / 48EI, largest at x = L (1 + sqrt 33) / 16, the
        // 0.4215 L of the tables.
        CFrameBuilder f = Section();
        f.Load(f.Beam({100, 300}, {140, 300}, "F", "P"), B::UniformLoad(10, 0, 4));
        const double w = 10;
        const double l = 4;
        const auto fromProp = [=](double x) {
            return -w * x * (l * l * l - 3 * l * x * x + 2 * x * x * x) / (48 * kEI);
        };
        const double xm = l * (1 + std::sqrt(33.0)) / 16;
        cases.push_back({"propped cantilever", f, false, [=](double s) { return fromProp(l - s); },
                         l - xm, fromProp(xm)});
    }
    return cases;
}

TEST(ElasticCurve, FollowsTheTextbookFormulas) {
    for (const TextbookCase& c : TextbookCases()) {
        SCOPED_TRACE(c.name);
        const Solved solved(c.frame);
        ASSERT_TRUE(solved.solved);
        const CElasticCurve curve = solved.Curve(0);
        const double length = curve.Length();
        for (int k = 0; k <= 20; ++k) {
            const double s = length * k / 20;
            const CElasticCurve::Displacement d = curve.At(s);
            ExpectRelative(c.horizontal ? d.x : d.y, c.displacement(s), "at " + std::to_string(s));
            EXPECT_NEAR(c.horizontal ? d.y : d.x, 0, 1e-12);
        }
        const CElasticCurve::Extreme largest = curve.LargestDisplacement();
        ExpectRelative(largest.s, c.maxAt, "where the largest lies");
        ExpectRelative(largest.value, std::fabs(c.maxValue), "the largest");
    }
}

// The propped cantilever's largest deflection from the chord is the same as its largest
// displacement: both ends stay put.
TEST(ElasticCurve, DeflectionFromTheChordOfSupportsThatStay) {
    CFrameBuilder f = Section();
    f.Load(f.Beam({100, 300}, {140, 300}, "F", "P"), B::UniformLoad(10, 0, 4));
    const Solved solved(f);
    ASSERT_TRUE(solved.solved);
    const CElasticCurve::Extreme e = solved.Curve(0).LargestDeflectionFromChord();
    const double xm = 4 * (1 + std::sqrt(33.0)) / 16;
    ExpectRelative(e.s, 4 - xm, "where");
    EXPECT_LT(e.value, 0);
}

// On frames whose joints move and turn, every curve starts and ends at its joints'
// displacements, leaves a rigid joint at the joint's rotation, and a chord-only beam (no load,
// no end moment difference) stays straight between them.
TEST(ElasticCurve, MeetsTheJointsOfFrames) {
    std::vector<std::pair<const char*, CFrameBuilder>> frames;
    {
        CFrameBuilder f = Section();
        f.Beam({100, 420}, {100, 370}, "F", "N");
        f.Load(f.Beam({100, 370}, {220, 370}, "N", "N"), B::UniformLoad(10, 0, 12));
        f.Beam({220, 370}, {220, 420}, "N", "P");
        f.JointLoad({100, 370}, 8, 0, 0);
        frames.emplace_back("portal", f);
    }
    {
        CFrameBuilder f = Section();
        f.Beam({100, 420}, {100, 370}, "F", "N");
        const int left = f.Beam({100, 370}, {160, 340}, "N", "N");
        f.Load(left, B::GlobalUniformLoad(5, 0, 6.708)).Load(left, B::PointLoad(4, 2));
        f.Load(f.Beam({160, 340}, {220, 370}, "N", "N"), B::GlobalPointLoad(7, 3));
        f.Beam({220, 370}, {220, 420}, "N", "F");
        f.JointLoad({160, 340}, 3, 0, 0);
        frames.emplace_back("pitched portal", f);
    }
    for (const auto& [name, frame] : frames) {
        SCOPED_TRACE(name);
        const Solved solved(frame);
        ASSERT_TRUE(solved.solved);
        const CStructure& structure = solved.doc.GetStructure();
        for (std::size_t i = 0; i < structure.GetBeams().size(); ++i) {
            const CBeam& beam = structure.GetBeams()[i];
            const CElasticCurve curve = solved.Curve(i);
            const auto joint = [&](CPoint at) {
                for (const CJoint& j : structure.GetJoints()) {
                    if (j.GetPos() == at) {
                        return DisplacementOf(structure, j);
                    }
                }
                return JointDisplacement{};
            };
            const JointDisplacement end1 = joint(beam.GetEnd1());
            const JointDisplacement end2 = joint(beam.GetEnd2());
            const double scale = 1e-9;
            EXPECT_NEAR(curve.At(0).x, end1.x, scale);
            EXPECT_NEAR(curve.At(0).y, end1.y, scale);
            EXPECT_NEAR(curve.At(curve.Length()).x, end2.x, scale);
            EXPECT_NEAR(curve.At(curve.Length()).y, end2.y, scale);
            // Rigid ends turn with their joints (the pinned foot's member is free to turn).
            if (beam.GetEnd1Cond() == "N") {
                EXPECT_NEAR(curve.Slope(0), end1.rotation, scale);
            }
            if (beam.GetEnd2Cond() == "N") {
                EXPECT_NEAR(curve.Slope(curve.Length()), end2.rotation, scale);
            }
        }
    }
}

} // namespace
