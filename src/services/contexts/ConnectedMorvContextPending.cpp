// The online operations that the transfers, the save and the software update bring: until they
// come, each fails with a text naming it and touches nothing.
#include "services/contexts/ConnectedMorvContext.h"

#include <stdexcept>

namespace Repositories {

namespace {

QString notYet(const char* operation) { return QLatin1String(operation) + QStringLiteral(" is not available yet"); }

[[noreturn]] void throwNotYet(const char* operation) { throw std::logic_error(notYet(operation).toStdString()); }

} // namespace

QCoro::Task<DomainServices::GenericResponse> ConnectedMorvContext::SaveUserLogActionAsync(QString, QString)
{
    co_return Fail(notYet("SaveUserLogActionAsync"));
}

QCoro::Task<DomainServices::GenericResponse> ConnectedMorvContext::DeleteConfigFilesAsync()
{
    co_return Fail(notYet("DeleteConfigFilesAsync"));
}

QCoro::Task<> ConnectedMorvContext::SaveSystemSupervisionConfigXmlAsync(Model::FaultDescriptionManager)
{
    throwNotYet("SaveSystemSupervisionConfigXmlAsync");
    co_return;
}

} // namespace Repositories
