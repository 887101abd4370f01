#pragma once

#include <array>

#include "engine/Routine.h"
#include "engine/Sprites.h"
#include "engine/Stage.h"
#include "engine/View.h"
#include "state/Quiz.h"

namespace tollivar {

// The rally: the candidate at the table, the crowd, the reporters' microphones and the camera that films them.
class MatchStage : public View {
public:
    MatchStage(const Widget& canvas, int candidateId);

    // Completes when everyone is in place.
    Tween Intro() const;
    void SetCandidateSprite() const;
    void SetCrowdSprite() const;
    void SetSnowEffect() const;

    // The camera and the microphones close in on the candidate.
    void CloseIn() const;
    // They draw back, the candidate says the answer and the crowd reacts.
    Routine ShowAnswer(Answer answer, std::function<void()> done) const;
    void EndShow() const;

private:
    void DrawBack() const;

    int candidateId_;
    QStringList AskgroupArray = Sprites::Under("Stage/crowd_");
    Stage stage_ = Find("Stage");
    Actor Sprite_Table = Find("Sprite_Table");
    Image Sprite_Candidate = Find("Sprite_Candidate");
    Image Sprite_Askgroup = Find("Sprite_Askgroup");
    Widget SnowHard = Find("SnowHard");
    Widget Image_CandidateAnswer = Find("Image_CandidateAnswer");
    Text Text_CandidateAnswer = Find("Text_CandidateAnswer");
    std::array<Actor, 4> mics_;
};

}  // namespace tollivar
