#include "platform/Process.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <malloc.h>
#include <sys/eventfd.h>

#include <atomic>
#include <cerrno>
#include <csignal>

namespace pictureboard {
namespace {

const VitalStep* currentStep = nullptr;
int terminationEvent = -1;
std::atomic_int releases = 0;  ///< Made on whichever thread finished the work.

void failIfFatal(QtMsgType type, const QMessageLogContext&, const QString&)
{
    if (type == QtFatalMsg)
        currentStep->fail();
}

}  // namespace

QString programName()
{
    return QString::fromLocal8Bit(program_invocation_short_name);
}

void printError(const QString& message)
{
    std::fprintf(stderr, "%s: %s\n", qPrintable(programName()), qPrintable(message));
}

void endWithError(const QString& message)
{
    printError(message);
    std::_Exit(EXIT_FAILURE);
}

void releaseFreedMemory()
{
    ++releases;
    ::malloc_trim(0);
}

int freedMemoryReleases()
{
    return releases;
}

void quitOnTermination()
{
    // A signal handler may do next to nothing, so it only wakes the event loop.
    terminationEvent = eventfd(0, EFD_CLOEXEC);
    const auto* notifier = new QSocketNotifier(terminationEvent, QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, [] { QCoreApplication::exit(); });

    struct sigaction action = {};
    action.sa_handler = [](int) { eventfd_write(terminationEvent, 1); };
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaction(signal, &action, nullptr);  // Fails only for a signal that cannot be caught.
}

VitalStep::VitalStep(const char* failureMessage)
    : m_failureMessage(failureMessage)
{
    // Not qFatal(): the step in which it would be reported is the one in question.
    if (currentStep)
        endWithError("A vital step is begun inside another");
    currentStep = this;
    m_formerHandler = qInstallMessageHandler(failIfFatal);
}

VitalStep::~VitalStep()
{
    qInstallMessageHandler(m_formerHandler);
    currentStep = nullptr;
}

void VitalStep::fail() const
{
    endWithError(m_failureMessage);
}

}  // namespace pictureboard
