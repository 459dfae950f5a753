/*
 * Maps problem points to window pixels and back through one zoom and an x and y offset, rounding
 * and clamping every result to ±kWindowLimit so no NaN or huge value reaches an int. ZoomAbout,
 * PanBy, SetOffset and Fit change that state, ZoomAbout snapping back to whole pixels at zoom 1;
 * ToText and FromText carry it through the settings store.
 */
#include "ViewTransform.h"

#include "Format.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Far beyond any window, yet safe to turn into an int and hand to a drawing backend.
constexpr double kWindowLimit = 200000000.0;

// NaN gives 0 and the clamp comes first, since casting an out-of-range double to int is undefined.
int ToWhole(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    return static_cast<int>(std::clamp(value, -kWindowLimit, kWindowLimit));
}

double Limited(double zoom) {
    return std::clamp(zoom, CViewTransform::kMinZoom, CViewTransform::kMaxZoom);
}

// Splits on runs of spaces only, with no empty words: " 2  3 " gives "2" and "3"; a tab stays
// inside a word.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    while (!text.empty()) {
        const auto start = text.find_first_not_of(' ');
        if (start == std::string_view::npos) {
            break;
        }
        text.remove_prefix(start);
        const auto end = std::min(text.find(' '), text.size());
        words.push_back(text.substr(0, end));
        text.remove_prefix(end);
    }
    return words;
}

} // namespace

CPoint CViewTransform::ToWindow(CPoint problem) const {
    // Rounds to the nearest pixel: problem 10 at zoom 1.25 with offset 3 lands at 15.5, drawn at
    // 16.
    return CPoint{ToWhole(std::round(problem.x * m_dZoom + m_dOffsetX)),
                  ToWhole(std::round(problem.y * m_dZoom + m_dOffsetY))};
}

CPoint CViewTransform::ToProblem(CPoint window) const {
    // Maps the pixel's centre back and floors it: at zoom 2 with offset 0, pixels 20 and 21 both
    // give problem 10.
    return CPoint{ToWhole(std::floor((window.x + 0.5 - m_dOffsetX) / m_dZoom)),
                  ToWhole(std::floor((window.y + 0.5 - m_dOffsetY) / m_dZoom))};
}

void CViewTransform::ZoomAbout(double factor, double windowX, double windowY) {
    // Written with ! so a NaN factor also returns, as do zero, negative and infinite ones.
    if (!(factor > 0) || !std::isfinite(factor)) {
        return;
    }
    const double zoom = Limited(m_dZoom * factor);
    // The ratio uses the clamped zoom, so the point under the window position stays even at a
    // limit: zoom 1 doubled about x 100 with offset 0 gives offset -100.
    const double ratio = zoom / m_dZoom;
    m_dOffsetX = windowX - (windowX - m_dOffsetX) * ratio;
    m_dOffsetY = windowY - (windowY - m_dOffsetY) * ratio;
    m_dZoom = zoom;
    SnapToWholePixels();
}

// Zooming in and out again by the same steps comes back to zoom 1 but for the rounding of the
// steps: there the picture is put back on whole pixels, as it was before.
void CViewTransform::SnapToWholePixels() {
    constexpr double kNear = 1e-9;
    if (std::abs(m_dZoom - 1.0) > kNear) {
        return;
    }
    m_dZoom = 1.0;
    for (double* offset : {&m_dOffsetX, &m_dOffsetY}) {
        if (std::abs(*offset - std::round(*offset)) < 1e-6) {
            *offset = std::round(*offset) + 0.0; // never a negative zero
        }
    }
}

void CViewTransform::PanBy(double dx, double dy) {
    SetOffset(m_dOffsetX + dx, m_dOffsetY + dy);
}

void CViewTransform::SetOffset(double x, double y) {
    if (std::isfinite(x) && std::isfinite(y)) {
        m_dOffsetX = std::clamp(x, -kWindowLimit, kWindowLimit);
        m_dOffsetY = std::clamp(y, -kWindowLimit, kWindowLimit);
    }
}

void CViewTransform::Fit(const CRect& extent, CSize window, int margin) {
    // Margins come off both sides; too small a window returns before anything changes.
    const double roomX = window.cx - 2.0 * margin;
    const double roomY = window.cy - 2.0 * margin;
    if (roomX <= 0 || roomY <= 0) {
        return;
    }
    // A lone point or a straight line has no size across: the other direction decides.
    const double width = std::max(1, extent.Width());
    const double height = std::max(1, extent.Height());
    m_dZoom = Limited(std::min(roomX / width, roomY / height));
    const double centreX = (static_cast<double>(extent.left) + extent.right) / 2;
    const double centreY = (static_cast<double>(extent.top) + extent.bottom) / 2;
    SetOffset(window.cx / 2.0 - centreX * m_dZoom, window.cy / 2.0 - centreY * m_dZoom);
}

std::string CViewTransform::ToText() const {
    return FormatShortest(m_dZoom) + " " + FormatShortest(m_dOffsetX) + " " +
           FormatShortest(m_dOffsetY);
}

std::optional<CViewTransform> CViewTransform::FromText(std::string_view text) {
    const std::vector<std::string_view> words = Words(text);
    if (words.size() != 3) {
        return std::nullopt;
    }
    const auto zoom = ParseNumber(words[0]);
    const auto x = ParseNumber(words[1]);
    const auto y = ParseNumber(words[2]);
    if (!zoom || !x || !y || *zoom < kMinZoom || *zoom > kMaxZoom || std::abs(*x) > kWindowLimit ||
        std::abs(*y) > kWindowLimit) {
        return std::nullopt;
    }
    CViewTransform transform;
    transform.m_dZoom = *zoom;
    transform.m_dOffsetX = *x;
    transform.m_dOffsetY = *y;
    return transform;
}
