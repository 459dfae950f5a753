#include "TrabexDoc.h"

#include "model/Archive.h"

CTrabexDoc::CTrabexDoc() {
    for (const StageFlag& stage : kStageFlags) {
        this->*stage.flag = stage.initial;
    }
}

void CTrabexDoc::SetGeometryLock(const std::string& word) {
    m_bGeometryLocked = word == "set";
}

void CTrabexDoc::ResetStageFlags() {
    for (const StageFlag& stage : kStageFlags) {
        if (stage.flag != &CTrabexDoc::m_bSameMaterial) {
            this->*stage.flag = stage.initial;
        }
    }
}

// The structure's lists, the drawing origin, then the stage flags in their file order.
void CTrabexDoc::Serialize(CArchive& ar) {
    m_structure.Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_ptOrigin;
        for (const StageFlag& stage : kStageFlags) {
            ar << this->*stage.flag;
        }
    } else {
        ar >> m_ptOrigin;
        for (const StageFlag& stage : kStageFlags) {
            ar >> this->*stage.flag;
        }
    }
}
