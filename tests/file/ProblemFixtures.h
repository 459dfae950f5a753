#pragma once

#include "document/TrabexDoc.h"

#include <string>
#include <vector>

// The problems of the fixture files in tests/data, built by hand through the records' own
// operations, and helpers to compare whole problems.
namespace fixtures {

std::vector<unsigned char> ReadFixture(const std::string& name);

// One beam, two joints, one group, two points (one_beam.bin), or the same with three load sets
// on the beam (three_loads.bin).
CTrabexDoc MakeOneBeamProblem();
CTrabexDoc MakeThreeLoadsProblem();

// Fails the current test, naming the first field that differs.
void ExpectSameProblem(CTrabexDoc& expected, CTrabexDoc& actual);

// Reads a little-endian 32-bit integer at a byte offset, and writes one.
int IntAt(const std::vector<unsigned char>& bytes, std::size_t offset);
void SetIntAt(std::vector<unsigned char>& bytes, std::size_t offset, int value);

} // namespace fixtures
