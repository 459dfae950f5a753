#include "Archive.h"
#include "PureLoads.h"

// In the file the global point load comes before the global distributed load.
void CPureLoads::Serialize(CArchive& ar) {
    for (double CPureLoads::*field : kLoadFields) {
        if (ar.IsStoring()) {
            ar << this->*field;
        } else {
            ar >> this->*field;
        }
    }
}
