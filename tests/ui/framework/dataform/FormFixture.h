#pragma once

#include "FormSample.h"
#include "core/Messages.h"
#include "ui/framework/dataform/DataField.h"
#include "ui/framework/dataform/QivDataForm.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <memory>

namespace TestSupport {

/// A data form over a fresh FormSample, with the errors sent to the operator recorded.
struct FormFixture : ::testing::Test {
    QWidget window;
    GUI::DataForm::QivDataForm* form = new GUI::DataForm::QivDataForm(&window);
    std::shared_ptr<FormSample> sample = std::make_shared<FormSample>();
    QStringList errors;

    FormFixture()
    {
        GUI::Messages::RegisterErrorHandler(&window, [this](const QString& text) { errors.append(text); });
        form->SetChangingItemResetMilliseconds(5);
    }

    void load() { form->SetCurrentItem(sample); }

    /// The editor of a property: the widget named after it inside its field or standalone frame.
    QWidget* editorOf(const QString& property) const
    {
        QWidget* shown = form->ShownFor(property);
        if (!shown)
            return nullptr;
        for (QWidget* child : shown->findChildren<QWidget*>(property))
            if (!qobject_cast<GUI::DataForm::DataField*>(child))
                return child;
        return nullptr;
    }
    template <class W>
    W* editor(const QString& property) const
    {
        return qobject_cast<W*>(editorOf(property));
    }
    bool shown(const QString& property) const
    {
        QWidget* widget = form->ShownFor(property);
        return widget && !widget->isHidden();
    }
};

} // namespace TestSupport
