#pragma once

#include "engine/View.h"
#include "platform/ShareSheet.h"

namespace tollivar {

// Shows a shared picture with its text, and says where the file is.
class SharePanel : public Controller {
public:
    SharePanel(const Widget& root, const SharedFile& file, const QImage& picture);

    void Start() override;
    void OnBack() override;

private:
    Widget Panel_Share = Find("Panel_Share");
};

}  // namespace tollivar
