#pragma once

#include "desktop/LocalStore.h"
#include "engine/Lifetime.h"
#include "platform/Table.h"

namespace tollivar {

// The cloud table, kept in local.db. It answers on the next frame and fails while the device is offline.
class LocalTable : public Table {
public:
    // The first rows are put in before the first request, unless they are there already.
    explicit LocalTable(LocalStore& store, std::vector<TableRow> firstRows = {})
        : store_(store), firstRows_(std::move(firstRows)) {}

    void Query(const TableQuery& query, std::function<void(const Rows&)> done) override;
    void Write(const TableRow& row, WriteMode mode, std::function<void(WriteResult)> done) override;

private:
    bool Connect();
    Rows Select(const TableQuery& query);
    WriteResult Store(TableRow row, WriteMode mode);

    LocalStore& store_;
    std::vector<TableRow> firstRows_;
    Lifetime lifetime_;
};

}  // namespace tollivar
