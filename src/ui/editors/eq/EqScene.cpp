/*
 * Turns an EQ into a list of drawing items, and paints such a list later without needing the EQ
 * again. DrawEQ fixes the scale first, then a SceneBuilder appends frame, grid, labels, curves,
 * markers and handles in the order they are painted, so later items cover earlier ones. Along the
 * way it records the scale, the handle positions and the bandwidth marker positions, which
 * EqEditing uses to interpret the pointer. Paint visits the items one by one and leaves the
 * painter as it found it.
 */
#include "ui/editors/eq/EqScene.h"

#include "config/devices/eq/EQRules.h"
#include "config/devices/eq/SoundMaskBand.h"
#include "config/devices/eq/interfaces/IEQBand.h"
#include "config/devices/eq/interfaces/IEQObject.h"
#include "config/devices/eq/interfaces/ISoundMaskEQObject.h"
#include "core/Messages.h"
#include "ui/editors/eq/GraphEQResponseAndPhase.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace Controls::Devices::EQ {

namespace {

using ConfigurationObjects::Devices::EQ::EQRules;
using Types::EQType;

constexpr std::array<double, 28> GridFrequencies{20,   30,   40,   50,   60,   70,   80,   90,   100,  200,
                                                 300,  400,  500,  600,  700,  800,  900,  1000, 2000, 3000,
                                                 4000, 5000, 6000, 7000, 8000, 9000, 10000, 20000};
constexpr std::array<std::pair<double, const char*>, 5> FrequencyLabels{
    {{20, "20"}, {100, "100"}, {1000, "1k"}, {10000, "10k"}, {20000, "20k"}}};
constexpr std::array<int, 5> PhaseLabels{-180, -90, 0, 90, 180};

QFont labelFont()
{
    QFont font;
    font.setPixelSize(11);
    return font;
}

QFont handleFont()
{
    QFont font;
    font.setPixelSize(10);
    return font;
}

QColor withAlpha(QColor colour, int alpha)
{
    colour.setAlpha(alpha);
    return colour;
}

QPainterPath figurePath(const QPolygonF& figure, bool closed = false)
{
    QPainterPath path;
    path.addPolygon(figure);
    // Joins the last point to the first, so that the outline of a filled band area has no open
    // side.
    if (closed)
        path.closeSubpath();
    return path;
}

/// A band's centre on the axis: one stored outside 20 Hz … 20 kHz sits at the axis end.
double axisFrequency(ConfigurationObjects::Devices::EQ::Interfaces::IEQBand& band)
{
    return std::clamp(double(band.CenterFrequency().value_or(1000)), EqScale::MinFrequency, EqScale::MaxFrequency);
}

// Works on references to the scene, the EQ and the input, so it must not outlive the DrawEQ call
// that creates it. The scale is the scene's own and has to be computed before Build runs.
class SceneBuilder {
public:
    SceneBuilder(EqScene& scene, ConfigurationObjects::Devices::EQ::Interfaces::IEQObject& eq,
                 const EqScene::Input& input)
        : m_scene(scene), m_eq(eq), m_input(input), m_scale(scene.Scale), m_metrics(labelFont())
    {
    }

    void Build()
    {
        const double w = m_scale.Width;
        const double h = m_scale.Height;
        const double top = EqScale::ScaleMarginTop;
        const double bottom = h - EqScale::ScaleMarginBottom;
        const double left = EqScale::ScaleMarginLeft;
        const double right = w - EqScale::ScaleMarginRight;

        QPainterPath frame;
        frame.moveTo(left, top);
        frame.lineTo(left, bottom);
        frame.lineTo(right, bottom);
        frame.lineTo(right, top);
        frame.lineTo(left, top);
        QPainterPath grid;
        for (const double f : GridFrequencies) {
            grid.moveTo(m_scale.GetFrequencyX(f), top);
            grid.lineTo(m_scale.GetFrequencyX(f), bottom);
        }
        for (const int dB : EqScale::DbScale) {
            grid.moveTo(left, m_scale.GetdBy(dB));
            grid.lineTo(right, m_scale.GetdBy(dB));
        }
        for (const auto& [f, text] : FrequencyLabels) {
            const QString label = QString::fromLatin1(text);
            // Moving left by half the text's width centres the label under its grid line.
            addText(label, {m_scale.GetFrequencyX(f) - m_metrics.horizontalAdvance(label) / 2, bottom + 1});
        }
        const QLocale locale;
        for (const int dB : EqScale::DbScale)
            if (dB % 6 == 0) {
                const QString label = locale.toString(dB);
                addText(label, {left - m_metrics.horizontalAdvance(label) - 2, m_scale.GetdBy(dB) - m_metrics.height() / 2});
            }
        if (m_input.ShowPhase)
            for (const int degrees : PhaseLabels) {
                const QString label = locale.toString(degrees);
                addText(label, {right + 2, m_scale.GetPhaseY(degrees) - m_metrics.height() / 2});
            }
        add(ScenePath{frame, QColor::fromRgba(EqScene::BrushGrid), 3, {}, {}});
        add(ScenePath{grid, QColor::fromRgba(EqScene::BrushGrid), 1, {}, {}});

        EQCurves curves;
        GraphEQResponseAndPhase(m_scale, m_eq, curves);
        for (const auto& [id, figure] : curves.Bands) {
            // The colour depends on the band's ID alone, so a band's area matches its handle. The
            // outline is half transparent and the fill about a fifth opaque, which keeps
            // overlapping bands visible.
            const QColor colour = EQRules::IdColor(id);
            add(ScenePath{figurePath(figure, true), withAlpha(colour, 127), 1, withAlpha(colour, 51), {}});
        }
        add(ScenePath{figurePath(curves.Magnitude), QColor::fromRgba(EqScene::BrushMagnitude), 5, {}, {}});
        // Dash lengths count in pen widths: {2, 1} at a thickness of 4 draws 8 pixels and leaves 4
        // free.
        if (m_input.ShowPhase)
            for (const QPolygonF& figure : curves.Phase)
                add(ScenePath{figurePath(figure), QColor::fromRgba(EqScene::BrushPhase), 4, {}, {2, 1}});

        // The positions must be in place before addHandles reads them. The markers are added in
        // between so that the handles are painted over them.
        placeHandles();
        addBandwidthMarkers();
        addHandles();
    }

private:
    void add(SceneItem item) { m_scene.Items.push_back(std::move(item)); }
    /// An axis label, kept inside the canvas (the ±180° labels would stick out by half a line).
    void addText(const QString& text, QPointF topLeft)
    {
        // At +180° the line lies at y = 5, so a label 13 high would start at −1.5 and is moved to
        // 0. The inner max keeps the upper limit from falling below the lower one, which
        // std::clamp does not allow, on a canvas lower than one line of text.
        topLeft.setY(std::clamp(topLeft.y(), 0.0, std::max(0.0, m_scale.Height - m_metrics.height())));
        add(SceneText{text, topLeft, QColor::fromRgba(EqScene::BrushTextSelector), labelFont()});
    }

    void placeHandles()
    {
        const double g = EqGainOffset(m_eq);
        for (const auto& band : m_eq.Bands()) {
            // Stays at (0, 0) for a disabled band, which addHandles takes as the sign to draw
            // nothing. No other handle can land there, as the margins keep them at x ≥ 30 and y ≥
            // 5.
            QPointF point;
            const double x = m_scale.GetFrequencyX(axisFrequency(*band));
            switch (band->Type()) {
            case EQType::Peaking: {
                const auto gain = band->Gain();
                // The band's gain plus the EQ's, held to the plotted range: 12 dB on an EQ at +6
                // dB would be 18 and is drawn at 15. Without a gain the handle sits on the 0 dB
                // line.
                point = {x, gain ? m_scale.GetdBy(EqScale::ClampToScale(*gain + g)) : m_scale.CenterPx};
                break;
            }
            case EQType::Notch:
            case EQType::HiPass:
            case EQType::LoPass:
            case EQType::AllPass:
                // The band's own gain plays no part for these types; the handle sits at the level
                // of the EQ's gain.
                point = {x, m_scale.GetdBy(EqScale::ClampToScale(g))};
                break;
            case EQType::Disabled:
                break;
            }
            if (band.get() == m_input.SelBand)
                m_scene.SelBandPoint = point;
            // Keyed by ID, because a later press has only the scene and finds the band again
            // through its ID.
            m_scene.BandPoints[band->ID()] = point;
        }
    }

    void addBandwidthMarkers()
    {
        auto* band = m_input.SelBand;
        // With no selection, a fixed band or no bandwidth the two marker points stay unset, and
        // PointerPressed then cannot start a bandwidth drag.
        if (!band || dynamic_cast<ConfigurationObjects::Devices::EQ::SoundMaskBand*>(band))
            return;
        const auto octaves = band->Bandwidth();
        if (!octaves)
            return;
        const double fc = band->CenterFrequency().value_or(1000);
        // At the handle's level, which carries the EQ's gain.
        const double y = m_scale.GetdBy(EqScale::ClampToScale(band->Gain().value_or(0) + EqGainOffset(m_eq)));
        // Half the bandwidth to each side on the logarithmic axis: two octaves around 1000 Hz put
        // the markers at 500 and 2000 Hz.
        m_scene.PointF1 = QPointF(m_scale.GetFrequencyX(fc * std::exp2(-*octaves / 2)), y);
        m_scene.PointF2 = QPointF(m_scale.GetFrequencyX(fc * std::exp2(*octaves / 2)), y);
        QPainterPath markers;
        QPainterPath line;
        const double half = EqScene::BandwidthSelectorHeight;
        for (const QPointF& p : {*m_scene.PointF1, *m_scene.PointF2}) {
            markers.moveTo(p.x(), p.y() - half);
            markers.lineTo(p.x(), p.y() + half);
        }
        line.moveTo(*m_scene.PointF2);
        line.lineTo(*m_scene.PointF1);
        const QColor colour = band->IdColor();
        add(ScenePath{markers, colour, 4, {}, {}});
        add(ScenePath{line, colour, 1, {}, {}});
    }

    void addHandles()
    {
        const QFont font = handleFont();
        const QFontMetricsF metrics(font);
        const double radius = EqScene::SelectionCircleWidth / 2;
        for (const auto& [id, point] : m_scene.BandPoints) {
            // Skips the disabled bands, whose point was left at the origin.
            if (std::abs(point.x()) < 0.5 && std::abs(point.y()) < 0.5)
                continue;
            // The selected band's handle is recognised by its position and drawn fully opaque; the
            // others let some of the curve show through.
            const int alpha = point == m_scene.SelBandPoint ? 255 : 180;
            add(SceneCircle{{point.x() - radius, point.y() - radius, 2 * radius, 2 * radius},
                            withAlpha(EQRules::IdColor(id), alpha)});
            const QString label = QString::number(id);
            const QSizeF size(metrics.horizontalAdvance(label), metrics.height());
            // Half the text's size up and to the left of the handle's centre gives the top-left
            // corner that centres the number in the circle.
            add(SceneText{label, point - QPointF(size.width() / 2, size.height() / 2), Qt::white, font});
        }
    }

    EqScene& m_scene;
    ConfigurationObjects::Devices::EQ::Interfaces::IEQObject& m_eq;
    const EqScene::Input& m_input;
    const EqScale& m_scale;
    QFontMetricsF m_metrics;
};

// The visitor for std::visit, with an overload for each kind of item; a new kind needs one too, or
// the call in Paint does not compile. The painter keeps its state from item to item, so each
// overload sets the pen, brush or font it depends on.
struct Painter {
    QPainter& painter;

    void operator()(const ScenePath& item) const
    {
        QPen pen(item.Stroke, item.Thickness);
        pen.setJoinStyle(Qt::RoundJoin);
        if (!item.Dash.isEmpty()) {
            // Square caps would grow each dash over its gap.
            pen.setCapStyle(Qt::FlatCap);
            pen.setDashPattern(item.Dash);
        }
        painter.setPen(pen);
        // Without a fill the brush must be cleared, or the path would be filled with the colour of
        // an earlier item.
        painter.setBrush(item.Fill ? QBrush(*item.Fill) : QBrush(Qt::NoBrush));
        painter.drawPath(item.Path);
    }
    void operator()(const SceneText& item) const
    {
        painter.setPen(item.Colour);
        painter.setFont(item.Font);
        // drawText takes the baseline at its left end, while the item stores the top-left corner;
        // the ascent is the distance between the two.
        painter.drawText(item.TopLeft + QPointF(0, QFontMetricsF(item.Font).ascent()), item.Text);
    }
    void operator()(const SceneCircle& item) const
    {
        painter.setPen(Qt::NoPen);
        painter.setBrush(item.Fill);
        painter.drawEllipse(item.Bounds);
    }
};

} // namespace

EqScene EqScene::DrawEQ(ConfigurationObjects::Devices::EQ::Interfaces::IEQObject& eq, const Input& input)
{
    EqScene scene;
    scene.Scale = EqScale::ForSize(input.Width, input.Height);
    // A canvas no larger than its margins gives a scene with its scale but no items; the editing
    // functions check the same condition and do nothing.
    if (!scene.Scale.IsDrawable())
        return scene;
    try {
        SceneBuilder(scene, eq, input).Build();
    } catch (const std::exception&) {
        // Items added before the exception stay in the scene, so a partial drawing can be shown.
        // The caller still gets a scene and can tell from this flag.
        scene.Failed = true;
        GUI::Messages::SendError(QStringLiteral("Error drawing eq."));
    }
    return scene;
}

void EqScene::Paint(QPainter& painter) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // With a fully transparent background nothing is filled, and what the widget painted beneath
    // remains visible.
    if (Background.alpha() > 0)
        painter.fillRect(QRectF(0, 0, Scale.Width, Scale.Height), Background);
    for (const SceneItem& item : Items)
        std::visit(Painter{painter}, item);
    painter.restore();
}

} // namespace Controls::Devices::EQ
