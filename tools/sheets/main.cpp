// tollivar-sheets OUTDIR [PREFIX]: draws contact sheets of the game's pictures, or of those whose path starts so.
// tollivar-sheets --cast FILE: draws the small sheet of the fifteen candidates that the README shows.

#include <QDir>
#include <QGuiApplication>
#include <QMap>
#include <QPainter>
#include <QTextStream>

#include "art/Art.h"
#include "engine/Sprites.h"
#include "state/CandidateManager.h"

namespace tollivar {
namespace {

// Lays pictures out in grids and saves them as image files, in one of two modes chosen from the
// command line. The sheet mode groups picture paths by the part before the first slash, cuts each
// group into runs of at most kPicturesPerSheet, and paints each run as captioned cells. The cast
// mode paints one fixed grid of portraits. Both get their pictures from Sprites, so main sets up
// the Qt application and the art before either runs.
constexpr int kSheetWidth = 1920;
constexpr int kPicturesPerSheet = 40;
constexpr int kMargin = 8;
constexpr int kCaptionHeight = 22;
// A middle tone, on which both ink outlines and white icons show.
constexpr QColor kCellColour{0x9C, 0xCB, 0xD6};

// The fewer the pictures, the larger each is drawn.
int ColumnsFor(int count) {
    return count <= 4 ? 2 : count <= 20 ? 5 : count <= 30 ? 6 : 8;
}

// Fits the picture inside the square without distorting it and centres it, so a wide picture
// leaves bare sheet above and below. The caption sits under the square and drops the family, which
// the file name already carries.
void PaintCell(QPainter& painter, const QString& path, const QRect& square) {
    const QImage picture =
        Sprites::Draw(path, Sprites::NativeSize(path).scaled(square.size(), Qt::KeepAspectRatio).toSize());
    const QRect shown = picture.rect().translated(square.center() - picture.rect().center());
    painter.fillRect(shown, kCellColour);
    painter.drawImage(shown, picture);
    painter.drawText(QRect(square.bottomLeft(), QSize(square.width(), kCaptionHeight)), Qt::AlignCenter,
                     path.section('/', 1));
}

QImage Sheet(const QStringList& paths) {
    const int count = static_cast<int>(paths.size());
    const int columns = ColumnsFor(count);
    const int side = kSheetWidth / columns - 2 * kMargin;
    // The caption strip takes the place of a lower margin. With 40 pictures there are 8 columns,
    // so side is 224 and a cell is 240 by 254.
    const QSize cell(side + 2 * kMargin, side + kMargin + kCaptionHeight);

    // Rounds the rows up: 12 pictures in 5 columns need 3 rows.
    QImage sheet(kSheetWidth, (count + columns - 1) / columns * cell.height(), QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    for (int i = 0; i < count; ++i) {
        PaintCell(painter, paths[i],
                  QRect(i % columns * cell.width() + kMargin, i / columns * cell.height() + kMargin, side, side));
    }
    return sheet;
}

// Each portrait on a tile of paper or of pale gold, like a board of campaign posters.
QImage CastSheet() {
    constexpr int kTile = 200;
    constexpr int kColumns = 5;
    constexpr QColor kPaper{0xFF, 0xF6, 0xE0};
    constexpr QColor kPaleGold{0xFF, 0xE9, 0xA8};
    const int count = CandidateManager::CandidateCount;
    QImage sheet(kColumns * kTile, (count + kColumns - 1) / kColumns * kTile, QImage::Format_RGB32);
    sheet.fill(kPaper);
    QPainter painter(&sheet);
    for (int id = 0; id < count; ++id) {
        const QRect tile(id % kColumns * kTile, id / kColumns * kTile, kTile, kTile);
        // The odd column count makes this a chequerboard: id 4 ends the first row on paper and id
        // 5 starts the next on gold.
        painter.fillRect(tile, id % 2 ? kPaleGold : kPaper);
        painter.drawImage(tile, Sprites::Draw(QString("Candidate/portrait_%1").arg(id), tile.size()));
    }
    return sheet;
}

bool WriteSheets(const QDir& folder, const QString& prefix) {
    QMap<QString, QStringList> families;
    for (const QString& path : Sprites::Under(prefix)) families[path.section('/', 0, 0)] << path;
    if (families.isEmpty()) {
        QTextStream(stderr) << "No picture's path starts with " << prefix << '\n';
        return false;
    }
    for (const auto& [family, paths] : families.asKeyValueRange()) {
        // A family of 85 gives starts 0, 40 and 80, so files numbered 1 to 3, the last with 5
        // pictures.
        for (int first = 0; first < paths.size(); first += kPicturesPerSheet) {
            const QString file = folder.filePath(QString("%1-%2.png").arg(family).arg(first / kPicturesPerSheet + 1));
            // The folder must exist first, since save does not create it. A failure stops the run
            // but leaves earlier sheets in place.
            if (!folder.mkpath(".") || !Sheet(paths.mid(first, kPicturesPerSheet)).save(file)) {
                QTextStream(stderr) << "Cannot write " << file << '\n';
                return false;
            }
            QTextStream(stdout) << file << '\n';
        }
    }
    return true;
}

}  // namespace
}  // namespace tollivar

int main(int argc, char** argv) {
    // Must come before the application is built, as Qt picks its platform plugin then; offscreen
    // needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments().mid(1);
    const bool isCast = !arguments.isEmpty() && arguments[0] == "--cast";
    // Any other option is a question, not a folder to fill.
    if (arguments.isEmpty() || arguments.size() > 2 || (isCast && arguments.size() != 2) ||
        (!isCast && arguments[0].startsWith('-'))) {
        QTextStream(arguments.value(0) == "--help" ? stdout : stderr)
            << "Usage: tollivar-sheets OUTDIR [PREFIX] | tollivar-sheets --cast FILE\n";
        // Asking for help succeeds; wrong usage exits with 2, apart from the 1 of a failed run.
        return arguments.value(0) == "--help" ? 0 : 2;
    }
    tollivar::Sprites sprites;
    tollivar::AddArt(sprites);
    if (isCast) {
        if (tollivar::CastSheet().save(arguments[1])) return 0;
        QTextStream(stderr) << "Cannot write " << arguments[1] << '\n';
        return 1;
    }
    return tollivar::WriteSheets(QDir(QDir(arguments[0]).absolutePath()), arguments.value(1)) ? 0 : 1;
}
