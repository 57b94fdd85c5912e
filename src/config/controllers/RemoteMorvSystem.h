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
    QIV_COMPUTED(OVERRIDE, QString, DisplayString)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<QString>, IP, DisplayStringProperty, SortableIPAddressProperty)
    QIV_COMPUTED(OVERRIDE, QString, SortableIPAddress)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<QString>, SoundCardIP)
    QIV_STORED(OVERRIDE, TRACKED, qint32, SystemNumber, DisplayStringProperty)
    QIV_STORED(OVERRIDE, TRACKED, bool, Monitor)
    QIV_STORED(OVERRIDE, UNTRACKED, bool, MorvActive, SkerritActiveStatusProperty)
    /// "Active" or "Monitoring".
    QIV_COMPUTED(NONCONST, QString, SkerritActiveStatus)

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
