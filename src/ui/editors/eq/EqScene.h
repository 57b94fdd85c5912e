#pragma once
// One EQ drawing as a display list, bottom to top: labels, frame, grid, band shapes, combined
// magnitude, phase, bandwidth markers, handles with their numbers. It also keeps where each
// handle and marker went, for hit tests until the next drawing. Built without widgets; painted by
// the canvas (or into an image).

#include "config/Forward.h"
#include "ui/editors/eq/EqScale.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <map>
#include <optional>
#include <variant>
#include <vector>

class QPainter;

namespace Controls::Devices::EQ {

struct ScenePath {
    QPainterPath Path;
    QColor Stroke;
    double Thickness = 1;
    std::optional<QColor> Fill;
    /// In units of the thickness; empty for a solid line.
    QList<qreal> Dash;
};

struct SceneText {
    QString Text;
    QPointF TopLeft;
    QColor Colour;
    QFont Font;
};

struct SceneCircle {
    QRectF Bounds;
    QColor Fill;
};

using SceneItem = std::variant<ScenePath, SceneText, SceneCircle>;

struct EqScene {
    static constexpr double SelectionCircleWidth = 20;
    static constexpr double BandwidthSelectorHeight = 15;
    static constexpr QRgb BrushGrid = 0x20777777;
    static constexpr QRgb BrushMagnitude = 0xFF006BB6;
    static constexpr QRgb BrushPhase = 0xFFD82407;
    static constexpr QRgb BrushTextSelector = 0xFF000000;

    struct Input {
        double Width = 0;
        double Height = 0;
        bool ShowPhase = false;
        ConfigurationObjects::Devices::EQ::Interfaces::IEQBand* SelBand = nullptr;
    };

    /// The drawing of `eq` on a canvas of the given size. A failure is reported once as
    /// "Error drawing eq." and leaves the scene as built up to it. A canvas no larger than the
    /// margins gets the background only.
    static EqScene DrawEQ(ConfigurationObjects::Devices::EQ::Interfaces::IEQObject& eq, const Input& input);

    void Paint(QPainter& painter) const;

    EqScale Scale;
    QColor Background = Qt::transparent;
    std::vector<SceneItem> Items;
    /// Handle position by band ID; a Disabled band's is (0, 0).
    std::map<qint32, QPointF> BandPoints;
    std::optional<QPointF> PointF1;
    std::optional<QPointF> PointF2;
    std::optional<QPointF> SelBandPoint;
    bool Failed = false;
};

} // namespace Controls::Devices::EQ
