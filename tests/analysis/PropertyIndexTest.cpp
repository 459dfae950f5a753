#include "analysis/PropertyIndex.h"
#include "analysis/Structure.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

CBeamProperties Group(int number, double value) {
    CBeamProperties group;
    group.m_nProperty = number;
    group.SetArea(value);
    group.SetPlasticModulus(value + 0.1);
    group.SetYieldStress(value + 0.2);
    group.SetSecondMoment(value + 0.3);
    group.SetYoungsModulus(value + 0.4);
    return group;
}

void ExpectSameSection(const CBeam& got, const CBeam& want, const std::string& where) {
    SCOPED_TRACE(where);
    EXPECT_EQ(got.GetArea(), want.GetArea());
    EXPECT_EQ(got.GetPlasticModulus(), want.GetPlasticModulus());
    EXPECT_EQ(got.GetYieldStress(), want.GetYieldStress());
    EXPECT_EQ(got.GetSecondMoment(), want.GetSecondMoment());
    EXPECT_EQ(got.GetYoungsModulus(), want.GetYoungsModulus());
}

// The last group with a number is its group; a number no group carries finds none.
TEST(PropertyIndex, FindsTheLastGroupOfANumber) {
    const std::vector<CBeamProperties> groups = {Group(5, 1), Group(2, 2), Group(5, 3),
                                                 Group(9, 4), Group(2, 5), Group(5, 6)};
    const CPropertyIndex index(groups);
    struct Case {
        int number;
        const CBeamProperties* want;
    };
    const Case cases[] = {{5, &groups[5]}, {2, &groups[4]}, {9, &groups[3]},
                          {1, nullptr},    {3, nullptr},    {10, nullptr}};
    for (const Case& c : cases) {
        EXPECT_EQ(index.Find(c.number), c.want) << "number " << c.number;
    }
    EXPECT_EQ(CPropertyIndex(std::vector<CBeamProperties>{}).Find(1), nullptr);
}

// Both passes over the beams give every beam exactly what reading the whole list of groups
// gives it: random lists with repeated numbers, beams whose number no group carries keeping
// the values they had.
TEST(PropertyIndex, PassesGiveWhatReadingTheListGives) {
    std::mt19937 random(20261217);
    for (int round = 0; round < 60; ++round) {
        const int numbers = 1 + round % 12;
        std::uniform_int_distribution<int> number(1, numbers + 2);
        std::uniform_int_distribution<int> groupCount(0, 3 * numbers);
        std::vector<CBeamProperties> groups;
        const int count = groupCount(random);
        for (int g = 0; g < count; ++g) {
            groups.push_back(Group(number(random), 10.0 * g + round));
        }
        std::vector<int> beamNumbers;
        for (int b = 0; b < 20; ++b) {
            beamNumbers.push_back(number(random));
        }
        // A beam as an earlier pass left it: copies of beams do not carry section values, so
        // each is given them where it lies.
        const auto earlier = [](CBeam& beam, std::size_t b) {
            beam.FetchProperties({Group(beam.GetProperty(), 1000.0 + static_cast<double>(b))});
        };
        const auto build = [&] {
            CStructure structure;
            structure.GetProperties() = groups;
            for (std::size_t b = 0; b < beamNumbers.size(); ++b) {
                const int y = 10 * static_cast<int>(b);
                CBeam& beam = structure.GetBeams().emplace_back(static_cast<int>(b) + 1,
                                                                CPoint{0, y}, CPoint{100, y});
                beam.ComputeLength();
                beam.SetProperty(beamNumbers[b]);
            }
            for (std::size_t b = 0; b < beamNumbers.size(); ++b) {
                earlier(structure.GetBeams()[b], b);
            }
            return structure;
        };
        CStructure assigned = build();
        assigned.AssignProperties();
        CStructure stiffness = build();
        stiffness.ComputeElementStiffness();
        for (std::size_t b = 0; b < beamNumbers.size(); ++b) {
            CBeam want(static_cast<int>(b) + 1, {0, 0}, {100, 0});
            want.SetProperty(beamNumbers[b]);
            earlier(want, b);
            want.FetchProperties(groups);
            const std::string where =
                "round " + std::to_string(round) + " beam " + std::to_string(b);
            ExpectSameSection(assigned.GetBeams()[b], want, "assign, " + where);
            ExpectSameSection(stiffness.GetBeams()[b], want, "stiffness, " + where);
        }
    }
}

} // namespace
