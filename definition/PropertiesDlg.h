#pragma once

#include "platform/Dialog.h"

class CTrabexDoc;

// "Beam Properties": defines a property group, or shows an existing one ("Query!!"). OK stores
// the group in the document; the beams take the new values at their next analysis.
class CPropertiesDlg : public CDialog {
public:
    explicit CPropertiesDlg(CTrabexDoc& doc);

    void OnOK() override;
    void OnQuery();

    double m_dArea = 0;           // cm²
    double m_dPlasticModulus = 0; // cm³
    double m_dYieldStress = 0;    // kN/mm²
    double m_dYoungsModulus = 0;  // kN/mm²
    unsigned m_nProperty = 1;
    double m_dSecondMoment = 0; // cm⁴

protected:
    std::span<const CCmdEntry> GetMessageMap() const override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CTrabexDoc& m_doc;
};
