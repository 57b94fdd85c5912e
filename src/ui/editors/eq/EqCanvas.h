#pragma once
// The surface an EQ is drawn on: paints the renderer's last scene, antialiased, and passes the
// pointer, the keys and its size changes on.

#include "ui/editors/eq/EqScene.h"

#include <QWidget>

namespace Controls::Devices::EQ {

class EqCanvas : public QWidget {
    Q_OBJECT

public:
    explicit EqCanvas(QWidget* parent = nullptr);

    const EqScene& Scene() const { return m_scene; }
    void SetScene(EqScene scene);

signals:
    void PointerPressed(QPointF position);
    void PointerMoved(QPointF position);
    void PointerReleased();
    void PointerCaptureLost();
    void KeyDown(Qt::Key key, bool shift);
    void SizeChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    EqScene m_scene;
};

} // namespace Controls::Devices::EQ
