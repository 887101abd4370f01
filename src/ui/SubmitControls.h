#pragma once

#include "engine/View.h"

namespace tollivar {

// The Back button, submit button and status mark of a screen whose edits count only once they are submitted.
class SubmitControls : public View {
public:
    using View::View;

    // Brings Back in. The submit button waits for the first edit.
    void Enter() const;

    void MarkEdited();
    void ClearEdited() { IsNeedUpdateTips = false; }
    void HideSubmitButton() const { Button_Update.Hide(); }
    void HideStatus() const { Image_Status.Hide(); }

    // For Back. With unsubmitted edits it points at the submit button and gives true; after that Back may leave.
    bool RemindOfEdits();

    bool IsSubmitting() const { return iSUpdateing; }
    void BeginSubmission();
    void EndSubmission(bool hasSucceeded);

private:
    void SetSubmitting(bool isSubmitting, const QString& statusSprite);

    Button Button_Back = Find("Button_Back");
    Button Button_Update = Find("Button_Update");
    Image Image_Status = Find("Image_Status");

    bool IsNeedUpdateTips = false;
    bool iSUpdateing = false;
    bool IsUpdateBtnAnim = false;
};

}  // namespace tollivar
