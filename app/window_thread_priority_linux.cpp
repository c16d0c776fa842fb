#include "window_thread_priority.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>

#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// RealtimeKit's lowest nice level unless its administrator chose another: a
// thread at that level still yields to every realtime sound thread.
constexpr int kNiceLevel = -15;
// How long the asking thread waits for the bus; the window waits for none of it.
constexpr int kBusTimeoutMs = 2000;

ThreadPriority askRealtimeKit(pid_t thread)
{
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected())
        return {false, "no system bus (" + bus.lastError().message().toStdString() + ")"};
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.RealtimeKit1"), QStringLiteral("/org/freedesktop/RealtimeKit1"),
        QStringLiteral("org.freedesktop.RealtimeKit1"), QStringLiteral("MakeThreadHighPriority"));
    call << static_cast<quint64>(thread) << static_cast<qint32>(kNiceLevel);
    const QDBusMessage answer = bus.call(call, QDBus::Block, kBusTimeoutMs);
    if (answer.type() == QDBusMessage::ErrorMessage)
        return {false, "RealtimeKit refused (" + answer.errorMessage().toStdString() + ")"};
    return {true, "nice " + std::to_string(kNiceLevel) + " through RealtimeKit"};
}

ThreadPriority raise(pid_t thread)
{
    // Allowed outright with CAP_SYS_NICE or a high enough RLIMIT_NICE.
    if (setpriority(PRIO_PROCESS, static_cast<id_t>(thread), kNiceLevel) == 0)
        return {true, "nice " + std::to_string(kNiceLevel) + ", set directly"};
    const int refusal = errno;
    ThreadPriority outcome = askRealtimeKit(thread);
    if (!outcome.raised)
        outcome.how = std::string("not raised: ") + std::strerror(refusal) + " directly; " + outcome.how;
    return outcome;
}

} // namespace

WindowThreadPriority::WindowThreadPriority(std::function<void(const ThreadPriority&)> told)
    : asking_([thread = gettid(), told = std::move(told)] {
        const ThreadPriority outcome = raise(thread);
        if (told)
            told(outcome);
    })
{
}
