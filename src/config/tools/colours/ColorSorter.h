#pragma once
// Orders colours by hue, then saturation, then lightness (whole numbers; alpha ignored).
// Sorts the button/LCD station palette.

#include <QColor>

namespace ConfigurationObjects::Tools {

class ColorSorter
{
public:
    /// -1, 0 or 1.
    int Compare(const QColor& x, const QColor& y) const;

    /// Strict weak order for std::sort and std::stable_sort.
    bool operator()(const QColor& x, const QColor& y) const { return Compare(x, y) < 0; }

private:
    class Hsl
    {
    public:
        static Hsl HslFromRgb(int r, int g, int b);

        int H() const { return m_h; }
        int S() const { return m_s; }
        int L() const { return m_l; }

    private:
        Hsl(int h, int s, int l) : m_h(h), m_s(s), m_l(l) {}
        int m_h;
        int m_s;
        int m_l;
    };
};

} // namespace ConfigurationObjects::Tools
