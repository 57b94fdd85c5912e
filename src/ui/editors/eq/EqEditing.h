#pragma once
// Editing an EQ on its drawing: pressing a handle or a bandwidth marker, dragging it, releasing,
// and the arrow keys, each over the last drawing's scene. No widget needed.

#include "ui/editors/eq/EqScene.h"

#include <Qt>

namespace Controls::Devices::EQ {

class EqEditing {
public:
    EqEditing() = delete;

    static constexpr int DragModeNone = 0;
    static constexpr int DragModeCenter = 1;
    static constexpr int DragModeBandwidth = 2;

    struct DragState {
        int Mode = DragModeNone;
        double OrigCenter = 0;
        double OrigGain = 0;
    };

    /// The first band of `eq` that is selected, if any.
    static ConfigurationObjects::Devices::EQ::Interfaces::IEQBand*
    SelectedBand(ConfigurationObjects::Devices::EQ::Interfaces::IEQObject& eq);

    static void PointerPressed(const EqScene& scene, DragState& drag,
                               ConfigurationObjects::Devices::EQ::Interfaces::IEQObject& eq, QPointF p);
    static void PointerMoved(const EqScene& scene, const DragState& drag,
                             ConfigurationObjects::Devices::EQ::Interfaces::IEQObject& eq, QPointF p);
    static void PointerReleased(DragState& drag) { drag.Mode = DragModeNone; }
    /// One pixel of the scene's scale per press. Centre steps stay within 20 Hz … 20 kHz and
    /// move at least 1 Hz.
    static void KeyDown(const EqScene& scene, ConfigurationObjects::Devices::EQ::Interfaces::IEQObject& eq,
                        Qt::Key key, bool shift);
};

} // namespace Controls::Devices::EQ
