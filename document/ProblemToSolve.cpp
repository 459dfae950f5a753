#include "ProblemToSolve.h"

#include "DrawingOrder.h"
#include "ProblemFile.h"
#include "TrabexDoc.h"

#include <ostream>

int ReadProblemToSolve(CTrabexDoc& doc, const std::string& path, SampleUse use,
                       std::ostream& errors) {
    std::string error;
    if (!LoadProblemFile(doc, path, error, use)) {
        errors << error << '\n';
        return kExitUnreadable;
    }
    if (!doc.Flags().m_bLoadsComplete) {
        errors << "trabex-solve: the loads of " << path
               << " are not complete, so there is nothing to solve yet (finish the problem and "
                  "choose \"Loads Complete\" in Trabex).\n";
        return kExitNotSolved;
    }
    OrderBeamEnds(doc);
    return kExitSolved;
}
