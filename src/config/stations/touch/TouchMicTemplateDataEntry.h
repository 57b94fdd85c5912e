/*
 * Declares a page object that holds an optional prompt and a numeric flag and owns no further
 * objects. Records arrive either typed or as the variant of all kinds; the variant overload
 * unpacks its own kind and hands it to the typed one, and GenerateModel goes the other way through
 * ApplyToModel.
 */
#pragma once
// The entry field of an intercom/monitor page, where the station user types an access code.

#include "config/stations/touch/TouchMicTemplateObject.h"
#include "core/IModelParser.h"
#include "core/PropertyDeclaration.h"
#include "model/records/TouchMicTemplateDataEntry.h"

#include <optional>

namespace ConfigurationObjects::MicTemplates::Touch {

class TouchMicTemplateDataEntry : public TouchMicTemplateObject,
                                  public Interfaces::IModelParser<Model::MicTemplates::TouchMicTemplateDataEntry> {
    Q_OBJECT
    /// "{ID}: {Prompt}".
    QIV_COMPUTED(OVERRIDE, QString, DisplayString)
    /// The prompt above the field.
    QIV_PROPERTY(std::optional<QString>, Prompt, DisplayStringProperty)
    /// The station offers a numeric keypad.
    QIV_PROPERTY(bool, IsNumeric)

public:
    using Record = Model::MicTemplates::TouchMicTemplateDataEntry;

    // Without a page the ID reads 0 until SetID gives one.
    explicit TouchMicTemplateDataEntry(ITouchMicTemplatePage* page = nullptr);
    ~TouchMicTemplateDataEntry() override;

    QString ActionDescription() override { return QStringLiteral("Data Entry"); }
    GUI::ViewModelList OwnedObjects() override { return {}; }

    using TouchMicTemplateObject::ParseModel;
    void ParseModel(const Record& record) override;
    // A record of another kind changes nothing, and the false that ParseOwn returns for it is
    // dropped.
    void ParseModel(const PageObjectRecord& record) override { ParseOwn<Record>(*this, record); }
    void ApplyToModel(Record& record) override;
    PageObjectRecord GenerateModel() override { return Generate(*this); }
    std::shared_ptr<TouchMicTemplateObject> Clone(ITouchMicTemplatePage* page) override;

private:
    // Shared by all entry fields, so the object is passed in with each call.
    static const GUI::RecordBinding<TouchMicTemplateDataEntry, Record> recordBinding;
};

} // namespace ConfigurationObjects::MicTemplates::Touch
