#pragma once
// The scale beside a level slider: labelled ticks at the values of TicksCSV, placed from the top of
// the bar (Maximum at the top, Minimum at the bottom). Each label is 18 units high and centred on
// its tick, held inside the bar. The placement is the plain function PlaceTicks; the widget
// recomputes on every change of its values or its size and draws with QPainter.
//
// Maximum equal to Minimum leaves no scale: no ticks. An entry of TicksCSV that is no number is
// skipped and logged. Lives on the UI thread.

#include <QList>
#include <QLocale>
#include <QString>
#include <QWidget>

#include <optional>

namespace Controls {

struct Tick {
    QString Caption;
    /// Device-independent units from the top of the bar: the tick's top margin.
    double Top = 0;
    friend bool operator==(const Tick&, const Tick&) = default;
};

/// The ticks of `ticksCsv` (values separated by commas, empty entries dropped, read in `locale`)
/// over a bar `height` high from `minimum` to `maximum`, captions in `format`.
QList<Tick> PlaceTicks(const std::optional<QString>& ticksCsv, qint32 minimum, qint32 maximum, double height,
                       const QString& format, const QLocale& locale = QLocale());

/// `value` in a numeric format pattern of sections "positive;negative;zero" made of '0' and '#'
/// digit places, an optional '.' and literal text ("0;-0" writes whole numbers with a minus sign).
QString FormatNumber(double value, const QString& format, const QLocale& locale = QLocale());

class TickBar : public QWidget {
    Q_OBJECT

public:
    static constexpr const char* DefaultTickStringFormat = "0;-0";
    /// A label's height; its tick sits in the middle of it.
    static constexpr double LabelHeight = 18;

    explicit TickBar(QWidget* parent = nullptr);

    const std::optional<QString>& TicksCSV() const { return m_ticksCsv; }
    void SetTicksCSV(const std::optional<QString>& value);
    qint32 Minimum() const { return m_minimum; }
    void SetMinimum(qint32 value);
    qint32 Maximum() const { return m_maximum; }
    void SetMaximum(qint32 value);
    QString TickStringFormat() const { return m_tickStringFormat; }
    void SetTickStringFormat(const QString& value);
    const QList<Tick>& Ticks() const { return m_ticks; }

    QSize sizeHint() const override { return {40, 200}; }

signals:
    void TicksChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void recompute();

    std::optional<QString> m_ticksCsv;
    qint32 m_minimum = 0;
    qint32 m_maximum = 0;
    QString m_tickStringFormat = QString::fromLatin1(DefaultTickStringFormat);
    QList<Tick> m_ticks;
};

} // namespace Controls
