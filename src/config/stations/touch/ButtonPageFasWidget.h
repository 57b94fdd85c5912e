/*
 * Declares a page that builds its one object itself and places it by the same rule in both
 * orientations.
 */
#pragma once
// The page of one flight-information widget, which fills the page area without margins.

#include "config/stations/touch/TouchMicTemplatePage.h"

namespace ConfigurationObjects::MicTemplates::Touch {

class ButtonPageFasWidget : public TouchMicTemplatePage {
    Q_OBJECT

public:
    explicit ButtonPageFasWidget(ITouchMicTemplate* parent = nullptr) : TouchMicTemplatePage(parent) {}
    ~ButtonPageFasWidget() override;

    // Static, so the type name can be had without a page; PageTypeName returns the same string for
    // an instance.
    static QString PageType() { return QStringLiteral("FasPage"); }
    QString PageTypeName() const override { return PageType(); }
    QString FriendlyName() const override;
    PagePtr Clone(ITouchMicTemplate* parent) override { return CloneAs<ButtonPageFasWidget>(parent); }

protected:
    QList<ObjectPtr> BuildObjects() override;
    // Both orientations forward to one arrange without a flag: the widget's size follows from the
    // screen width and height alone.
    void ArrangeObjectsForHorizontal(const QList<ObjectPtr>& objects) override { arrange(objects); }
    void ArrangeObjectsForVertical(const QList<ObjectPtr>& objects) override { arrange(objects); }

private:
    void arrange(const QList<ObjectPtr>& objects);
};

} // namespace ConfigurationObjects::MicTemplates::Touch
