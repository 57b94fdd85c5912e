/*
 * Runs one save-and-apply pass for a form and reports in an Outcome how far it got. RunAsync picks
 * the form's row of texts and closing rule, awaits the caller's Save, and goes on to the device
 * only if the save succeeded, the controller is online and the device is enabled. Failures of a
 * save or send become operator messages, and the closing rule decides which of the exits also
 * close the form on OK.
 */
#include "ui/pages/forms/SaveAndApply.h"

#include "core/Messages.h"
#include "services/contexts/IConnectedMorvContext.h"
#include "services/contexts/IMorvContext.h"
#include "services/contexts/IMorvMainWindow.h"
#include "services/soap/XElement.h"

#include <array>
#include <optional>

namespace Views::Common {

namespace {

// form: saving (Apply, OK), save failure, sending, success, apply failure, when OK closes,
// exception texts (Apply, OK, send), whether a failed send also says there was no response
const std::array<SaveAndApply::Texts, 3> FormTexts{{
    {"Saving Ambient to disk", "Saving Ambient to disk", "Problem saving Ambient: ", "Sending ambient to Device Config Service",
     "Ambient saved and applied successfully", "Problem applying ambient: ", SaveAndApply::Closes::AfterSaveStep,
     "Error applying ambient properties", "Error saving ambient", "Error sending to device discovery", false},
    {"Saving EQ to disk", "Saving EQ to disk", "Problem saving EQ: ", "Sending to Device Config Service", "EQ successfully saved and applied",
     "Problem applying EQ to device: ", SaveAndApply::Closes::AfterSaveHandled, "Error applying EQ", "Error saving data",
     "Error sending to Device Config service", true},
    {"Saving monitor test to disk", "Saving Monitor Test to disk", "Problem saving Monitor Test: ",
     "Mon/Test Saved Successfully\nSending to Device Config Service", "Monitor Test applied successfully", "Problem applying Monitor Test: ",
     SaveAndApply::Closes::AfterSuccessfulSave, "Error saving monitor test", "Error saving Monitor Test", "Error changing Mon/Test settings",
     true},
}};

QString text(const char* value) { return QString::fromUtf8(value); }

} // namespace

// The enum value is the row index, so the table must keep the order of Form: Eq is 1 and takes the
// second row. A new form needs a row at the matching position.
const SaveAndApply::Texts& SaveAndApply::TextsOf(Form form) { return FormTexts[std::size_t(form)]; }

// The request is taken by value so that its callbacks live in the coroutine frame across each
// suspension.
QCoro::Task<SaveAndApply::Outcome> SaveAndApply::RunAsync(Repositories::IMorvContext& context, Request request)
{
    const Texts& texts = TextsOf(request.Kind);
    const bool ok = request.On == Trigger::Ok;
    Outcome outcome;
    // Does nothing for Apply, and runs at most once for OK, so the call at the end is harmless
    // after an earlier close.
    const auto close = [&] {
        if (!ok || outcome.Closed)
            return;
        outcome.Closed = true;
        if (request.Close)
            request.Close();
        else if (Repositories::IMorvMainWindow* window = context.MainWindow())
            window->GoBack();
    };
    // Asked again after the save, because the controller can go offline while that is awaited.
    const auto online = [&context]() -> Repositories::IConnectedMorvContext* {
        Repositories::IConnectedMorvContext* connected = context.Connected();
        return connected && context.State() == Repositories::ControllerState::Online ? connected : nullptr;
    };

    // The ambient and monitor-test documents live on the controller: offline there is nothing to store.
    if (texts.OkCloses != Closes::AfterSaveHandled && !online()) {
        close();
        co_return outcome;
    }

    GUI::Messages::SendStatus(text(ok ? texts.SavingOk : texts.SavingApply));
    // Stays empty when Save throws, which keeps an exception apart from a reply that reports
    // failure.
    std::optional<GenericResponse> saved;
    try {
        auto save = request.Save();
        saved = co_await std::move(save);
    } catch (...) {
        GUI::Messages::SendError(text(ok ? texts.OkException : texts.ApplyException));
    }
    // This form closes before the reply is examined, so Element, BeforeSend and Applied must still
    // work once Close has run.
    if (texts.OkCloses == Closes::AfterSaveStep)
        close();
    if (!saved) {
        if (texts.OkCloses == Closes::AfterSaveHandled)
            close();
        co_return outcome;
    }
    if (!saved->Success) {
        GUI::Messages::SendError(text(texts.SaveFailure) + saved->Message.value_or(QString()));
        if (texts.OkCloses == Closes::AfterSaveHandled)
            close();
        co_return outcome;
    }
    outcome.Saved = true;

    Repositories::IConnectedMorvContext* connected = online();
    if (connected && request.DeviceEnabled) {
        GUI::Messages::SendStatus(text(texts.Sending));
        std::optional<GenericResponse> reply;
        try {
            if (request.BeforeSend) {
                auto before = request.BeforeSend();
                co_await std::move(before);
            }
            const pugi::xml_document element = request.Element();
            // Set before the call, so Sent stays true if the send itself throws, but is false if
            // BeforeSend or Element threw.
            outcome.Sent = true;
            auto send = connected->SendToDeviceConfigServiceAsync(DomainServices::XElement(element), true);
            reply = co_await std::move(send);
        } catch (...) {
            GUI::Messages::SendError(text(texts.SendException));
        }
        // An exception in the block above leaves the reply empty; forms with TellsNoResponse then
        // show this second error after the exception text.
        if (!reply) {
            if (texts.TellsNoResponse)
                GUI::Messages::SendError(QStringLiteral("No response from Device Config Service"));
        } else if (reply->Success) {
            outcome.Applied = true;
            if (request.Applied)
                request.Applied(*reply);
            GUI::Messages::SendStatus(text(texts.Success));
        } else {
            GUI::Messages::SendError(text(texts.ApplyFailure) + reply->Message.value_or(QString()));
        }
    }
    close();
    co_return outcome;
}

} // namespace Views::Common
