#pragma once
// A small control that shows a colour and, when clicked, opens the colour dialog to choose
// another. In palette mode (the default) whatever is chosen settles on the nearest entry of the
// button/LCD station's palette and is exposed as that entry, so a template only ever holds colours
// the station can show: the alpha is forced to 255, the colour snapped, and the entry's own colour
// becomes SelectedColor. Without palette mode it is a plain colour chooser.
//
// A record cannot be cleared: setting none puts the previous record back. UI thread only.

#include "config/stations/MicM33ColorRecord.h"

#include <QBrush>
#include <QColor>
#include <QList>
#include <QWidget>

#include <QCoro/QCoroTask>

#include <optional>

namespace Controls::MicTemplates {

class MicColorPickerDialog;

class MicColorPicker : public QWidget {
    Q_OBJECT

public:
    using Record = ConfigurationObjects::MicTemplates::StationM33::MicM33ColorRecord;

    explicit MicColorPicker(QWidget* parent = nullptr);
    ~MicColorPicker() override;

    const std::optional<Record>& SelectedColorRecord() const { return m_record; }
    void SetSelectedColorRecord(const std::optional<Record>& value);
    QColor SelectedColor() const { return m_color; }
    void SetSelectedColor(const QColor& value);
    /// Paints SelectedColor; the striped transparent brush for the platform's transparent colour.
    QBrush SelectedColorBrush() const { return m_brush; }
    bool UseM33ColorRecord() const { return m_useRecord; }
    void SetUseM33ColorRecord(bool value) { m_useRecord = value; }
    /// The palette snapped to (the station's unless told).
    void SetPalette(QList<Record> palette) { m_palette = std::move(palette); }

    /// Opens the dialog on the current colour; the choice is taken when it closes with "Choose" or
    /// a swatch. Returns at once: the dialog is shown from a queued step.
    void ChooseColor();
    /// The queued step itself, for a caller that wants to await it.
    QCoro::Task<> ChooseColorAsync();

    QSize sizeHint() const override { return {48, 24}; }

signals:
    void SelectedColorChanged(const QColor& color);
    void SelectedColorRecordChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void selectedColorChanged(const QColor& oldValue, const QColor& newValue);
    void colorChanged(const QColor& color);
    void colorRecordChanged(const std::optional<Record>& oldValue, const std::optional<Record>& newValue);
    std::optional<Record> calculate(const QColor& color) const;

    std::optional<Record> m_record;
    QColor m_color{0, 0, 0, 0};
    QBrush m_brush;
    bool m_useRecord = true;
    QList<Record> m_palette;
};

} // namespace Controls::MicTemplates
