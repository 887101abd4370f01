#pragma once

#include "engine/Stage.h"
#include "match/rules/DayRules.h"

namespace tollivar {

// One emoji over the crowd: it pops up, drifts away and removes itself.
void FeedbackEmojiController(const Actor& emoji, FeedbackEmojiType EmojiType);

// The whole burst for an answer.
void SetFeedbackEmoji(const Stage& stage, const Answer& answer);

}  // namespace tollivar
