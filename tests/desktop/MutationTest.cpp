/*
 * Stores one mutation after another of a counter row and lets the client count an answer in it. A
 * row that can still be read must gain exactly one, an unreadable one must stay unreadable, and
 * the row of another candidate must not change.
 */
#include <gtest/gtest.h>

#include <climits>

#include "desktop/LocalTable.h"
#include "services/AzureCosmosDBClient.h"
#include "support/Mutator.h"
#include "support/World.h"

namespace tollivar {
namespace {

TEST(MutatedLocalRows, AReadableRowIsCountedAndItsNeighbourLeftAlone) {
    World world;
    LocalStore store(Database::kInMemory);
    LocalTable table(store);
    AzureCosmosDBClient client(table);
    const auto countsOf = [&](int candidate) {
        std::optional<std::array<int, 3>> counts;
        client.GetAnalysisEntity(PartitionKeyMinorType::Quiz, 12, candidate, [&counts](const auto& entity) {
            if (entity) counts = entity->Counts();
        });
        // The callback writes to a local variable, so it has to run before this function returns.
        world.Wait(0.1);
        return counts;
    };
    // The neighbour: candidate 5 with 40 counts for the first answer of the same question.
    client.AddAnalysisEntity(PartitionKeyMinorType::Quiz, 12, 0, 40, 5);

    const QByteArray good = R"({"PartitionKey":"0,0","RowKey":"12,4","CandidateId":0,"AnsData":"{\"Count\":[5,6,7]}"})";
    ForEachMutation(good, [&](const QByteArray& mutation) {
        ASSERT_TRUE(
            store.Open().Run("INSERT OR REPLACE INTO rows VALUES('0,0', '12,4', ?, 1, 0)", {QString(mutation)}));
        // Read after the mutation is stored, since its numbers may differ from the good row. From
        // the unchanged [5,6,7] the count below has to make [5,7,7], and a count at INT_MAX is
        // expected to stay there.
        auto expected = countsOf(4);
        if (expected && (*expected)[1] < INT_MAX) ++(*expected)[1];
        client.UpdateAnalysisEntity(PartitionKeyMinorType::Quiz, 12, 1, 4);
        world.Wait(0.1);
        EXPECT_EQ(countsOf(4), expected);
        EXPECT_EQ(countsOf(5), (std::array{40, 0, 0}));
    });
}

}  // namespace
}  // namespace tollivar
