/*
 * Defines a tabular page by its type name, its clone and a constant grid.
 */
#pragma once
// The page of eight buttons, four rows of two in both orientations.

#include "config/stations/touch/TabularButtonPage.h"

namespace ConfigurationObjects::MicTemplates::Touch {

class ButtonPage8 : public TabularButtonPage {
    Q_OBJECT

public:
    explicit ButtonPage8(ITouchMicTemplate* parent = nullptr) : TabularButtonPage(parent) {}
    ~ButtonPage8() override;

    static QString PageType() { return QStringLiteral("8Button"); }
    QString PageTypeName() const override { return PageType(); }
    QString FriendlyName() const override;
    PagePtr Clone(ITouchMicTemplate* parent) override { return CloneAs<ButtonPage8>(parent); }
    // The counts are independent of the orientation; 4 times 2 gives the eight cells, so changing
    // one count alone changes the number of cells.
    qint32 RowCount() const override { return 4; }
    qint32 ColumnCount() const override { return 2; }
};

} // namespace ConfigurationObjects::MicTemplates::Touch
