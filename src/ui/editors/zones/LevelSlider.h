#pragma once
// A labelled slider for a level in dB: an integer range, a real value that is held inside the range
// and snapped to its step, and a scale of tick marks described as text.
//
// The value is corrected after the current dispatch, not when it is set: a binding that writes an
// out-of-range value reads it back as written until the event loop turns, then sees the clamped
// and snapped value (one more ValueChanged). The inner slider `sldValue` works in hundredths of a
// dB. Lives on the UI thread.

#include "core/Forward.h"
#include "ui/Forward.h"
#include "ui/framework/controls/ControlProperty.h"
#include "ui/framework/controls/TickBar.h"

#include <QString>
#include <QWidget>

class QLabel;
class QSlider;

namespace Controls::Devices {

/// `value` held within `maximum`, then `minimum` (so a minimum above the maximum wins), then
/// snapped to the nearest multiple of `smallChange` when that is 1, 0.5 or 0.25 (within 0.001);
/// an exact half goes to the even multiple. Any other step leaves the held value as it is. A value
/// that is no number counts as the minimum.
double SnapLevel(double value, qint32 minimum, qint32 maximum, double smallChange);

class LevelSlider : public QWidget {
    Q_OBJECT
    QIV_CONTROL_PROPERTY(qint32, Minimum, DefaultMinimum, showRange)
    QIV_CONTROL_PROPERTY(qint32, Maximum, DefaultMaximum, showRange)
    /// Stored as given; the check that clamps and snaps it is queued (see above).
    QIV_CONTROL_PROPERTY(double, Value, 0.0, valueSet)
    QIV_CONTROL_PROPERTY(double, SmallChange, DefaultSmallChange, showRange)
    QIV_CONTROL_PROPERTY(QString, Caption, QString(), showCaption)
    /// A compact look: no scale, smaller texts.
    QIV_CONTROL_PROPERTY(bool, Minimalist, false, showMinimalist)
    /// The tick values, separated by commas; null or empty: no ticks.
    QIV_CONTROL_PROPERTY(QString, TicksCSV, QString(), showTicks)
    /// Sections "positive;negative;zero" of the tick captions (see Controls::FormatNumber).
    QIV_CONTROL_PROPERTY(QString, TickStringFormat, QString::fromLatin1(Controls::TickBar::DefaultTickStringFormat), showTicks)

public:
    static constexpr qint32 DefaultMinimum = -12;
    static constexpr qint32 DefaultMaximum = 12;
    static constexpr double DefaultSmallChange = 0.25;
    /// A snapped value closer than this to the value is not written.
    static constexpr double WriteTolerance = 0.001;

    explicit LevelSlider(QWidget* parent = nullptr);

private:
    void valueSet();
    void correctValue();
    void showValue();
    void showRange();
    void showCaption();
    void showMinimalist();
    void showTicks();

    bool m_showing = false;
    QLabel* m_lblCaption;
    QSlider* m_sldValue;
    Controls::TickBar* m_tickBar;
    QLabel* m_lblValue;
};

/// Binds `slider` to `property` of `source` both ways (GUI::DataForm::PropertyBinding): the
/// property's value shows as the slider's value (none leaves the slider as it is), and a value the
/// slider takes is written back, rounded to the nearest integer (half to even) for an integer
/// property. The binding is a child of the slider and ends with it. Throws std::invalid_argument
/// when the object has no such property.
GUI::DataForm::PropertyBinding* BindLevelSlider(LevelSlider& slider, GUI::QivViewModelBase& source, const QString& property);

} // namespace Controls::Devices
