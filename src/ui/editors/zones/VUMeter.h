#pragma once
// A vertical level meter in dB: a bar of green, yellow and red segments whose unlit parts are
// masked, the bounds labelled at its ends, a zero label or scale labels beside it, and the value as
// a number under it. The geometry is VUMeterGeometry's; the meter places its labels from it and
// hands the heights to the bar.
//
// The four brushes are set after construction, from the event loop, so they replace brushes a page
// gives while building the meter. A Step of 0 or less counts as none. Lives on the UI thread.

#include "ui/editors/zones/VUMeterGeometry.h"
#include "ui/framework/controls/ControlProperty.h"

#include <QBrush>
#include <QFont>
#include <QList>
#include <QString>
#include <QWidget>

#include <optional>

class QLabel;
class QLineEdit;

namespace Controls::Devices {

class VUMeterBar;

class VUMeter : public QWidget {
    Q_OBJECT
    QIV_CONTROL_PROPERTY(qint32, LowerBound, -60, relayout)
    QIV_CONTROL_PROPERTY(qint32, UpperBound, 10, relayout)
    QIV_CONTROL_PROPERTY(qint32, GreenCutoff, -10, relayout)
    QIV_CONTROL_PROPERTY(qint32, YellowCutoff, 0, relayout)
    QIV_CONTROL_PROPERTY(qint32, Value, 20, redrawValue)
    /// Shows or collapses `stkUnits`, the value box with the units.
    QIV_CONTROL_PROPERTY(bool, ShowValue, true, showTexts)
    QIV_CONTROL_PROPERTY(QString, Units, QStringLiteral("dB"), showTexts)
    QIV_CONTROL_PROPERTY(QString, Caption1, QString(), showTexts)
    QIV_CONTROL_PROPERTY(QString, Caption2, QString(), showTexts)
    QIV_CONTROL_PROPERTY(QBrush, RedBrush, QBrush(), showBrushes)
    QIV_CONTROL_PROPERTY(QBrush, YellowBrush, QBrush(), showBrushes)
    QIV_CONTROL_PROPERTY(QBrush, GreenBrush, QBrush(), showBrushes)
    QIV_CONTROL_PROPERTY(QBrush, MaskBrush, QBrush(), showBrushes)
    /// The meter's background brush; none paints nothing.
    QIV_CONTROL_PROPERTY(QBrush, Background, QBrush(), update)

public:
    // The brushes the meter sets once built.
    static constexpr QRgb Red = 0xFFD82407;
    static constexpr QRgb Green = 0xFF08A52D;
    static constexpr QRgb Yellow = 0xFFE5CD05;
    static constexpr QRgb Mask = 0x99000000;

    explicit VUMeter(QWidget* parent = nullptr);

    std::optional<qint32> Step() const { return m_step; }
    /// Lays the scale out again.
    void SetStep(std::optional<qint32> value);

    double Caption1FontSize() const;
    void SetCaption1FontSize(double points);
    QFont::Weight Caption1FontWeight() const;
    void SetCaption1FontWeight(QFont::Weight weight);
    double Caption2FontSize() const;
    void SetCaption2FontSize(double points);
    QFont::Weight Caption2FontWeight() const;
    void SetCaption2FontWeight(QFont::Weight weight);

    /// The geometry last applied.
    const VUMeterGeometry& Geometry() const;
    /// The scale labels added by the last layout, in order.
    const QList<QLabel*>& ScaleLabels() const { return m_scaleLabels; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void relayout();
    void redrawValue();
    void showTexts();
    void showBrushes();
    VUMeterGeometry compute() const;
    void placeLabel(QLabel* label, double top);

    std::optional<qint32> m_step;
    QWidget* m_layoutRoot;
    QLabel* m_lblCaption1;
    QLabel* m_lblCaption2;
    /// The bar and its labels, placed by hand: the labels sit centred on places on the bar.
    QWidget* m_scaleArea;
    VUMeterBar* m_brdVU;
    QLabel* m_lblHighBound;
    QLabel* m_lblZero;
    QLabel* m_lblLowBound;
    QList<QLabel*> m_scaleLabels;
    /// Every scale label made so far (children of the scale area): the first ones are
    /// m_scaleLabels, the rest hidden.
    QList<QLabel*> m_labelPool;
    QWidget* m_stkUnits;
    QLineEdit* m_edtUnits;
    QLabel* m_lblUnits;
};

} // namespace Controls::Devices
