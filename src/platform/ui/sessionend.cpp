#include "platform/ui/sessionend.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>

#include <utility>

#ifdef Q_OS_UNIX
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace platform {

namespace {

int g_wake[2] = {-1, -1};
std::function<void()> g_end;

#ifdef Q_OS_UNIX
// Only what is safe in a signal handler: one byte to the notifier, which does the work.
void signalled(int)
{
    const char byte = 1;
    (void)!::write(g_wake[1], &byte, 1);
}
#endif

void ending()
{
    // The handler runs once: a second signal while the first is handled changes nothing.
    if (std::function<void()> end = std::exchange(g_end, {}))
        end();
}

} // namespace

void onSessionEnd(std::function<void()> end)
{
    const bool first = !g_end && g_wake[0] < 0;
    g_end = std::move(end);
    if (!first)
        return;
    auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    if (app)
        QObject::connect(app, &QGuiApplication::commitDataRequest, app,
                         [](QSessionManager &) { ending(); });
#ifdef Q_OS_UNIX
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_wake) != 0)
        return;
    for (int fd : g_wake) {
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
    auto *notifier =
        new QSocketNotifier(g_wake[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        char bytes[16];
        while (::read(g_wake[0], bytes, sizeof bytes) > 0) {
        }
        ending();
    });
    struct sigaction action {};
    action.sa_handler = signalled;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGHUP, &action, nullptr);
#endif
}

} // namespace platform
