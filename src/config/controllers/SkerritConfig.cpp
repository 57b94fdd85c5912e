/*
 * Keeps an editable list of remote systems with one selection, and two commands whose conditions
 * depend on both. A change of the list or of the selection ends in commandsChanged, which makes
 * both commands ask their conditions again. Adding runs at once; removing is a coroutine that
 * waits for the operator's answer, so it works on what it captured before the wait and looks up
 * positions after it. Records are read and written through the one binding.
 */
#include "config/controllers/SkerritConfig.h"

#include "core/AsyncExtensions.h"
#include "core/ChildListStep.h"
#include "core/Messages.h"
#include "core/RecordBinding.h"
#include "core/annotations/AnnotationRegistry.h"

#include <algorithm>
#include <exception>

namespace ConfigurationObjects {

using namespace GUI::DataAnnotations;

namespace {

const AnnotationRegistration<SkerritConfig> annotations{AnnotationTable{{
    {SkerritConfig::DisplayStringProperty, {.Hidden = HiddenAttribute()}},
    {SkerritConfig::RemoteSystemsProperty, {.StandaloneField = StandaloneFieldAttribute()}},
    {SkerritConfig::CurrentlySelectedRemoteSystemProperty, {.Hidden = HiddenAttribute()}},
}}};

using Record = Model::SkerritConfig;

} // namespace

const GUI::RecordBinding<SkerritConfig, Record> SkerritConfig::recordBinding{
    GUI::ChildListStep(RemoteSystemsProperty, &SkerritConfig::m_remoteSystems, &Model::SkerritConfig::RemoteSystems,
                       {.Make = [](SkerritConfig&) { return std::make_shared<RemoteMorvSystem>(); }}),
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
    // The conditions read the list itself, so the commands are raised only after the change, when
    // isEmpty() already gives the new answer.
    m_remoteSystems.List().Subscribe(this, [this](const GUI::ListChange<SystemPtr>& change) {
        if (change.Phase == GUI::ListChangePhase::After)
            commandsChanged();
    });
}

QString SkerritConfig::DisplayString() { return QStringLiteral("Skerrit Config"); }

void SkerritConfig::SetCurrentlySelectedRemoteSystem(const SystemPtr& value)
{
    if (SetViewState(m_selected, value, CurrentlySelectedRemoteSystemProperty))
        commandsChanged();
}

void SkerritConfig::commandsChanged()
{
    m_addCommand.RaiseCanExecuteChanged();
    m_removeCommand.RaiseCanExecuteChanged();
}

QCoro::Task<void> SkerritConfig::RemoveRemoteSystemAsync()
{
    // The command forgets the task, so nothing else need hold this object while the question is
    // open. The lock is null, and holds nothing, if no shared pointer owns the object.
    const auto keepAlive = weak_from_this().lock();
    try {
        // The selection may move during the wait; the system named in the question is the one
        // removed.
        const SystemPtr chosen = m_selected;
        if (!chosen)
            co_return;
        if (!co_await GUI::Messages::UserVerifyDeletionAsync(QStringLiteral("System %1").arg(chosen->SystemNumber())))
            co_return;
        // Looked up after the wait, since the list may have changed, and before the removal, since
        // the system is gone afterwards. Of three systems, removing position 1 selects min(1, 1) =
        // 1, and removing position 2 selects min(2, 1) = 1.
        const qsizetype position = m_remoteSystems.indexOf(chosen);
        if (!m_remoteSystems.Remove(chosen))
            co_return;
        // The one that followed takes its place; after the last one, the new last one.
        SetCurrentlySelectedRemoteSystem(m_remoteSystems.isEmpty() ? nullptr
                                                                   : m_remoteSystems.at(std::min(position, m_remoteSystems.size() - 1)));
    } catch (const std::exception&) {
        GUI::Messages::SendError(QStringLiteral("Error removing remote system"));
    }
}

void SkerritConfig::ParseModel(const Record& m) { recordBinding.Parse(*this, m); }

void SkerritConfig::ApplyToModel(Record& m) { recordBinding.Apply(*this, m); }

} // namespace ConfigurationObjects

#include "moc_SkerritConfig.cpp"
