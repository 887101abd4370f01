#pragma once

#include <QDate>

#include "state/Candidate.h"

// What the menu keeps in order at every visit, and its small decisions.
namespace tollivar {

// Once per version of the app, brings every candidate's values back in line with its definition.
void RepairCandidatesAfterUpdate();
void RefreshEnergy();
void ChallengeInfinitePower(int hours);

// A match with no day left can be continued too: its votes are still to be counted.
bool CanContinue(const Candidate& candidate);
bool SnowsOnMenu(QDate date);

}  // namespace tollivar
