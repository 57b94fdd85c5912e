#pragma once
// One page a visual-sign screen shows: its address, format and display parameters. A value never
// set reads as its default and is kept from then on, so what the sign was sent stays what is saved.

#include "config/devices/endpoints/IVisScreenMessage.h"
#include "core/IModelParser.h"
#include "core/QivViewModelBase.h"
#include "model/records/VisScreenMessage.h"

#include <memory>
#include <optional>

namespace GUI {
template <class Object, class Record>
class RecordBinding;
}

namespace ConfigurationObjects::Devices {

class VisScreenMessage : public GUI::QivViewModelBase,
                         public Interfaces::IVisScreenMessage,
                         public ConfigurationObjects::Interfaces::IModelParser<Model::VisScreenMessage> {
    Q_OBJECT
    Q_PROPERTY(qint32 ID READ ID WRITE SetID)
    Q_PROPERTY(std::optional<QString> MessageURL READ MessageURL WRITE SetMessageURL)
    Q_PROPERTY(std::optional<QString> Format READ Format WRITE SetFormat)
    Q_PROPERTY(std::optional<qint32> Count READ Count WRITE SetCount)
    Q_PROPERTY(std::optional<qint32> Priority READ Priority WRITE SetPriority)
    Q_PROPERTY(std::optional<qint32> HoldTime READ HoldTime WRITE SetHoldTime)
    Q_PROPERTY(std::optional<qint32> RefreshRate READ RefreshRate WRITE SetRefreshRate)
    Q_PROPERTY(QString DisplayString READ DisplayString)

public:
    /// `parent` is non-owning: the screen holds its messages.
    explicit VisScreenMessage(Interfaces::IVisScreen* parent = nullptr) : m_parentScreen(parent) {}

    Interfaces::IVisScreen* ParentScreen() override { return m_parentScreen; }
    /// The parent screen's next ID on the first read while none is stored.
    qint32 ID() override;
    void SetID(qint32 value) override;
    qint32 StoredID() override { return m_id; }
    /// While empty: "http://" + the local controller's address + "/Orn/blank.html".
    std::optional<QString> MessageURL() override;
    /// Announces the display text first, then the address.
    void SetMessageURL(const std::optional<QString>& value) override;
    /// "HTML" while none is set.
    std::optional<QString> Format() override;
    void SetFormat(const std::optional<QString>& value) override;
    std::optional<qint32> Count() override { return stored(m_count, 0); }
    void SetCount(const std::optional<qint32>& value) override { SetProperty(m_count, value, QStringLiteral("Count")); }
    std::optional<qint32> Priority() override { return stored(m_priority, 6); }
    void SetPriority(const std::optional<qint32>& value) override { SetProperty(m_priority, value, QStringLiteral("Priority")); }
    std::optional<qint32> HoldTime() override { return stored(m_holdTime, 0); }
    void SetHoldTime(const std::optional<qint32>& value) override { SetProperty(m_holdTime, value, QStringLiteral("HoldTime")); }
    std::optional<qint32> RefreshRate() override { return stored(m_refreshRate, 3); }
    void SetRefreshRate(const std::optional<qint32>& value) override { SetProperty(m_refreshRate, value, QStringLiteral("RefreshRate")); }

    /// The address, or "Empty message" without one.
    QString DisplayString() override;
    GUI::ViewModelList OwnedObjects() override { return {}; }

    void ParseModel(const Model::VisScreenMessage& record) override;
    void ApplyToModel(Model::VisScreenMessage& record) override;
    /// A copy on the same parent screen, ID included.
    std::shared_ptr<VisScreenMessage> Clone() { return Clone(m_parentScreen); }
    /// A copy shown on `parent` (non-owning), as a copied screen holds it.
    std::shared_ptr<VisScreenMessage> Clone(Interfaces::IVisScreen* parent);

private:
    static const GUI::RecordBinding<VisScreenMessage, Model::VisScreenMessage> recordBinding;
    /// The stored value; `fallback` is stored first while none is (not while an edit reads what is stored).
    std::optional<qint32> stored(std::optional<qint32>& field, qint32 fallback);
    void parseID(const Model::VisScreenMessage& record) { m_id = record.ID; }
    void applyID(Model::VisScreenMessage& record) { record.ID = ID(); }
    QString blankPage();

    Interfaces::IVisScreen* m_parentScreen;
    qint32 m_id = 0;
    std::optional<QString> m_messageURL;
    std::optional<QString> m_format;
    std::optional<qint32> m_count;
    std::optional<qint32> m_priority;
    std::optional<qint32> m_holdTime;
    std::optional<qint32> m_refreshRate;
};

} // namespace ConfigurationObjects::Devices
