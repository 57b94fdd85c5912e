/*
 * Builds a column of editors bound to one EQ band and keeps their visibility, enabled state and
 * gain range in step with it. The constructor creates the editors, stacks them in fixed-height
 * rows, installs the event filter and ends with a first refresh. Afterwards each property change
 * of the band arrives in bandChanged, which runs refresh again. In the other direction, pointer
 * and focus events pass through eventFilter to select, which marks the band and raises
 * BandSelected. CaptionColumn repeats the same rows and heights, so the two row lists have to
 * change together.
 */
#include "ui/editors/eq/EQBandStrip.h"

#include "config/devices/eq/EQBand.h"
#include "config/devices/eq/SoundMaskBand.h"
#include "config/devices/eq/interfaces/IEQBand.h"
#include "core/QivViewModelBase.h"
#include "strings/ApplicationStrings.h"
#include "ui/editors/zones/LevelSlider.h"
#include "ui/framework/dataform/FieldEditors.h"
#include "ui/framework/dataform/PropertyBinding.h"

#include <QAbstractSpinBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

namespace Controls::Devices::EQ {

namespace {

using ConfigurationObjects::Devices::EQ::EQBand;
using ConfigurationObjects::Devices::EQ::SoundMaskBand;
using GUI::DataForm::FieldEditors;

constexpr int DotSize = 12;
constexpr int ColumnWidth = 104;
constexpr int MinimalistWidth = 58;

GUI::QivViewModelBase& objectOf(EQBandStrip::IEQBand& band)
{
    // A cast across from the band interface to the view-model base that the bindings and the
    // change signal need. The constructor makes this call first, so a band that fails it never
    // reaches refresh.
    auto* object = dynamic_cast<GUI::QivViewModelBase*>(&band);
    if (!object)
        throw std::invalid_argument("An EQ band's editors need a configuration object");
    return *object;
}

/// A combo box over `values`, bound to `property`.
template <class T>
QWidget* choiceEditor(GUI::QivViewModelBase& band, const char* property, const QList<T>& values, bool enumeration)
{
    GUI::DataAnnotations::LookupChoice lookup;
    for (const T& value : values)
        lookup.Items.append(QVariant::fromValue(value));
    lookup.EnumerationItems = enumeration;
    return FieldEditors::makeLookupEditor(FieldEditors::TargetOf(band, QString::fromLatin1(property)), lookup);
}

QWidget* numberEditor(GUI::QivViewModelBase& band, const char* property)
{
    return FieldEditors::makeNumberEditor(FieldEditors::TargetOf(band, QString::fromLatin1(property)));
}

/// Keeps its row when hidden, so that the columns stay aligned with the captions. An editor takes
/// the column's width (`horizontal` Ignored); a caption its own.
void placeRow(QVBoxLayout& layout, QWidget* editor, int height, QSizePolicy::Policy horizontal = QSizePolicy::Ignored)
{
    editor->setFixedHeight(height);
    QSizePolicy policy = editor->sizePolicy();
    // Without this a hidden editor would give up its space and the rows below would move up. For a
    // band without bandwidth, the empty 26-pixel row keeps class and slope level with their
    // captions.
    policy.setRetainSizeWhenHidden(true);
    policy.setHorizontalPolicy(horizontal);
    editor->setSizePolicy(policy);
    layout.addWidget(editor);
}

} // namespace

EQBandStrip::EQBandStrip(std::shared_ptr<IEQBand> band, QWidget* parent)
    : QWidget(parent), m_band(std::move(band)), m_minimalist(dynamic_cast<SoundMaskBand*>(m_band.get()) != nullptr),
      m_dot(new QLabel), m_lblBand(new QLabel), m_sldGain(new LevelSlider)
{
    // The initialisers above tolerate a null band, since a dynamic_cast of null yields null; the
    // first dereference comes after this check.
    if (!m_band)
        throw std::invalid_argument("An EQ band column needs a band");
    GUI::QivViewModelBase& object = objectOf(*m_band);
    setObjectName(QStringLiteral("band%1").arg(m_band->ID()));
    // Makes the widget paint its palette's Window colour, which refresh uses to shade the selected
    // band.
    setAutoFillBackground(true);
    setFixedWidth(m_minimalist ? MinimalistWidth : ColumnWidth);

    m_dot->setObjectName(QStringLiteral("dotBand"));
    m_dot->setFixedSize(DotSize, DotSize);
    m_lblBand->setObjectName(QStringLiteral("lblBand"));
    m_lblBand->setTextFormat(Qt::PlainText);
    if (m_minimalist) {
        QFont small = m_lblBand->font();
        small.setPointSizeF(small.pointSizeF() * 0.85);
        m_lblBand->setFont(small);
    }
    m_cmbType = choiceEditor(object, "Type", m_band->Types(), true);
    m_cmbType->setObjectName(QStringLiteral("cmbType"));
    m_edtCenter = numberEditor(object, "CenterFrequency");
    m_edtCenter->setObjectName(QStringLiteral("edtCenter"));
    m_sldGain->setObjectName(QStringLiteral("sldGain"));
    m_sldGain->SetSmallChange(0.1); // no snapping: the curve and the arrow keys set tenths
    m_sldGain->SetMinimalist(m_minimalist);
    BindLevelSlider(*m_sldGain, object, QStringLiteral("Gain"));
    m_edtBandwidth = numberEditor(object, "Bandwidth");
    m_edtBandwidth->setObjectName(QStringLiteral("edtBandwidth"));
    m_cmbClass = choiceEditor(object, "Class", m_band->Classes(), true);
    m_cmbClass->setObjectName(QStringLiteral("cmbClass"));
    m_cmbSlope = choiceEditor(object, "Slope", m_band->Slopes(), false);
    m_cmbSlope->setObjectName(QStringLiteral("cmbSlope"));
    // The factory returns a plain QWidget, so the arrows are removed only where the editor really
    // is a spin box.
    for (QWidget* box : {m_edtCenter, m_edtBandwidth})
        if (auto* spin = qobject_cast<QAbstractSpinBox*>(box))
            spin->setButtonSymbols(QAbstractSpinBox::NoButtons);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(3, 3, 3, 3);
    layout->setSpacing(3);
    auto* header = new QWidget;
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(0, 0, 0, 0);
    headerRow->setSpacing(4);
    headerRow->addWidget(m_dot);
    headerRow->addWidget(m_lblBand, 1);
    // The order and heights must equal those in CaptionColumn. With margins and spacing of 3, the
    // gain row starts at 3+22+3+26+3+26+3 = 86 and the bandwidth row at 86+190+3 = 279 in both.
    placeRow(*layout, header, HeaderHeight);
    placeRow(*layout, m_cmbType, EditorHeight);
    placeRow(*layout, m_edtCenter, EditorHeight);
    placeRow(*layout, m_sldGain, GainHeight);
    placeRow(*layout, m_edtBandwidth, EditorHeight);
    placeRow(*layout, m_cmbClass, EditorHeight);
    placeRow(*layout, m_cmbSlope, EditorHeight);
    layout->addStretch();

    // The strip filters its own events too, so one function handles them all. The widgets got
    // their parents when they were added to the layouts, which is why findChildren can reach them
    // only from here on; a child created later would not be watched.
    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
    connect(&object, &GUI::QivViewModelBase::PropertyChanged, this, &EQBandStrip::bandChanged);
    refresh();
}

std::pair<qint32, qint32> EQBandStrip::GainRange(IEQBand& band)
{
    // A band of another class counts as having no limits.
    auto* limited = dynamic_cast<EQBand*>(&band);
    const std::optional<qint32> minimum = limited ? limited->MinGain() : std::nullopt;
    const std::optional<qint32> maximum = limited ? limited->MaxGain() : std::nullopt;
    qint32 low = minimum.value_or(-DefaultGainLimit);
    qint32 high = maximum.value_or(DefaultGainLimit);
    // Only a side without its own limit is widened. With no limits, a gain of 14.3 gives {-12, 15}
    // and -12.4 gives {-13, 12}; with a maximum of 6, a gain of 8 leaves the upper end at 6. An
    // absent, infinite or NaN gain leaves the range as it is.
    if (const auto gain = band.Gain(); gain && std::isfinite(*gain)) {
        // Rounds outwards so that the gain lies inside the range, and clamps before the cast
        // because converting a double beyond qint32 is undefined.
        if (!minimum && *gain < low)
            low = qint32(std::max(std::floor(*gain), double(std::numeric_limits<qint32>::min())));
        if (!maximum && *gain > high)
            high = qint32(std::min(std::ceil(*gain), double(std::numeric_limits<qint32>::max())));
    }
    return {low, high};
}

QWidget* EQBandStrip::CaptionColumn(bool gainOnly, QWidget* parent)
{
    using Types::ApplicationStrings;
    auto* column = new QWidget(parent);
    column->setObjectName(QStringLiteral("bandCaptions"));
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(3, 3, 3, 3);
    layout->setSpacing(3);
    // One entry for each row of a strip, from top to bottom; the first is blank and stands beside
    // the header with dot and name.
    const struct {
        QString Caption;
        int Height;
        bool Gain;
    } rows[] = {
        {QString(), HeaderHeight, false},
        {ApplicationStrings::Type(), EditorHeight, false},
        {ApplicationStrings::CenterFreqC(), EditorHeight, false},
        {ApplicationStrings::GainC(), GainHeight, true},
        {ApplicationStrings::BandwidthC(), EditorHeight, false},
        {ApplicationStrings::ClassC(), EditorHeight, false},
        {ApplicationStrings::SlopeC(), EditorHeight, false},
    };
    for (const auto& row : rows) {
        auto* label = new QLabel(row.Caption);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        placeRow(*layout, label, row.Height, QSizePolicy::Preferred);
        // Has to follow placeRow, which gives the label its parent: showing a label without one
        // would open it as a window. Hidden captions keep their space, so with gainOnly the gain
        // caption still lines up with the sliders.
        label->setVisible(row.Gain || !gainOnly);
    }
    layout->addStretch();
    return column;
}

void EQBandStrip::bandChanged(const QString& name)
{
    // A new type changes which values the band shows, and the values themselves.
    if (name == QLatin1String("Type"))
        for (auto* binding : findChildren<GUI::DataForm::PropertyBinding*>())
            binding->Refresh();
    // Runs for any property, because colour, name, selection and the set of visible rows all
    // depend on the band's state.
    refresh();
}

void EQBandStrip::refresh()
{
    // Null for a band of another class, in which case the centre frequency, class and slope
    // editors stay enabled.
    auto* band = dynamic_cast<EQBand*>(m_band.get());
    const QColor colour = m_band->IdColor();
    // Half of the 12-pixel dot as radius, 6, turns the square into a circle.
    m_dot->setStyleSheet(QStringLiteral("background-color: %1; border-radius: %2px;")
                             .arg(colour.name(QColor::HexArgb))
                             .arg(DotSize / 2));
    m_lblBand->setText(objectOf(*m_band).DisplayString());
    m_cmbType->setVisible(!m_minimalist);
    m_edtCenter->setVisible(!m_minimalist && m_band->HasCenterFrequency());
    m_edtCenter->setEnabled(!band || band->CanEditCenterFrequency());
    // Worked out afresh each time, so a widened range also shrinks back: when an unlimited band's
    // gain drops from 14.3 to 5, the upper end returns from 15 to 12 and the ticks read -12,0,12.
    const auto [low, high] = GainRange(*m_band);
    m_sldGain->SetMinimum(low);
    m_sldGain->SetMaximum(high);
    m_sldGain->SetTicksCSV(QStringLiteral("%1,0,%2").arg(low).arg(high));
    m_sldGain->setVisible(m_band->HasGain());
    m_edtBandwidth->setVisible(!m_minimalist && m_band->HasBandwidth());
    m_cmbClass->setVisible(!m_minimalist && m_band->HasClass());
    m_cmbClass->setEnabled(!band || band->CanEditClass());
    m_cmbSlope->setVisible(!m_minimalist && m_band->HasSlope());
    m_cmbSlope->setEnabled(!band || band->CanEditSlope());
    QPalette shade = palette();
    shade.setColor(QPalette::Window, m_band->IsSelected() ? QColor(0xE3, 0xEE, 0xF9) : QColor(Qt::transparent));
    setPalette(shade);
}

void EQBandStrip::select()
{
    // Raised below even if the band was already selected, so listeners can receive BandSelected
    // repeatedly for the same band.
    m_band->SetIsSelected(true);
    emit BandSelected();
}

bool EQBandStrip::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Enter:
        // Entering the strip or its slider selects; entering another child does not by itself.
        if (watched == this || watched == m_sldGain)
            select();
        break;
    case QEvent::FocusIn:
        // Applies to any watched widget, so reaching an editor with the Tab key selects the band
        // as well.
        select();
        break;
    case QEvent::MouseButtonPress:
        if (watched == m_lblBand || watched == m_dot)
            select();
        break;
    default:
        break;
    }
    // The base implementation returns false, so the event still reaches its widget and the click
    // or focus that selected the band also works in the editor.
    return QWidget::eventFilter(watched, event);
}

} // namespace Controls::Devices::EQ

#include "moc_EQBandStrip.cpp"
