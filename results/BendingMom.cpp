#include "BendingMom.h"

#include "model/TrabexDoc.h"
#include "res/resource.h"

std::span<const CCmdEntry> CBendingMom::GetMessageMap() const {
    static const CCmdEntry map[] = {
        CCmdEntry::Command(ID_BMD, &CBendingMom::OnBmd),
        CCmdEntry::Command(ID_SFD, &CBendingMom::OnSfd),
        CCmdEntry::Command(ID_DISP, &CBendingMom::OnDisp),
        CCmdEntry::Command(ID_RESULTS, &CBendingMom::OnResults),
        CCmdEntry::Command(ID_FILE_PRINT, &CBendingMom::OnFilePrint),
        CCmdEntry::Command(ID_FILE_PRINT_DIRECT, &CBendingMom::OnFilePrint),
        CCmdEntry::Command(ID_FILE_PRINT_PREVIEW, &CBendingMom::OnFilePrintPreview),
    };
    return map;
}

void CBendingMom::OnDraw(CDC& /*dc*/) {}

void CBendingMom::OnBmd() {
    m_bShowBMD = true;
    m_bShowSway = false;
    m_bShowSFD = false;
    GetDocument()->m_bBMDShown = true;
    Invalidate(true);
}

void CBendingMom::OnSfd() {
    m_bShowSFD = true;
    GetDocument()->m_bSFDShown = true;
    m_bShowBMD = false;
    m_bShowSway = false;
    Invalidate(true);
}

void CBendingMom::OnDisp() {
    m_bShowBMD = false;
    m_bShowSFD = false;
    m_bShowSway = true;
    Invalidate(true);
}

void CBendingMom::OnResults() {
    Invalidate(true);
}
