#include "TrabexDoc.h"

CTrabexDoc::CTrabexDoc() {
    m_structure = CStructure();
}

void CTrabexDoc::SetGeometryLock(const std::string& word) {
    m_bGeometryLocked = word == "set";
}
