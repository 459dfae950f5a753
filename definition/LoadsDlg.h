#pragma once

#include "model/PureLoads.h"
#include "platform/Dialog.h"

#include <optional>

class CBeam;
class CTrabexDoc;

// "Beam Loads & Values": picks a beam, shows its length, last load set and section ("Query
// Beam"), assigns a property group to it or to every beam, takes one set of member loads, and
// can remove all loads of the beam ("Unload Beam loads"). OK assigns the property group; the
// opening command then appends the load set and sets the length.
class CLoadsDlg : public CDialog {
public:
    explicit CLoadsDlg(CTrabexDoc& doc);

    void OnOK() override;
    void OnQueryBeam();
    void OnUnload();
    void OnRadioSame();
    void OnRadioDiffer();

    // The ten load members as a load set.
    CPureLoads GetLoadSet() const;

    int m_nBeam = 0;
    double m_dLength = 0;
    double m_dPointPos = 0;
    double m_dPointLoad = 0;
    double m_dUniformLoad = 0;
    double m_dUniformFrom = 0;
    double m_dUniformTo = 0;
    double m_dYieldStress = 0;
    double m_dSecondMoment = 0;
    double m_dPlasticModulus = 0;
    double m_dArea = 0;
    int m_nMaterialChoice = -1; // 0 "Same", 1 "Different", -1 neither
    double m_dYoungsModulus = 0;
    unsigned m_nProperty = 0;
    double m_dGlobalPointLoad = 0;
    double m_dGlobalPointPos = 0;
    double m_dGlobalUniformLoad = 0;
    double m_dGlobalUniformFrom = 0;
    double m_dGlobalUniformTo = 0;

    // False when the user, asked at OK, chose not to add the queried loads to the beam again.
    bool m_bAddLoadSet = true;

protected:
    std::span<const CCmdEntry> GetMessageMap() const override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    bool IsBeamNumber(int nBeam) const;
    bool IsPropertyNumber(unsigned nProperty) const;
    void SetLoadSet(const CPureLoads& loads);
    void EnableGlobalLoads(bool bEnable);
    bool ConfirmAddingQueriedLoads();
    bool CheckRoomForLoads(const CBeam& beam);
    bool CheckLoadsOnBeam(double length, bool inclined);

    CTrabexDoc& m_doc;
    // The beam and the load set that Query Beam last put into the fields, as the fields show it.
    std::optional<std::pair<int, CPureLoads>> m_queried;
};
