#pragma once

#include "platform/StorageAccount.h"
#include "platform/Table.h"

namespace tollivar {

// One existing table of a storage account, over the Table service's REST interface.
class AzureTable : public Table {
public:
    AzureTable(StorageAccount account, QString tableName)
        : account_(std::move(account)), tableName_(std::move(tableName)) {}

    void Query(const TableQuery& query, std::function<void(const Rows&)> done) override;
    void Write(const TableRow& row, WriteMode mode, std::function<void(WriteResult)> done) override;

private:
    HttpRequest WriteRequest(const TableRow& row, WriteMode mode) const;

    StorageAccount account_;
    QString tableName_;
};

}  // namespace tollivar
