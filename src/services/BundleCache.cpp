/*
 * Stores a bundle under its own hash, in a folder named by the hash of its address, so a new hash
 * misses the cache by file name alone.
 */
#include "services/BundleCache.h"

#include <QDir>

#include "platform/Files.h"

namespace tollivar {

BundleCache::BundleCache(const QString& cacheFolder, const QString& address, QString hash)
    : folder_(cacheFolder + "/bundles/" + BundleFormat::HashOf(address.toUtf8())), hash_(std::move(hash)) {}

bool BundleCache::IsCached() const {
    return QFile::exists(Path());
}

BundleCache::Questions BundleCache::Open() const {
    return BundleFormat::Open(ReadFile(Path()).value_or(""), hash_);
}

BundleCache::Questions BundleCache::Keep(const QByteArray& bundle) const {
    Questions questions = BundleFormat::Open(bundle, hash_);
    // Older copies go only after the new one is written. If the write fails, the questions are
    // still returned and the older copies stay.
    if (questions && ReplaceFile(Path(), bundle)) {
        QDir folder(folder_);
        for (const QString& name : folder.entryList(QDir::Files)) {
            if (name != hash_) folder.remove(name);
        }
    }
    return questions;
}

}  // namespace tollivar
