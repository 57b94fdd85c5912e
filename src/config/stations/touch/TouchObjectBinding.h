#pragma once
// The record binding of a touch-template page object: first the rows every object record shares
// (the ID, kept as recorded even when it is 0, then the layout through the setters), then the
// kind's own rows.
//
//     const GUI::RecordBinding<FasWidget, Model::MicTemplates::TouchMicTemplateFasWidget> FasWidget::recordBinding =
//         ObjectBinding<FasWidget, Model::MicTemplates::TouchMicTemplateFasWidget>(GUI::Bind(...), ...);

#include "core/RecordBinding.h"
#include "model/records/TouchMicTemplateObject.h"

namespace ConfigurationObjects::MicTemplates::Touch {

template <class Object, class Record, class... Rows>
GUI::RecordBinding<Object, Record> ObjectBinding(Rows... rows)
{
    using Common = Model::MicTemplates::TouchMicTemplateObject;
    return GUI::RecordBinding<Object, Record>{
        GUI::Bind<Record, qint32>(Object::IDProperty, &Common::ID),
        GUI::Bind<Record, qint32>(Object::HeightProperty, &Common::Height),
        GUI::Bind<Record, qint32>(Object::LeftProperty, &Common::Left),
        GUI::Bind<Record, qint32>(Object::TopProperty, &Common::Top),
        GUI::Bind<Record, qint32>(Object::WidthProperty, &Common::Width),
        std::move(rows)...,
    };
}

} // namespace ConfigurationObjects::MicTemplates::Touch
