#pragma once

#include <QString>

#include "services/BundleFormat.h"

namespace tollivar {

// The last good copy of one bundle. Open and Keep read, parse and write, so they belong off the frame.
class BundleCache {
public:
    using Questions = std::optional<std::vector<Quiz>>;

    BundleCache(const QString& cacheFolder, const QString& address, QString hash);

    bool IsCached() const;
    // None when there is no copy with this hash, or a damaged one.
    Questions Open() const;
    // Opens a download. Only one that passes the checks replaces the copy.
    Questions Keep(const QByteArray& bundle) const;

private:
    QString Path() const { return folder_ + '/' + hash_; }

    QString folder_;
    QString hash_;
};

}  // namespace tollivar
