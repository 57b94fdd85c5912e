#pragma once

#include <QGroupBox>

class QVBoxLayout;

namespace GUI::Controls {

/// A titled box for the fields of one group of a data form; the fields stack vertically in it.
class GroupBox : public QGroupBox {
    Q_OBJECT

public:
    explicit GroupBox(QWidget* parent = nullptr);

    /// The empty text until a title is given.
    const QString& Header() const { return m_header; }
    void SetHeader(const QString& value);

    /// The vertical list the grouped fields go into.
    QVBoxLayout* Panel() const { return m_panel; }

private:
    QString m_header = QStringLiteral("");
    QVBoxLayout* m_panel;
};

} // namespace GUI::Controls
