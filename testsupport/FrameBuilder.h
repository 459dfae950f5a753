#pragma once

#include "model/BeamProperties.h"
#include "model/PureLoads.h"
#include "platform/Types.h"

#include <string>
#include <vector>

class CStructure;
class CTrabexDoc;

// Builds a complete problem in code, as the definition view and its dialogs would: points,
// joints, beams in drawing order with their lengths, property groups, member loads, supports
// and joint loads. Used for generated frames (examples, benchmarks) and for tests.
class CFrameBuilder {
public:
    // A property group: E in kN/mm², A in cm², I in cm⁴, plastic modulus in cm³ and yield
    // stress in kN/mm² (these two only matter to the safety factors of the results dialog).
    CFrameBuilder& Group(int number, double youngs, double area, double secondMoment,
                         double plasticModulus = 1000, double yieldStress = 0.275);
    // A beam between two pixel points with the end condition at each of them; the ends are put
    // in drawing order afterwards, the conditions going with their points. Returns the beam's
    // index (0-based).
    int Beam(CPoint a, CPoint b, const std::string& condA, const std::string& condB, int group = 1);
    CFrameBuilder& Load(int beam, const CPureLoads& set);
    // Horizontal (to the right), vertical (downward) force and anticlockwise couple.
    CFrameBuilder& JointLoad(CPoint at, double horizontal, double vertical, double couple);

    void BuildInto(CStructure& structure) const;
    // The structure, and the document's flags as a fully defined problem leaves them.
    void BuildInto(CTrabexDoc& doc) const;

    // A multi-storey rigid frame: 6 m bays, 4 m storeys, fixed feet on the line y = 420 from
    // x = 40, one section throughout, 10 kN/m on every floor beam and 5 kN to the right at the
    // left end of every floor.
    static CFrameBuilder RigidFrame(int storeys, int bays);

    static CPureLoads PointLoad(double p, double at);
    static CPureLoads UniformLoad(double w, double from, double to);
    static CPureLoads GlobalPointLoad(double p, double at);
    static CPureLoads GlobalUniformLoad(double w, double from, double to);

private:
    struct BeamSpec {
        CPoint a;
        CPoint b;
        std::string condA;
        std::string condB;
        int group = 1;
        std::vector<CPureLoads> loads;
    };
    struct JointLoadSpec {
        CPoint at;
        double horizontal = 0;
        double vertical = 0;
        double couple = 0;
    };
    std::vector<CBeamProperties> m_groups;
    std::vector<BeamSpec> m_beams;
    std::vector<JointLoadSpec> m_jointLoads;
};
