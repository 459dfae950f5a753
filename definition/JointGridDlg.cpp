#include "JointGridDlg.h"

#include "document/TrabexDoc.h"
#include "model/DrawingScale.h"
#include "platform/DataExchange.h"
#include "platform/Format.h"
#include "res/resource.h"

#include <cmath>
#include <map>
#include <utility>

namespace {

constexpr CDialogItem kItems[] = {
    {IDC_GRIDctrl, EDialogItem::Grid},
    {IDC_QueryJts, EDialogItem::Button},
    {IDCANCEL, EDialogItem::Button},
    // Nothing to update before the grid holds the joints.
    {IDC_UpdateJts, EDialogItem::Button, true},
    {IDOK, EDialogItem::DefaultButton},
};
constexpr CDialogTemplate kTemplate{IDD_GRIDDLG, "Update Joints", kItems};

// A cell's metres as whole pixels from the origin. A value finer than a pixel goes to the
// nearest one, a half away from zero, never toward zero: 24.79 m is 247.9 px and lands on 248,
// the pixel the user meant, not on 247.
double NearestPixels(double metres) {
    return std::round(kPixelsPerMetre * metres);
}

std::string Axis(int nColumn) {
    return nColumn == 0 ? "X" : "Y";
}

} // namespace

CJointGridDlg::CJointGridDlg(CTrabexDoc& doc, CRect drawingArea)
    : CDialog(kTemplate), m_doc(doc), m_drawingArea(drawingArea) {}

std::span<const CCmdEntry> CJointGridDlg::GetMessageMap() const {
    static const CCmdEntry map[] = {
        CCmdEntry::Command(IDC_QueryJts, &CJointGridDlg::OnQueryJoints),
        CCmdEntry::Command(IDC_UpdateJts, &CJointGridDlg::OnUpdateJoints),
    };
    return map;
}

void CJointGridDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, IDC_GRIDctrl, m_grid);
    EnableDlgItem(IDOK, false);
}

void CJointGridDlg::OnQueryJoints() {
    m_grid.SetColumnHeading(0, "X axis");
    m_grid.SetColumnHeading(1, "Y axis");
    const auto& joints = m_doc.GetStructure().GetJoints();
    m_grid.SetRowCount(static_cast<int>(joints.size()));
    const CPoint origin = m_doc.DrawingOrigin();
    // Every joint exactly where it stands, to the tenth of a metre a pixel is (248 pixels read
    // "24.8"), so that an Update of an unedited grid moves nothing.
    for (const CJoint& joint : joints) {
        const int nRow = joint.GetJoint() - 1;
        const MetrePoint metres = MetresFrom(origin, joint.GetPos());
        m_grid.SetCell(nRow, 0, metres.x);
        m_grid.SetCell(nRow, 1, metres.y);
    }
    EnableDlgItem(IDC_UpdateJts, true);
}

// Nothing moves unless every cell is good: a number, inside the drawing area, and no two joints
// on one position.
void CJointGridDlg::OnUpdateJoints() {
    std::vector<CPoint> positions;
    if (!ReadNewPositions(positions)) {
        return;
    }
    m_doc.MoveJoints(positions);
    EnableDlgItem(IDOK, true);
    MessageBox("*N.B: Joint Data has been updated!!");
}

// The joints' positions after the update, in list order. A joint whose row the grid does not
// have keeps its position.
bool CJointGridDlg::ReadNewPositions(std::vector<CPoint>& positions) {
    const int nRows = m_grid.GetRowCount();
    std::map<std::pair<int, int>, int> taken; // position -> joint number
    for (const CJoint& joint : m_doc.GetStructure().GetJoints()) {
        const int nRow = joint.GetJoint() - 1;
        CPoint pos = joint.GetPos();
        if (nRow >= 0 && nRow < nRows && !ReadRow(joint.GetJoint(), pos)) {
            return false;
        }
        const auto [it, bNew] = taken.emplace(std::pair{pos.x, pos.y}, joint.GetJoint());
        if (!bNew) {
            return RefuseCell(nRow, 0,
                              "*N.B: Joints " + FormatInteger(it->second) + " and " +
                                  FormatInteger(joint.GetJoint()) +
                                  " cannot lie on one position!!");
        }
        positions.push_back(pos);
    }
    return true;
}

// The pixel position that joint nJoint's row gives, when both its cells are numbers inside the
// drawing area.
bool CJointGridDlg::ReadRow(int nJoint, CPoint& pos) {
    const int nRow = nJoint - 1;
    const CPoint origin = m_doc.DrawingOrigin();
    const double metres[2] = {m_grid.GetCell(nRow, 0), m_grid.GetCell(nRow, 1)};
    const double pixels[2] = {origin.x + NearestPixels(metres[0]),
                              origin.y - NearestPixels(metres[1])};
    const double low[2] = {static_cast<double>(m_drawingArea.left),
                           static_cast<double>(m_drawingArea.top)};
    const double high[2] = {static_cast<double>(m_drawingArea.right),
                            static_cast<double>(m_drawingArea.bottom)};
    for (int nColumn = 0; nColumn < 2; ++nColumn) {
        const std::string cell =
            "*N.B: The " + Axis(nColumn) + " cordinate of joint " + FormatInteger(nJoint);
        if (!std::isfinite(metres[nColumn])) {
            return RefuseCell(nRow, nColumn, cell + " must be a number!!");
        }
        if (!(pixels[nColumn] >= low[nColumn] && pixels[nColumn] <= high[nColumn])) {
            return RefuseCell(nRow, nColumn,
                              cell + " must lie within the drawing area, " + AreaInMetres(nColumn) +
                                  " metres!!");
        }
    }
    // Whole pixels inside the area, so they fit an int.
    pos = CPoint{static_cast<int>(pixels[0]), static_cast<int>(pixels[1])};
    return true;
}

std::string CJointGridDlg::AreaInMetres(int nColumn) const {
    const CPoint origin = m_doc.DrawingOrigin();
    const double from =
        nColumn == 0 ? m_drawingArea.left - origin.x : origin.y - m_drawingArea.bottom;
    const double to = nColumn == 0 ? m_drawingArea.right - origin.x : origin.y - m_drawingArea.top;
    return "from " + FormatNumber(from / kPixelsPerMetre) + " to " +
           FormatNumber(to / kPixelsPerMetre);
}

bool CJointGridDlg::RefuseCell(int nRow, int nColumn, const std::string& message) {
    MessageBox(message);
    m_grid.GotoCell(nRow, nColumn);
    return false;
}

void CJointGridDlg::OnOK() {
    m_doc.ConfirmJoints();
    EndDialog(IDOK);
}
