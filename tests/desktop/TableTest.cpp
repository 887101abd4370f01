/*
 * Runs the same tests against a table in a local file and against the Azurite server, to show that
 * both behave alike. The helpers of the fixture turn calls with callbacks into plain ones by
 * waiting for the answer. Most go through AzureCosmosDBClient, while Put and PropertiesOf reach
 * the table underneath, to plant rows and to see what was really stored. The counters under test
 * are those of question 12 and candidate 4, kept in the row "12,4".
 */
#include <gmock/gmock.h>

#include "desktop/LocalTable.h"
#include "platform/AzureTable.h"
#include "services/AzureCosmosDBClient.h"
#include "state/PlayerPrefsHelper.h"
#include "support/Azurite.h"
#include "support/Pump.h"
#include "support/World.h"

namespace tollivar {
namespace {

using Minor = PartitionKeyMinorType;
using Members = std::optional<std::vector<MemberEntity>>;

// The local table has to behave like the real one, so every test here runs on both.
class TableTest : public testing::TestWithParam<std::string> {
protected:
    // Without a server this gives null, which Connect takes as the sign to use the local table.
    static std::unique_ptr<Azurite> StartServer() {
        return GetParam() == "Azurite" ? std::make_unique<Azurite>() : nullptr;
    }

    std::unique_ptr<Table> Connect() {
        if (!azurite) return std::make_unique<LocalTable>(store);
        return std::make_unique<AzureTable>(*StorageAccount::Parse(azurite->ConnectionString()), Azurite::kTableName);
    }

    bool Count(Minor kind, int answer) {
        return Await<bool>([&](auto done) { client.UpdateAnalysisEntity(kind, 12, answer, 4, done); });
    }
    std::optional<AnalysisEntity> Counters(Minor kind) {
        return Await<std::optional<AnalysisEntity>>([&](auto done) { client.GetAnalysisEntity(kind, 12, 4, done); });
    }
    // Goes past the client, so a test can store rows that are damaged or carry extra properties.
    void Put(const TableRow& row) {
        Await<Table::WriteResult>([&](auto done) { table->Write(row, Table::WriteMode::InsertOrReplace, done); });
    }
    QVariantMap PropertiesOf(const QString& partition, const QString& row) {
        // Throws if the query failed or found no row, which fails the test at once.
        return Await<Table::Rows>([&](auto done) { table->Query({partition, row}, done); }).value().at(0).properties;
    }
    bool SaveProfile(const QString& slot, const QString& udid, const QString& name) {
        return Await<bool>(
            [&](auto done) { client.UpdateMemberEntity(Minor::TemporaryData, slot, udid, name, 2, 9, done); });
    }
    Members Profiles(int count) {
        return Await<Members>([&](auto done) { client.GetMemberEntityList(Minor::TemporaryData, count, done); });
    }
    bool SaveDocument(const QString& user, const QString& document) {
        return Await<bool>([&](auto done) {
            client.UpdateCloudDataEntity(Minor::RealData, user, "bear@example.com", "黑熊伯", document, done);
        });
    }
    std::optional<CloudDataEntity> Document(const QString& user) {
        return Await<std::optional<CloudDataEntity>>(
            [&](auto done) { client.GetCloudDataEntity(Minor::RealData, user, done); });
    }

    // The order of these members matters. The store needs the folder of the world, Connect looks
    // at azurite and the store, and the client refers to the table. They are destroyed in reverse,
    // so nothing outlives what it uses.
    World world;
    Http http;
    LocalStore store{world.folder.filePath("local.db")};
    std::unique_ptr<Azurite> azurite = StartServer();
    std::unique_ptr<Table> table = Connect();
    AzureCosmosDBClient client{*table};
};

TEST_P(TableTest, AnswersAreCountedInSoundRowsOnly) {
    EXPECT_FALSE(Counters(Minor::Quiz));
    // The 3 lies outside the three answers: the call still succeeds but counts nothing, which
    // leaves [1,0,2].
    for (const int answer : {2, 2, 0, 3}) EXPECT_TRUE(Count(Minor::Quiz, answer));
    EXPECT_TRUE(Count(Minor::Event, 1));
    EXPECT_EQ(PropertiesOf("0,0", "12,4"), (QVariantMap{{"AnsData", R"({"Count":[1,0,2]})"}, {"CandidateId", 0}}));
    EXPECT_EQ(Counters(Minor::Event).value().Counts(), (std::array{0, 1, 0}));

    for (const QString damaged :
         {"", "oops", R"({"Count":[1,2]})", R"({"Count":[1,-2,3]})", R"({"Count":[1,"2",3]})"}) {
        Put({"0,0", "12,4", {{"AnsData", damaged}}});
        EXPECT_FALSE(Counters(Minor::Quiz));
        // A damaged row has to be refused and kept as it is. Starting over from zero would wipe
        // out what is stored.
        EXPECT_FALSE(Count(Minor::Quiz, 0));
        EXPECT_EQ(PropertiesOf("0,0", "12,4")["AnsData"], damaged);
    }
}

TEST_P(TableTest, NoCountIsLostBetweenEightClients) {
    std::vector<std::unique_ptr<AzureCosmosDBClient>> clients;
    int running = 8;
    // Counts once and calls itself from the callback until none are left, so each client has one
    // update under way at a time while the eight clients compete for the same row.
    const std::function<void(int, int)> countInTurn = [&](int who, int left) {
        if (left == 0) return void(--running);
        // who and left are copied because the parameters are gone by the time the callback runs.
        // The rest is captured by reference and has to live until running reaches 0.
        clients[who]->UpdateAnalysisEntity(Minor::Quiz, 12, 1, 4, [&, who, left](bool) { countInTurn(who, left - 1); });
    };
    for (int who = 0; who < 8; ++who) {
        clients.push_back(std::make_unique<AzureCosmosDBClient>(*table));
        countInTurn(who, 25);
    }
    ASSERT_TRUE(PumpUntil([&] { return running == 0; }, std::chrono::seconds(200)));
    // Eight clients with 25 counts each make 200. A client that overwrote the count of another
    // would leave fewer.
    EXPECT_EQ(Counters(Minor::Quiz).value().Counts(), (std::array{0, 200, 0}));
}

TEST_P(TableTest, ProfilesAreMergedAndCloudSavesReplaced) {
    EXPECT_FALSE(Profiles(30));
    Put({"2,3", "0000", {{"Name", "前任"}, {"Extra", 1}}});
    // The blank id is replaced by the one from the player's preferences, as the check of the
    // properties shows. Extra survives because profiles are merged.
    EXPECT_TRUE(SaveProfile("0000", " ", "石虎妹"));
    const QString udid = PlayerPrefsHelper::LoadUDID();
    EXPECT_EQ(udid.size(), 36);
    EXPECT_EQ(PropertiesOf("2,3", "0000"),
              (QVariantMap{{"Name", "石虎妹"}, {"UDID", udid}, {"AgeTag", 2}, {"RegionTag", 9}, {"Extra", 1}}));
    // Saved in reverse order, so the list below has to come sorted by row key: 0000 and 0001,
    // without 0002.
    for (const auto* slot : {"0002", "0001"}) SaveProfile(slot, "other", slot);
    const Members firstTwo = Profiles(2);
    ASSERT_EQ(firstTwo.value().size(), 2);
    EXPECT_EQ(firstTwo->back().Name, "0001");

    Put({"4,2", "user", {{"CloudData", "old"}, {"Extra", 1}}});
    // Compared for equality below, so the clock must not move between here and the save.
    const QDateTime savedAt = Clock::Now();
    EXPECT_TRUE(SaveDocument("user", "new"));
    // Unlike a profile, a cloud save replaces the whole row, and properties it does not write are
    // gone.
    EXPECT_FALSE(PropertiesOf("4,2", "user").contains("Extra"));
    EXPECT_EQ(Document("user").value().CloudData, "new");
    EXPECT_EQ(Document("user").value().Updatetime, savedAt);

    // The quote, the space, the & and the + have a meaning in filters or addresses, so they must
    // be escaped on the way to the service.
    EXPECT_TRUE(SaveDocument("o'brien 熊&+", "quoted"));
    EXPECT_EQ(Document("o'brien 熊&+").value().CloudData, "quoted");
    // The row "user" exists. Finding it here would mean that the key was read as part of the
    // filter and not as a plain text.
    EXPECT_FALSE(Document("x') or (RowKey eq 'user"));

    // Table storage holds at most 32K characters in a text.
    EXPECT_EQ(SaveDocument("user", QString(40'000, 'x')), !azurite);
}

TEST_P(TableTest, WhatTheServiceRefusesFailsHereToo) {
    using enum Table::WriteResult;
    const auto write = [&](const TableRow& row, Table::WriteMode mode) {
        return Await<Table::WriteResult>([&](auto done) { table->Write(row, mode, done); });
    };
    // Slashes, #, ?, control characters and keys above 512 characters are refused. The loop after
    // this one shows that an empty key and one of exactly 512 are accepted.
    for (const QString& key : QStringList{"a/b", "a\\b", "a#b", "a?b", "a\tb", "a\x7f", QString(513, 'k')}) {
        SCOPED_TRACE(key.toStdString());
        EXPECT_EQ(write({"2,3", key, {{"Name", "x"}}}, Table::WriteMode::InsertOrMerge), Failed);
        EXPECT_FALSE(SaveDocument(key, "{}"));
    }
    for (const QString& key : {QString(), QString(512, 'k')}) {
        EXPECT_EQ(write({"2,3", key, {{"Name", "x"}}}, Table::WriteMode::InsertOrMerge), Written);
    }
    // A negative limit has to fail the query, not return an empty list.
    EXPECT_FALSE(Await<Table::Rows>([&](auto done) { table->Query({"2,3", std::nullopt, -1}, done); }));

    // A row that went away after it was read is written again by whoever counts next.
    const TableRow gone{
        "0,0", "12,4", {{"AnsData", R"({"Count":[0,0,0])"}}, R"(W/"datetime'2020-01-01T00%3A00%3A00Z'")"};
    // Nothing in this test has written "12,4", so there is no row to match the tag. That has to
    // come back as Conflict and not as Failed.
    EXPECT_EQ(write(gone, Table::WriteMode::MergeIfUnchanged), Conflict);
}

// The parameter also becomes the last part of the test's name. StartServer compares it with
// "Azurite", so both spellings have to agree.
INSTANTIATE_TEST_SUITE_P(, TableTest, testing::Values("Local", "Azurite"), [](const auto& run) { return run.param; });

}  // namespace
}  // namespace tollivar
