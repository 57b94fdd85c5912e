/*
 * Lays out, hit-tests and paints a station screen from a PreviewScene and turns clicks into key
 * presses on the preview state. A click runs from mousePressEvent through KeyAt to Press, which
 * changes m_state, follows the box now open and redraws. Redraw alone writes m_scene; the size
 * hint, hit-testing and painting each derive their geometry from it, so they agree on where things
 * lie. Changes of the template, its buttons, the button list or the open box also end in Redraw.
 */
#include "ui/editors/stations/MicM33PreviewWindow.h"

#include "config/stations/MicM33Button.h"
#include "config/stations/MicM33ScrollBox.h"
#include "config/stations/MicM33ScrollItem.h"
#include "config/stations/MicM33Template.h"
#include "core/Messages.h"
#include "core/QivViewModelBase.h"
#include "ui/framework/palette/Colors.h"

#include <QMouseEvent>
#include <QPainter>

namespace Controls::MicTemplates {

namespace {

constexpr int Margin = 10;
constexpr int ButtonHeight = 40;
// Counted from top to top: with a height of 40, neighbouring buttons stand 8 pixels apart.
constexpr int ButtonPitch = 48;
constexpr int RowHeight = 30;
constexpr int KeyHeight = 28;
constexpr int PageKeyWidth = 60;
constexpr int BoxKeyWidth = 90;
constexpr int ScrollKeyWidth = 30;
constexpr int DefaultButtonWidth = 96;
constexpr int DefaultBoxWidth = 250;
// The button column is never narrower than the two page keys side by side.
constexpr int ColumnMinimum = 2 * PageKeyWidth + 10;

int widthOr(const PreviewElementState& element, int fallback) { return element.Width.value_or(fallback); }

} // namespace

// Gives hidden elements a rectangle as well, so callers must check Visible themselves before they
// paint or hit one. With no widths in the scene the column is max(96, 130) = 130, the box starts
// at 160 and the whole size comes to 464 by 240.
PreviewGeometry PreviewGeometry::Of(const PreviewScene& scene)
{
    PreviewGeometry g;
    // Hidden buttons do not widen the column. When no button is visible the width stays 0 and the
    // default takes over.
    int buttonWidth = 0;
    for (int k = 0; k < MicM33PreviewState::VisibleCount; ++k) {
        const auto& border = scene[PreviewElement(int(PreviewElement::BrdButton1) + k)];
        if (border.Visible)
            buttonWidth = std::max(buttonWidth, widthOr(border, DefaultButtonWidth));
    }
    if (buttonWidth == 0)
        buttonWidth = DefaultButtonWidth;
    const int column = std::max(buttonWidth, ColumnMinimum);
    auto set = [&g](PreviewElement e, const QRect& r) { g.Elements[std::size_t(e)] = r; };
    // The enum lists the button borders upwards but the button texts downwards, so the border
    // index adds k and the text index subtracts it: for k = 1, BrdButton1 + 1 is BrdButton2 and
    // TxtButton1 - 1 is TxtButton2. Reordering PreviewElement breaks this pairing.
    for (int k = 0; k < MicM33PreviewState::VisibleCount; ++k) {
        const auto& border = scene[PreviewElement(int(PreviewElement::BrdButton1) + k)];
        const QRect r(Margin, Margin + k * ButtonPitch, widthOr(border, buttonWidth), ButtonHeight);
        set(PreviewElement(int(PreviewElement::BrdButton1) + k), r);
        set(PreviewElement(int(PreviewElement::TxtButton1) - k), r);
    }
    const int keysTop = Margin + MicM33PreviewState::VisibleCount * ButtonPitch;
    set(PreviewElement::BrdPrev, QRect(Margin, keysTop, PageKeyWidth, KeyHeight));
    set(PreviewElement::BrdNext, QRect(Margin + column - PageKeyWidth, keysTop, PageKeyWidth, KeyHeight));

    const int boxLeft = Margin + column + 20;
    // This is the inner width, shared by the title and rows without a width of their own. The
    // frame is 8 wider and taller, 4 on each side; its height is 8 + 30 * 5 = 158, one title and
    // four rows.
    const int boxWidth = widthOr(scene[PreviewElement::BrdScrollBox], DefaultBoxWidth);
    const int boxHeight = 8 + RowHeight * (1 + MicM33PreviewState::VisibleCount);
    set(PreviewElement::BrdScrollBox, QRect(boxLeft, Margin, boxWidth + 8, boxHeight));
    const QRect title(boxLeft + 4, Margin + 4, boxWidth, RowHeight);
    set(PreviewElement::BrdScrollTitle, title);
    set(PreviewElement::TxtScrollTitle, title);
    // Row texts run downwards in the enum too, hence the subtraction. QRect::bottom() is the last
    // pixel row inside the rectangle, so the next one starts at bottom() + 1: the title covers 14
    // to 43 and the first row begins at 44.
    for (int r = 0; r < MicM33PreviewState::VisibleCount; ++r) {
        const auto& border = scene[PreviewElement(int(PreviewElement::BrdScroll1) + r)];
        const QRect row(boxLeft + 4, title.bottom() + 1 + r * RowHeight, widthOr(border, boxWidth), RowHeight);
        set(PreviewElement(int(PreviewElement::BrdScroll1) + r), row);
        set(PreviewElement(int(PreviewElement::TxtScroll1) - r), row);
    }
    const int rowsTop = title.bottom() + 1;
    const int rowsHeight = RowHeight * MicM33PreviewState::VisibleCount;
    // The two scroll keys share the height of the four rows with a gap of 8: of 120 pixels each
    // gets 56, from 44 to 99 and from 108 to 163.
    g.ScrollUp = QRect(boxLeft + boxWidth + 14, rowsTop, ScrollKeyWidth, rowsHeight / 2 - 4);
    g.ScrollDown = QRect(boxLeft + boxWidth + 14, rowsTop + rowsHeight / 2 + 4, ScrollKeyWidth, rowsHeight / 2 - 4);
    const int boxKeysTop = Margin + boxHeight + 8;
    set(PreviewElement::BrdCancel, QRect(boxLeft, boxKeysTop, BoxKeyWidth, KeyHeight));
    set(PreviewElement::BrdSelect, QRect(boxLeft + boxWidth + 8 - BoxKeyWidth, boxKeysTop, BoxKeyWidth, KeyHeight));
    // The lower of the two key lines decides the height: the page keys start at 202 and the box
    // keys at 176, so 202 + 28 + 10 = 240.
    g.Size = QSize(g.ScrollUp.right() + 1 + Margin, std::max(keysTop, boxKeysTop) + KeyHeight + Margin);
    return g;
}

// The scene must be the one this geometry was laid out for, or the rectangles and the visibility
// flags belong to different screens. A point on the title or a scroll row gives None.
PreviewKey PreviewGeometry::KeyAt(const PreviewScene& scene, const QPoint& point) const
{
    auto hit = [&](PreviewElement e) { return scene[e].Visible && (*this)[e].contains(point); };
    for (int k = 0; k < MicM33PreviewState::VisibleCount; ++k) {
        // Relies on Button1 to Button4 following one another in PreviewKey, as Press does when it
        // turns the key back into an index.
        if (hit(PreviewElement(int(PreviewElement::BrdButton1) + k)))
            return PreviewKey(int(PreviewKey::Button1) + k);
    }
    if (hit(PreviewElement::BrdPrev))
        return PreviewKey::Prev;
    if (hit(PreviewElement::BrdNext))
        return PreviewKey::Next;
    // The scroll keys are not named elements and have no Visible flag of their own, so the flag of
    // the box stands for them.
    if (scene[PreviewElement::BrdScrollBox].Visible) {
        if (ScrollUp.contains(point))
            return PreviewKey::Up;
        if (ScrollDown.contains(point))
            return PreviewKey::Down;
        if (hit(PreviewElement::BrdSelect))
            return PreviewKey::Select;
        if (hit(PreviewElement::BrdCancel))
            return PreviewKey::Cancel;
    }
    return PreviewKey::None;
}

MicM33PreviewWindow::MicM33PreviewWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("MicM33PreviewWindow"));
}

// The QObject base would drop its connections only after the members are destroyed, while the
// connected lambdas use those members. Everything is therefore disconnected here first.
MicM33PreviewWindow::~MicM33PreviewWindow()
{
    disconnectTemplate();
    disconnect(m_boxConnection);
    m_boxItemsSubscription.Disconnect();
}

// Before the first redraw a default scene is measured, in which every element is visible and has
// no width.
QSize MicM33PreviewWindow::sizeHint() const { return PreviewGeometry::Of(m_scene.value_or(PreviewScene{})).Size; }

// Leaves the box connections alone; followBox looks after those.
void MicM33PreviewWindow::disconnectTemplate()
{
    for (const auto& connection : std::as_const(m_templateConnections))
        disconnect(connection);
    for (const auto& connection : std::as_const(m_buttonConnections))
        disconnect(connection);
    m_templateConnections.clear();
    m_buttonConnections.clear();
    m_listSubscription.Disconnect();
}

// Drops every button connection and connects the present list afresh, so after a list change a
// kept button is not connected twice and a removed one no longer triggers redraws.
void MicM33PreviewWindow::connectButtons()
{
    for (const auto& connection : std::as_const(m_buttonConnections))
        disconnect(connection);
    m_buttonConnections.clear();
    const auto& shown = m_state.MyTemplate();
    if (!shown)
        return;
    for (const auto& button : shown->ButtonList())
        m_buttonConnections.append(connect(button.get(), &GUI::QivViewModelBase::PropertyChanged, this, [this] { Redraw(); }));
}

// Must run after each step that may open, close or swap the box, and before the redraw. The same
// box again is a no-op, so paging and scrolling do not reconnect anything.
void MicM33PreviewWindow::followBox()
{
    const auto& box = m_state.CurrentScrollBox();
    if (box == m_followedBox)
        return;
    disconnect(m_boxConnection);
    m_boxItemsSubscription.Disconnect();
    m_followedBox = box;
    if (!box)
        return;
    // The selection is corrected before the scene is built from it. If the last of five items is
    // removed while selected, index 4 has no item until KeepSelectionInBox has run.
    auto refresh = [this] {
        m_state.KeepSelectionInBox();
        Redraw();
    };
    // A box that is not a QivViewModelBase has no PropertyChanged to connect; it is then followed
    // through its item list only.
    if (auto* object = dynamic_cast<GUI::QivViewModelBase*>(box.get()))
        m_boxConnection = connect(object, &GUI::QivViewModelBase::PropertyChanged, this, refresh);
    m_boxItemsSubscription = box->ScrollItems().Subscribe(this, [refresh](const auto& change) {
        if (change.Phase == GUI::ListChangePhase::After)
            refresh();
    });
}

void MicM33PreviewWindow::SetDataContext(const GUI::ViewModelPtr& context)
{
    disconnectTemplate();
    // A box of the template shown before is not this template's.
    m_state.Cancel();
    // Cancel has closed the box, so this drops the connections to it before the new template is
    // set.
    followBox();
    auto shown = std::dynamic_pointer_cast<ConfigurationObjects::MicTemplates::IMicM33Template>(context);
    m_state.SetMyTemplate(shown);
    if (shown) {
        if (auto* object = dynamic_cast<GUI::QivViewModelBase*>(shown.get()))
            m_templateConnections.append(connect(object, &GUI::QivViewModelBase::PropertyChanged, this, [this] { Redraw(); }));
        connectButtons();
        // Every change of the list redraws, a removal as well as an addition.
        m_listSubscription = shown->ButtonList().Subscribe(this, [this](const auto& change) {
            if (change.Phase != GUI::ListChangePhase::After)
                return;
            // The list may hold new buttons, which need a connection before their own changes can
            // redraw.
            connectButtons();
            Redraw();
        });
    }
    // Runs from the event loop, after the caller has finished. With this widget as context object
    // the call is dropped if the widget is destroyed first.
    QMetaObject::invokeMethod(this, [this] { Redraw(); }, Qt::QueuedConnection);
}

void MicM33PreviewWindow::Redraw()
{
    if (auto scene = m_state.Redraw()) {
        m_scene = std::move(scene);
        // Widths come from the scene, so the size hint may have changed and the layout has to ask
        // for it again.
        updateGeometry();
        update();
    }
}

void MicM33PreviewWindow::Press(PreviewKey key)
{
    std::optional<QString> status;
    switch (key) {
    case PreviewKey::Button1:
    case PreviewKey::Button2:
    case PreviewKey::Button3:
    case PreviewKey::Button4:
        // Button3, for example, becomes index 2.
        status = m_state.PressButton(int(key) - int(PreviewKey::Button1));
        break;
    case PreviewKey::Prev: m_state.PreviousPage(); break;
    case PreviewKey::Next: m_state.NextPage(); break;
    case PreviewKey::Up: m_state.Up(); break;
    case PreviewKey::Down: m_state.Down(); break;
    case PreviewKey::Select: status = m_state.Select(); break;
    case PreviewKey::Cancel: m_state.Cancel(); break;
    // A click beside all keys ends here, without a redraw.
    case PreviewKey::None: return;
    }
    // A soft button, Select or Cancel may have changed the open box; the connections must match it
    // before the new scene is shown.
    followBox();
    if (status)
        GUI::Messages::SendStatus(*status);
    Redraw();
}

void MicM33PreviewWindow::mousePressEvent(QMouseEvent* event)
{
    if (!m_scene || event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    // Laid out again from the scene last stored, the same one paintEvent uses, so a click reaches
    // what is drawn there.
    Press(PreviewGeometry::Of(*m_scene).KeyAt(*m_scene, event->position().toPoint()));
}

void MicM33PreviewWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0x20, 0x20, 0x20));
    if (!m_scene)
        return;
    const PreviewScene& scene = *m_scene;
    const PreviewGeometry g = PreviewGeometry::Of(scene);
    painter.setRenderHint(QPainter::Antialiasing, false);

    // With a one-pixel pen drawRect covers one pixel more than the rectangle's width and height,
    // so the rectangle is shrunk by one to keep the outline inside the fill.
    auto border = [&](PreviewElement e) {
        painter.fillRect(g[e], scene[e].Background);
        painter.setPen(QColor(0x60, 0x60, 0x60));
        painter.drawRect(g[e].adjusted(0, 0, -1, -1));
    };
    auto text = [&](PreviewElement e, int flags) {
        painter.setPen(scene[e].Foreground.color());
        painter.drawText(g[e].adjusted(6, 0, -6, 0), flags, scene[e].Text);
    };
    auto key = [&](const QRect& r, const QString& label) {
        painter.fillRect(r, GUI::Colors::LightGrayColor());
        painter.setPen(GUI::Colors::PrimaryBlackColor());
        painter.drawRect(r.adjusted(0, 0, -1, -1));
        painter.drawText(r, Qt::AlignCenter, label);
    };

    for (int k = 0; k < MicM33PreviewState::VisibleCount; ++k) {
        const auto b = PreviewElement(int(PreviewElement::BrdButton1) + k);
        if (!scene[b].Visible)
            continue;
        border(b);
        text(PreviewElement(int(PreviewElement::TxtButton1) - k), Qt::AlignCenter | Qt::TextWordWrap);
    }
    if (scene[PreviewElement::BrdPrev].Visible)
        key(g[PreviewElement::BrdPrev], tr("Prev"));
    if (scene[PreviewElement::BrdNext].Visible)
        key(g[PreviewElement::BrdNext], tr("Next"));
    if (!scene[PreviewElement::BrdScrollBox].Visible)
        return;

    // The frame is filled first because the title and the rows are painted on top of it.
    painter.fillRect(g[PreviewElement::BrdScrollBox], GUI::Colors::DarkGrayColor());
    border(PreviewElement::BrdScrollTitle);
    text(PreviewElement::TxtScrollTitle, Qt::AlignVCenter | Qt::AlignLeft);
    for (int r = 0; r < MicM33PreviewState::VisibleCount; ++r) {
        const auto row = PreviewElement(int(PreviewElement::BrdScroll1) + r);
        if (!scene[row].Visible)
            continue;
        border(row);
        text(PreviewElement(int(PreviewElement::TxtScroll1) - r), Qt::AlignVCenter | Qt::AlignLeft);
    }
    key(g.ScrollUp, QStringLiteral("\u25B2"));
    key(g.ScrollDown, QStringLiteral("\u25BC"));
    key(g[PreviewElement::BrdCancel], tr("Cancel"));
    key(g[PreviewElement::BrdSelect], tr("Select"));
}

} // namespace Controls::MicTemplates

#include "moc_MicM33PreviewWindow.cpp"
