#pragma once

#include "platform/Dialog.h"
#include "platform/Sg.h"
#include "platform/Types.h"

#include <string>
#include <vector>

class CTrabexDoc;

// "Update Joints": the joints' coordinates in metres from the drawing's origin, in a grid of two
// columns, one row per joint. "Query!!" fills the grid, "Update" moves the joints to the cells,
// OK confirms the joints.
class CJointGridDlg : public CDialog {
public:
    // drawingArea: the definition view's drawing area in pixels; no joint may leave it.
    CJointGridDlg(CTrabexDoc& doc, CRect drawingArea);

    void OnQueryJoints();
    void OnUpdateJoints();
    void OnOK() override;

    CSg m_grid;

protected:
    std::span<const CCmdEntry> GetMessageMap() const override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    bool ReadNewPositions(std::vector<CPoint>& positions);
    bool ReadRow(int nJoint, CPoint& pos);
    bool RefuseCell(int nRow, int nColumn, const std::string& message);
    std::string AreaInMetres(int nColumn) const;

    CTrabexDoc& m_doc;
    CRect m_drawingArea;
};
