#pragma once

#include <QImage>
#include <functional>
#include <optional>

namespace tollivar {

// Fetches an http or https link and decodes it off the frame. Any failure is a log line and none.
void DownloadPicture(const QString& url, std::function<void(std::optional<QImage>)> done);

}  // namespace tollivar
