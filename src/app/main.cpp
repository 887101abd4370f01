#include <QGuiApplication>
#include <iostream>
#include <optional>

#include "app/Application.h"
#include "app/LiveWindow.h"

using namespace tollivar;

int main(int argc, char** argv) try {
    Application::Introduce();
    // Read before the display is opened, so that --help and a bad option need none.
    Options options = [&] {
        const QCoreApplication plain(argc, argv);
        return Options::Parse(QCoreApplication::arguments(), Options::Program::Game);
    }();

    // Items paint their pictures as the frame is put together, and the sprite cache belongs to the main thread.
    qputenv("QSG_RENDER_LOOP", "basic");
    const QGuiApplication qt(argc, argv);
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
