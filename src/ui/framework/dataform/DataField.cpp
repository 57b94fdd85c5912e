#include "ui/framework/dataform/DataField.h"

#include "ui/framework/dataform/DescriptionViewer.h"
#include "ui/framework/palette/Colors.h"

#include <QGridLayout>
#include <QLabel>

namespace GUI::DataForm {

DataField::DataField(QWidget* parent)
    : QWidget(parent), m_layout(new QGridLayout(this)), m_labelText(new QLabel(this)),
      m_descriptionViewer(new DescriptionViewer(this)), m_errors(new QLabel(this))
{
    m_layout->setContentsMargins(0, 2, 0, 2);
    m_layout->setHorizontalSpacing(8);
    m_layout->setVerticalSpacing(1);
    m_layout->setColumnStretch(1, 1);
    m_labelText->setTextFormat(Qt::PlainText);
    m_labelText->setWordWrap(true);
    m_labelText->setFixedWidth(LabelWidth);
    m_labelText->setObjectName(QStringLiteral("LabelText"));
    m_layout->addWidget(m_labelText, 0, 0, Qt::AlignLeft | Qt::AlignVCenter);
    m_layout->addWidget(m_descriptionViewer, 1, 1);
    m_descriptionViewer->hide();
    m_errors->setObjectName(QStringLiteral("ErrorsText"));
    m_errors->setTextFormat(Qt::PlainText);
    m_errors->setWordWrap(true);
    QPalette palette = m_errors->palette();
    palette.setColor(QPalette::WindowText, Colors::PrimaryRedColor());
    m_errors->setPalette(palette);
    m_layout->addWidget(m_errors, 2, 1);
    m_errors->hide();
}

void DataField::SetErrors(const QStringList& messages)
{
    m_errors->setText(messages.join(QLatin1Char('\n')));
    m_errors->setVisible(!messages.isEmpty());
}

QStringList DataField::Errors() const
{
    return m_errors->text().isEmpty() ? QStringList() : m_errors->text().split(QLatin1Char('\n'));
}

void DataField::SetLabel(const std::optional<QString>& value)
{
    std::optional<QString> label = value;
    while (label && label->endsWith(QLatin1Char(':')))
        label->chop(1);
    m_label = label;
    m_labelText->setText(label.value_or(QString()));
}

void DataField::SetDescription(const std::optional<QString>& value)
{
    m_description = value;
    m_descriptionViewer->SetDescription(value);
    m_descriptionViewer->setVisible(value && !value->isEmpty());
}

void DataField::SetContent(QWidget* content, bool alignLeft)
{
    delete m_content.data();
    m_content = content;
    if (content)
        m_layout->addWidget(content, 0, 1, alignLeft ? Qt::AlignLeft | Qt::AlignVCenter : Qt::Alignment());
}

QWidget* DataField::TakeContent()
{
    QWidget* content = m_content;
    if (content) {
        m_layout->removeWidget(content);
        content->setParent(nullptr);
    }
    m_content = nullptr;
    return content;
}

} // namespace GUI::DataForm

#include "moc_DataField.cpp"
