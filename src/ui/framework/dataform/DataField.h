#pragma once

#include <QPointer>
#include <QWidget>

#include <optional>

class QGridLayout;
class QLabel;

namespace GUI::DataForm {

class DescriptionViewer;

/// One labelled row of a data form: the label on the left, the editor (its content) on the right,
/// the help text under the editor.
class DataField : public QWidget {
    Q_OBJECT

public:
    explicit DataField(QWidget* parent = nullptr);

    const std::optional<QString>& Label() const { return m_label; }
    /// Stored without its trailing colons: the form appends one to every label it makes, and the
    /// row shows the label without it.
    void SetLabel(const std::optional<QString>& value);
    const std::optional<QString>& Description() const { return m_description; }
    void SetDescription(const std::optional<QString>& value);
    bool IsReadOnly() const { return m_isReadOnly; }
    void SetIsReadOnly(bool value) { m_isReadOnly = value; }
    /// Nothing to do: a field moved into a group box looks the same.
    void SetIsFieldGroup() {}
    /// The validation messages of the field's property, shown under the editor; none hides them.
    void SetErrors(const QStringList& messages);
    QStringList Errors() const;

    /// The editor; nullptr when the field has none.
    QWidget* Content() const { return m_content; }
    /// Puts `content` in the editor's place (the field takes it); an earlier content is deleted.
    /// With `alignLeft` the editor keeps its own width instead of filling the row.
    void SetContent(QWidget* content, bool alignLeft = false);
    /// Gives the editor back to the caller, leaving the field without one.
    QWidget* TakeContent();

    /// The label's widget, for the form's foreground.
    QLabel* LabelWidget() const { return m_labelText; }
    DescriptionViewer* DescriptionWidget() const { return m_descriptionViewer; }

    /// The width every row gives its label, so that the editors of a form line up.
    static constexpr int LabelWidth = 190;

private:
    std::optional<QString> m_label;
    std::optional<QString> m_description;
    bool m_isReadOnly = false;
    QPointer<QWidget> m_content;
    QGridLayout* m_layout;
    QLabel* m_labelText;
    DescriptionViewer* m_descriptionViewer;
    QLabel* m_errors;
};

} // namespace GUI::DataForm
