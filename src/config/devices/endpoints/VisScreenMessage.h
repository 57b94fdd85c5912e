#pragma once
// One page a visual-sign screen shows: its address, format and display parameters. A value never
// set reads as its default and is kept from then on, so what the sign was sent stays what is saved.

#include "config/devices/endpoints/IVisScreenMessage.h"
#include "core/Forward.h"
#include "core/IModelParser.h"
#include "core/PropertyDeclaration.h"
#include "core/QivViewModelBase.h"
#include "model/records/VisScreenMessage.h"

#include <memory>
#include <optional>

namespace ConfigurationObjects::Devices {

class VisScreenMessage : public GUI::QivViewModelBase,
                         public Interfaces::IVisScreenMessage,
                         public ConfigurationObjects::Interfaces::IModelParser<Model::VisScreenMessage> {
    Q_OBJECT
    /// The parent screen's next ID on the first read while none is stored.
    QIV_SHOWN(OVERRIDE, TRACKED, qint32, ID)
    QIV_WRITABLE(std::optional<QString>, MessageURL)
    /// "HTML" while none is set.
    QIV_SHOWN(OVERRIDE, TRACKED, std::optional<QString>, Format)
    QIV_SHOWN(OVERRIDE, TRACKED, std::optional<qint32>, Count)
    QIV_SHOWN(OVERRIDE, TRACKED, std::optional<qint32>, Priority)
    QIV_SHOWN(OVERRIDE, TRACKED, std::optional<qint32>, HoldTime)
    QIV_SHOWN(OVERRIDE, TRACKED, std::optional<qint32>, RefreshRate)
    Q_PROPERTY(QString DisplayString READ DisplayString)

public:
    /// `parent` is non-owning: the screen holds its messages.
    explicit VisScreenMessage(Interfaces::IVisScreen* parent = nullptr) : m_parentScreen(parent) {}

    Interfaces::IVisScreen* ParentScreen() override { return m_parentScreen; }
    qint32 StoredID() override { return m_ID; }
    /// While empty: "http://" + the local controller's address + "/Orn/blank.html".
    std::optional<QString> MessageURL() override;
    /// Announces the display text first, then the address.
    void SetMessageURL(const std::optional<QString>& value) override;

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
    void parseID(const Model::VisScreenMessage& record) { m_ID = record.ID; }
    void applyID(Model::VisScreenMessage& record) { record.ID = ID(); }
    QString blankPage();

    Interfaces::IVisScreen* m_parentScreen;
    std::optional<QString> m_messageURL;

public:
    QIV_PROPERTY_NAME(DisplayString)
};

} // namespace ConfigurationObjects::Devices
