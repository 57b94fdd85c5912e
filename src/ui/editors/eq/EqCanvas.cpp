/*
 * Holds the scene it was last given and paints it on demand, while input and size changes leave as
 * signals without being interpreted here.
 */
#include "ui/editors/eq/EqCanvas.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace Controls::Devices::EQ {

EqCanvas::EqCanvas(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

void EqCanvas::SetScene(EqScene scene)
{
    m_scene = std::move(scene);
    // Only schedules a repaint, so of several scenes set before the next paint event the last one
    // is painted.
    update();
}

void EqCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_scene.Paint(painter);
}

void EqCanvas::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    emit PointerPressed(event->position());
}

void EqCanvas::mouseMoveEvent(QMouseEvent* event) { emit PointerMoved(event->position()); }

void EqCanvas::mouseReleaseEvent(QMouseEvent*) { emit PointerReleased(); }

void EqCanvas::keyPressEvent(QKeyEvent* event)
{
    emit KeyDown(Qt::Key(event->key()), event->modifiers().testFlag(Qt::ShiftModifier));
    // The base class ignores the event, so a key reported here still travels on to the parent
    // widget.
    QWidget::keyPressEvent(event);
}

void EqCanvas::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    emit SizeChanged();
}

bool EqCanvas::event(QEvent* event)
{
    // A drag ends when the window loses the pointer to another one, as on a release.
    if (event->type() == QEvent::UngrabMouse || event->type() == QEvent::WindowDeactivate)
        emit PointerCaptureLost();
    return QWidget::event(event);
}

} // namespace Controls::Devices::EQ

#include "moc_EqCanvas.cpp"
