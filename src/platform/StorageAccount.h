#pragma once

#include <QJsonObject>
#include <optional>

#include "platform/Http.h"

namespace tollivar {

// An account of Azure Table storage or of Cosmos DB's Table API.
struct StorageAccount {
    // None unless the string gives an account name, a Base64 key and a usable endpoint.
    static std::optional<StorageAccount> Parse(const QString& connectionString);

    // A request signed with the account's key. The resource is percent-encoded and may end in a query.
    HttpRequest Request(const QByteArray& method, const QString& resource, const QJsonObject& body = {}) const;

    QString name;
    QByteArray key;
    QString endpoint;  // ends in a slash
};

}  // namespace tollivar
