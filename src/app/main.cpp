#include <QGuiApplication>
#include <cstdio>
#include <iostream>
#include <optional>
#include <vector>

#include "app/Application.h"
#include "app/LiveWindow.h"

using namespace tollivar;

namespace {

// Qt ends the program when it cannot open a display, telling the player to reinstall. While it tries, its messages
// are held back: a failure becomes one line and the exit of a bad start, a success hands them on.
class DisplayOpening {
public:
    DisplayOpening() : previous_(qInstallMessageHandler(&DisplayOpening::Hold)) {}
    DisplayOpening(const DisplayOpening&) = delete;
    DisplayOpening& operator=(const DisplayOpening&) = delete;
    ~DisplayOpening() {
        qInstallMessageHandler(previous_);
        for (const Held& message : held_) {
            const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
            previous_(message.type, context, message.text);
        }
        held_.clear();
    }

private:
    struct Held {
        QtMsgType type;
        QByteArray category;
        QString text;
    };

    static void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (type != QtFatalMsg) return held_.push_back({type, context.category, text});
        std::fputs("tollivar: needs a display to show its window, and none could be opened\n", stderr);
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }

    static inline std::vector<Held> held_;
    QtMessageHandler previous_;
};

}  // namespace

int main(int argc, char** argv) try {
    Application::Introduce();
    // Read before the display is opened, so that --help and a bad option need none.
    Options options = [&] {
        const QCoreApplication plain(argc, argv);
        return Options::Parse(QCoreApplication::arguments(), Options::Program::Game);
    }();

    // Items paint their pictures as the frame is put together, and the sprite cache belongs to the main thread.
    qputenv("QSG_RENDER_LOOP", "basic");
    std::optional<QGuiApplication> qt;
    {
        const DisplayOpening opening;
        qt.emplace(argc, argv);
    }
    QGuiApplication::setDesktopFileName("tollivar");
    options.size = LiveWindow::FittingSize();

    std::optional<Application> started;
    try {
        started.emplace(options);
    } catch (const SaveInUse& refusal) {
        // Started from a menu, the game has no terminal to say it in.
        std::cerr << "tollivar: " << refusal.what() << '\n';
        LiveWindow::Refuse(QString(SaveInUse::kNotice).replace("，", "，\n"));
        return EXIT_FAILURE;
    }
    Application& application = *started;
    const Lifetime run;
    Device::instance->QuitRequested.Subscribe(run, [] { QGuiApplication::quit(); });
    application.Open(options.scene);
    const LiveWindow window(application.TheGame());
    return QGuiApplication::exec();
} catch (const std::runtime_error& error) {
    std::cerr << "tollivar: " << error.what() << '\n';
    return EXIT_FAILURE;
}
