#pragma once
// Where the parts of a level meter go, as a plain function of its bounds, its value and the
// rendered sizes of the bar and the labels; the meter applies the answer and paints the bar from it.
//
// Heights use absolute differences, so bounds in any order give heights of zero or more; equal
// bounds give 0 pixels per dB and every segment and mask 0 high.

#include <QList>
#include <QString>

#include <optional>

namespace Controls::Devices {

struct VUMeterGeometry {
    struct Input {
        qint32 LowerBound = -60;
        qint32 UpperBound = 10;
        qint32 GreenCutoff = -10;
        qint32 YellowCutoff = 0;
        qint32 Value = 20;
        /// dB between scale labels; none (or 0 and below) for the zero label alone.
        std::optional<qint32> Step;
        /// The bar's top edge and rendered height, in the coordinates the labels are placed in.
        double BarTop = 0;
        double BarHeight = 0;
        /// Rendered heights of the bound labels, the zero label and one scale label.
        double HighLabelHeight = 0;
        double LowLabelHeight = 0;
        double ZeroLabelHeight = 0;
        double ScaleLabelHeight = 0;
    };
    struct ScaleLabel {
        QString Text;
        double Top = 0;
        friend bool operator==(const ScaleLabel&, const ScaleLabel&) = default;
    };

    double PixelsPerDb = 0;
    // Segment heights, bottom to top: green (lower bound to green cutoff), yellow (green to yellow
    // cutoff), red (yellow cutoff to upper bound).
    double GreenHeight = 0;
    double YellowHeight = 0;
    double RedHeight = 0;
    /// The unlit part of each segment, from its top.
    double GreenMask = 0;
    double YellowMask = 0;
    double RedMask = 0;
    /// Top edges of the labels, each centred on its place on the bar.
    double HighLabelTop = 0;
    double LowLabelTop = 0;
    /// None: the zero label is collapsed.
    std::optional<double> ZeroLabelTop;
    QList<ScaleLabel> ScaleLabels;
    QString HighText;
    QString LowText;
    QString ValueText;

    static VUMeterGeometry Compute(const Input& input);
};

} // namespace Controls::Devices
