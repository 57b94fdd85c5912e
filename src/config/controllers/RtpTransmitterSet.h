#pragma once
// The RTP transmitters a controller owns (the local controller, a remote controller, an M710
// controller): the list, its add and remove commands, the removal of the highest ID after the
// operator agrees, the copy kept during an edit and the records. Every change of the list marks
// the owning controller dirty.

#include "config/controllers/RtpTransmitter.h"
#include "core/ChildListEdit.h"
#include "core/Forward.h"
#include "core/ObservableList.h"
#include "core/RelayCommand.h"
#include "model/records/RtpTransmitter.h"

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

namespace ConfigurationObjects::Controllers {

class IRtpTransmitter;
class IRtpTransmitterOwner;

class RtpTransmitterSet {
public:
    using TransmitterPtr = std::shared_ptr<RtpTransmitter>;

    static constexpr qsizetype MaxTransmitters = 50;

    /// `controller` is the owner as a configuration object (marked dirty, kept alive while the
    /// remove question is open); new transmitters belong to `owner`. The remove command stays
    /// enabled while the list holds more than `kept` transmitters. Starts with `initial` new ones.
    RtpTransmitterSet(GUI::QivViewModelBase& controller, IRtpTransmitterOwner* owner, qsizetype kept, qsizetype initial);
    RtpTransmitterSet(const RtpTransmitterSet&) = delete;
    RtpTransmitterSet& operator=(const RtpTransmitterSet&) = delete;

    const GUI::ReadOnlyObservableList<TransmitterPtr>& View() const { return m_view; }
    QList<TransmitterPtr> Items() const { return m_transmitters.items(); }
    QList<std::shared_ptr<IRtpTransmitter>> Interfaces() const;
    qsizetype Size() const { return m_transmitters.size(); }
    /// One more than the largest ID, 0 counted.
    qint32 NextID() const;

    void Add(const TransmitterPtr& transmitter);
    void Remove(const TransmitterPtr& transmitter);
    void Clear();

    GUI::RelayCommand& AddCommand() { return m_addCommand; }
    GUI::RelayCommand& RemoveCommand() { return m_removeCommand; }
    /// Asks "Are you sure you wish to delete <ID> <<group>:<port>>?" for the transmitter with the
    /// largest ID and removes it on yes; a failure is reported as "Error removing RTP transmitter".
    QCoro::Task<void> RemoveHighestAsync();

    /// The owner's system number changed: the transmitters' default groups and ports with it.
    void SystemNumberChanged();

    /// Parses the record's list into new transmitters. `clearWhenAbsent`: a record without a list
    /// leaves none (else it leaves the list as it is).
    void Parse(const std::optional<QList<Model::RtpTransmitter>>& records, bool clearWhenAbsent);
    QList<Model::RtpTransmitter> Records() const;

    void BeginEdit();
    /// True when the list itself had to change back.
    bool CancelEdit();
    void EndEdit() { m_atEdit.End(); }

private:
    GUI::QivViewModelBase& m_controller;
    IRtpTransmitterOwner* m_owner;
    GUI::ObservableList<TransmitterPtr> m_transmitters;
    GUI::ReadOnlyObservableList<TransmitterPtr> m_view{m_transmitters};
    GUI::RelayCommand m_addCommand;
    GUI::RelayCommand m_removeCommand;
    GUI::ChildListEdit<RtpTransmitter> m_atEdit;
};

} // namespace ConfigurationObjects::Controllers
