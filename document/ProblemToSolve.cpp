/*
 * Prepares a problem file for a solver without a window. It writes one line to errors and returns
 * early when the file cannot be loaded or its loads are incomplete.
 */
#include "ProblemToSolve.h"

#include "DrawingOrder.h"
#include "ProblemFile.h"
#include "TrabexDoc.h"

#include <ostream>

ProblemReading ReadProblemToSolve(CTrabexDoc& doc, const std::string& path, SampleUse use,
                                  std::string_view program, std::ostream& errors) {
    std::string error;
    if (!LoadProblemFile(doc, path, error, use)) {
        errors << error << '\n';
        return ProblemReading::Unreadable;
    }
    if (!doc.Flags().m_bLoadsComplete) {
        errors << program << ": the loads of " << path
               << " are not complete, so there is nothing to solve yet (finish the problem and "
                  "choose \"Loads Complete\" in Trabex).\n";
        return ProblemReading::LoadsIncomplete;
    }
    // Ends are ordered only for a problem that will be solved.
    OrderBeamEnds(doc);
    return ProblemReading::Ready;
}
