/*
 * Keeps one real-valued level in step with an integer slider, a tick bar and a text label. The
 * property hooks refresh the child widgets, and m_showing marks those refreshes so that the inner
 * slider's signal is not taken for a move by the user. A new value is shown at once and checked
 * later from the event loop, where it may be set again, clamped and snapped. BindLevelSlider joins
 * the level to a view-model property and rounds it where that property holds an integer.
 */
#include "ui/editors/zones/LevelSlider.h"

#include "core/OptionalValues.h"
#include "ui/framework/dataform/PropertyBinding.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QSlider>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Controls::Devices {

namespace {

/// The slider's positions are hundredths of a dB.
constexpr double PositionsPerDb = 100.0;

// The tolerance lets a step that is slightly off, such as 0.2505, still count as 0.25.
bool near(double a, double b) { return std::abs(a - b) <= LevelSlider::WriteTolerance; }

/// Whole positions of the inner slider for a level; kept inside what an int holds.
int positionOf(double value)
{
    // std::clamp would pass a NaN through, and converting NaN to int is undefined.
    if (std::isnan(value))
        return 0;
    // A level of -3.25 dB becomes position -325.
    const double position = std::nearbyint(value * PositionsPerDb);
    // Clamped while still a double, because converting a double outside the range of int is
    // undefined.
    return int(std::clamp(position, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max())));
}

/// Decimal places that show a multiple of `step` exactly (at most 2).
int decimalsFor(double step)
{
    // A step of 0.25 is scaled to 2.5 and then 25, which gives 2 places; 0.5 gives 1 and 1 gives
    // 0.
    int decimals = 0;
    double scaled = std::abs(step);
    // The small tolerance absorbs rounding errors of binary fractions; the limit of 2 also ends
    // the loop for a step such as 0.125.
    while (decimals < 2 && std::abs(scaled - std::nearbyint(scaled)) > 1e-6) {
        scaled *= 10;
        ++decimals;
    }
    return decimals;
}

} // namespace

// The bounds are whole numbers and so multiples of each step handled here, which is why rounding
// after the clamp cannot push the value out of the range again.
double SnapLevel(double value, qint32 minimum, qint32 maximum, double smallChange)
{
    // Must come first: both comparisons below are false for NaN, which would then pass through
    // unchanged.
    if (std::isnan(value))
        value = minimum;
    if (value > maximum)
        value = maximum;
    if (value < minimum)
        value = minimum;
    // std::nearbyint rounds in the default mode: to nearest, an exact half to the even integer.
    if (near(smallChange, 1.0))
        return std::nearbyint(value);
    // Doubling turns halves into whole numbers: 0.75 gives 1.5, rounds to 2 and returns as 1.0.
    if (near(smallChange, 0.5))
        return std::nearbyint(value * 2) * 0.5;
    // For example 3.3 gives 13.2, rounds to 13 and returns as 3.25.
    if (near(smallChange, 0.25))
        return std::nearbyint(value * 4) * 0.25;
    return value;
}

LevelSlider::LevelSlider(QWidget* parent)
    : QWidget(parent), m_lblCaption(new QLabel(this)), m_sldValue(new QSlider(Qt::Vertical, this)),
      m_tickBar(new Controls::TickBar(this)), m_lblValue(new QLabel(this))
{
    m_lblCaption->setObjectName(QStringLiteral("lblCaption"));
    m_lblCaption->setTextFormat(Qt::PlainText);
    m_lblCaption->setAlignment(Qt::AlignHCenter);
    m_lblCaption->setWordWrap(true);
    m_sldValue->setObjectName(QStringLiteral("sldValue"));
    m_tickBar->setObjectName(QStringLiteral("tickBar"));
    m_tickBar->setFixedWidth(30);
    m_lblValue->setObjectName(QStringLiteral("lblValue"));
    m_lblValue->setAlignment(Qt::AlignHCenter);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    layout->addWidget(m_lblCaption);
    auto* scale = new QHBoxLayout;
    scale->setSpacing(0);
    scale->addStretch();
    scale->addWidget(m_sldValue);
    // The tick bar spans the handle's travel: half a handle short of each end of the slider.
    auto* ticks = new QVBoxLayout;
    // With a handle 20 pixels long, the tick bar starts 10 pixels below the slider's top and ends
    // 10 above its bottom.
    const int half = style()->pixelMetric(QStyle::PM_SliderLength, nullptr, m_sldValue) / 2;
    ticks->setContentsMargins(0, half, 0, half);
    ticks->addWidget(m_tickBar);
    scale->addLayout(ticks);
    scale->addStretch();
    layout->addLayout(scale, 1);
    layout->addWidget(m_lblValue);

    // The signal arrives synchronously inside setValue and setRange, so the flag is still set
    // during a refresh. Without the test, showing 3.14159 would write the rounded 3.14 back over
    // the value.
    connect(m_sldValue, &QSlider::valueChanged, this, [this](int position) {
        if (!m_showing)
            SetValue(position / PositionsPerDb);
    });
    showCaption();
    showRange();
    showTicks();
    showMinimalist();
}

void LevelSlider::valueSet()
{
    showValue();
    // After the current dispatch, so that whoever set the value sees it as written until then.
    QMetaObject::invokeMethod(this, &LevelSlider::correctValue, Qt::QueuedConnection);
}

// Runs from the event loop and works on the value held by then, so several sets in one dispatch
// queue several checks and the later ones normally change nothing. With the default range and
// step, 13.1 is set to 12, while 3.3 passes the clamp and is set to 3.25.
void LevelSlider::correctValue()
{
    double held = std::isnan(m_Value) ? m_Minimum : m_Value;
    if (held > m_Maximum)
        held = m_Maximum;
    if (held < m_Minimum)
        held = m_Minimum;
    // An exact comparison, so even 12.0005 is pulled back to a maximum of 12. NaN differs from
    // everything, so it is replaced here as well.
    if (held != m_Value)
        SetValue(held); // queues the check again, which then finds nothing to change
    const double snapped = SnapLevel(held, m_Minimum, m_Maximum, m_SmallChange);
    if (std::abs(snapped - m_Value) > WriteTolerance)
        SetValue(snapped);
}

void LevelSlider::showValue()
{
    m_showing = true;
    // The inner slider bounds the position to its own range, so an out-of-range value rests at an
    // end while the label still shows it as written.
    m_sldValue->setValue(positionOf(m_Value));
    m_showing = false;
    m_lblValue->setText(locale().toString(m_Value, 'f', decimalsFor(m_SmallChange)));
}

void LevelSlider::showRange()
{
    m_showing = true;
    // Ordered here because QSlider would collapse a reversed range to a single position. A new
    // range can move the handle, hence the guard around these calls.
    m_sldValue->setRange(positionOf(std::min(m_Minimum, m_Maximum)), positionOf(std::max(m_Minimum, m_Maximum)));
    m_sldValue->setPageStep(int(PositionsPerDb));
    // A step of 0.25 is 25 positions; a step that rounds to 0 or is negative still moves the
    // handle by one.
    m_sldValue->setSingleStep(std::max(1, positionOf(m_SmallChange)));
    m_showing = false;
    m_tickBar->SetMinimum(m_Minimum);
    m_tickBar->SetMaximum(m_Maximum);
    // Puts the handle back where the value belongs after the range change, and redraws the label,
    // whose decimals depend on the step.
    showValue();
}

void LevelSlider::showCaption()
{
    m_lblCaption->setText(m_Caption);
    m_lblCaption->setVisible(!m_Caption.isEmpty());
}

void LevelSlider::showMinimalist()
{
    m_tickBar->setVisible(!m_Minimalist);
    // Starts from the widget's own font, not the labels', so switching the look repeatedly does
    // not shrink the text further each time.
    QFont small = font();
    if (m_Minimalist)
        small.setPointSizeF(small.pointSizeF() * 0.85);
    m_lblCaption->setFont(small);
    m_lblValue->setFont(small);
}

void LevelSlider::showTicks()
{
    m_tickBar->SetTicksCSV(m_TicksCSV.isEmpty() ? std::nullopt : std::optional<QString>(m_TicksCSV));
    m_tickBar->SetTickStringFormat(m_TickStringFormat);
}

GUI::DataForm::PropertyBinding* BindLevelSlider(LevelSlider& slider, GUI::QivViewModelBase& source, const QString& property)
{
    auto* binding = new GUI::DataForm::PropertyBinding(slider, source, property, [&slider](const QVariant& value) {
        if (value.isValid())
            slider.SetValue(value.toDouble());
    });
    const QMetaType type = binding->Property().metaType();
    // An optional integer property has to be treated like a plain one, so the type inside the
    // optional decides.
    const QMetaType held = GUI::OptionalValues::Unwraps(type) ? GUI::OptionalValues::Inner(type) : type;
    const bool integral = held.id() == QMetaType::Int || held.id() == QMetaType::LongLong;
    // The binding is the context object, so the connection ends with it and the lambda cannot run
    // on a deleted binding.
    QObject::connect(&slider, &LevelSlider::ValueChanged, binding, [binding, integral](double value) {
        if (std::isnan(value))
            return; // the slider's check replaces it with the minimum, which is written then
        if (!integral) {
            binding->Write(value);
            return;
        }
        // Limited before the conversion to qint32; this applies to 64-bit properties too. A level
        // of 2.5 is written as 2, and 3.5 as 4.
        const double whole = std::clamp(std::nearbyint(value), double(std::numeric_limits<qint32>::min()),
                                        double(std::numeric_limits<qint32>::max()));
        binding->Write(qint32(whole));
    });
    return binding;
}

} // namespace Controls::Devices

#include "moc_LevelSlider.cpp"
