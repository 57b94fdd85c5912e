#pragma once
// The coordinate mapping of the EQ drawing: a logarithmic frequency axis of three decades from
// 20 Hz to 20 kHz between the side margins, −15 … +15 dB and −180° … +180° between the top and
// bottom margins. Recomputed by every drawing; pointer and keys use the last one.

#include <array>

namespace Controls::Devices::EQ {

struct EqScale {
    static constexpr double ScaleMarginLeft = 30;
    static constexpr double ScaleMarginRight = 30;
    static constexpr double ScaleMarginTop = 5;
    static constexpr double ScaleMarginBottom = 15;
    static constexpr double MinFrequency = 20;
    static constexpr double MaxFrequency = 20000;
    /// The level grid in dB; its ends are the plotted range.
    static constexpr std::array<int, 11> DbScale{-15, -12, -9, -6, -3, 0, 3, 6, 9, 12, 15};

    /// A scale for a canvas of `width` × `height`; see IsDrawable.
    static EqScale ForSize(double width, double height);

    /// False for a canvas no larger than its margins: nothing but the background is drawn on it.
    bool IsDrawable() const
    {
        return Width > ScaleMarginLeft + ScaleMarginRight && Height > ScaleMarginTop + ScaleMarginBottom;
    }

    double GetFrequencyX(double hz) const;
    double GetXFrequency(double x) const;
    double GetdBy(double dB) const { return CenterPx - dB * DecibelHeight; }
    double GetYdB(double y) const { return (CenterPx - y) / DecibelHeight; }
    double GetPhaseY(double degrees) const { return CenterPx - degrees * PhaseHeight; }
    /// A level held within the plotted range.
    static double ClampToScale(double dB);

    double Width = 0;
    double Height = 0;
    double LeftScaleDecade = 0;
    double DecadeWidth = 0;
    double DecibelHeight = 0;
    double PhaseHeight = 0;
    double CenterPx = 0;
};

} // namespace Controls::Devices::EQ
