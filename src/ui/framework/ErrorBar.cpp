#include "ui/framework/ErrorBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

namespace GUI {

namespace {

// The text's room: a few lines, then it scrolls. The bar takes its height from inside the window
// and never asks the window to grow for a long list of errors.
class ErrorScroller : public QScrollArea {
public:
    static constexpr int ShownLines = 4;

    ErrorScroller(QLabel* label, QWidget* parent) : QScrollArea(parent), m_label(label)
    {
        setObjectName(QStringLiteral("ErrorScroller"));
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setWidget(label);
        viewport()->setAutoFillBackground(false);
        label->setAutoFillBackground(false);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    }
    QSize sizeHint() const override
    {
        const int width = qMax(viewport()->width(), 200);
        const int text = m_label->heightForWidth(width - verticalScrollBar()->sizeHint().width());
        return {m_label->sizeHint().width(), qMin(text > 0 ? text : m_label->sizeHint().height(), ShownLines * lineHeight())};
    }
    QSize minimumSizeHint() const override { return {0, qMin(sizeHint().height(), lineHeight())}; }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QScrollArea::resizeEvent(event);
        // A new width wraps the text anew: the height the bar wants follows.
        updateGeometry();
    }

private:
    int lineHeight() const { return m_label->fontMetrics().lineSpacing(); }
    QLabel* m_label;
};

} // namespace

ErrorBar::ErrorBar(QWidget* parent) : QFrame(parent), m_label(new QLabel(this)), m_closeButton(new QToolButton(this))
{
    setObjectName(QStringLiteral("ErrorBar"));
    setFrameShape(QFrame::StyledPanel);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    // By class, so that a window may give the bar a name of its own.
    setStyleSheet(QStringLiteral("GUI--ErrorBar { background: #FDE7E9; border: 1px solid #C42B1C; }"));
    m_label->setObjectName(QStringLiteral("ErrorText"));
    m_label->setTextFormat(Qt::PlainText);
    m_label->setWordWrap(true);
    m_label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_closeButton->setObjectName(QStringLiteral("CloseButton"));
    m_closeButton->setText(QStringLiteral("✕"));
    auto* layout = new QHBoxLayout(this);
    m_scroller = new ErrorScroller(m_label, this);
    layout->addWidget(m_scroller, 1);
    layout->addWidget(m_closeButton, 0, Qt::AlignTop);
    connect(m_closeButton, &QToolButton::clicked, this, &ErrorBar::Close);
    hide();
}

void ErrorBar::ShowError(const QString& text)
{
    if (m_message.isEmpty())
        m_message = text;
    else if (!m_message.contains(text))
        m_message += QStringLiteral("\r\n\r\n") + text;
    // The message keeps the controller-style CR LF; the label wants plain line feeds.
    m_label->setText(QString(m_message).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    m_scroller->updateGeometry();
    m_isOpen = true;
    show();
}

void ErrorBar::Close()
{
    // Closing empties the bar: the next error starts a fresh list.
    m_message.clear();
    m_label->clear();
    m_isOpen = false;
    hide();
}

} // namespace GUI

#include "moc_ErrorBar.cpp"
