/*
 * Supplies one fixed list of rivals in two shapes: bare names for the leaderboards and member rows
 * for the table. Both follow the order of the list.
 */
#include "desktop/PracticeRivals.h"

#include "services/AzureCosmosDBClient.h"

namespace tollivar::PracticeRivals {
namespace {

struct Rival {
    const char* name;
    int ageTag;
    int regionTag;
};

// Order and length matter. Leaderboards draw names by position from a fixed seed, and Rows numbers
// its keys by position, so a change here reshuffles standings and may not match rows already
// stored.
constexpr Rival kRivals[] = {
    {"陪練阿桃姨", 4, 5}, {"陪練雞排哥", 2, 6},  {"陪練小書僮", 0, 0}, {"陪練里長伯", 4, 17},
    {"陪練夜貓子", 1, 1}, {"陪練工程師", 2, 3},  {"陪練衝浪妹", 0, 7}, {"陪練大聲公", 3, 12},
    {"陪練總鋪師", 3, 9}, {"陪練採茶姑", 2, 14}, {"陪練背包客", 1, 2}, {"陪練老船長", 4, 8},
};

}  // namespace

QStringList Names() {
    QStringList names;
    for (const Rival& rival : kRivals) names << rival.name;
    return names;
}

std::vector<TableRow> Rows() {
    const QString partition =
        AzureCosmosDBClient::GetPartitionKey(PartitionKeyMainType::Mmember_TW, PartitionKeyMinorType::TemporaryData);
    std::vector<TableRow> rows;
    for (const Rival& rival : kRivals) {
        const QString number = QString::number(rows.size()).rightJustified(2, '0');
        // These keys sort before the profile slots and are none of them, so saving a profile never costs a rival.
        const TableEntity keys{partition, "0-practice-" + number};
        // Two padded digits complete the last group of twelve, so the first rival ends in 00 and
        // the twelfth in 11.
        const QString udid = "00000000-0000-4000-8000-0000000000" + number;
        rows.push_back(MemberEntity{keys, udid, rival.name, rival.ageTag, rival.regionTag}.ToRow());
    }
    return rows;
}

}  // namespace tollivar::PracticeRivals
