/*
 * Picks the message box the program reports through: the installed one, else the standard one,
 * else a fallback that writes to stderr and answers with the default button.
 */
#include "platform/ui/messagebox.h"

#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {

// Where no window can show them (a run without a display, a test that installed nothing).
class StreamMessageBox final : public MessageBox {
public:
    int show(const QString &text, const QString &caption, Icon, int, int defaultButton) override
    {
        std::fprintf(stderr, "%s: %s\n", qPrintable(caption), qPrintable(text));
        return defaultButton;
    }

    void halt(const QString &text) override
    {
        show(text, QStringLiteral("Halt"), Icon::Stop, Button::Ok, Button::Ok);
        // _Exit() may leave stdio buffers unwritten, so they are flushed first.
        std::fflush(nullptr);
        std::_Exit(0);
    }

    void beep() override {}
};

// Neither box is owned: the setters only store the pointer, so a box must stay alive until it is
// replaced or set to null.
MessageBox *g_installed = nullptr;
MessageBox *g_standard = nullptr;

} // namespace

MessageBox &messageBox()
{
    static StreamMessageBox stream;
    return g_installed ? *g_installed : g_standard ? *g_standard : stream;
}

void setMessageBox(MessageBox *box)
{
    g_installed = box;
}

void setStandardMessageBox(MessageBox *box)
{
    g_standard = box;
}

} // namespace platform
