/*
 * Downloads a picture and passes it on decoded, or logs the reason and passes on none. The bytes
 * go from Http to Background, which runs Decode and hands the image to the last callback.
 */
#include "platform/PictureDownload.h"

#include <QBuffer>
#include <QImageReader>

#include "engine/Clock.h"
#include "engine/Journal.h"
#include "platform/Background.h"
#include "platform/Http.h"

namespace tollivar {
namespace {

// A small file can declare a huge picture.
constexpr int kLongestSide = 4096;

QImage Decode(QByteArray bytes) {
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    // The declared size is checked before read() makes room for the pixels. A side of exactly 4096
    // passes, and so does an unknown size, which Qt gives as -1.
    return size.width() > kLongestSide || size.height() > kLongestSide ? QImage() : reader.read();
}

}  // namespace

void DownloadPicture(const QString& url, std::function<void(std::optional<QImage>)> done) {
    const auto fail = [done](const QString& error) {
        Log(error);
        done(std::nullopt);
    };
    // Put off to the next frame, so that done is not called before this function returns.
    if (!Http::IsWebAddress(url)) return Clock::NextFrame([fail] { fail("Not an http or https address"); });

    Http::instance->Send({url}, [done, fail](const HttpReply& reply) {
        if (!reply.IsSuccess()) return fail(reply.error);
        Background::Run([bytes = reply.body] { return Decode(bytes); },
                        [done, fail](const QImage& picture) {
                            // A null picture stands for both too large and undecodable.
                            picture.isNull() ? fail("The reply is not a usable picture") : done(picture);
                        });
    });
}

}  // namespace tollivar
