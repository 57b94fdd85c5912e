/*
 * Defines a tabular page by its type name, its clone and a fixed grid.
 */
#pragma once
// The page of two buttons, one above the other in both orientations.

#include "config/stations/touch/TabularButtonPage.h"

namespace ConfigurationObjects::MicTemplates::Touch {

class ButtonPage2 : public TabularButtonPage {
    Q_OBJECT

public:
    explicit ButtonPage2(ITouchMicTemplate* parent = nullptr) : TabularButtonPage(parent) {}
    ~ButtonPage2() override;

    static QString PageType() { return QStringLiteral("2Button"); }
    QString PageTypeName() const override { return PageType(); }
    QString FriendlyName() const override;
    PagePtr Clone(ITouchMicTemplate* parent) override { return CloneAs<ButtonPage2>(parent); }
    // Neither count asks for the orientation, so the grid keeps its 2 times 1 cells when the page
    // is turned.
    qint32 RowCount() const override { return 2; }
    qint32 ColumnCount() const override { return 1; }
};

} // namespace ConfigurationObjects::MicTemplates::Touch
