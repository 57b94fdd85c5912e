#pragma once
// The save-and-apply sequence of the ambient, EQ and monitor-test forms, written once. Apply and
// OK run it alike: show the saving text, store the edited record through the data context, and
// then, only online and for a device that exists and is enabled, send its document with MakePerm
// "True" to the device-configuration service and show what the device said. OK closes the form
// at the point the form's row says. The operator always learns whether the document was stored
// and whether the device took it.
//
// Runs on the UI thread; the context must outlive the run.

#include "services/Forward.h"
#include "services/soap/contracts/GenericResponse.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <functional>

#include <pugixml.hpp>

namespace Views::Common {

class SaveAndApply {
public:
    using GenericResponse = DomainServices::GenericResponse;

    enum class Form { Ambient, Eq, MonitorTest };
    enum class Trigger { Apply, Ok };
    /// When OK closes the form.
    enum class Closes {
        /// After the save step whatever its result; offline at once, without saving.
        AfterSaveStep,
        /// After the save reply was handled (the send included), whatever its result.
        AfterSaveHandled,
        /// Only after a successful save; offline at once, without saving.
        AfterSuccessfulSave,
    };

    /// A form's texts and its OK rule.
    struct Texts {
        const char* SavingApply;
        const char* SavingOk;
        const char* SaveFailure;
        const char* Sending;
        const char* Success;
        const char* ApplyFailure;
        Closes OkCloses;
        const char* ApplyException;
        const char* OkException;
        const char* SendException;
        /// The send's failure is also told as "No response from Device Config Service".
        bool TellsNoResponse;
    };
    static const Texts& TextsOf(Form form);

    struct Request {
        Form Kind = Form::Eq;
        Trigger On = Trigger::Apply;
        /// Stores the record through the data context.
        std::function<QCoro::Task<GenericResponse>()> Save;
        /// The document element, with MakePerm "True" (DeviceCommands).
        std::function<pugi::xml_document()> Element;
        /// The edited device exists and is not disabled.
        bool DeviceEnabled = false;
        /// Runs right before the document is sent (the monitor test's user-log line).
        std::function<QCoro::Task<>()> BeforeSend;
        /// Runs after the device took the document (the sound mask's gain ramp).
        std::function<void(const GenericResponse&)> Applied;
        /// Closes the form; by default the context window's GoBack.
        std::function<void()> Close;
    };

    struct Outcome {
        bool Saved = false;
        bool Sent = false;
        bool Applied = false;
        bool Closed = false;
    };

    static QCoro::Task<Outcome> RunAsync(Repositories::IMorvContext& context, Request request);
};

} // namespace Views::Common
