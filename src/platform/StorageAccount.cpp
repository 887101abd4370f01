/*
 * Reads a storage account from its connection string and builds requests signed with its key.
 * Parse gathers the fields, fills in defaults and checks the result; Request relies on the decoded
 * key and on the endpoint's closing slash.
 */
#include "platform/StorageAccount.h"

#include <QDateTime>
#include <QHash>
#include <QJsonDocument>
#include <QLocale>
#include <QMessageAuthenticationCode>
#include <QUrl>

namespace tollivar {

std::optional<StorageAccount> StorageAccount::Parse(const QString& connectionString) {
    QHash<QString, QString> fields;
    for (const QString& field : connectionString.split(';', Qt::SkipEmptyParts)) {
        // Only the first equals sign divides, so a Base64 value keeps its padding: k=YQ== gives k
        // and YQ==. Names are lower-cased to match in any case, and a repeated field takes its
        // last value.
        fields[field.section('=', 0, 0).trimmed().toLower()] = field.section('=', 1).trimmed();
    }
    const QString name = fields.value("accountname");
    const auto key =
        QByteArray::fromBase64Encoding(fields.value("accountkey").toUtf8(), QByteArray::AbortOnBase64DecodingErrors);
    const QString usualEndpoint = QString("%1://%2.table.%3")
                                      .arg(fields.value("defaultendpointsprotocol", "https"), name,
                                           fields.value("endpointsuffix", "core.windows.net"));
    // An explicit endpoint wins over the one built from protocol, name and suffix.
    QString endpoint = fields.value("tableendpoint", usualEndpoint);
    if (!endpoint.endsWith('/')) endpoint += '/';

    if (name.isEmpty() || !key || key.decoded.isEmpty() || !Http::IsWebAddress(endpoint)) return std::nullopt;
    return StorageAccount{name, key.decoded, endpoint};
}

HttpRequest StorageAccount::Request(const QByteArray& method, const QString& resource, const QJsonObject& body) const {
    const QString url = endpoint + resource;
    // The service compares this with its own clock, so it is the device's time even when the game's is stepped.
    const QString date = QLocale::c().toString(QDateTime::currentDateTimeUtc(), "ddd, dd MMM yyyy HH:mm:ss 'GMT'");
    // The date must be the same text as in the x-ms-date header, or the signature will not match.
    // The path is signed as it is sent, without its query: for account a, T?$top=1 at a root
    // endpoint signs /a/T.
    const QString signedText = date + "\n/" + name + QUrl(url).path(QUrl::FullyEncoded);
    const QByteArray signature = QMessageAuthenticationCode::hash(signedText.toUtf8(), key, QCryptographicHash::Sha256);
    // An empty object is sent as no body at all, not as {}.
    return {url,
            method,
            {{"Authorization", "SharedKeyLite " + name.toUtf8() + ':' + signature.toBase64()},
             {"x-ms-date", date.toUtf8()},
             {"x-ms-version", "2019-02-02"},
             {"DataServiceVersion", "3.0"},
             {"Accept", "application/json;odata=minimalmetadata"},
             {"Content-Type", "application/json"}},
            body.isEmpty() ? QByteArray() : QJsonDocument(body).toJson(QJsonDocument::Compact)};
}

}  // namespace tollivar
