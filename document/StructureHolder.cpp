#include "StructureHolder.h"

#include "model/Archive.h"

void CStructureHolder::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        m_structure.Serialize(ar);
        return;
    }
    ChangeModel([&ar](CStructure& structure) { structure.Serialize(ar); });
}
