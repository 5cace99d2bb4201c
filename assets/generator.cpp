// Draws the field picture and the window icon from their written descriptions, so that
// no picture has to be copied from anywhere. Usage: tavorin_asset_generator <output folder>

#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSet>
#include <QString>
#include <QVector>
#include <cstdio>
#include <utility>

namespace {

constexpr int kFieldWidth = 1024;
constexpr int kFieldHeight = 768;
constexpr int kBandWidth = 50;
constexpr int kRailWidth = 5;
constexpr int kBarPeriod = 50;
constexpr int kBarThickness = 10;
constexpr int kSegmentWidth = 80;
constexpr int kSegmentDepth = 20;

const QColor kFieldRed(163, 10, 82);
const QColor kIconGreen(32, 224, 0);

// One lattice band: two rails and between them two families of diagonal bars, so that
// the bars form an X once per period down the band.
void drawBand(QPainter &p, int left) {
  p.fillRect(left, 0, kRailWidth, kFieldHeight, Qt::black);
  p.fillRect(left + kBandWidth - kRailWidth, 0, kRailWidth, kFieldHeight, Qt::black);

  const int inner_left = left + kRailWidth;
  const int inner_right = left + kBandWidth - kRailWidth;
  p.save();
  p.setClipRect(QRect(inner_left, 0, inner_right - inner_left, kFieldHeight));
  QPen pen(Qt::black, kBarThickness, Qt::SolidLine, Qt::FlatCap);
  p.setPen(pen);
  const int run = inner_right - inner_left;
  for (int y = -kBarPeriod; y <= kFieldHeight + kBarPeriod; y += kBarPeriod) {
    // Lines are extended one period past the rails; the clip trims them.
    p.drawLine(QPoint(inner_left - run, y - kBarPeriod),
               QPoint(inner_right + run, y + 2 * kBarPeriod));
    p.drawLine(QPoint(inner_right + run, y - kBarPeriod),
               QPoint(inner_left - run, y + 2 * kBarPeriod));
  }
  p.restore();
}

// A chord of w and a depth of d lie on a circle of radius (w²/4 + d²) / 2d whose centre sits
// outside the picture, so only the segment shows.
void drawSegments(QPainter &p) {
  const double half = kSegmentWidth / 2.0;
  const double radius = (half * half + kSegmentDepth * kSegmentDepth) / (2.0 * kSegmentDepth);
  const double cx = kFieldWidth / 2.0;
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  p.drawEllipse(QPointF(cx, kSegmentDepth - radius), radius, radius);
  p.drawEllipse(QPointF(cx, kFieldHeight - kSegmentDepth + radius), radius, radius);
}

QImage drawField() {
  // RGB888 keeps the file at 24 bits per pixel with no alpha channel.
  QImage img(kFieldWidth, kFieldHeight, QImage::Format_RGB888);
  img.fill(kFieldRed);
  QPainter p(&img);
  // Aliased drawing keeps the picture to exactly two colours.
  p.setRenderHint(QPainter::Antialiasing, false);
  drawBand(p, 0);
  drawBand(p, kFieldWidth - kBandWidth);
  drawSegments(p);
  p.end();
  return img;
}

QImage drawIcon() {
  constexpr int kSize = 32;
  enum : uchar { kGreen = 0, kBlack = 1, kWhite = 2 };
  QImage img(kSize, kSize, QImage::Format_Indexed8);
  // A full 256-entry palette, all opaque, so no pixel can be transparent.
  QVector<QRgb> palette(256, qRgb(0, 0, 0));
  palette[kGreen] = kIconGreen.rgb();
  palette[kBlack] = qRgb(0, 0, 0);
  palette[kWhite] = qRgb(255, 255, 255);
  img.setColorTable(palette);
  img.fill(kGreen);

  for (int y = 0; y < kSize; ++y) {
    img.setPixel(3, y, kBlack);
    img.setPixel(kSize - 4, y, kBlack);
    if (y % 4 < 2) {
      img.setPixel(1, y, kBlack);
      img.setPixel(kSize - 2, y, kBlack);
    }
  }
  for (int x = 13; x <= 18; ++x) {
    img.setPixel(x, 0, kBlack);
    img.setPixel(x, kSize - 1, kBlack);
  }
  for (int x = 14; x <= 17; ++x) {
    img.setPixel(x, 1, kBlack);
    img.setPixel(x, kSize - 2, kBlack);
  }
  const int bx = 20, by = 11;
  for (const auto &[dx, dy] : {std::pair{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}})
    img.setPixel(bx + dx, by + dy, kWhite);
  return img;
}

int distinctColours(const QImage &img) {
  QSet<QRgb> seen;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) seen.insert(img.pixel(x, y));
  return static_cast<int>(seen.size());
}

bool save(const QImage &img, const QDir &dir, const char *name, const char *format) {
  const QString path = dir.filePath(QString::fromLatin1(name));
  if (img.save(path, format)) return true;
  std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
  return false;
}

}  // namespace

int main(int argc, char **argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
    return 2;
  }
  QDir dir(QString::fromLocal8Bit(argv[1]));
  if (!dir.mkpath(QStringLiteral("."))) {
    std::fprintf(stderr, "cannot create %s\n", argv[1]);
    return 1;
  }

  const QImage field = drawField();
  // A stray blended pixel would break the two-colour promise; fail the build instead.
  if (const int n = distinctColours(field); n != 2) {
    std::fprintf(stderr, "field picture has %d colours, expected 2\n", n);
    return 1;
  }
  const QImage icon = drawIcon();
  // The window's pictures as uncompressed BMP (24 bits a pixel, the icon 8
  // with its palette), which the window reads itself, without Qt's image
  // plugins; the field's 1024 x 768 also read faster so than as a PNG. The
  // PNG is the icon for the desktop entry.
  if (!save(field, dir, "field.bmp", "BMP") || !save(icon, dir, "icon.bmp", "BMP") ||
      !save(icon, dir, "icon.png", "PNG"))
    return 1;
  return 0;
}
