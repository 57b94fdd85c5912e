#include "config/controllers/SkerritConfig.h"

#include "core/AsyncExtensions.h"
#include "core/ChildRecords.h"
#include "core/Messages.h"
#include "core/RecordBinding.h"
#include "core/annotations/AnnotationRegistry.h"

#include <algorithm>
#include <exception>

namespace ConfigurationObjects {

using namespace GUI::DataAnnotations;

namespace {

const AnnotationRegistration<SkerritConfig> annotations{AnnotationTable{{
    {"DisplayString", {.Hidden = HiddenAttribute()}},
    {"RemoteSystems", {.StandaloneField = StandaloneFieldAttribute()}},
    {"CurrentlySelectedRemoteSystem", {.Hidden = HiddenAttribute()}},
}}};

using Record = Model::SkerritConfig;

} // namespace

const GUI::RecordBinding<SkerritConfig, Record> SkerritConfig::recordBinding{
    GUI::Step("RemoteSystems", &SkerritConfig::parseRemoteSystems, &SkerritConfig::applyRemoteSystems),
};

SkerritConfig::SkerritConfig()
    : m_addCommand(
          [this] {
              auto system = std::make_shared<RemoteMorvSystem>();
              AddRemoteSystem(system);
              SetCurrentlySelectedRemoteSystem(system);
          },
          [this] { return m_remoteSystems.isEmpty(); }),
      m_removeCommand([this] { Extensions::AsyncExtensions::Forget(RemoveRemoteSystemAsync()); }, [this] { return m_selected != nullptr; })
{
    m_remoteSystems.Subscribe(this, [this](const GUI::ListChange<SystemPtr>& change) {
        if (change.Phase == GUI::ListChangePhase::After)
            commandsChanged();
    });
}

QString SkerritConfig::DisplayString() { return QStringLiteral("Skerrit Config"); }

void SkerritConfig::SetCurrentlySelectedRemoteSystem(const SystemPtr& value)
{
    if (SetViewState(m_selected, value, QStringLiteral("CurrentlySelectedRemoteSystem")))
        commandsChanged();
}

void SkerritConfig::commandsChanged()
{
    m_addCommand.RaiseCanExecuteChanged();
    m_removeCommand.RaiseCanExecuteChanged();
}

QCoro::Task<void> SkerritConfig::RemoveRemoteSystemAsync()
{
    const auto keepAlive = weak_from_this().lock();
    try {
        const SystemPtr chosen = m_selected;
        if (!chosen)
            co_return;
        if (!co_await GUI::Messages::UserVerifyDeletionAsync(QStringLiteral("System %1").arg(chosen->SystemNumber())))
            co_return;
        const qsizetype position = m_remoteSystems.indexOf(chosen);
        if (position < 0)
            co_return;
        m_remoteSystems.RemoveAt(position);
        MarkDirty();
        // The one that followed takes its place; after the last one, the new last one.
        SetCurrentlySelectedRemoteSystem(m_remoteSystems.isEmpty() ? nullptr
                                                                   : m_remoteSystems.at(std::min(position, m_remoteSystems.size() - 1)));
    } catch (const std::exception&) {
        GUI::Messages::SendError(QStringLiteral("Error removing remote system"));
    }
}

void SkerritConfig::AddRemoteSystem(const SystemPtr& system)
{
    if (!system || m_remoteSystems.contains(system))
        return;
    m_remoteSystems.Append(system);
    MarkDirty();
}

void SkerritConfig::ClearRemoteSystems()
{
    if (m_remoteSystems.isEmpty())
        return;
    m_remoteSystems.Clear();
    MarkDirty();
}

GUI::ViewModelList SkerritConfig::OwnedObjects()
{
    GUI::ViewModelList owned;
    for (const auto& system : m_remoteSystems) {
        if (auto object = std::dynamic_pointer_cast<GUI::QivViewModelBase>(system))
            owned.append(object);
    }
    return owned;
}

void SkerritConfig::ParseModel(const Record& m) { recordBinding.Parse(*this, m); }

void SkerritConfig::ApplyToModel(Record& m) { recordBinding.Apply(*this, m); }

void SkerritConfig::parseRemoteSystems(const Record& m)
{
    if (!m.RemoteSystems)
        return;
    ClearRemoteSystems();
    for (const auto& record : *m.RemoteSystems) {
        auto system = std::make_shared<RemoteMorvSystem>();
        system->ParseModel(record);
        AddRemoteSystem(system);
    }
}

void SkerritConfig::applyRemoteSystems(Record& m)
{
    QList<Model::RemoteMorvSystem> records;
    for (const auto& system : m_remoteSystems) {
        Model::RemoteMorvSystem record;
        if (auto* parser = dynamic_cast<Interfaces::IModelParser<Model::RemoteMorvSystem>*>(system.get()))
            parser->ApplyToModel(record);
        records.append(record);
    }
    m.RemoteSystems = std::move(records);
}

} // namespace ConfigurationObjects
