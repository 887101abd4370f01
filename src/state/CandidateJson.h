/*
 * Declares how candidates and cached opponents are read from text, and lists which fields their
 * JSON holds. Each Members specialisation hands its record's fields, one by one with their keys,
 * to whatever visitor it is given, so a single list can serve different passes; the clamping in
 * CandidateJson.cpp is one of them. Code that reads or visits these records must include this
 * header first, because a specialisation has to be declared before its first use.
 */
#pragma once

#include <optional>

#include "state/Candidate.h"
#include "state/JsonRecord.h"

namespace tollivar {

// None when the text is not a record of that candidate. A tag out of range becomes 0, and a match that lacks its
// rivals is no longer in progress.
std::optional<Candidate> ParseCandidate(int id, const QString& text);
// None when the text does not parse. Tags out of range become 0 and their entries stay.
std::optional<WrappingClass> ParseOpponents(const QString& text);

// Fields inherited from Contestant are listed here and again for Candidate, because neither list
// visits the base by itself. A field added to Contestant therefore needs a line in both, or it is
// neither stored nor bounded.
template <>
struct json::Members<Competitor> {
    // Taking the record as auto& lets the same list accept a const record or one to be changed.
    static void Visit(auto& rival, auto member) {
        member("isWin", rival.isWin);
        member("AreaTag", rival.AreaTag);
        member("AgeTag", rival.AgeTag);
        member("VSID", rival.VSID);
        member("id", rival.id);
        member("level", rival.level);
        member("nickname", rival.nickname);
        member("win", rival.win);
        member("lose", rival.lose);
        member("supporter", rival.supporter);
        member("funds", rival.funds);
        member("voterate", rival.voterate);
        member("supporterOnGame", rival.supporterOnGame);
        member("fundsOnGame", rival.fundsOnGame);
        member("voterateOnGame", rival.voterateOnGame);
        member("IsOut", rival.IsOut);
        member("IsBankrupt", rival.IsBankrupt);
        member("supporterRootingFor", rival.supporterRootingFor);
        member("fundsRootingFor", rival.fundsRootingFor);
        member("voterateRootingFor", rival.voterateRootingFor);
        member("AmazingCardUsed", rival.AmazingCardUsed);
        member("AmazingCardCount", rival.AmazingCardCount);
    }
};

// The keys are the saved format: a renamed key would no longer find the value in existing records.
// The C++ member can be renamed freely as long as its string stays.
template <>
struct json::Members<Candidate> {
    static void Visit(auto& candidate, auto member) {
        member("id", candidate.id);
        member("isLock", candidate.isLock);
        // ParseCandidate sets this to 0 before reading and accepts 1 to 99.
        member("level", candidate.level);
        member("win", candidate.win);
        member("lose", candidate.lose);
        member("onlinewin", candidate.onlinewin);
        member("onlinelose", candidate.onlinelose);
        member("supporter", candidate.supporter);
        member("funds", candidate.funds);
        member("voterate", candidate.voterate);
        member("supporter_NextUpgrade", candidate.supporter_NextUpgrade);
        member("funds_NextUpgrade", candidate.funds_NextUpgrade);
        member("voterate_NextUpgrade", candidate.voterate_NextUpgrade);
        member("price_NextUpgrade", candidate.price_NextUpgrade);
        member("isOnline", candidate.isOnline);
        member("isGameStart", candidate.isGameStart);
        member("isWin", candidate.isWin);
        member("IsOut", candidate.IsOut);
        member("IsBankrupt", candidate.IsBankrupt);
        // Like the other plain int fields, it is clamped to 0 or more on loading, so a negative
        // number cannot serve as a marker here.
        member("remainingNumberofDays", candidate.remainingNumberofDays);
        member("supporterOnGame", candidate.supporterOnGame);
        member("fundsOnGame", candidate.fundsOnGame);
        member("voterateOnGame", candidate.voterateOnGame);
        // Each element is a record of its own, with the keys of the Competitor list above.
        member("CompetitorArray", candidate.CompetitorArray);
        member("NormalQuizArray", candidate.NormalQuizArray);
        member("EventQuizArray", candidate.EventQuizArray);
        member("EventDays", candidate.EventDays);
        member("supporterRootingFor", candidate.supporterRootingFor);
        member("fundsRootingFor", candidate.fundsRootingFor);
        member("voterateRootingFor", candidate.voterateRootingFor);
        member("NormalQuizForMassSelectionUnlockList", candidate.NormalQuizForMassSelectionUnlockList);
        member("EventQuizForMassSelectionUnlockList", candidate.EventQuizForMassSelectionUnlockList);
        member("AmazingCardCount", candidate.AmazingCardCount);
    }
};

// The area is called RegionTag here but AreaTag in a rival; both are checked against
// kRegionTagCount.
template <>
struct json::Members<OpponentEntityForPlayerPrefs> {
    static void Visit(auto& opponent, auto member) {
        member("UDID", opponent.UDID);
        member("Name", opponent.Name);
        member("AgeTag", opponent.AgeTag);
        member("RegionTag", opponent.RegionTag);
    }
};

// Gives the cache a JSON object at the top, with the profiles as an array under one key.
template <>
struct json::Members<WrappingClass> {
    static void Visit(auto& wrapper, auto member) { member("Inventory", wrapper.Inventory); }
};

}  // namespace tollivar
