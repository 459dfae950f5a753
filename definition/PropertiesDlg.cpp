/*
 * Collects one beam property group (area, plastic modulus, second moment, yield stress, Young's
 * modulus) under a group number. DoDataExchange reads and range-checks every field against the
 * section limits. OnOK copies the checked values into a CBeamProperties and hands it to the
 * document. OnQuery looks a number up in the document and refills the fields from the group it
 * finds.
 */
#include "PropertiesDlg.h"

#include "document/TrabexDoc.h"
#include "model/SectionLimits.h"
#include "platform/DataExchange.h"
#include "res/resource.h"

#include <algorithm>

namespace {

constexpr CDialogItem kItems[] = {
    {IDC_PROPNUMB, EDialogItem::Edit},    {IDC_AREA, EDialogItem::Edit},
    {IDC_YIELDSTRESS, EDialogItem::Edit}, {IDC_SECTIONMODULUS, EDialogItem::Edit},
    {IDC_SECMOMAREA, EDialogItem::Edit},  {IDC_YOUNGSMOD, EDialogItem::Edit},
    {IDOK, EDialogItem::DefaultButton},   {IDC_QUERY, EDialogItem::Button},
    {IDCANCEL, EDialogItem::Button},
};
constexpr CDialogTemplate kTemplate{IDD_PROPERTIES, "Beam Properties", kItems};

// Highest group number the dialog accepts. It also bounds the lookup in OnQuery, so the cast to
// int there always stays in range.
constexpr unsigned kLargestGroupNumber = 10000;

} // namespace

CPropertiesDlg::CPropertiesDlg(CTrabexDoc& doc) : CDialog(kTemplate), m_doc(doc) {}

std::span<const CCmdEntry> CPropertiesDlg::GetMessageMap() const {
    static const CCmdEntry map[] = {CCmdEntry::Command(IDC_QUERY, &CPropertiesDlg::OnQuery)};
    return map;
}

void CPropertiesDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_PROPNUMB, m_nProperty);
    DDV_MinMaxUInt(pDX, m_nProperty, 1, kLargestGroupNumber);
    DDX_Text(pDX, IDC_AREA, m_dArea);
    // Two separate checks, so a zero or negative area and an oversized one get different messages.
    DDV_Condition(pDX, m_dArea > 0, "*N.B: Beam X-Area must be > 0!!");
    DDV_Condition(pDX, m_dArea <= kMaxArea, "*N.B: Beam X-Area must be defined reasonably!!");
    DDX_Text(pDX, IDC_SECTIONMODULUS, m_dPlasticModulus);
    DDV_Condition(pDX, m_dPlasticModulus > 0 && m_dPlasticModulus <= kMaxPlasticModulus,
                  "*N.B: Beam Section Modulus must be defined reasonably!!");
    DDX_Text(pDX, IDC_SECMOMAREA, m_dSecondMoment);
    DDV_Condition(pDX, m_dSecondMoment > 0 && m_dSecondMoment <= kMaxSecondMoment,
                  "*N.B: Beam Second Moment Of Area must be defined reasonably!!");
    DDX_Text(pDX, IDC_YIELDSTRESS, m_dYieldStress);
    DDV_Condition(pDX, m_dYieldStress > 0 && m_dYieldStress <= kMaxYieldStress,
                  "*N.B: Beam Yield Stress must be defined reasonably!!");
    DDX_Text(pDX, IDC_YOUNGSMOD, m_dYoungsModulus);
    DDV_Condition(pDX, m_dYoungsModulus > 0 && m_dYoungsModulus <= kMaxYoungsModulus,
                  "*N.B: Beam Young's modulus must be defined reasonably!!");
}

void CPropertiesDlg::OnOK() {
    // False when any field was refused; the dialog then stays open and nothing is stored.
    if (!UpdateData(true)) {
        return;
    }
    // Where numbers repeat, the dialog shows and changes the first group with the number.
    CBeamProperties group;
    // The number passed the 1..10000 check, so the cast to int cannot overflow.
    group.m_nProperty = static_cast<int>(m_nProperty);
    group.SetArea(m_dArea);
    group.SetPlasticModulus(m_dPlasticModulus);
    group.SetYieldStress(m_dYieldStress);
    group.SetSecondMoment(m_dSecondMoment);
    group.SetYoungsModulus(m_dYoungsModulus);
    m_doc.DefinePropertyGroup(group);
    EndDialog(IDOK);
}

// A refused field has shown its message; the query still looks the number up.
void CPropertiesDlg::OnQuery() {
    // The result is ignored, so a refused field does not stop the lookup.
    UpdateData(true);
    const CBeamProperties* group = m_nProperty <= kLargestGroupNumber
                                       ? m_doc.FindPropertyGroup(static_cast<int>(m_nProperty))
                                       : nullptr;
    // When no group is found, the fields keep what was typed and are written back unchanged.
    if (group != nullptr) {
        m_dArea = group->GetArea();
        m_dPlasticModulus = group->GetPlasticModulus();
        m_dSecondMoment = group->GetSecondMoment();
        m_dYieldStress = group->GetYieldStress();
        m_dYoungsModulus = group->GetYoungsModulus();
        m_nProperty = static_cast<unsigned>(group->m_nProperty);
    }
    // Pushes the looked-up values, or the typed ones, back into the controls.
    UpdateData(false);
}
