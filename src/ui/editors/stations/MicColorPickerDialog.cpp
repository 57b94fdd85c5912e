/*
 * Embeds Qt's colour dialog in a content dialog and puts a row of recent colours below it. The
 * selected colour and the chooser update each other, and both directions stop once the values are
 * equal. A swatch click notes the choice and rejects the dialog, so the caller must look at
 * Selected() besides the result. The primary button instead goes through OnClosing, which only
 * extends the recent list. The swatches are built once in the constructor, so a colour added later
 * appears in the next dialog created.
 */
#include "ui/editors/stations/MicColorPickerDialog.h"

#include "ui/framework/palette/Colors.h"
#include "ui/framework/palette/NamedColors.h"

#include <QColorDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace Controls::MicTemplates {

namespace {

QList<QColor> startingColors()
{
    QList<QColor> colors;
    for (const QColor& color : {GUI::NamedColors::Transparent(), GUI::Colors::PrimaryDarkColor(), GUI::Colors::PrimaryBrightColor(),
                                GUI::Colors::PrimaryLightColor(), GUI::Colors::PrimaryObjectSelection(),
                                GUI::Colors::PrimaryBlackColor(), GUI::Colors::PrimaryWhiteColor()}) {
        // Two palette colours that happen to be equal share one swatch.
        if (!colors.contains(color))
            colors.append(color);
    }
    return colors;
}

QString swatchStyle(const QColor& color)
{
    if (color.alpha() == 0) {
        // The transparent swatch shows the stripes the picker shows for it.
        return QStringLiteral("QToolButton { border: 1px solid #707070; background: qlineargradient(x1:0, y1:0, x2:0.2, "
                              "y2:0.2, spread:repeat, stop:0 %1, stop:0.5 %2, stop:0.51 transparent, stop:1 transparent); }")
            .arg(GUI::Colors::PrimaryBrightColor().name(), GUI::Colors::PrimaryLightColor().name());
    }
    return QStringLiteral("QToolButton { border: 1px solid #707070; background: %1; }").arg(color.name(QColor::HexArgb));
}

} // namespace

MicColorPickerDialog::MicColorPickerDialog(QWidget* parent) : Platform::ContentDialog(parent)
{
    setObjectName(QStringLiteral("me"));
    SetTitle(tr("Choose a Color"));
    auto* layout = new QVBoxLayout(ContentArea());
    layout->setContentsMargins(0, 0, 0, 0);

    m_chooser = new QColorDialog(ContentArea());
    m_chooser->setObjectName(QStringLiteral("ColorChooser"));
    // Drops the window flag of a dialog, so that the chooser sits in the layout instead of opening
    // as a window of its own.
    m_chooser->setWindowFlags(Qt::Widget);
    // A native dialog could not be embedded, and the buttons belong to the surrounding content
    // dialog.
    m_chooser->setOptions(QColorDialog::DontUseNativeDialog | QColorDialog::NoButtons | QColorDialog::ShowAlphaChannel);
    layout->addWidget(m_chooser);
    // The chooser is a dialog itself: Escape would close it and leave this one open and empty.
    m_chooser->installEventFilter(this);
    // Setting the chooser from SetSelectedColor comes back through this connection, where the
    // equality check ends it.
    connect(m_chooser, &QColorDialog::currentColorChanged, this, [this](const QColor& color) { SetSelectedColor(color); });

    layout->addWidget(new QLabel(tr("Recent colors"), ContentArea()));
    m_swatchRow = new QWidget(ContentArea());
    m_swatchRow->setObjectName(QStringLiteral("RecentColors"));
    m_swatchLayout = new QHBoxLayout(m_swatchRow);
    m_swatchLayout->setContentsMargins(0, 0, 0, 0);
    m_swatchLayout->setSpacing(4);
    layout->addWidget(m_swatchRow);
    buildSwatches();
}

MicColorPickerDialog::~MicColorPickerDialog() = default;

QList<QColor>& MicColorPickerDialog::RecentlyPickedColorList()
{
    // Filled on the first call and kept for the life of the process; callers get a reference and
    // change the shared list itself.
    static QList<QColor> recent = startingColors();
    return recent;
}

void MicColorPickerDialog::SetSelectedColor(const QColor& value)
{
    if (m_selectedColor == value)
        return;
    // Stored before the chooser is told, as the chooser's signal calls this method again and must
    // find the new value.
    m_selectedColor = value;
    if (m_chooser->currentColor() != value)
        m_chooser->setCurrentColor(value);
}

QList<QWidget*> MicColorPickerDialog::Swatches() const
{
    QList<QWidget*> swatches;
    for (auto* button : m_swatchRow->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly))
        swatches.append(button);
    return swatches;
}

void MicColorPickerDialog::buildSwatches()
{
    // Deleted at once, since a deferred delete would leave the old buttons to be found by
    // Swatches().
    for (QWidget* old : Swatches())
        delete old;
    for (const QColor& color : RecentlyPickedColorList()) {
        auto* swatch = new QToolButton(m_swatchRow);
        swatch->setFixedSize(28, 28);
        swatch->setToolTip(color.name(QColor::HexArgb).toUpper());
        swatch->setStyleSheet(swatchStyle(color));
        swatch->setProperty("tag", color);
        connect(swatch, &QToolButton::clicked, this, [this, swatch] { UIElement_OnTapped(swatch); });
        m_swatchLayout->addWidget(swatch);
    }
    // Takes up the spare width so that the swatches stay together at the start of the row.
    m_swatchLayout->addStretch(1);
}

void MicColorPickerDialog::UIElement_OnTapped(QObject* sender)
{
    // A null sender or one that is no widget is ignored, and the dialog stays open.
    if (!qobject_cast<QWidget*>(sender))
        return;
    const QColor color = sender->property("tag").value<QColor>();
    // Must be set before reject(), because whoever awaited the dialog reads it to tell a swatch
    // from a cancel.
    m_selected = true;
    SetSelectedColor(color);
    auto& recent = RecentlyPickedColorList();
    if (!recent.contains(color)) {
        recent.append(color);
        // Several may go at once: if "Choose" has grown the list to 20, adding one makes 21 and
        // the five oldest are dropped. A colour already listed trims nothing.
        while (recent.size() > MaxSwatchColors)
            recent.removeFirst();
    }
    // Hiding closes the dialog without a button result, so OnClosing adds nothing more.
    reject();
}

bool MicColorPickerDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Key presses that the chooser's child widgets leave unhandled pass up to it and are caught
    // here too; returning true keeps the chooser from seeing Escape.
    if (watched == m_chooser && event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        reject();
        return true;
    }
    return Platform::ContentDialog::eventFilter(watched, event);
}

void MicColorPickerDialog::OnClosing(Platform::ContentDialogResult result)
{
    if (result != Platform::ContentDialogResult::Primary)
        return;
    auto& recent = RecentlyPickedColorList();
    // A colour already listed keeps its place instead of moving to the end.
    if (!recent.contains(m_selectedColor))
        recent.append(m_selectedColor);
}

} // namespace Controls::MicTemplates

#include "moc_MicColorPickerDialog.cpp"
