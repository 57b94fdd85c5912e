/*
 * Fills a page with as many buttons as its grid has cells and places them with one routine for
 * both orientations, which differ in the side margin and in the counts the derived class returns.
 */
#include "config/stations/touch/TabularButtonPage.h"

#include "config/stations/touch/ActionButton.h"

namespace ConfigurationObjects::MicTemplates::Touch {

TabularButtonPage::TabularButtonPage(ITouchMicTemplate* parent) : TouchMicTemplatePage(parent) {}

TabularButtonPage::~TabularButtonPage() = default;

QList<TouchMicTemplatePage::ObjectPtr> TabularButtonPage::BuildObjects()
{
    QList<ObjectPtr> buttons;
    const qint32 count = RowCount() * ColumnCount();
    for (qint32 number = 1; number <= count; ++number) {
        auto button = std::make_shared<ActionButton>(this);
        button->SetCaption(QStringLiteral("Template Button %1").arg(number));
        buttons.append(button);
    }
    return buttons;
}

void TabularButtonPage::ArrangeObjectsForHorizontal(const QList<ObjectPtr>& objects) { arrangeGrid(objects, 4 * margin()); }

void TabularButtonPage::ArrangeObjectsForVertical(const QList<ObjectPtr>& objects) { arrangeGrid(objects, margin()); }

void TabularButtonPage::arrangeGrid(const QList<ObjectPtr>& objects, qint32 sideMargin)
{
    const qint32 gap = margin();
    const qint32 rows = RowCount();
    const qint32 columns = ColumnCount();
    // Only the gaps between columns are subtracted, as the side margins are separate: 1280 wide
    // with 4 columns, gap 16 and side margin 64 gives (1280 - 48 - 128) / 4 = 276.
    const auto width = qint32(double(screenWidth() - (columns - 1) * gap - 2 * sideMargin) / columns);
    const auto height = qint32(double(screenHeight() - HeaderHeight - (rows + 1) * gap) / rows);
    const auto buttons = allOf<ActionButton>(objects);
    for (qint32 row = 0; row < rows; ++row) {
        for (qint32 column = 0; column < columns; ++column) {
            // In a grid of 4 columns, row 2 and column 1 give index 9, the tenth button. The test
            // below leaves cells empty when there are fewer buttons.
            const qint32 index = columns * row + column;
            if (index < buttons.size())
                place(*buttons[index], sideMargin + column * (width + gap), gap + row * (height + gap), width, height);
        }
    }
}

} // namespace ConfigurationObjects::MicTemplates::Touch

#include "moc_TabularButtonPage.cpp"
