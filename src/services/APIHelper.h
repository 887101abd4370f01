#pragma once

#include <QString>
#include <functional>
#include <optional>

// Requests that answer with the reply's text. An error status or a time-out gives none. An unreachable server gives
// the empty text, except from PostAsync, where it gives none.
namespace tollivar::APIHelper {

using Done = std::function<void(std::optional<QString>)>;

void GetAsync(const QString& mUri, Done done);
void PostAsync(const QString& mUri, const QString& mPostData, Done done);
void GetAsyncWithTimeout(const QString& mUri, int mTimeoutInSeconds, Done done);
void PostAsyncWithTimeout(const QString& mUri, const QString& mPostData, int mTimeoutInSeconds, Done done);

}  // namespace tollivar::APIHelper
