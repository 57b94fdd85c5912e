#include "ui/framework/dataform/DescriptionViewer.h"

#include "ui/framework/palette/Colors.h"

#include <QLabel>
#include <QVBoxLayout>

namespace GUI::DataForm {

DescriptionViewer::DescriptionViewer(QWidget* parent) : QWidget(parent), m_text(new QLabel(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_text->setTextFormat(Qt::PlainText);
    m_text->setWordWrap(true);
    m_text->setObjectName(QStringLiteral("DescriptionText"));
    QFont font = m_text->font();
    font.setPointSizeF(font.pointSizeF() * 0.9);
    m_text->setFont(font);
    QPalette palette = m_text->palette();
    palette.setColor(QPalette::WindowText, Colors::DarkGrayColor());
    m_text->setPalette(palette);
    layout->addWidget(m_text);
}

void DescriptionViewer::SetDescription(const std::optional<QString>& value)
{
    m_description = value;
    m_text->setText(value.value_or(QString()));
}

QString DescriptionViewer::Text() const
{
    return m_text->text();
}

} // namespace GUI::DataForm

#include "moc_DescriptionViewer.cpp"
