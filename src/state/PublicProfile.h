#pragma once

#include <QString>

// What players see of each other: a nickname, a region tag and an age tag.
namespace tollivar {

inline constexpr int kNicknameLength = 16;
inline constexpr auto kNoNickname = "還沒想好名字";
// The cloud table's pool: each saved profile takes one slot at random.
inline constexpr int kProfileSlots = 30;

// Without the halves of emoji that cutting a text to a length can leave, wherever they are.
QString WholeCharacters(const QString& text);
// Another player's name as our own field would have taken it: one line, trimmed and no longer than the limit.
QString AsNickname(QString name);
// Trimmed, with the placeholder for a blank one.
QString ShownNickname(const QString& name);
// "#" and the tag's label.
QString RegionHashtag(int tag);
QString AgeHashtag(int tag);

}  // namespace tollivar
