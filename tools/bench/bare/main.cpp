#include <QGuiApplication>
#include <QQmlApplicationEngine>

// The least that a Qt Quick program in Chinese can cost: the benchmark's yardstick.
int main(int argc, char** argv) {
    const QGuiApplication qt(argc, argv);
    const QQmlApplicationEngine engine(QString(TOLLIVAR_BARE_WINDOW));
    return QGuiApplication::exec();
}
