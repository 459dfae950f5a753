#pragma once

#include <cstddef>
#include <vector>

class CBeam;

// What is printed of one list of samples: the samples at end 1, midspan and end 2 (index
// trunc(100 x position), held to the list) and the least and greatest sample. It is fed the
// samples in order and keeps none of them.
class CSampleSeries {
public:
    enum Place { End1, Midspan, End2 };

    explicit CSampleSeries(double length);

    void Add(double value);
    // Feeds the sample at list position `index`, at or after the next one, counting those
    // between as skipped: they are taken to be finite, and the extremes become unknown.
    void AddAt(std::size_t index, double value);
    // True when the sample at this list position is one the summary reads (the last one aside).
    bool Prints(std::size_t index) const {
        return index == m_capture[End1] || index == m_capture[Midspan] || index == m_capture[End2];
    }

    // 0 for an empty list.
    double At(Place place) const;
    // As the first and last entries of the sorted list: a sample that is not a number sorts
    // last. Not a number for an empty list, or when samples were skipped.
    double Least() const;
    double Greatest() const;
    // Where along the beam, in metres from end 1, the first sample holding the least or the
    // greatest value lies, held to the length (the last sample may lie a station past the
    // end); not a number whenever that value is not a number.
    double LeastAt() const;
    double GreatestAt() const;
    bool AllFinite() const { return m_bAllFinite; }

private:
    double PlaceOf(std::size_t index) const;

    double m_length;
    double m_index[3];
    // The list position of each place's sample, when it lies before the end of any list.
    std::size_t m_capture[3];
    double m_at[3] = {0, 0, 0};
    double m_first = 0;
    double m_last = 0;
    double m_least;
    double m_greatest;
    std::size_t m_leastIndex = 0;
    std::size_t m_greatestIndex = 0;
    bool m_bNaN = false;
    bool m_bAllFinite = true;
    bool m_bSkipped = false;
    std::size_t m_count = 0;
};

// The printed values of a beam's moment and shear samples.
class CBeamSamples {
public:
    explicit CBeamSamples(double length) : m_moments(length), m_shears(length) {}
    // From the lists a beam keeps, or its samples worked out again where it keeps none.
    static CBeamSamples Of(const CBeam& beam);

    void AddMoment(double value) { m_moments.Add(value); }
    void AddShear(double value) { m_shears.Add(value); }
    // Every sample a finite number.
    bool IsFinite() const;
    const CSampleSeries& Moments() const { return m_moments; }
    const CSampleSeries& Shears() const { return m_shears; }
    CSampleSeries& Moments() { return m_moments; }
    CSampleSeries& Shears() { return m_shears; }

private:
    CSampleSeries m_moments;
    CSampleSeries m_shears;
};
