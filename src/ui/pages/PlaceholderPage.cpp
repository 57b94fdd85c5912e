#include "ui/pages/PlaceholderPage.h"

#include <QLabel>
#include <QVBoxLayout>

namespace Views {

PlaceholderPage::PlaceholderPage(const QString& tag, const QString& title, bool requiresConnection, QWidget* parent)
    : QivPageBase(parent), m_tag(tag), m_requiresConnection(requiresConnection)
{
    setObjectName(tag);
    SetTitle(title);
    auto* heading = new QLabel(title, this);
    heading->setObjectName(QStringLiteral("PageTitle"));
    // Keeps a title with markup characters from being read as rich text.
    heading->setTextFormat(Qt::PlainText);
    QFont font = heading->font();
    // Scales the inherited size: 10 points become 16.
    font.setPointSizeF(font.pointSizeF() * 1.6);
    heading->setFont(font);
    auto* note = new QLabel(QStringLiteral("This page is not available in this version of the console."), this);
    note->setObjectName(QStringLiteral("PageNote"));
    note->setEnabled(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(note);
    // Takes up the spare height, so that both labels stay at the top.
    layout->addStretch(1);
}

} // namespace Views

#include "moc_PlaceholderPage.cpp"
