#pragma once
// The pages a system window can show, by navigation tag: the tag is the page type's name below
// the views namespace ("ActivityMonitor.FaultsView" for Views::ActivityMonitor::FaultsView). One
// row per page says its title, whether it needs a live controller and how it is made; a page
// that is not built yet is a PlaceholderPage with the row's title. A later page replaces its row's
// type and factory.

#include "ui/Forward.h"

#include <QMetaObject>
#include <QString>

#include <span>

namespace Views {

class MorvPages {
public:
    MorvPages() = delete;

    struct Row {
        const char* Tag;
        QString (*Title)();
        bool RequiresConnection;
        /// The page's type; PlaceholderPage's for a page that is not built yet.
        const QMetaObject* Type;
        /// Makes the page; null: a placeholder.
        Controls::Page::QivPageBase* (*Make)();
    };

    // The tags the window itself navigates to.
    static constexpr const char* AnnouncementActivity = "ActivityMonitor.AnnouncementActivity";
    static constexpr const char* FaultsView = "ActivityMonitor.FaultsView";
    static constexpr const char* SkerritedSystem = "Configuration.SkerritedSystem";
    static constexpr const char* Controllers = "Configuration.Controllers";
    static constexpr const char* Print = "Print";

    static std::span<const Row> Rows();
    /// The row of `tag`; null for an unknown or empty tag.
    static const Row* Find(const QString& tag);
    /// Registers every row's page with `frame`.
    static void RegisterAll(Controls::Page::PageNavigator& frame);
};

} // namespace Views
