// zt_bench_window_title_list: the asset list run from the real main window (the catalogue of
// the settings, as the program opens it): from choosing the menu item, its page range window
// answered with All Pages, to the preview showing its first page. Prints those seconds.
#include "app/program.h"
#include "reports/ui/pageview.h"
#include "reports/ui/printpages.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>

#include <cstdio>

namespace {

// Answers the page range window and closes the preview once a page of it has been painted.
class Answerer final : public QObject {
public:
    explicit Answerer(const QElapsedTimer &clock) : m_clock(clock) {}
    double seconds = -1;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            if (auto *range = qobject_cast<reports::PrintPagesWindow *>(watched))
                QTimer::singleShot(0, range->okButton(), &QPushButton::click);
        if (event->type() == QEvent::Paint && seconds < 0)
            if (auto *page = qobject_cast<reports::PageView *>(watched)) {
                QWidget *preview = page->window();
                // Once this paint is done.
                QTimer::singleShot(0, preview, [this, preview] {
                    if (seconds < 0) {
                        seconds = m_clock.nsecsElapsed() / 1e9;
                        preview->close();
                    }
                });
            }
        return false;
    }

private:
    const QElapsedTimer &m_clock;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    app::initApplication();
    app::Program program;
    program.start(false);
    QCoreApplication::processEvents();
    auto *item = program.window().findChild<QAction *>(QStringLiteral("PRINTTITLELIST"));
    if (!item) {
        std::fprintf(stderr, "no menu item PRINTTITLELIST\n");
        return 1;
    }
    QElapsedTimer clock;
    Answerer answerer(clock);
    application.installEventFilter(&answerer);
    clock.start();
    item->trigger();
    if (answerer.seconds < 0) {
        std::fprintf(stderr, "the preview showed no page\n");
        return 1;
    }
    std::printf("%.6f\n", answerer.seconds);
    return 0;
}
