#pragma once
// A page whose type text names none of the kinds this console builds (a newer controller's page,
// say). Its objects are read like any page's, so their actions stay in use and can be edited, but
// nothing is laid out and the record's own kind, size and images are written back as they were
// read: saving a site must not delete a page the console merely does not draw.

#include "config/stations/touch/TouchMicTemplatePage.h"

namespace ConfigurationObjects::MicTemplates::Touch {

class UnknownKindPage : public TouchMicTemplatePage {
    Q_OBJECT

public:
    explicit UnknownKindPage(ITouchMicTemplate* parent = nullptr) : TouchMicTemplatePage(parent) {}
    ~UnknownKindPage() override;

    /// The record's type text as read; empty when it had none.
    QString PageTypeName() const override { return m_kept.PageTypeName.value_or(QString()); }
    /// The type text: the catalogue has no name for the kind.
    QString FriendlyName() const override { return PageTypeName(); }
    PagePtr Clone(ITouchMicTemplate* parent) override;

    /// Keeps the record, then reads its objects.
    void ParseModel(const Record& record) override;
    /// The kept record with the page's number and its objects as they are now.
    void ApplyToModel(Record& record) override;

protected:
    QList<ObjectPtr> BuildObjects() override { return {}; }
    void ArrangeObjectsForHorizontal(const QList<ObjectPtr>&) override {}
    void ArrangeObjectsForVertical(const QList<ObjectPtr>&) override {}

private:
    Record m_kept;
};

} // namespace ConfigurationObjects::MicTemplates::Touch
