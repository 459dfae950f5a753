#pragma once

#include <vector>

class CBeam;

// The axial force along one solved beam, in kN, tension positive: constant between its loads,
// stepping at a point load along the member and running linearly under a uniform one (only the
// vertical loads of an inclined beam have parts along it). Read from the beam's end forces, so
// it is as exact as they are.
class CAxialForce {
public:
    struct Vertex {
        double s = 0; // metres from end 1
        double n = 0; // kN, tension positive
    };

    static CAxialForce Of(const CBeam& beam);

    double End1() const { return m_end1; }
    double End2() const { return m_end2; }
    double Least() const { return m_least; }
    double Greatest() const { return m_greatest; }
    // The force as a broken line from end 1 to end 2: a step is two vertices at one position.
    const std::vector<Vertex>& Vertices() const { return m_vertices; }

private:
    double m_end1 = 0;
    double m_end2 = 0;
    double m_least = 0;
    double m_greatest = 0;
    std::vector<Vertex> m_vertices;
};
