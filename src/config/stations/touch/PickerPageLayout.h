#pragma once
// The layout the two picker pages share: the picker, and four equal slots for its entry field and
// buttons, a column right of the picker when horizontal (175 wide) and a stack below it when
// vertical (43 high). Rectangles are relative to the page area below the header.

#include <QRect>
#include <QtGlobal>

namespace ConfigurationObjects::MicTemplates::Touch {

class PickerPageLayout {
public:
    /// For a screen of `width` x `height` with margin `margin`.
    PickerPageLayout(qint32 width, qint32 height, qint32 margin, bool horizontal)
        : m_width(width), m_height(height), m_margin(margin), m_horizontal(horizontal)
    {
    }

    QRect Picker() const;
    /// Slot 0 to 3, from the top.
    QRect Slot(qint32 slot) const;

private:
    /// The side margin of the horizontal layout.
    qint32 side() const { return 4 * m_margin; }
    /// The picker's width when horizontal.
    qint32 pickerWidth() const { return m_width - 3 * side() - 175; }
    /// The picker's height when vertical.
    qint32 pickerHeight() const { return m_height - 6 * m_margin - 228; }

    qint32 m_width;
    qint32 m_height;
    qint32 m_margin;
    bool m_horizontal;
};

} // namespace ConfigurationObjects::MicTemplates::Touch
