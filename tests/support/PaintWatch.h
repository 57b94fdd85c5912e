#pragma once
// A small shown window that asks to be drawn again at every turn of the event loop and counts the
// times it was drawn while a tree was being built, or a loaded site completed, on another thread:
// what a test sees of a window that stays alive during a large load.
//   TestSupport::PaintWatch window;
//   load();
//   EXPECT_GT(window.PaintsWhileBuilding(), 0);
// Widgets only (a QApplication).

#include "config/root/LoadCompletion.h"
#include "core/ObjectHandOver.h"

#include <QTimer>
#include <QWidget>

namespace TestSupport {

class PaintWatch : public QWidget {
public:
    PaintWatch()
    {
        resize(64, 64);
        show();
        m_turn.setInterval(0);
        QObject::connect(&m_turn, &QTimer::timeout, this, qOverload<>(&QWidget::update));
        m_turn.start();
    }

    /// The paints of this window while a build or a completion ran elsewhere.
    int PaintsWhileBuilding() const { return m_paints; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (GUI::ObjectHandOver::OpenAnywhere() > 0 || ConfigurationObjects::LoadCompletion::RunningAnywhere() > 0)
            ++m_paints;
    }

private:
    QTimer m_turn;
    int m_paints = 0;
};

} // namespace TestSupport
