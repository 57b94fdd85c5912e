#pragma once
// The bar of a level meter (`brdVU`): the green, yellow and red segments stacked from the bottom,
// each covered from its top by its mask, inside a thin frame. Heights come from VUMeterGeometry;
// a segment that would reach above the bar (cut-offs out of order) is cut at the bar's top.

#include "ui/editors/zones/VUMeterGeometry.h"

#include <QBrush>
#include <QWidget>

namespace Controls::Devices {

class VUMeterBar : public QWidget {
    Q_OBJECT

public:
    struct Brushes {
        QBrush Red;
        QBrush Yellow;
        QBrush Green;
        QBrush Mask;
    };

    explicit VUMeterBar(QWidget* parent = nullptr);

    const VUMeterGeometry& Geometry() const { return m_geometry; }
    void SetGeometry(const VUMeterGeometry& geometry);
    void SetBrushes(const Brushes& brushes);

    QSize sizeHint() const override { return {22, 200}; }

signals:
    void SizeChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    VUMeterGeometry m_geometry;
    Brushes m_brushes;
};

} // namespace Controls::Devices
