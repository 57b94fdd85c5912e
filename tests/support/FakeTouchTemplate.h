#pragma once
// A touch-screen template and its pages for tests: pages hold the objects the test puts there, the
// template hands out object IDs by the template's own rule (largest ID on any page plus 1) and
// leads to a root. A page is of the kind its interface parameter names.

#include "config/stations/ITouchMicTemplate.h"
#include "config/stations/ITouchMicTemplatePage.h"

#include <QObject>

#include <memory>

namespace TestSupport {

class FakeTouchTemplate : public ConfigurationObjects::MicTemplates::ITouchMicTemplate {
public:
    using PagePtr = std::shared_ptr<ConfigurationObjects::MicTemplates::ITouchMicTemplatePage>;

    explicit FakeTouchTemplate(qint32 id = 1, ConfigurationObjects::IMorv* system = nullptr) : Id(id), System(system) {}

    qint32 ID() override { return Id; }
    QList<PagePtr> Pages() override { return PageList; }
    ConfigurationObjects::IMorv* ParentSystem() override { return System; }
    /// Reads the ID of every page object of the template.
    qint32 NextObjectID() override;

    qint32 Id;
    ConfigurationObjects::IMorv* System;
    QList<PagePtr> PageList;
};

/// A QObject, as the real pages are, so that objects can tell when their page is gone.
template <class Kind = ConfigurationObjects::MicTemplates::ITouchMicTemplatePage>
class FakeTouchPage : public QObject, public Kind {
public:
    using ObjectPtr = std::shared_ptr<ConfigurationObjects::MicTemplates::ITouchMicTemplateObject>;

    explicit FakeTouchPage(ConfigurationObjects::MicTemplates::ITouchMicTemplate* parent = nullptr) : ParentTemplate(parent) {}

    QList<ObjectPtr> Objects() override { return Contents; }
    ConfigurationObjects::MicTemplates::ITouchMicTemplate* Parent() override { return ParentTemplate; }
    qint32 NextObjectID() override { return ParentTemplate ? ParentTemplate->NextObjectID() : 1; }

    ConfigurationObjects::MicTemplates::ITouchMicTemplate* ParentTemplate;
    QList<ObjectPtr> Contents;
};

} // namespace TestSupport
