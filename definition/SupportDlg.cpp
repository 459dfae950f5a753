#include "SupportDlg.h"

#include "document/TrabexDoc.h"
#include "model/EndCondition.h"
#include "platform/DataExchange.h"
#include "platform/Format.h"
#include "res/resource.h"

namespace {

constexpr CDialogItem kItems[] = {
    {IDC_EDITBNum, EDialogItem::Edit},  {IDC_EDITEnd1, EDialogItem::Edit},
    {IDC_EDITEnd2, EDialogItem::Edit},  {IDC_JOINTNO, EDialogItem::Edit},
    {IDC_JOINTLD, EDialogItem::Edit},   {IDC_VJLod, EDialogItem::Edit},
    {IDC_HJLod, EDialogItem::Edit},     {IDCANCEL, EDialogItem::Button},
    {IDOK, EDialogItem::DefaultButton},
};
constexpr CDialogTemplate kTemplate{IDD_SUPPORT, "Support Definition", kItems};

bool IsEndCondition(const std::string& text) {
    return IsFixed(text) || IsPinned(text) || IsNormal(text);
}

} // namespace

CSupportDlg::CSupportDlg(const CTrabexDoc& doc) : CDialog(kTemplate), m_doc(doc) {}

// The fields show the beam's own conditions, so that OK without touching them keeps them:
// confirming only a joint load must not turn the beam's supports into "N" and "N".
bool CSupportDlg::OnInitDialog() {
    const auto& beams = m_doc.GetStructure().GetBeams();
    if (m_nBeam >= 1 && static_cast<std::size_t>(m_nBeam) <= beams.size()) {
        const CBeam& beam = beams[static_cast<std::size_t>(m_nBeam - 1)];
        m_strEnd1 = beam.GetEnd1Cond();
        m_strEnd2 = beam.GetEnd2Cond();
    }
    return CDialog::OnInitDialog();
}

void CSupportDlg::OnEditChange(unsigned nID) {
    if (nID == IDC_EDITEnd1 || nID == IDC_EDITEnd2) {
        m_bEndsEdited = true;
    } else if (nID == IDC_EDITBNum && !m_bEndsEdited) {
        if (const auto nBeam = ParseInteger(GetDlgItemText(IDC_EDITBNum))) {
            ShowEndConditionsOf(*nBeam);
        }
    }
}

void CSupportDlg::ShowEndConditionsOf(int nBeam) {
    const auto& beams = m_doc.GetStructure().GetBeams();
    if (nBeam < 1 || static_cast<std::size_t>(nBeam) > beams.size()) {
        return;
    }
    const CBeam& beam = beams[static_cast<std::size_t>(nBeam - 1)];
    SetDlgItemText(IDC_EDITEnd1, beam.GetEnd1Cond());
    SetDlgItemText(IDC_EDITEnd2, beam.GetEnd2Cond());
}

void CSupportDlg::DoDataExchange(CDataExchange* pDX) {
    const auto nJoints = static_cast<long long>(m_doc.GetStructure().GetJoints().size());
    const auto nBeams = static_cast<long long>(m_doc.GetStructure().GetBeams().size());
    DDX_Text(pDX, IDC_JOINTNO, m_nJoint);
    DDV_MinMaxInt(pDX, m_nJoint, 0, 10000);
    DDV_Condition(pDX, m_nJoint >= 0 && m_nJoint <= nJoints,
                  "Joint number should be from 0 to number of Joints in diagram");
    DDX_Text(pDX, IDC_EDITBNum, m_nBeam);
    DDV_Condition(pDX, m_nBeam >= 1 && m_nBeam <= nBeams,
                  "Beam number should be from 1 to number in diagram");
    // Any other letter used to be stored and then read as a fixed end by the analysis but as
    // "N" by the problem file: only the three conditions are taken.
    DDX_Text(pDX, IDC_EDITEnd1, m_strEnd1);
    DDV_MaxChars(pDX, m_strEnd1, 1);
    DDV_Condition(pDX, IsEndCondition(m_strEnd1), "*N.B: End conditions must be F, P or N!!");
    DDX_Text(pDX, IDC_EDITEnd2, m_strEnd2);
    DDV_MaxChars(pDX, m_strEnd2, 1);
    DDV_Condition(pDX, IsEndCondition(m_strEnd2), "*N.B: End conditions must be F, P or N!!");
    DDX_Text(pDX, IDC_JOINTLD, m_dCouple);
    DDX_Text(pDX, IDC_VJLod, m_dVertLoad);
    DDX_Text(pDX, IDC_HJLod, m_dHorizLoad);
}
