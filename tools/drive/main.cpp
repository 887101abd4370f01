/*
 * Lets another program play the game line by line: each line of standard input goes through
 * RunCommand, and its answer goes out as one line of JSON, until the input ends.
 */
#include <QGuiApplication>
#include <QJsonDocument>
#include <iostream>

#include "drive/Commands.h"
#include "drive/Driver.h"

using namespace tollivar;

int main(int argc, char** argv) try {
    Application::Introduce();
    Driver::UseNoDisplay();
    const QGuiApplication qt(argc, argv);
    const Options options = Options::Parse(QCoreApplication::arguments(), Options::Program::Driver);

    Driver driver(options);
    driver.Open(options.scene);
    for (std::string line; std::getline(std::cin, line);) {
        const QJsonDocument answer(RunCommand(driver, QString::fromStdString(line)));
        // Compact JSON keeps an answer on one line, and the flush sends it off at once to a caller
        // that may be waiting for it before its next command.
        std::cout << answer.toJson(QJsonDocument::Compact).toStdString() << '\n' << std::flush;
    }
    return EXIT_SUCCESS;
} catch (const std::runtime_error& error) {
    std::cerr << "tollivar-drive: " << error.what() << '\n';
    return EXIT_FAILURE;
}
