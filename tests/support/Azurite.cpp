/*
 * Starts the emulator as a child process, waits until it reports success and creates the table,
 * all in the constructor, so an object that exists can be used at once. The key and port are made
 * first because the connection string and the child must agree on them. The string is set before
 * the table is created, as that request is built from it.
 */
#include "support/Azurite.h"

#include <QEventLoop>
#include <QFile>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTcpServer>
#include <array>

#include "platform/NetworkClient.h"
#include "platform/StorageAccount.h"

namespace tollivar {
namespace {

constexpr int kStartMilliseconds = 120'000;

// Sixteen words of 32 bits make 64 random bytes, written in Base64 as a connection string expects.
QString FreshKey() {
    std::array<quint32, 16> words;
    QRandomGenerator::system()->generate(words.begin(), words.end());
    return QByteArray(reinterpret_cast<const char*>(words.data()), sizeof(words)).toBase64();
}

// Listening without naming a port lets the system pick a free one, and the probe releases it on
// return for the emulator to bind.
quint16 FreePort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

}  // namespace

Azurite::Azurite() {
    const QString key = FreshKey();
    const quint16 port = FreePort();
    connectionString_ = "DefaultEndpointsProtocol=http;AccountName=tollivar;AccountKey=" + key +
                        QString(";TableEndpoint=http://127.0.0.1:%1/tollivar;").arg(port);
    Launch(key, port);
    CreateTable();
}

Azurite::~Azurite() {
    process_.kill();
    // The process has to be gone before the members are destroyed, as its working folder is
    // deleted with them.
    process_.waitForFinished();
}

void Azurite::Launch(const QString& key, quint16 port) {
    const QString program = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
                            "/tollivar/azurite/node_modules/.bin/azurite-table";
    if (!QFile::exists(program)) throw std::runtime_error("Azurite is missing: run scripts/install-azurite.sh");

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("AZURITE_ACCOUNTS", "tollivar:" + key);
    process_.setProcessEnvironment(environment);
    process_.setWorkingDirectory(workingFolder_.path());
    process_.setProcessChannelMode(QProcess::MergedChannels);
    process_.start(program, {"--inMemoryPersistence", "--disableTelemetry", "--silent", "--tableHost", "127.0.0.1",
                             "--tablePort", QString::number(port)});

    QByteArray output;
    // The word may arrive in pieces, so the search covers all output so far. The wait also ends
    // when the process exits, and the limit applies to each wait, not to the whole start.
    while (!output.contains("successfully")) {
        if (!process_.waitForReadyRead(kStartMilliseconds)) {
            throw std::runtime_error("Azurite did not start: " + output.toStdString());
        }
        output += process_.readAll();
    }
}

void Azurite::CreateTable() const {
    NetworkClient client({});
    QEventLoop loop;
    // The answer comes through the event loop, whose exit code carries the outcome: 0 for success.
    client.Send(StorageAccount::Parse(connectionString_)->Request("POST", "Tables", {{"TableName", kTableName}}),
                [&loop](const HttpReply& reply) { loop.exit(reply.IsSuccess() ? 0 : 1); });
    if (loop.exec() != 0) throw std::runtime_error("Azurite refused to create the table");
}

}  // namespace tollivar
