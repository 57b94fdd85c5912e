#pragma once
// The colour dialog of the station colour picker: a full colour chooser and a row of recently
// picked colours, shared by every dialog of the process. A click on a swatch takes its colour at
// once and closes the dialog without a button result; "Choose" keeps the colour being chosen.
//
// The recent list starts with seven colours: the platform's transparent colour and six of the
// console's palette. "Choose" adds its colour without a limit; a swatch adds one and then drops the
// oldest while there are more than 16. UI thread only.

#include "platform/ContentDialog.h"

#include <QColor>
#include <QList>

#include <optional>

class QColorDialog;
class QHBoxLayout;

namespace Controls::MicTemplates {

class MicColorPickerDialog : public Platform::ContentDialog {
    Q_OBJECT

public:
    static constexpr qsizetype MaxSwatchColors = 16;

    explicit MicColorPickerDialog(QWidget* parent = nullptr);
    ~MicColorPickerDialog() override;

    /// The colours every dialog of the process offers, oldest first.
    static QList<QColor>& RecentlyPickedColorList();
    const QList<QColor>& RecentlyPickedColors() const { return RecentlyPickedColorList(); }

    QColor SelectedColor() const { return m_selectedColor; }
    void SetSelectedColor(const QColor& value);
    /// True once a swatch was clicked.
    std::optional<bool> Selected() const { return m_selected; }

    /// A swatch was clicked: `sender` carries its colour as the property "tag".
    void UIElement_OnTapped(QObject* sender);

    QColorDialog* Chooser() const { return m_chooser; }
    /// The swatch buttons, one per recent colour.
    QList<QWidget*> Swatches() const;

protected:
    void OnClosing(Platform::ContentDialogResult result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildSwatches();

    QColor m_selectedColor{0, 0, 0, 0};
    std::optional<bool> m_selected;
    QColorDialog* m_chooser;
    QWidget* m_swatchRow;
    QHBoxLayout* m_swatchLayout;
};

} // namespace Controls::MicTemplates
