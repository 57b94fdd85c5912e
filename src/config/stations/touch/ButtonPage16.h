/*
 * Defines a tabular page by its type name, its clone and a grid that depends on the orientation.
 */
#pragma once
// The page of sixteen buttons: 4 x 4 when horizontal, 8 x 2 when vertical.

#include "config/stations/touch/TabularButtonPage.h"

namespace ConfigurationObjects::MicTemplates::Touch {

class ButtonPage16 : public TabularButtonPage {
    Q_OBJECT

public:
    explicit ButtonPage16(ITouchMicTemplate* parent = nullptr) : TabularButtonPage(parent) {}
    ~ButtonPage16() override;

    static QString PageType() { return QStringLiteral("16Button"); }
    QString PageTypeName() const override { return PageType(); }
    QString FriendlyName() const override;
    PagePtr Clone(ITouchMicTemplate* parent) override { return CloneAs<ButtonPage16>(parent); }
    // Both counts must test the same orientation: 4 times 4 and 8 times 2 each give 16 cells,
    // while a mixed pair would not.
    qint32 RowCount() const override { return IsHorizontal() ? 4 : 8; }
    qint32 ColumnCount() const override { return IsHorizontal() ? 4 : 2; }
};

} // namespace ConfigurationObjects::MicTemplates::Touch
