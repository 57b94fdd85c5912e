#pragma once

#include <QWidget>

#include <optional>

class QLabel;

namespace GUI::DataForm {

/// Shows a field's help text under its editor.
class DescriptionViewer : public QWidget {
    Q_OBJECT

public:
    explicit DescriptionViewer(QWidget* parent = nullptr);

    const std::optional<QString>& Description() const { return m_description; }
    /// None shows the empty text.
    void SetDescription(const std::optional<QString>& value);
    /// The text shown.
    QString Text() const;

private:
    std::optional<QString> m_description;
    QLabel* m_text;
};

} // namespace GUI::DataForm
