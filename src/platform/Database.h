#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace tollivar {

// One SQLite connection. Nothing throws: an operation that fails returns false and leaves its reason in LastError.
class Database {
public:
    using Parameter = std::variant<std::int64_t, QString>;
    using Parameters = std::initializer_list<Parameter>;

    // The current row of a query, valid only during the callback.
    class Row {
    public:
        explicit Row(sqlite3_stmt* statement) : statement_(statement) {}

        bool IsInteger(int column) const;
        std::int64_t Integer(int column) const;
        std::string_view Utf8(int column) const;
        QString Text(int column) const;

    private:
        sqlite3_stmt* statement_;
    };

    static constexpr const char* kInMemory = ":memory:";

    // Creates the file when it is missing.
    explicit Database(const QString& path);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // One statement, with a parameter for each "?".
    bool Run(const std::string& sql, Parameters parameters = {});
    bool Query(const std::string& sql, Parameters parameters, const std::function<void(const Row&)>& eachRow);
    // All or nothing: rolled back when the work returns false or the commit fails.
    bool Transaction(const std::function<bool()>& work);

    // Write-ahead logging, with every commit on the disk before it returns.
    bool MakeDurable();
    bool IsIntact();
    // Closing will not fold the write-ahead log into the file.
    void LeaveUntouched();

    // False when the file could not be opened at all: then every operation fails.
    bool IsOpen() const { return connection_ != nullptr; }
    const QString& LastError() const { return lastError_; }
    // An operation has run into damage in the file.
    bool HasMetDamage() const { return hasMetDamage_; }
    // The last operation that failed may have found no room on the disk, or none left in the user's quota.
    bool IsOutOfRoom() const { return isOutOfRoom_; }

private:
    sqlite3_stmt* Prepare(const std::string& sql);
    bool Fail();

    sqlite3* connection_ = nullptr;
    std::map<std::string, sqlite3_stmt*> statements_;
    QString lastError_;
    bool hasMetDamage_ = false;
    bool isOutOfRoom_ = false;
};

}  // namespace tollivar
