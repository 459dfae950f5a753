#pragma once

#include <QString>

// Where a test leaves the screenshots and PDFs that a person may want to look at: a temporary
// folder of this test process, removed at its end unless TRABEX_KEEP_ARTIFACTS is set (then
// its path is printed at the start).
QString ArtifactPath(const QString& fileName);
