#pragma once

#include <QByteArray>
#include <cstdint>
#include <functional>

#include "engine/Random.h"

class QJsonValue;

namespace tollivar {

// Damages good data, the same way for the same seed.
class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : random_(seed) {}

    // One change: a bit flipped, a run of bytes dropped, repeated or put in, or the end cut off.
    QByteArray Bytes(QByteArray data);
    // One change that leaves the JSON well-formed: a value replaced, dropped, repeated or moved. It also reaches into
    // texts that hold JSON themselves. Data that is not JSON gets a change of its bytes.
    QByteArray Json(const QByteArray& data);
    // One to three changes, of either sort.
    QByteArray Mutate(QByteArray data);

private:
    QJsonValue Change(const QJsonValue& value);
    QJsonValue ChangeList(const QJsonValue& value);
    QJsonValue ChangeObject(const QJsonValue& value);
    int Below(qsizetype count) { return random_.Range(0, static_cast<int>(count)); }
    bool OneIn(int chances) { return Below(chances) == 0; }

    RandomStream random_;
};

// Plays a few hundred rounds, or as many as TOLLIVAR_ROUNDS says, each with a mutator seeded by the round's number.
// It stops at the first round that fails and names it.
void ForEachRound(const std::function<void(Mutator&)>& play, int shortRun = 300);
// The same, for a check of one mutation of the good data in each round. A failure shows the mutation.
void ForEachMutation(const QByteArray& good, const std::function<void(const QByteArray&)>& check);

}  // namespace tollivar
