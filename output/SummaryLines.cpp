/*
 * Produces the text summary a line at a time: a title, two lines per beam that has a sample, and
 * one per joint. ForEachResultSummaryLine does the work, building each line in one reused string
 * through CLine and passing it to the sink. The two ResultSummaryLines overloads collect those
 * lines into a vector; the one-argument form first samples every beam. Because the buffer is
 * rewritten for each line, a sink must copy the text if it keeps it.
 */
#include "SummaryLines.h"

#include "NumberFormat.h"
#include "Units.h"
#include "analysis/JointDisplacements.h"
#include "analysis/Structure.h"

#include <string>

namespace {

// Builds each line of the summary in one buffer: a summary of a big frame has many thousand.
class CLine {
public:
    // Clearing keeps the string's capacity, so each temporary CLine starts a fresh line in storage
    // already allocated.
    explicit CLine(std::string& text) : m_text(text) { m_text.clear(); }
    CLine& operator<<(const char* text) {
        m_text += text;
        return *this;
    }
    CLine& operator<<(int number) {
        m_text += std::to_string(number);
        return *this;
    }
    // The "%0.3f" of the summary's lines.
    CLine& operator<<(double value) {
        AppendFixedText(m_text, value, kResultDecimals);
        return *this;
    }

private:
    // Held by reference: a CLine must not outlive the string it writes into.
    std::string& m_text;
};

// Two lines: the moments, then the shears, at end 1, midspan and end 2.
void BeamLines(const CBeam& beam, const CBeamSamples& samples, std::string& text,
               const SummaryLineSink& line) {
    using P = CSampleSeries;
    const CSampleSeries& bm = samples.Moments();
    const CSampleSeries& sf = samples.Shears();
    // The moment series is read at three fixed places: end 1, midspan and end 2.
    CLine(text) << "Beam{" << beam.GetBeam() << "}: Bend.Mom at End1= {" << bm.At(P::End1)
                << "}knm, Midspan= {" << bm.At(P::Midspan) << "}knm, End2= {" << bm.At(P::End2)
                << "}knm";
    line(text);
    CLine(text) << "Beam{" << beam.GetBeam() << "}: Shear. Force at End1= {" << sf.At(P::End1)
                << "}kn, Midspan= {" << sf.At(P::Midspan) << "}kn, End2= {" << sf.At(P::End2)
                << "}kn";
    line(text);
}

} // namespace

std::vector<std::string> ResultSummaryLines(const CStructure& structure) {
    std::vector<CBeamSamples> samples;
    samples.reserve(structure.GetBeams().size());
    for (const CBeam& beam : structure.GetBeams()) {
        // One sample per beam in beam order, so the pairing by index in ForEachResultSummaryLine
        // covers every beam.
        samples.push_back(CBeamSamples::Of(beam));
    }
    return ResultSummaryLines(structure, samples);
}

std::vector<std::string> ResultSummaryLines(const CStructure& structure,
                                            const std::vector<CBeamSamples>& samples) {
    std::vector<std::string> lines;
    // One title line, two lines per beam and one per joint. This is exact when there is a sample
    // for every beam.
    lines.reserve(1 + 2 * structure.GetBeams().size() + structure.GetJoints().size());
    ForEachResultSummaryLine(structure, samples,
                             [&lines](const std::string& text) { lines.push_back(text); });
    return lines;
}

void ForEachResultSummaryLine(const CStructure& structure, const std::vector<CBeamSamples>& samples,
                              const SummaryLineSink& line) {
    std::string text = "Structural Result Summary:";
    line(text);
    // Reserved once after the title. Later clears keep this capacity for every line that follows.
    text.reserve(112);
    const std::vector<CBeam>& beams = structure.GetBeams();
    // Beams past the end of samples are not summarised.
    for (std::size_t i = 0; i < beams.size() && i < samples.size(); ++i) {
        BeamLines(beams[i], samples[i], text, line);
    }
    const std::vector<CJoint>& joints = structure.GetJoints();
    // Indexed by joint position, so there must be one entry per joint in GetJoints order.
    const std::vector<JointDisplacement> displacements = JointDisplacements(structure);
    for (std::size_t i = 0; i < joints.size(); ++i) {
        const JointDisplacement& d = displacements[i];
        // Thousandths of a radian under the word "rads".
        CLine(text) << "Joint number {" << joints[i].GetJoint() << "}, disp. X= {"
                    << d.x * kMillimetresPerMetre << "} mm, disp. Y= {"
                    << d.y * kMillimetresPerMetre << "} mm, rotation= {"
                    << d.rotation * kMilliradiansPerRadian << "} rads";
        line(text);
    }
}
