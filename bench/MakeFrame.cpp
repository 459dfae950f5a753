// Writes the problem file of a generated rigid frame, for measuring trabex-solve as a process:
//   trabex-make-frame STOREYS BAYS FILE

#include "document/ProblemFile.h"
#include "document/TrabexDoc.h"
#include "testsupport/FrameBuilder.h"

#include <cstdlib>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: trabex-make-frame STOREYS BAYS FILE\n";
        return 2;
    }
    CTrabexDoc doc;
    CFrameBuilder::RigidFrame(std::atoi(argv[1]), std::atoi(argv[2])).BuildInto(doc);
    std::string error;
    if (!SaveProblemFile(doc, argv[3], error)) {
        std::cerr << error << '\n';
        return 1;
    }
    return 0;
}
