/*
 * Sends a request down one of two paths: an answer made in this process and delivered on the next
 * frame, or a NetworkClient made when first needed.
 */
#include "platform/Http.h"

#include <QUrl>

#include "engine/Clock.h"
#include "platform/NetworkClient.h"

namespace tollivar {

HttpReply HttpReply::Answered(int status, QByteArray body) {
    // Integer division keeps the hundreds: 204 gives 2 and is a success, while 404 gives 4 and is
    // a protocol error that keeps its body.
    if (status / 100 == 2) return {Outcome::Success, status, std::move(body)};
    return {Outcome::ProtocolError, status, std::move(body), QString("HTTP status %1").arg(status)};
}

Http::Http(bool offline, HttpLimits limits) : offline_(offline), limits_(limits) {}

Http::~Http() = default;

bool Http::IsWebAddress(const QString& url) {
    const QUrl parsed(url);
    return parsed.isValid() && !parsed.host().isEmpty() && (parsed.scheme() == "http" || parsed.scheme() == "https");
}

void Http::Serve(const QString& prefix, Host host) {
    hosts_[prefix] = std::move(host);
}

Http::Abort Http::Send(const HttpRequest& request, Done done) {
    if (offline_ || !IsWebAddress(request.url)) {
        // The request is copied because the caller's may be gone by the next frame, and the guard
        // is there because the callback uses this object.
        Clock::NextFrame(lifetime_.Guard([this, request, done = std::move(done)] { done(AnswerLocally(request)); }));
        // Nothing is on the network to abort, so the local answer still comes.
        return [] {};
    }
    if (!network_) network_ = std::make_unique<NetworkClient>(limits_);
    return network_->Send(request, std::move(done));
}

HttpReply Http::AnswerLocally(const HttpRequest& request) const {
    if (offline_) return HttpReply::Unreachable("The device is offline");
    for (const auto& [prefix, host] : hosts_) {
        if (request.url.startsWith(prefix)) return host(request);
    }
    return HttpReply::Unreachable("Not an http or https address");
}

}  // namespace tollivar
