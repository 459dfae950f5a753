#include "SupportDlg.h"

#include "document/TrabexDoc.h"
#include "model/EndCondition.h"
#include "platform/DataExchange.h"
#include "platform/Format.h"
#include "res/resource.h"

#include <string>
#include <vector>

namespace {

constexpr CDialogItem kItems[] = {
    {IDC_EDITBNum, EDialogItem::Edit},  {IDC_EDITEnd1, EDialogItem::Edit},
    {IDC_EDITEnd2, EDialogItem::Edit},  {IDC_JOINTNO, EDialogItem::Edit},
    {IDC_JOINTLD, EDialogItem::Edit},   {IDC_VJLod, EDialogItem::Edit},
    {IDC_HJLod, EDialogItem::Edit},     {IDCANCEL, EDialogItem::Button},
    {IDOK, EDialogItem::DefaultButton}, {IDC_ENDJOINTS, EDialogItem::Static},
};
constexpr CDialogTemplate kTemplate{IDD_SUPPORT, "Support Definition", kItems};

bool IsEndCondition(const std::string& text) {
    return IsFixed(text) || IsPinned(text) || IsNormal(text);
}

// The number of the first joint standing exactly on the point, as the analysis finds the joint
// of a beam end; 0 when none does.
int JointAt(const std::vector<CJoint>& joints, CPoint at) {
    for (const CJoint& joint : joints) {
        if (joint.GetPos() == at) {
            return joint.GetJoint();
        }
    }
    return 0;
}

std::string DescribeEnd(int nEnd, int nJoint, const char* where) {
    const std::string joint = nJoint != 0 ? "joint " + std::to_string(nJoint) : "no joint";
    return "End " + std::to_string(nEnd) + ": " + joint + " (" + where + ")";
}

} // namespace

CSupportDlg::CSupportDlg(const CTrabexDoc& doc) : CDialog(kTemplate), m_doc(doc) {}

// The fields show the beam's own conditions, so that OK without touching them keeps them:
// confirming only a joint load must not turn the beam's supports into "N" and "N".
bool CSupportDlg::OnInitDialog() {
    if (const CBeam* beam = FindBeam(m_nBeam)) {
        m_strEnd1 = beam->GetEnd1Cond();
        m_strEnd2 = beam->GetEnd2Cond();
    }
    const bool bFocusFirst = CDialog::OnInitDialog();
    SetDlgItemText(IDC_ENDJOINTS, DescribeEnds(m_nBeam));
    return bFocusFirst;
}

// The ends are named for whatever is typed, even when the user has already typed conditions.
void CSupportDlg::OnEditChange(unsigned nID) {
    if (nID == IDC_EDITEnd1 || nID == IDC_EDITEnd2) {
        m_bEndsEdited = true;
    } else if (nID == IDC_EDITBNum) {
        const auto nBeam = ParseInteger(GetDlgItemText(IDC_EDITBNum));
        SetDlgItemText(IDC_ENDJOINTS, nBeam ? DescribeEnds(*nBeam) : std::string());
        if (nBeam && !m_bEndsEdited) {
            ShowEndConditionsOf(*nBeam);
        }
    }
}

void CSupportDlg::ShowEndConditionsOf(int nBeam) {
    if (const CBeam* beam = FindBeam(nBeam)) {
        SetDlgItemText(IDC_EDITEnd1, beam->GetEnd1Cond());
        SetDlgItemText(IDC_EDITEnd2, beam->GetEnd2Cond());
    }
}

const CBeam* CSupportDlg::FindBeam(int nBeam) const {
    const auto& beams = m_doc.GetStructure().GetBeams();
    if (nBeam < 1 || static_cast<std::size_t>(nBeam) > beams.size()) {
        return nullptr;
    }
    return &beams[static_cast<std::size_t>(nBeam - 1)];
}

// Each end is named by where it lies, so that the text is right even for a beam whose ends
// have not been put in drawing order.
std::string CSupportDlg::DescribeEnds(int nBeam) const {
    const CBeam* beam = FindBeam(nBeam);
    if (beam == nullptr) {
        return {};
    }
    const CPoint end1 = beam->GetEnd1();
    const CPoint end2 = beam->GetEnd2();
    const bool bColumn = beam->IsVertical();
    const bool bEnd1First = bColumn ? end1.y < end2.y : end1.x < end2.x;
    const char* const first = bColumn ? "top" : "left";
    const char* const second = bColumn ? "foot" : "right";
    const auto& joints = m_doc.GetStructure().GetJoints();
    return DescribeEnd(1, JointAt(joints, end1), bEnd1First ? first : second) + "   " +
           DescribeEnd(2, JointAt(joints, end2), bEnd1First ? second : first);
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
