#include "LoadsDlg.h"

#include "document/ProblemCheck.h"
#include "document/TrabexDoc.h"
#include "model/LoadPlacement.h"
#include "platform/DataExchange.h"
#include "platform/Format.h"
#include "res/resource.h"

#include <algorithm>

namespace {

constexpr CDialogItem kItems[] = {
    {IDC_EDITBEAMNUMB, EDialogItem::Edit},
    {IDC_PROPERTY, EDialogItem::Edit},
    {IDC_EDITLENGTH, EDialogItem::Edit},
    {IDC_UNLOAD, EDialogItem::Button},
    {IDC_EDITPOINTLOAD, EDialogItem::Edit},
    {IDC_EDITPOINT, EDialogItem::Edit},
    {IDC_EDITUNIFORMLOAD, EDialogItem::Edit},
    {IDC_UPOINT1, EDialogItem::Edit},
    {IDC_UPOINT2, EDialogItem::Edit},
    {IDC_GlobLOADS, EDialogItem::Frame},
    {IDC_GPLoad, EDialogItem::Edit},
    {IDC_GPloadMet, EDialogItem::Edit},
    {IDC_GULoad, EDialogItem::Edit},
    {IDC_GULoadP1, EDialogItem::Edit},
    {IDC_GULoadP2, EDialogItem::Edit},
    {IDC_RADIO_SAME, EDialogItem::Radio},
    {IDC_RADIO_DIFFER, EDialogItem::Radio},
    {IDC_EDITYIELD, EDialogItem::Edit, true},
    {IDC_EDITAREA, EDialogItem::Edit, true},
    {IDC_EDITMODULUS, EDialogItem::Edit, true},
    {IDC_EDITSECMAREA, EDialogItem::Edit, true},
    {IDC_YOUNGS, EDialogItem::Edit, true},
    {IDUPLOAD, EDialogItem::DefaultButton},
    {IDCANCEL, EDialogItem::DefaultButton},
    {IDOK, EDialogItem::DefaultButton},
};
constexpr CDialogTemplate kTemplate{IDD_LOAD, "Beam Loads & Values ", kItems};

constexpr unsigned kGlobalLoadEdits[] = {IDC_GPLoad, IDC_GPloadMet, IDC_GULoad, IDC_GULoadP1,
                                         IDC_GULoadP2};

// What a field shows of a value, read back: the value the field gives at OK when nobody typed.
double AsShown(double value) {
    return ParseNumber(FormatNumber(value)).value_or(value);
}

CPureLoads AsShown(const CPureLoads& loads) {
    CPureLoads shown;
    for (double CPureLoads::*field : kLoadFields) {
        shown.*field = AsShown(loads.*field);
    }
    return shown;
}

// Each field of the dialog with the number of the load set it holds.
struct LoadField {
    double CLoadsDlg::*dialog;
    double CPureLoads::*set;
};
constexpr LoadField kDialogLoadFields[] = {
    {&CLoadsDlg::m_dPointLoad, &CPureLoads::m_dPointLoad},
    {&CLoadsDlg::m_dPointPos, &CPureLoads::m_dPointPos},
    {&CLoadsDlg::m_dUniformLoad, &CPureLoads::m_dUniformLoad},
    {&CLoadsDlg::m_dUniformFrom, &CPureLoads::m_dUniformFrom},
    {&CLoadsDlg::m_dUniformTo, &CPureLoads::m_dUniformTo},
    {&CLoadsDlg::m_dGlobalPointLoad, &CPureLoads::m_dGlobalPointLoad},
    {&CLoadsDlg::m_dGlobalPointPos, &CPureLoads::m_dGlobalPointPos},
    {&CLoadsDlg::m_dGlobalUniformLoad, &CPureLoads::m_dGlobalUniformLoad},
    {&CLoadsDlg::m_dGlobalUniformFrom, &CPureLoads::m_dGlobalUniformFrom},
    {&CLoadsDlg::m_dGlobalUniformTo, &CPureLoads::m_dGlobalUniformTo},
};

} // namespace

CLoadsDlg::CLoadsDlg(CTrabexDoc& doc) : CDialog(kTemplate), m_doc(doc) {}

std::span<const CCmdEntry> CLoadsDlg::GetMessageMap() const {
    static const CCmdEntry map[] = {
        CCmdEntry::Command(IDUPLOAD, &CLoadsDlg::OnQueryBeam),
        CCmdEntry::Command(IDC_UNLOAD, &CLoadsDlg::OnUnload),
        CCmdEntry::Command(IDC_RADIO_SAME, &CLoadsDlg::OnRadioSame),
        CCmdEntry::Command(IDC_RADIO_DIFFER, &CLoadsDlg::OnRadioDiffer),
    };
    return map;
}

bool CLoadsDlg::IsBeamNumber(int nBeam) const {
    return nBeam >= 1 && static_cast<std::size_t>(nBeam) <= m_doc.GetStructure().GetBeams().size();
}

// 1 to the number of groups has always been accepted; the number of any existing group is
// accepted as well, so that groups numbered 5 and 7 can be chosen by their numbers.
bool CLoadsDlg::IsPropertyNumber(unsigned nProperty) const {
    const auto& groups = m_doc.GetStructure().GetProperties();
    if (nProperty < 1) {
        return false;
    }
    return nProperty <= groups.size() ||
           std::ranges::any_of(groups, [nProperty](const CBeamProperties& group) {
               return group.m_nProperty >= 0 &&
                      static_cast<unsigned>(group.m_nProperty) == nProperty;
           });
}

void CLoadsDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_EDITBEAMNUMB, m_nBeam);
    DDV_Condition(pDX, IsBeamNumber(m_nBeam),
                  "*N.B: Beam number must be > 0 or upto beam number in diagram!!");
    DDX_Text(pDX, IDC_EDITLENGTH, m_dLength);
    DDV_MinMaxDouble(pDX, m_dLength, 0, 100);
    DDX_Text(pDX, IDC_PROPERTY, m_nProperty);
    DDV_Condition(pDX, IsPropertyNumber(m_nProperty),
                  "*N.B: Property number must be > 0 or upto number you defined!!");
    DDX_Text(pDX, IDC_EDITPOINT, m_dPointPos);
    DDX_Text(pDX, IDC_EDITPOINTLOAD, m_dPointLoad);
    DDX_Text(pDX, IDC_EDITUNIFORMLOAD, m_dUniformLoad);
    DDX_Text(pDX, IDC_UPOINT1, m_dUniformFrom);
    DDX_Text(pDX, IDC_UPOINT2, m_dUniformTo);
    DDX_Text(pDX, IDC_EDITYIELD, m_dYieldStress);
    DDX_Text(pDX, IDC_EDITSECMAREA, m_dSecondMoment);
    DDX_Text(pDX, IDC_EDITMODULUS, m_dPlasticModulus);
    DDX_Text(pDX, IDC_EDITAREA, m_dArea);
    DDX_Radio(pDX, IDC_RADIO_SAME, IDC_RADIO_DIFFER, m_nMaterialChoice);
    DDX_Text(pDX, IDC_YOUNGS, m_dYoungsModulus);
    DDX_Text(pDX, IDC_GPLoad, m_dGlobalPointLoad);
    DDX_Text(pDX, IDC_GPloadMet, m_dGlobalPointPos);
    DDX_Text(pDX, IDC_GULoad, m_dGlobalUniformLoad);
    DDX_Text(pDX, IDC_GULoadP1, m_dGlobalUniformFrom);
    DDX_Text(pDX, IDC_GULoadP2, m_dGlobalUniformTo);
}

CPureLoads CLoadsDlg::GetLoadSet() const {
    CPureLoads loads;
    for (const LoadField& field : kDialogLoadFields) {
        loads.*field.set = this->*field.dialog;
    }
    return loads;
}

void CLoadsDlg::SetLoadSet(const CPureLoads& loads) {
    for (const LoadField& field : kDialogLoadFields) {
        this->*field.dialog = loads.*field.set;
    }
}

void CLoadsDlg::EnableGlobalLoads(bool bEnable) {
    for (unsigned nID : kGlobalLoadEdits) {
        EnableDlgItem(nID, bEnable);
    }
}

void CLoadsDlg::OnRadioSame() {
    m_doc.SetSameMaterial(true);
}

void CLoadsDlg::OnRadioDiffer() {
    m_doc.SetSameMaterial(false);
}

// A refused field has shown its message; the query goes on with the members as they are.
void CLoadsDlg::OnQueryBeam() {
    UpdateData(true);
    if (!IsBeamNumber(m_nBeam)) {
        return;
    }
    const CBeam& beam = m_doc.GetStructure().GetBeams()[static_cast<std::size_t>(m_nBeam - 1)];
    EnableGlobalLoads(beam.IsInclinedAsDrawn());
    m_dLength = beam.GetLength();
    if (!beam.GetLoads().empty()) {
        SetLoadSet(beam.GetLoads().back());
        m_queried.emplace(m_nBeam, AsShown(beam.GetLoads().back()));
    }
    m_nMaterialChoice = m_doc.Flags().m_bSameMaterial ? 0 : 1;
    if (const CBeamProperties* group = m_doc.FindPropertyGroup(beam.GetProperty())) {
        m_dPlasticModulus = group->GetPlasticModulus();
        m_dSecondMoment = group->GetSecondMoment();
        m_dArea = group->GetArea();
        m_dYieldStress = group->GetYieldStress();
        m_dYoungsModulus = group->GetYoungsModulus();
        m_nProperty = static_cast<unsigned>(group->m_nProperty);
    }
    UpdateData(false);
}

void CLoadsDlg::OnUnload() {
    UpdateData(true);
    if (IsBeamNumber(m_nBeam)) {
        m_doc.UnloadBeam(m_nBeam);
        m_queried.reset();
    }
    SetLoadSet(CPureLoads{});
    UpdateData(false);
}

void CLoadsDlg::OnOK() {
    const auto& beams = m_doc.GetStructure().GetBeams();
    if (beams.empty() || !UpdateData(true)) {
        return;
    }
    const CBeam& beam = beams[static_cast<std::size_t>(m_nBeam - 1)];
    const double length = m_dLength == 0 ? beam.GetLength() : m_dLength;
    if (!CheckRoomForLoads(beam) || !CheckLoadsOnBeam(length, beam.IsInclinedAsDrawn())) {
        return;
    }
    if (m_nMaterialChoice == 0) {
        m_doc.AssignPropertyToAll(static_cast<int>(m_nProperty));
    } else {
        m_doc.AssignProperty(m_nBeam, static_cast<int>(m_nProperty));
    }
    // The length field starts at 0, so 0 cannot be a length the user meant: the beam keeps its
    // own, and its results stay numbers.
    if (m_dLength == 0) {
        m_dLength = beam.GetLength();
    }
    m_bAddLoadSet = ConfirmAddingQueriedLoads();
    EndDialog(IDOK);
}

// A beam holds at most as many load sets as a problem file may give it.
bool CLoadsDlg::CheckRoomForLoads(const CBeam& beam) {
    if (beam.GetLoads().size() < kMaxLoadSets) {
        return true;
    }
    MessageBox("*N.B: Beam " + std::to_string(m_nBeam) + " already has " +
               std::to_string(kMaxLoadSets) + " load sets, as many as a beam may have!!");
    GotoDlgCtrl(IDC_EDITBEAMNUMB);
    return false;
}

// Every load must act on the beam, whose length the dialog sets: a position off it, or a
// uniform load that starts after its end, would give results that mean nothing. A zero load is
// no load, and the vertical loads only act on an inclined beam.
bool CLoadsDlg::CheckLoadsOnBeam(double length, bool inclined) {
    const std::string range = "from 0 to " + FormatNumber(length) + " metres!!";
    const auto onBeam = [&](bool applies, double at, unsigned nID, const char* what) {
        if (!applies || LiesOnBeam(at, length)) {
            return true;
        }
        MessageBox(std::string("*N.B: The ") + what + " must lie on the beam, " + range);
        GotoDlgCtrl(nID);
        return false;
    };
    const auto inOrder = [&](bool applies, double from, double to, unsigned nID, const char* what) {
        if (!applies || from <= to) {
            return true;
        }
        MessageBox(std::string("*N.B: The ") + what + " must not start after its end!!");
        GotoDlgCtrl(nID);
        return false;
    };
    const bool point = m_dPointLoad != 0;
    const bool uniform = m_dUniformLoad != 0;
    const bool globalPoint = inclined && m_dGlobalPointLoad != 0;
    const bool globalUniform = inclined && m_dGlobalUniformLoad != 0;
    return onBeam(point, m_dPointPos, IDC_EDITPOINT, "point load") &&
           onBeam(uniform, m_dUniformFrom, IDC_UPOINT1, "uniform load's start") &&
           onBeam(uniform, m_dUniformTo, IDC_UPOINT2, "uniform load's end") &&
           inOrder(uniform, m_dUniformFrom, m_dUniformTo, IDC_UPOINT2, "uniform load") &&
           onBeam(globalPoint, m_dGlobalPointPos, IDC_GPloadMet, "global point load") &&
           onBeam(globalUniform, m_dGlobalUniformFrom, IDC_GULoadP1,
                  "global uniform load's start") &&
           onBeam(globalUniform, m_dGlobalUniformTo, IDC_GULoadP2, "global uniform load's end") &&
           inOrder(globalUniform, m_dGlobalUniformFrom, m_dGlobalUniformTo, IDC_GULoadP2,
                   "global uniform load");
}

// Query Beam fills the fields with the beam's last load set; OK without a change would add the
// same loads once more and double them. Only a set with some load is worth the question, and
// Enter answers No: the doubling is what the question guards against.
bool CLoadsDlg::ConfirmAddingQueriedLoads() {
    if (!m_queried || m_queried->first != m_nBeam || m_queried->second != GetLoadSet() ||
        m_queried->second == CPureLoads{}) {
        return true;
    }
    return AskYesNo("Add these loads to the beam again?", EDefaultAnswer::No);
}
