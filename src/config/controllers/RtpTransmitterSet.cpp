/*
 * Changes the transmitter list through Add, Remove and Clear, which mark the controller dirty only
 * when something really changed. The commands and Parse go through these methods too, and a list
 * subscription refreshes the commands' enabled state after each change. New transmitters are
 * unnumbered until an ID is first read, which leads back into NextID.
 */
#include "config/controllers/RtpTransmitterSet.h"

#include "config/controllers/IRtpTransmitterOwner.h"
#include "config/controllers/RtpTransmitter.h"
#include "core/AsyncExtensions.h"
#include "core/ChildRecords.h"
#include "core/Messages.h"
#include "core/QivViewModelBase.h"

#include <algorithm>
#include <exception>

namespace ConfigurationObjects::Controllers {

// The limit of 50 sits in the add command's condition alone; Add takes any number, so a longer
// record list loads in full. The lower bound is captured by value because the parameter is gone
// once the constructor returns.
RtpTransmitterSet::RtpTransmitterSet(GUI::QivViewModelBase& controller, IRtpTransmitterOwner* owner, qsizetype kept,
                                     qsizetype initial)
    : m_controller(controller),
      m_owner(owner),
      m_addCommand([this] { Add(std::make_shared<RtpTransmitter>(m_owner)); }, [this] { return Size() < MaxTransmitters; }),
      m_removeCommand([this] { Extensions::AsyncExtensions::Forget(RemoveHighestAsync()); }, [this, kept] { return Size() > kept; })
{
    for (qsizetype i = 0; i < initial; ++i)
        Add(std::make_shared<RtpTransmitter>(m_owner));
    m_transmitters.Subscribe(&m_addCommand, [this](const GUI::ListChange<TransmitterPtr>& change) {
        // Both conditions read Size(), so they are asked again only once the list holds its new
        // content.
        if (change.Phase != GUI::ListChangePhase::After)
            return;
        m_addCommand.RaiseCanExecuteChanged();
        m_removeCommand.RaiseCanExecuteChanged();
    });
}

QList<std::shared_ptr<IRtpTransmitter>> RtpTransmitterSet::Interfaces() const
{
    return QList<std::shared_ptr<IRtpTransmitter>>(m_transmitters.begin(), m_transmitters.end());
}

// Gaps are not filled: IDs 1, 2 and 5 give 6, and an empty list gives 1. Reading ID() numbers
// unset transmitters on the way; the one that is asking counts as -1 and cannot raise the result.
qint32 RtpTransmitterSet::NextID() const
{
    qint32 largest = 0;
    for (const auto& transmitter : m_transmitters)
        largest = std::max(largest, transmitter->ID());
    return largest + 1;
}

void RtpTransmitterSet::Add(const TransmitterPtr& transmitter)
{
    if (!transmitter || m_transmitters.contains(transmitter))
        return;
    m_transmitters.Append(transmitter);
    m_controller.MarkDirty();
}

// Removing a transmitter that has already left the list does nothing, which covers a list changed
// while the delete question was open.
void RtpTransmitterSet::Remove(const TransmitterPtr& transmitter)
{
    if (m_transmitters.Remove(transmitter))
        m_controller.MarkDirty();
}

void RtpTransmitterSet::Clear()
{
    if (m_transmitters.isEmpty())
        return;
    m_transmitters.Clear();
    m_controller.MarkDirty();
}

QCoro::Task<void> RtpTransmitterSet::RemoveHighestAsync()
{
    // The question may stay open while the configuration changes: keep the controller (and so this
    // list) alive and remove the transmitter chosen before it.
    const auto keepAlive = m_controller.weak_from_this().lock();
    try {
        if (m_transmitters.isEmpty())
            co_return;
        QList<TransmitterPtr> byId = m_transmitters.items();
        std::stable_sort(byId.begin(), byId.end(), [](const TransmitterPtr& a, const TransmitterPtr& b) { return a->ID() < b->ID(); });
        const TransmitterPtr chosen = byId.last();
        const QString name = QStringLiteral("%1 <%2:%3>")
                                 .arg(chosen->ID())
                                 .arg(chosen->AudioIP().value_or(QString()))
                                 .arg(chosen->AudioPort().value_or(0));
        if (co_await GUI::Messages::UserVerifyDeletionAsync(name))
            Remove(chosen);
    } catch (const std::exception&) {
        GUI::Messages::SendError(QStringLiteral("Error removing RTP transmitter"));
    }
}

// Defaults are computed on reading, so nothing needs storing here; the notices make listeners read
// group and port again.
void RtpTransmitterSet::SystemNumberChanged()
{
    for (const auto& transmitter : m_transmitters) {
        transmitter->TrackPropertyChanged(false, RtpTransmitter::AudioIPProperty);
        transmitter->TrackPropertyChanged(false, RtpTransmitter::AudioPortProperty);
    }
}

// An absent list and an empty one differ: an empty list clears the set whatever the flag says.
void RtpTransmitterSet::Parse(const std::optional<QList<Model::RtpTransmitter>>& records, bool clearWhenAbsent)
{
    if (!records && !clearWhenAbsent)
        return;
    Clear();
    if (!records)
        return;
    for (const auto& record : *records) {
        auto transmitter = std::make_shared<RtpTransmitter>(m_owner);
        // Filled before it joins the list, so that observers of the list meet it with its record's
        // values.
        transmitter->ParseModel(record);
        Add(transmitter);
    }
}

QList<Model::RtpTransmitter> RtpTransmitterSet::Records() const { return GUI::ChildRecords<Model::RtpTransmitter>(m_transmitters); }

// The edit works on the live transmitters while clones keep the earlier state. A clone reads its
// defaults from the same owner but is not added to the list by Clone.
void RtpTransmitterSet::BeginEdit()
{
    m_atEdit.Begin(m_transmitters, [](RtpTransmitter& transmitter) { return transmitter.Clone(); });
}

bool RtpTransmitterSet::CancelEdit() { return m_atEdit.Cancel(m_transmitters); }

} // namespace ConfigurationObjects::Controllers
