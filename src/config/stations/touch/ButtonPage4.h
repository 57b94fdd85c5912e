/*
 * Defines a tabular page by its type name, its clone and a grid that the orientation reshapes.
 */
#pragma once
// The page of four buttons: 2 x 2 when horizontal, 4 x 1 when vertical.

#include "config/stations/touch/TabularButtonPage.h"

namespace ConfigurationObjects::MicTemplates::Touch {

class ButtonPage4 : public TabularButtonPage {
    Q_OBJECT

public:
    explicit ButtonPage4(ITouchMicTemplate* parent = nullptr) : TabularButtonPage(parent) {}
    ~ButtonPage4() override;

    static QString PageType() { return QStringLiteral("4Button"); }
    QString PageTypeName() const override { return PageType(); }
    QString FriendlyName() const override;
    PagePtr Clone(ITouchMicTemplate* parent) override { return CloneAs<ButtonPage4>(parent); }
    // The rows double as the columns halve, so 2 times 2 and 4 times 1 both give four cells;
    // change the two counts together.
    qint32 RowCount() const override { return IsHorizontal() ? 2 : 4; }
    qint32 ColumnCount() const override { return IsHorizontal() ? 2 : 1; }
};

} // namespace ConfigurationObjects::MicTemplates::Touch
