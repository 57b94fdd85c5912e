#pragma once
// The page of one icon panel of 40 icons: 8 columns of 5 rows when horizontal, 5 of 8 when
// vertical, the panel filling the page area within the margins.

#include "config/stations/touch/TouchMicTemplatePage.h"

namespace ConfigurationObjects::MicTemplates::Touch {

class IconPanelPage : public TouchMicTemplatePage {
    Q_OBJECT

public:
    static constexpr qint32 IconCount = 40;

    explicit IconPanelPage(ITouchMicTemplate* parent = nullptr) : TouchMicTemplatePage(parent) {}
    ~IconPanelPage() override;

    static QString PageType() { return QStringLiteral("IconPanel"); }
    QString PageTypeName() const override { return PageType(); }
    QString FriendlyName() const override;
    PagePtr Clone(ITouchMicTemplate* parent) override { return CloneAs<IconPanelPage>(parent); }

protected:
    /// One panel of icons captioned "Icon 1" to "Icon 40".
    QList<ObjectPtr> BuildObjects() override;
    void ArrangeObjectsForHorizontal(const QList<ObjectPtr>& objects) override { arrange(objects, 8, 5); }
    void ArrangeObjectsForVertical(const QList<ObjectPtr>& objects) override { arrange(objects, 5, 8); }

private:
    void arrange(const QList<ObjectPtr>& objects, qint32 columns, qint32 rows);
};

} // namespace ConfigurationObjects::MicTemplates::Touch
