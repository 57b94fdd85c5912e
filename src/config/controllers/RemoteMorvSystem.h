#pragma once
// One system a stand-by controller watches (see IRemoteMorvSystem). Made by the stand-by
// configuration, by the data contexts that read the stand-by document and by the dialog that adds
// a system that is offline.

#include "config/controllers/IRemoteMorvSystem.h"
#include "core/Forward.h"
#include "core/IModelParser.h"
#include "core/PropertyDeclaration.h"
#include "core/QivViewModelBase.h"
#include "model/records/RemoteMorvSystem.h"

#include <optional>

namespace ConfigurationObjects {

class RemoteMorvSystem : public GUI::QivViewModelBase,
                         public virtual Interfaces::IRemoteMorvSystem,
                         public Interfaces::IModelParser<Model::RemoteMorvSystem> {
    Q_OBJECT
    /// "<system number> - <address>".
    QIV_DERIVED_OVERRIDE(QString, DisplayString)
    QIV_PROPERTY_OVERRIDE(std::optional<QString>, IP, "DisplayString", "SortableIPAddress")
    QIV_DERIVED_OVERRIDE(QString, SortableIPAddress)
    QIV_PROPERTY_OVERRIDE(std::optional<QString>, SoundCardIP)
    QIV_PROPERTY_OVERRIDE(qint32, SystemNumber, "DisplayString")
    QIV_PROPERTY_OVERRIDE(bool, Monitor)
    QIV_UNTRACKED_OVERRIDE(bool, MorvActive, "SkerritActiveStatus")
    /// "Active" or "Monitoring".
    QIV_DERIVED_NONCONST(QString, SkerritActiveStatus)

public:
    /// At 0.0.0.0 with its sound card at 0.0.0.0, system 1, monitored and active.
    RemoteMorvSystem();

    GUI::ViewModelList OwnedObjects() override { return {}; }

    void ParseModel(const Model::RemoteMorvSystem& m) override;
    void ApplyToModel(Model::RemoteMorvSystem& m) override;

private:
    static const GUI::RecordBinding<RemoteMorvSystem, Model::RemoteMorvSystem> recordBinding;
};

} // namespace ConfigurationObjects
