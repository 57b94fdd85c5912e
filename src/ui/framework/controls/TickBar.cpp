/*
 * Places labelled ticks on a vertical scale and paints them. A setter or a resize runs recompute,
 * which has PlaceTicks build the whole list anew with captions from FormatNumber, then asks for a
 * repaint and emits TicksChanged. paintEvent draws from that stored list and does not look at the
 * range again.
 */
#include "ui/framework/controls/TickBar.h"

#include "logging/Logger.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace Controls {

namespace {

// The section of the pattern for the value's sign; true when the section writes the sign itself.
std::pair<QString, bool> sectionFor(double value, const QString& format)
{
    // The split gives at least one section, so sections[0] exists even for an empty format. A
    // missing or empty section falls back to it: with "0;-0", zero uses "0".
    const QStringList sections = format.split(u';');
    if (value < 0 && sections.size() > 1 && !sections[1].isEmpty())
        return {sections[1], true};
    if (value == 0 && sections.size() > 2 && !sections[2].isEmpty())
        return {sections[2], true};
    return {sections[0], false};
}

} // namespace

// With "0;-0", the value -5 picks the section "-0": the literal "-" stays, the place "0" becomes
// 5, and the result is "-5".
QString FormatNumber(double value, const QString& format, const QLocale& locale)
{
    auto [section, signWritten] = sectionFor(value, format);
    // The first run of digit places (with its decimal point) becomes the number; the rest is literal.
    const auto isPlace = [](QChar c) { return c == u'0' || c == u'#' || c == u'.' || c == u','; };
    const qsizetype start = std::find_if(section.begin(), section.end(), isPlace) - section.begin();
    qsizetype end = start;
    while (end < section.size() && isPlace(section[end]))
        ++end;
    const QString places = section.mid(start, end - start);
    const qsizetype point = places.indexOf(u'.');
    // The places after the point set the decimals, so "0.00" asks for two; zeros before the point
    // add no padding.
    const int decimals = point < 0 ? 0 : int(places.size() - point - 1);
    // A section that writes its own sign gets the absolute value, or a second minus would appear.
    const double shown = signWritten || value >= 0 ? std::abs(value) : value;
    QString number = locale.toString(shown, 'f', decimals);
    number.remove(locale.groupSeparator());
    if (places.isEmpty())
        return section;
    return section.left(start) + number + section.mid(end);
}

QList<Tick> PlaceTicks(const std::optional<QString>& ticksCsv, qint32 minimum, qint32 maximum, double height,
                       const QString& format, const QLocale& locale)
{
    QList<Tick> ticks;
    // Without a range there is no scale to place a tick on.
    if (!ticksCsv || maximum == minimum)
        return ticks;
    // Subtracting as doubles keeps a wide range from overflowing qint32.
    const double scale = height / (double(maximum) - double(minimum));
    for (const QString& entry : ticksCsv->split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const double value = locale.toDouble(entry.trimmed(), &ok);
        if (!ok) {
            Logging::Logger::Warning("Tick value '{Entry}' is no number; skipped", entry);
            continue;
        }
        // For 0 to 100 on a height of 200 the scale is 2: value 50 lands at 100 - 9 = 91, 100 is
        // held at 0, and 0 is held at 182. On a bar lower than one label the outer max wins and
        // gives 0.
        const double top = std::max(0.0, std::min((double(maximum) - value) * scale - TickBar::LabelHeight / 2,
                                                  height - TickBar::LabelHeight));
        ticks.append(Tick{FormatNumber(value, format, locale), top});
    }
    return ticks;
}

TickBar::TickBar(QWidget* parent) : QWidget(parent) { setObjectName(QStringLiteral("me")); }

void TickBar::SetTicksCSV(const std::optional<QString>& value)
{
    m_ticksCsv = value;
    recompute();
}

void TickBar::SetMinimum(qint32 value)
{
    m_minimum = value;
    recompute();
}

void TickBar::SetMaximum(qint32 value)
{
    m_maximum = value;
    recompute();
}

void TickBar::SetTickStringFormat(const QString& value)
{
    m_tickStringFormat = value;
    recompute();
}

void TickBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    recompute();
}

void TickBar::recompute()
{
    m_ticks = PlaceTicks(m_ticksCsv, m_minimum, m_maximum, height(), m_tickStringFormat, locale());
    update();
    emit TicksChanged();
}

void TickBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    const int mark = 5; // the tick line, then a gap before the label
    for (const Tick& tick : m_ticks) {
        const QRectF label(mark + 6, tick.Top, width() - mark - 6, LabelHeight);
        // Adds back the half label that PlaceTicks took off: a top of 91 puts the line at 100. A
        // label held at the edge takes its line along, so with a top of 0 the line is at 9.
        const double y = tick.Top + LabelHeight / 2;
        painter.drawLine(QPointF(0, y), QPointF(mark, y));
        painter.drawText(label, Qt::AlignLeft | Qt::AlignVCenter, tick.Caption);
    }
}

} // namespace Controls

#include "moc_TickBar.cpp"
