/*
 * Computes the rectangles of the picker and its slots from the screen size, margin and orientation
 * alone.
 */
#include "config/stations/touch/PickerPageLayout.h"

#include "config/stations/touch/TouchMicTemplatePage.h"

namespace ConfigurationObjects::MicTemplates::Touch {

namespace {

// The header's pickerWidth() subtracts the same 175, so the two must change together.
constexpr qint32 horizontalSlotWidth = 175;
constexpr qint32 verticalSlotHeight = 43;

} // namespace

QRect PickerPageLayout::Picker() const
{
    if (m_horizontal)
        return QRect(side(), m_margin, pickerWidth(), m_height - TouchMicTemplatePage::HeaderHeight - 2 * m_margin);
    return QRect(m_margin, m_margin, m_width - 2 * m_margin, pickerHeight());
}

QRect PickerPageLayout::Slot(qint32 slot) const
{
    if (m_horizontal) {
        // Four slots need five margins: with 580 below the header and margin 16, each slot is (580
        // - 80) * 0.25 = 125 high.
        const auto height = qint32((m_height - TouchMicTemplatePage::HeaderHeight - 5 * m_margin) * 0.25);
        return QRect(pickerWidth() + 2 * side(), m_margin + slot * (m_margin + height), horizontalSlotWidth, height);
    }
    return QRect(m_margin, pickerHeight() + (slot + 2) * m_margin + verticalSlotHeight * slot, m_width - 2 * m_margin,
                 verticalSlotHeight);
}

} // namespace ConfigurationObjects::MicTemplates::Touch
