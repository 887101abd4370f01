#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace tollivar {

// How often each answer of one question was chosen.
struct AnalysisItem {
    bool operator==(const AnalysisItem&) const = default;

    int Id = 0;
    int AnsCounter_0 = 0;
    int AnsCounter_1 = 0;
    int AnsCounter_2 = 0;
};

// An XML file of answer statistics.
struct AnalysisItemContainer {
    // None for anything that is not such a document. One that declares a DTD is refused, entities and all.
    static std::optional<AnalysisItemContainer> LoadFromText(const QString& text);
    static std::optional<AnalysisItemContainer> Load(const QString& path);
    bool Save(const QString& path) const;

    std::vector<AnalysisItem> AnalysisItems;
};

}  // namespace tollivar
