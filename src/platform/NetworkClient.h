#pragma once

#include <memory>

#include "platform/Http.h"

class QNetworkAccessManager;

namespace tollivar {

// The requests that really leave the process. Those still in flight when it is destroyed are never answered.
class NetworkClient {
public:
    explicit NetworkClient(HttpLimits limits);
    ~NetworkClient();

    Http::Abort Send(const HttpRequest& request, Http::Done done);

private:
    HttpLimits limits_;
    std::unique_ptr<QNetworkAccessManager> manager_;
    Lifetime lifetime_;  // ends before the manager aborts what is left
};

}  // namespace tollivar
