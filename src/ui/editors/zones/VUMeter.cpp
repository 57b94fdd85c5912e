/*
 * Gathers the bounds, the value and the rendered sizes into one input for VUMeterGeometry, then
 * applies the answer to the labels, the bar and the value box. A resize travels from the scale
 * area through the event filter to the bar, whose SizeChanged signal starts a layout; a changed
 * bound, cutoff or step starts the same layout directly. A new value takes a shorter path that
 * leaves the labels alone. The bar holds the last geometry, and the scale labels come from a pool
 * that grows but is not trimmed.
 */
#include "ui/editors/zones/VUMeter.h"

#include "ui/editors/zones/VUMeterBar.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

namespace Controls::Devices {

namespace {

/// The label column beside the bar, and the bar's width.
constexpr int LabelWidth = 34;
constexpr int Gap = 4;
constexpr int BarWidth = 22;

QLabel* makeLabel(QWidget* parent, const QString& name, Qt::Alignment alignment)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment);
    return label;
}

} // namespace

// Members are initialised in the order the class declares them, so each parent widget has to stay
// declared before the children that are built on it.
VUMeter::VUMeter(QWidget* parent)
    : QWidget(parent), m_layoutRoot(new QWidget(this)), m_lblCaption1(makeLabel(m_layoutRoot, "lblCaption1", Qt::AlignHCenter)),
      m_lblCaption2(makeLabel(m_layoutRoot, "lblCaption2", Qt::AlignHCenter)), m_scaleArea(new QWidget(m_layoutRoot)),
      m_brdVU(new VUMeterBar(m_scaleArea)), m_lblHighBound(makeLabel(m_scaleArea, "lblHighBound", Qt::AlignRight | Qt::AlignVCenter)),
      m_lblZero(makeLabel(m_scaleArea, "lblZero", Qt::AlignRight | Qt::AlignVCenter)),
      m_lblLowBound(makeLabel(m_scaleArea, "lblLowBound", Qt::AlignRight | Qt::AlignVCenter)),
      m_stkUnits(new QWidget(m_layoutRoot)), m_edtUnits(new QLineEdit(m_stkUnits)), m_lblUnits(makeLabel(m_stkUnits, "lblUnits", Qt::AlignLeft | Qt::AlignVCenter))
{
    m_layoutRoot->setObjectName(QStringLiteral("LayoutRoot"));
    m_scaleArea->setObjectName(QStringLiteral("ScaleArea"));
    m_stkUnits->setObjectName(QStringLiteral("stkUnits"));
    m_edtUnits->setObjectName(QStringLiteral("edtUnits"));
    m_edtUnits->setReadOnly(true);
    m_edtUnits->setAlignment(Qt::AlignRight);
    m_edtUnits->setFixedWidth(44);
    m_lblZero->setText(QStringLiteral("0"));
    m_scaleArea->setMinimumSize(LabelWidth + Gap + BarWidth + 2, 120);
    // The scale area has no layout of its own, so this filter is what gives the bar its place and
    // size.
    m_scaleArea->installEventFilter(this);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_layoutRoot);
    auto* grid = new QGridLayout(m_layoutRoot);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setVerticalSpacing(4);
    auto* captions = new QVBoxLayout;
    captions->setSpacing(0);
    captions->addWidget(m_lblCaption1);
    captions->addWidget(m_lblCaption2);
    grid->addLayout(captions, 0, 0);
    grid->addWidget(m_scaleArea, 1, 0);
    grid->setRowStretch(1, 1);
    auto* units = new QHBoxLayout(m_stkUnits);
    units->setContentsMargins(0, 0, 0, 0);
    units->setSpacing(3);
    units->addWidget(m_edtUnits);
    units->addWidget(m_lblUnits);
    grid->addWidget(m_stkUnits, 2, 0, Qt::AlignHCenter);

    // Moving the bar in the event filter leads back here when its size changes, so the labels are
    // placed from the bar's new height.
    connect(m_brdVU, &VUMeterBar::SizeChanged, this, &VUMeter::relayout);
    showTexts();
    relayout();
    // After construction: these replace what a page set while building the meter.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // The meter is the context object, so this call is dropped if the meter is destroyed
            // before the event loop gets to it. The constructor hands the bar no brushes itself;
            // the segments get these colours here.
            SetRedBrush(QColor::fromRgba(Red));
            SetGreenBrush(QColor::fromRgba(Green));
            SetYellowBrush(QColor::fromRgba(Yellow));
            SetMaskBrush(QColor::fromRgba(Mask));
        },
        Qt::QueuedConnection);
}

void VUMeter::SetStep(std::optional<qint32> value)
{
    m_step = value;
    // A step decides which labels exist, so redrawing the value alone would not be enough.
    relayout();
}

double VUMeter::Caption1FontSize() const { return m_lblCaption1->font().pointSizeF(); }
// Changes a copy of the label's current font, so size and weight can be set in either order
// without undoing each other. The other three font setters work the same way.
void VUMeter::SetCaption1FontSize(double points)
{
    QFont font = m_lblCaption1->font();
    font.setPointSizeF(points);
    m_lblCaption1->setFont(font);
}
QFont::Weight VUMeter::Caption1FontWeight() const { return m_lblCaption1->font().weight(); }
void VUMeter::SetCaption1FontWeight(QFont::Weight weight)
{
    QFont font = m_lblCaption1->font();
    font.setWeight(weight);
    m_lblCaption1->setFont(font);
}
double VUMeter::Caption2FontSize() const { return m_lblCaption2->font().pointSizeF(); }
void VUMeter::SetCaption2FontSize(double points)
{
    QFont font = m_lblCaption2->font();
    font.setPointSizeF(points);
    m_lblCaption2->setFont(font);
}
QFont::Weight VUMeter::Caption2FontWeight() const { return m_lblCaption2->font().weight(); }
void VUMeter::SetCaption2FontWeight(QFont::Weight weight)
{
    QFont font = m_lblCaption2->font();
    font.setWeight(weight);
    m_lblCaption2->setFont(font);
}

const VUMeterGeometry& VUMeter::Geometry() const { return m_brdVU->Geometry(); }

VUMeterGeometry VUMeter::compute() const
{
    VUMeterGeometry::Input input;
    input.LowerBound = m_LowerBound;
    input.UpperBound = m_UpperBound;
    input.GreenCutoff = m_GreenCutoff;
    input.YellowCutoff = m_YellowCutoff;
    input.Value = m_Value;
    input.Step = m_step;
    // The bar and the labels are children of the scale area, so the tops computed from this can be
    // used for the labels without conversion.
    input.BarTop = m_brdVU->y();
    input.BarHeight = m_brdVU->height();
    // Size hints are used because the labels' actual heights are set only afterwards, by
    // placeLabel.
    input.HighLabelHeight = m_lblHighBound->sizeHint().height();
    input.LowLabelHeight = m_lblLowBound->sizeHint().height();
    input.ZeroLabelHeight = m_lblZero->sizeHint().height();
    // Scale labels may not exist yet, so the zero label, made by the same helper, stands in for
    // their height.
    input.ScaleLabelHeight = m_lblZero->sizeHint().height();
    return VUMeterGeometry::Compute(input);
}

bool VUMeter::eventFilter(QObject* watched, QEvent* event)
{
    // The scale area places the bar, half a label short of each end so that the bound labels,
    // centred on the bar's ends, fit inside it; the bar's size change lays the scale out.
    if (watched == m_scaleArea && event->type() == QEvent::Resize) {
        // A label 16 pixels high gives a pad of 9, so a scale area 120 high leaves a bar of 102.
        const int pad = m_lblHighBound->sizeHint().height() / 2 + 1;
        m_brdVU->setGeometry(LabelWidth + Gap, pad, BarWidth, std::max(0, m_scaleArea->height() - 2 * pad));
    }
    // The event is only observed; passing it on lets the scale area handle its own resize.
    return QWidget::eventFilter(watched, event);
}

// Takes the height from the same size hint that compute centres with, so the label's middle stays
// on its mark. The fixed width and right alignment line the numbers up beside the bar.
void VUMeter::placeLabel(QLabel* label, double top)
{
    label->setGeometry(0, int(std::lround(top)), LabelWidth, label->sizeHint().height());
}

void VUMeter::relayout()
{
    const VUMeterGeometry g = compute();
    m_lblHighBound->setText(g.HighText);
    m_lblLowBound->setText(g.LowText);
    placeLabel(m_lblHighBound, g.HighLabelTop);
    placeLabel(m_lblLowBound, g.LowLabelTop);
    // The scale labels are kept and reused, never deleted here: a layout runs from the bar's
    // resize, which Qt sends while it shows the scale area's children one by one from a copy of
    // their list, and a label deleted then would be shown after it was gone. Labels the scale
    // no longer needs are hidden until a later layout takes them again.
    while (m_labelPool.size() < g.ScaleLabels.size())
        m_labelPool.append(makeLabel(m_scaleArea, QString(), Qt::AlignRight | Qt::AlignVCenter));
    // Holds borrowed pointers to the visible part of the pool and is rebuilt on each layout.
    m_scaleLabels.clear();
    // With bounds -60 and 10, a step of 10 shows six labels; changing it to 20 reuses the first
    // three and hides the rest.
    for (qsizetype i = 0; i < m_labelPool.size(); ++i) {
        QLabel* label = m_labelPool[i];
        if (i >= g.ScaleLabels.size()) {
            label->hide();
            continue;
        }
        label->setText(g.ScaleLabels[i].Text);
        placeLabel(label, g.ScaleLabels[i].Top);
        label->show();
        m_scaleLabels.append(label);
    }
    // Without a zero position the label keeps its old place and is just hidden.
    if (g.ZeroLabelTop)
        placeLabel(m_lblZero, *g.ZeroLabelTop);
    m_lblZero->setVisible(g.ZeroLabelTop.has_value());
    // Stores the heights and schedules a repaint without resizing the bar, so it does not trigger
    // another layout.
    m_brdVU->SetGeometry(g);
    m_edtUnits->setText(g.ValueText);
}

// The value affects just the masks and the number; label positions depend on the bounds, the step
// and the sizes, so they are left as they are.
void VUMeter::redrawValue()
{
    const VUMeterGeometry g = compute();
    m_brdVU->SetGeometry(g);
    m_edtUnits->setText(g.ValueText);
}

// Hiding a caption or the value box can free space for the scale area, whose resize then lays the
// scale out again through the event filter.
void VUMeter::showTexts()
{
    m_lblCaption1->setText(m_Caption1);
    m_lblCaption1->setVisible(!m_Caption1.isEmpty());
    m_lblCaption2->setText(m_Caption2);
    m_lblCaption2->setVisible(!m_Caption2.isEmpty());
    m_lblUnits->setText(m_Units);
    m_stkUnits->setVisible(m_ShowValue);
}

void VUMeter::showBrushes()
{
    // Filled by position in the order Brushes declares its members; since all four are QBrush, a
    // swap would compile and show wrong colours.
    m_brdVU->SetBrushes({m_RedBrush, m_YellowBrush, m_GreenBrush, m_MaskBrush});
}

void VUMeter::paintEvent(QPaintEvent*)
{
    if (m_Background.style() == Qt::NoBrush)
        return;
    QPainter painter(this);
    painter.fillRect(rect(), m_Background);
}

} // namespace Controls::Devices

#include "moc_VUMeter.cpp"
