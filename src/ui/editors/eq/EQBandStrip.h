#pragma once
// The editors of one band of an EQ control, stacked in a column: the band's colour dot and name,
// its type, centre frequency, gain (a LevelSlider), bandwidth, filter family and slope, each bound
// to the band and shown only where the band's type has the value. A sound-masking band shows its
// name and gain alone. Every column keeps the same row heights, so that the caption column of the
// EQ control (CaptionColumn) labels the rows of all of them.
//
// Pointing at the column, focusing one of its editors, pointing at its gain slider or pressing its
// name or dot selects the band (its siblings are deselected by the band) and raises BandSelected.
// Lives on the UI thread; watches the band without keeping it alive beyond the column.

#include "config/Forward.h"
#include "ui/Forward.h"

#include <QWidget>

#include <memory>
#include <utility>

class QLabel;

namespace Controls::Devices::EQ {

class EQBandStrip : public QWidget {
    Q_OBJECT

public:
    using IEQBand = ConfigurationObjects::Devices::EQ::Interfaces::IEQBand;

    static constexpr int HeaderHeight = 22;
    static constexpr int EditorHeight = 26;
    static constexpr int GainHeight = 190;
    /// The gain range of a band without gain limits (the curve's own).
    static constexpr int DefaultGainLimit = 12;

    explicit EQBandStrip(std::shared_ptr<IEQBand> band, QWidget* parent = nullptr);

    const std::shared_ptr<IEQBand>& Band() const { return m_band; }
    /// A sound-masking band: its name and gain alone.
    bool Minimalist() const { return m_minimalist; }
    LevelSlider* GainSlider() const { return m_sldGain; }

    /// The gain slider's range for `band`: its gain limits; without limits ±12 dB, widened to hold
    /// the band's gain, so that showing a gain never changes it.
    static std::pair<qint32, qint32> GainRange(IEQBand& band);
    /// The captions of the rows, as high as the rows of every column; `gainOnly` for columns of
    /// sound-masking bands alone, which show nothing but their gain.
    static QWidget* CaptionColumn(bool gainOnly, QWidget* parent = nullptr);

signals:
    void BandSelected();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void bandChanged(const QString& name);
    void refresh();
    void select();

    std::shared_ptr<IEQBand> m_band;
    bool m_minimalist;
    QLabel* m_dot;
    QLabel* m_lblBand;
    QWidget* m_cmbType;
    QWidget* m_edtCenter;
    LevelSlider* m_sldGain;
    QWidget* m_edtBandwidth;
    QWidget* m_cmbClass;
    QWidget* m_cmbSlope;
};

} // namespace Controls::Devices::EQ
