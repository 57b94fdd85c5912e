/*
 * Connects the EQ model and its canvas to a delayed redraw. Edits from the canvas go to EqEditing,
 * which works on the last drawn scene, the drag state and the EQ. Property changes of the EQ or a
 * band come back through onPropertyChanged, which asks for a drawing when the name is a drawn one.
 * RequestDraw sets a flag and starts the timer, and onTimer calls DrawEQ, which replaces the scene
 * that the next pointer event is tested against. After Dispose, requests are ignored.
 */
#include "ui/editors/eq/Renderer.h"

#include "config/devices/eq/interfaces/IEQBand.h"
#include "config/devices/eq/interfaces/IEQObject.h"
#include "core/QivViewModelBase.h"
#include "logging/Logger.h"

#include <QStringList>

#include <array>

namespace Controls::Devices::EQ {

namespace {

// "IsEnabled" is followed too: a band switched off must leave the curve at once.
const std::array<QString, 7> DrawnProperties{
    QStringLiteral("Type"),  QStringLiteral("CenterFrequency"), QStringLiteral("Bandwidth"), QStringLiteral("Class"),
    QStringLiteral("Gain"),  QStringLiteral("Slope"),           QStringLiteral("IsEnabled")};

} // namespace

Renderer::Renderer(EqCanvas* canvas, std::shared_ptr<IEQObject> eq, QObject* parent)
    : QObject(parent), m_canvas(canvas), m_eq(std::move(eq))
{
    m_timer.setSingleShot(true);
    // 100 ms unless SetDrawDelay changes it later.
    m_timer.setInterval(m_drawDelay);
    connect(&m_timer, &QTimer::timeout, this, &Renderer::onTimer);
    RegisterEvents();
}

Renderer::~Renderer() { Dispose(); }

void Renderer::SetShowPhase(bool value)
{
    if (m_showPhase == value)
        return;
    m_showPhase = value;
    RequestDraw();
}

// Setting the interval of a running QTimer restarts it, so a drawing already waiting is made one
// full new delay after this call.
void Renderer::SetDrawDelay(std::chrono::milliseconds value)
{
    m_drawDelay = value;
    m_timer.setInterval(value);
}

Renderer::IEQBand* Renderer::SelBand() const { return EqEditing::SelectedBand(*m_eq); }

void Renderer::SetSelBand(IEQBand* band)
{
    if (band)
        band->SetIsSelected(true);
}

void Renderer::RegisterEvents()
{
    // Without this, a second call would connect everything twice and each event would be handled
    // twice.
    UnregisterEvents();
    if (m_canvas) {
        EqCanvas* c = m_canvas;
        m_connections << connect(c, &EqCanvas::PointerPressed, this,
                                 [this](QPointF p) { EqEditing::PointerPressed(m_scene, m_drag, *m_eq, p); });
        // A move asks for no drawing itself; the curve follows through the property changes that
        // the edit causes.
        m_connections << connect(c, &EqCanvas::PointerMoved, this,
                                 [this](QPointF p) { EqEditing::PointerMoved(m_scene, m_drag, *m_eq, p); });
        // Losing the capture ends a drag just as a release does, so the drag state cannot outlast
        // the pointer. The drawing is asked for explicitly because ending a drag need not change a
        // property.
        const auto release = [this] {
            EqEditing::PointerReleased(m_drag);
            RequestDraw();
        };
        m_connections << connect(c, &EqCanvas::PointerReleased, this, release);
        m_connections << connect(c, &EqCanvas::PointerCaptureLost, this, release);
        m_connections << connect(c, &EqCanvas::KeyDown, this,
                                 [this](Qt::Key key, bool shift) { EqEditing::KeyDown(m_scene, *m_eq, key, shift); });
        m_connections << connect(c, &EqCanvas::SizeChanged, this, &Renderer::RequestDraw);
    }
    const auto followObject = [this](GUI::IQivViewModelBase* object) {
        if (auto* model = dynamic_cast<GUI::QivViewModelBase*>(object))
            m_connections << connect(model, &GUI::QivViewModelBase::PropertyChanged, this, &Renderer::onPropertyChanged);
    };
    followObject(m_eq.get());
    // The bands are taken as they are now; one added later is followed only after another
    // RegisterEvents.
    for (const auto& band : m_eq->Bands())
        followObject(band.get());
}

void Renderer::UnregisterEvents()
{
    for (const auto& connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
}

void Renderer::onPropertyChanged(const QString& name)
{
    if (std::find(DrawnProperties.begin(), DrawnProperties.end(), name) != DrawnProperties.end())
        RequestDraw();
}

void Renderer::RequestDraw()
{
    if (m_disposed)
        return;
    m_drawRequested = true;
    // A running timer is left alone, so steady changes cannot put the drawing off: requests at 0,
    // 30 and 90 ms share the one at 100 ms.
    if (!m_timer.isActive())
        m_timer.start();
}

void Renderer::onTimer()
{
    if (m_disposed || !m_drawRequested)
        return;
    try {
        DrawEQ();
        // Cleared only after a drawing that did not throw; otherwise the request stands and the
        // restarted timer tries again after the delay.
        m_drawRequested = false;
    } catch (...) {
        Logging::Logger::Exception(std::current_exception());
        m_timer.start();
    }
}

void Renderer::DrawEQ()
{
    const QSize size = m_canvas ? m_canvas->size() : QSize();
    m_scene = EqScene::DrawEQ(*m_eq, {double(size.width()), double(size.height()), m_showPhase, SelBand()});
    if (m_canvas)
        m_canvas->SetScene(m_scene);
    emit Drawn();
}

// Final for requests, since nothing resets m_disposed. The destructor calls it too, and a second
// call changes nothing.
void Renderer::Dispose()
{
    UnregisterEvents();
    m_disposed = true;
    m_drawRequested = false;
    m_timer.stop();
}

} // namespace Controls::Devices::EQ

#include "moc_Renderer.cpp"
