#pragma once
// The page kinds that are a plain grid of action buttons. Side margins are 64 when horizontal and
// 16 when vertical; gaps and top and bottom margins are 16. Buttons fill the grid row by row;
// objects of other kinds, and buttons beyond the grid, stay where they are.

#include "config/stations/touch/TouchMicTemplatePage.h"

namespace ConfigurationObjects::MicTemplates::Touch {

class TabularButtonPage : public TouchMicTemplatePage {
    Q_OBJECT
    Q_PROPERTY(qint32 RowCount READ RowCount)
    Q_PROPERTY(qint32 ColumnCount READ ColumnCount)

public:
    ~TabularButtonPage() override;

    /// Rows and columns of the grid in the page's current orientation.
    virtual qint32 RowCount() const = 0;
    virtual qint32 ColumnCount() const = 0;

protected:
    explicit TabularButtonPage(ITouchMicTemplate* parent);

    /// Rows x columns buttons captioned "Template Button 1", "Template Button 2", ...
    QList<ObjectPtr> BuildObjects() override;
    void ArrangeObjectsForHorizontal(const QList<ObjectPtr>& objects) override;
    void ArrangeObjectsForVertical(const QList<ObjectPtr>& objects) override;

private:
    void arrangeGrid(const QList<ObjectPtr>& objects, qint32 sideMargin);
};

} // namespace ConfigurationObjects::MicTemplates::Touch
