#pragma once
// A page of the system window whose real page is not built yet: it stands in the navigation under
// its tag with its title and its need of a live controller, so navigation, the offline redirect
// and login gating already work as they will for the real page.

#include "ui/framework/page/QivPageBase.h"

class QLabel;

namespace Views {

class PlaceholderPage : public Controls::Page::QivPageBase {
    Q_OBJECT

public:
    PlaceholderPage(const QString& tag, const QString& title, bool requiresConnection, QWidget* parent = nullptr);

    /// The navigation tag the page stands for ("ActivityMonitor.FaultsView").
    QString Tag() const { return m_tag; }
    bool RequiresConnection() const override { return m_requiresConnection; }

private:
    QString m_tag;
    bool m_requiresConnection;
};

} // namespace Views
