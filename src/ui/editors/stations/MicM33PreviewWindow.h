#pragma once
// The screen of a button/LCD paging station for the template being edited: the templates page sets
// the template as data context; clicks on the soft buttons, the page keys, the scroll keys, Select
// and Cancel move it as the station would, and a choice that carries an action is reported as a
// status text. It edits nothing.
//
// It follows the template it shows: a change of the template, of any of its buttons or of the
// button list redraws at once, as does a change of the scroll box shown; the connections to a
// template no longer shown are dropped, and its box is closed. UI thread only.

#include "core/IQivViewModelBase.h"
#include "core/ObservableList.h"
#include "ui/editors/stations/MicM33PreviewState.h"

#include <QList>
#include <QMetaObject>
#include <QRect>
#include <QWidget>

#include <array>

namespace Controls::MicTemplates {

/// What a click on the screen reaches.
enum class PreviewKey { None, Button1, Button2, Button3, Button4, Prev, Next, Up, Down, Select, Cancel };

/// Where everything lies on the screen: the named elements, then the two scroll keys.
struct PreviewGeometry {
    std::array<QRect, PreviewElementCount> Elements;
    QRect ScrollUp;
    QRect ScrollDown;
    QSize Size;

    const QRect& operator[](PreviewElement e) const { return Elements[std::size_t(e)]; }
    /// Laid out for what the scene shows (the widths come from the template and the box).
    static PreviewGeometry Of(const PreviewScene& scene);
    /// The key under `point` among the elements the scene shows.
    PreviewKey KeyAt(const PreviewScene& scene, const QPoint& point) const;
};

class MicM33PreviewWindow : public QWidget {
    Q_OBJECT

public:
    explicit MicM33PreviewWindow(QWidget* parent = nullptr);
    ~MicM33PreviewWindow() override;

    /// Shows `context` when it is a button/LCD template, nothing otherwise; the first redraw is
    /// queued.
    void SetDataContext(const GUI::ViewModelPtr& context);
    const MicM33PreviewState::TemplatePtr& MyTemplate() const { return m_state.MyTemplate(); }
    const MicM33PreviewState& State() const { return m_state; }
    /// What the screen shows now (the last redraw).
    const std::optional<PreviewScene>& Scene() const { return m_scene; }
    /// Presses a key as a click on it does.
    void Press(PreviewKey key);
    /// Recomputes the scene and repaints.
    void Redraw();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void disconnectTemplate();
    void connectButtons();
    /// Follows the box shown (its colours, title and items), and no other.
    void followBox();

    MicM33PreviewState m_state;
    std::optional<PreviewScene> m_scene;
    QList<QMetaObject::Connection> m_templateConnections;
    QList<QMetaObject::Connection> m_buttonConnections;
    GUI::ListSubscription m_listSubscription;
    MicM33PreviewState::BoxPtr m_followedBox;
    QMetaObject::Connection m_boxConnection;
    GUI::ListSubscription m_boxItemsSubscription;
};

} // namespace Controls::MicTemplates
