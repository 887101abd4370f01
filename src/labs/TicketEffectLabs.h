/*
 * Spawns a heap of tickets at once and sends them off one by one to the same corner, where each
 * removes itself.
 */
#pragma once

#include "engine/Random.h"
#include "labs/Lab.h"

namespace tollivar {

// A heap of tickets that fly to the corner one after another.
class TicketEffectLabs : public Lab {
public:
    using Lab::Lab;

    void Start() override {
        // The delays run from 0 to 10 × 0.125 = 1.25 seconds. With a flight of 1.5 seconds the
        // last ticket arrives after 2.75.
        for (int index = 0; index < kTickets; ++index) AddItem(static_cast<float>(index) * kSecondsApart);
    }

    void AddItem(float delay) const {
        const Widget ticket = Root().Spawn(Ticket);
        // A random angle and an offset of up to 200 either way on both axes make the tickets look
        // like a loose heap while they wait.
        ticket.SetAngle(Random::Range(0.0f, 180.0f));
        ticket.SetOffset({Random::Range(-kScatter, kScatter), Random::Range(-kScatter, kScatter)});
        // The handler keeps its own copy of the widget handle, since the local one ends with this
        // call.
        ticket.Move(kCorner, kFlightSeconds).Delay(delay).Eased(Ease::OutExpo).Then([ticket] { ticket.Destroy(); });
    }

private:
    static constexpr auto Ticket = "labs/Ticket";
    static constexpr int kTickets = 11;
    static constexpr float kSecondsApart = 0.125f;
    static constexpr float kFlightSeconds = 1.5f;
    static constexpr float kScatter = 200;
    static constexpr Vec2 kCorner{584, 1179};
};

}  // namespace tollivar
