/*
 * Sends requests through Http and hands the text of the reply to a callback. The four public
 * functions differ in body, time limit and what an unreachable server yields. They all go through
 * Send, which adds the content type, logs how long the reply took and lets TextOf turn the reply
 * into text or none. With a time limit, the reply and a timer share one callback slot, and
 * whichever empties it first gives the answer.
 */
#include "services/APIHelper.h"

#include <cmath>
#include <memory>
#include <utility>

#include "engine/Clock.h"
#include "engine/Journal.h"
#include "platform/Http.h"

namespace tollivar::APIHelper {
namespace {

using Text = std::optional<QString>;

void LogResponseTime(double seconds) {
    // Whole milliseconds, as a stopwatch counts them. The margin keeps a sum of frame times from falling just short.
    constexpr double kMargin = 1e-6;
    // A sum of 1.2499999999 s gives 1249.9999999, which the margin lifts past 1250, so the line
    // shows 1 second and 250 milliseconds instead of 249.
    const auto milliseconds = static_cast<long long>(std::floor(seconds * 1000 + kMargin));
    Log(QString("API回應時間：%1秒 %2毫秒").arg(milliseconds / 1000).arg(milliseconds % 1000));
}

Text TextOf(const HttpReply& reply, const Text& whenUnreachable) {
    if (reply.IsSuccess()) return QString::fromUtf8(reply.body);
    Log(reply.error);
    if (reply.outcome == HttpReply::Outcome::ConnectionError) {
        Log("網路連線錯誤");
        return whenUnreachable;
    }
    Log("返回資料異常，可能內容觸發政策，導致無法翻譯");
    return std::nullopt;
}

void Send(HttpRequest request, const Text& whenUnreachable, std::optional<int> timeLimit, Done done) {
    request.headers["Content-Type"] = "application/json";
    // Whichever of the reply and the time limit comes first takes the callback.
    const auto waiting = std::make_shared<Done>(std::move(done));
    const auto abort =
        Http::instance->Send(request, [waiting, whenUnreachable, sent = Clock::Seconds()](const HttpReply& reply) {
            LogResponseTime(Clock::Seconds() - sent);
            // Emptying the slot as the callback is taken keeps a late timer or reply from calling
            // it a second time.
            if (const Done finish = std::exchange(*waiting, nullptr)) {
                finish(TextOf(reply, whenUnreachable));
            } else if (!reply.IsSuccess()) {
                Log(reply.error);
            }
        });
    if (!timeLimit) return;
    // The timer is not cancelled when the reply wins; it still fires, finds the slot empty and
    // returns.
    Clock::After(*timeLimit, [waiting, abort] {
        const Done finish = std::exchange(*waiting, nullptr);
        if (!finish) return;
        Log("呼叫 API 超時");
        // The callback has already been taken here, so a reply that the abort itself might trigger
        // can no longer run it.
        abort();
        finish(std::nullopt);
    });
}

HttpRequest Post(const QString& url, const QString& text) {
    return {.url = url, .method = "POST", .body = text.toUtf8()};
}

}  // namespace

void GetAsync(const QString& mUri, Done done) {
    Send({mUri}, "", std::nullopt, std::move(done));
}

void PostAsync(const QString& mUri, const QString& mPostData, Done done) {
    Send(Post(mUri, mPostData), std::nullopt, std::nullopt, std::move(done));
}

void GetAsyncWithTimeout(const QString& mUri, int mTimeoutInSeconds, Done done) {
    Send({mUri}, "", mTimeoutInSeconds, std::move(done));
}

void PostAsyncWithTimeout(const QString& mUri, const QString& mPostData, int mTimeoutInSeconds, Done done) {
    Send(Post(mUri, mPostData), "", mTimeoutInSeconds, std::move(done));
}

}  // namespace tollivar::APIHelper
