#pragma once

class CArchive;

// A property group: section and material values shared by any number of beams.
class CBeamProperties {
public:
    double GetArea() const { return m_dArea; }
    double GetPlasticModulus() const { return m_dPlasticModulus; }
    double GetYieldStress() const { return m_dYieldStress; }
    double GetSecondMoment() const { return m_dSecondMoment; }
    double GetYoungsModulus() const { return m_dYoungsModulus; }
    void SetArea(double v) { m_dArea = v; }
    void SetPlasticModulus(double v) { m_dPlasticModulus = v; }
    void SetYieldStress(double v) { m_dYieldStress = v; }
    void SetSecondMoment(double v) { m_dSecondMoment = v; }
    void SetYoungsModulus(double v) { m_dYoungsModulus = v; }

    void Serialize(CArchive& ar);

    int m_nProperty = 0; // the user's group number, 1 to 10000

    friend bool operator==(const CBeamProperties&, const CBeamProperties&) = default;

private:
    double m_dArea = 0;           // cm²
    double m_dPlasticModulus = 0; // cm³
    double m_dYieldStress = 0;    // kN/mm²
    double m_dSecondMoment = 0;   // cm⁴
    double m_dYoungsModulus = 0;  // kN/mm²
};
