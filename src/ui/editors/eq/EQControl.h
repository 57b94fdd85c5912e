#pragma once
// Edits one equaliser: the parametric or sound-masking EQ of a zone or an audio source, or a
// zone's line-out EQ. The curve is drawn and edited on `CnvEq` by a Renderer; under it a column of
// editors per band (EQBandStrip), grouped for a sound-masking EQ into its high-pass filter, its
// fixed bands and its low-pass filter. Buttons set the curve flat (after asking), copy, paste and,
// for sound masking, end the gain ramp now; `ChkPhase` shows the phase curve.
//
// A new EditEQ rebuilds the band columns at once and the renderer after the current dispatch. The
// copy is one per process, a detached value (EQClipboard): it pastes only into an EQ of its kind,
// so `BtnPaste` is enabled exactly when the copy fits the edited EQ. Without an EQ there is no
// renderer and the buttons do nothing. Lives on the UI thread.

#include "config/devices/eq/interfaces/IEQBand.h"
#include "config/devices/eq/interfaces/IEQObject.h"
#include "ui/editors/eq/EQClipboard.h"
#include "ui/framework/controls/ControlProperty.h"

#include <QList>
#include <QWidget>

#include <memory>
#include <optional>

class QCheckBox;
class QHBoxLayout;
class QLabel;
class QPushButton;

namespace Controls::Devices::EQ {

class EqCanvas;
class EQBandStrip;
class Renderer;

class EQControl : public QWidget {
    Q_OBJECT
    QIV_CONTROL_PROPERTY(std::shared_ptr<ConfigurationObjects::Devices::EQ::Interfaces::IEQObject>, EditEQ, nullptr, editEQChanged)

public:
    using IEQObject = ConfigurationObjects::Devices::EQ::Interfaces::IEQObject;
    using BandPtr = std::shared_ptr<ConfigurationObjects::Devices::EQ::Interfaces::IEQBand>;

    static constexpr const char* SetFlatQuestion = "Are you sure you wish to set EQ curve to flat?";
    static constexpr const char* SetFlatError = "Error setting EQ curve to flat";

    explicit EQControl(QWidget* parent = nullptr);
    ~EQControl() override;

    /// The renderer drawing EditEQ; none without an EQ and after StopRenderer.
    Controls::Devices::EQ::Renderer* Renderer() const { return m_renderer.get(); }
    /// Disposes the renderer and builds one for EditEQ (none without an EQ); it draws after the
    /// current dispatch.
    void RefreshRenderer();
    /// Disposes the renderer and drops it; for the page that hosts the control, when it is left.
    void StopRenderer();

    // The band groups of a sound-masking EQ.
    /// A band whose types include HiPass.
    static bool HiPassFilters(const BandPtr& band);
    /// A band whose types include LoPass.
    static bool LoPassFilters(const BandPtr& band);
    /// A fixed band of a sound-masking generator.
    static bool SoundMaskFilters(const BandPtr& band);
    /// The bands in the groups their columns are shown in, each band once: a sound-masking EQ's
    /// high-pass filters, its fixed bands, its low-pass filters, then any other band; every band of
    /// another EQ in one group.
    static QList<QList<BandPtr>> BandGroups(IEQObject& eq);

    /// The copy every EQ control shares; none before the first copy.
    static const std::optional<EQClipboard>& Clipboard();

    /// The band columns, in the order shown.
    const QList<EQBandStrip*>& BandStrips() const { return m_strips; }

public slots:
    void SetFlat();
    void Copy();
    void Paste();
    void EndNow();

protected:
    void showEvent(QShowEvent* event) override;
    void enterEvent(QEnterEvent* event) override;

private:
    void editEQChanged();
    void buildBands();
    void updateButtons();
    void phaseClicked();
    void requestDraw();

    std::unique_ptr<Controls::Devices::EQ::Renderer> m_renderer;
    bool m_refreshQueued = false;
    QWidget* m_me;
    EqCanvas* m_cnvEq;
    QCheckBox* m_chkPhase;
    QPushButton* m_btnSetFlat;
    QPushButton* m_btnCopy;
    QPushButton* m_btnPaste;
    QWidget* m_pnlRampEnd;
    QLabel* m_lblRampEnd;
    QPushButton* m_btnEndNow;
    QWidget* m_pnlBands;
    QHBoxLayout* m_bandRow;
    QList<EQBandStrip*> m_strips;
};

} // namespace Controls::Devices::EQ
