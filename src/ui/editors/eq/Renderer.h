#pragma once
// Draws one EQ onto its canvas and edits the selected band on the drawing. Changes only request a
// drawing; requests within one DrawDelay are drawn once, from a single-shot timer.

#include "ui/editors/eq/EqCanvas.h"
#include "ui/editors/eq/EqEditing.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <memory>

namespace Controls::Devices::EQ {

class Renderer : public QObject {
    Q_OBJECT

public:
    using IEQObject = ConfigurationObjects::Devices::EQ::Interfaces::IEQObject;
    using IEQBand = ConfigurationObjects::Devices::EQ::Interfaces::IEQBand;

    static constexpr std::array<int, 11> DbScale = EqScale::DbScale;

    /// Non-owning `canvas`; subscribes at once, but does not draw until asked.
    Renderer(EqCanvas* canvas, std::shared_ptr<IEQObject> eq, QObject* parent = nullptr);
    ~Renderer() override;

    EqCanvas* Canvas() const { return m_canvas; }
    IEQObject& EQ() const { return *m_eq; }

    bool ShowPhase() const { return m_showPhase; }
    /// Requests a drawing when the value changes.
    void SetShowPhase(bool value);
    std::chrono::milliseconds DrawDelay() const { return m_drawDelay; }
    void SetDrawDelay(std::chrono::milliseconds value);

    /// The first selected band of the EQ; setting none does nothing.
    IEQBand* SelBand() const;
    void SetSelBand(IEQBand* band);

    /// First unsubscribes; then follows the canvas, the EQ and each of its current bands.
    void RegisterEvents();
    void UnregisterEvents();

    void RequestDraw();
    /// Draws now, from the canvas's size.
    void DrawEQ();
    /// Unsubscribes and drops a drawing not yet made.
    void Dispose();

    const EqScene& Scene() const { return m_scene; }
    const EqEditing::DragState& Drag() const { return m_drag; }

signals:
    void Drawn();

private:
    void onTimer();
    void onPropertyChanged(const QString& name);

    QPointer<EqCanvas> m_canvas;
    std::shared_ptr<IEQObject> m_eq;
    bool m_showPhase = false;
    std::chrono::milliseconds m_drawDelay{100};
    EqScene m_scene;
    EqEditing::DragState m_drag;
    QTimer m_timer;
    QList<QMetaObject::Connection> m_connections;
    bool m_drawRequested = false;
    bool m_disposed = false;
};

} // namespace Controls::Devices::EQ
