#pragma once

#include "platform/Dialog.h"

#include <string>

class CBeam;
class CTrabexDoc;

// "Support Definition": the two end conditions of one beam and the loads at one joint. The
// dialog only collects and checks; the opening command stores the values after OK. Beside the
// end conditions it names the joint at each end of the beam whose number is typed, since the
// conditions go by end number and end 1 is not always the end that was clicked first.
class CSupportDlg : public CDialog {
public:
    explicit CSupportDlg(const CTrabexDoc& doc);

    bool OnInitDialog() override;
    void OnEditChange(unsigned nID) override;

    int m_nBeam = 1;
    std::string m_strEnd1 = "N";
    std::string m_strEnd2 = "N";
    double m_dCouple = 0;    // kNm
    double m_dVertLoad = 0;  // kN
    double m_dHorizLoad = 0; // kN
    int m_nJoint = 0;        // 0: no joint

    // "End 1: joint 2 (top)   End 2: joint 1 (foot)" for a column, left and right for any
    // other beam; "no joint" for an end that lies on none. Empty for a number that names no beam.
    std::string DescribeEnds(int nBeam) const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void ShowEndConditionsOf(int nBeam);
    const CBeam* FindBeam(int nBeam) const;

    const CTrabexDoc& m_doc;
    // The user typed into End1 or End2: a new beam number no longer replaces them.
    bool m_bEndsEdited = false;
};
