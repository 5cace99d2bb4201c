/*
 * Decodes uncompressed BMP data, 24 bits a pixel or 8 with a palette, into an RGB32 image.
 * uncompressedBitmap checks the headers, reads the palette and copies the rows bottom-up, and
 * ownPicture passes it a resource's bytes and turns the result into a pixmap. Any check that fails
 * gives a null image.
 */
#include "dialog/controls/ownpicture.h"

#include <QResource>
#include <QtEndian>

namespace {

constexpr qsizetype kFileHeaderSize = 14;
constexpr quint32 kInfoHeaderSize = 40;  // BITMAPINFOHEADER; later headers only extend it
constexpr quint32 kUncompressed = 0;     // BI_RGB

}  // namespace

QImage uncompressedBitmap(const QByteArray& file) {
  const auto* bytes = reinterpret_cast<const uchar*>(file.constData());
  const qsizetype size = file.size();
  if (size < kFileHeaderSize + qsizetype(kInfoHeaderSize) || !file.startsWith("BM")) return {};
  const quint32 pixelsAt = qFromLittleEndian<quint32>(bytes + 10);
  const quint32 headerSize = qFromLittleEndian<quint32>(bytes + 14);
  const qint32 width = qFromLittleEndian<qint32>(bytes + 18);
  const qint32 height = qFromLittleEndian<qint32>(bytes + 22);  // rows run bottom-up
  const quint16 bitsPerPixel = qFromLittleEndian<quint16>(bytes + 28);
  const quint32 compression = qFromLittleEndian<quint32>(bytes + 30);
  const quint32 coloursUsed = qFromLittleEndian<quint32>(bytes + 46);
  if (headerSize < kInfoHeaderSize || width <= 0 || height <= 0 || compression != kUncompressed ||
      (bitsPerPixel != 24 && bitsPerPixel != 8))
    return {};

  // Rows are padded to four bytes: a width of 5 at 24 bits gives 15 bytes and a stride of 16.
  const qint64 rowBytes = qint64(width) * (bitsPerPixel / 8);
  const qint64 stride = (rowBytes + 3) / 4 * 4;
  // All height rows of stride bytes must lie between pixelsAt and the end of the file.
  if (pixelsAt > size || (size - pixelsAt) / height < stride) return {};
  // Each colour of the palette, or none for 24 bits a pixel.
  QList<QRgb> palette;
  if (bitsPerPixel == 8) {
    // A colour count of 0 stands for a full palette of 256.
    const qint64 colours = coloursUsed ? coloursUsed : 256;
    const qint64 paletteAt = kFileHeaderSize + qint64(headerSize);
    if (colours > 256 || paletteAt + colours * 4 > pixelsAt) return {};
    for (qint64 i = 0; i < colours; ++i) {
      const uchar* quad = bytes + paletteAt + i * 4;  // blue, green, red, unused
      palette.append(qRgb(quad[2], quad[1], quad[0]));
    }
    // Indices past a short palette show black.
    palette.resize(256, qRgb(0, 0, 0));
  }
  // After the resize, any byte value 0..255 indexes the palette. For 24 bits this pointer goes
  // unused.
  const QRgb* colour = palette.constData();
  // RGB32 is what the screen takes: the pixmap then needs no conversion.
  QImage image(width, height, QImage::Format_RGB32);
  if (image.isNull()) return {};
  for (int y = 0; y < height; ++y) {
    // Image row y comes from stored row height-1-y, so the first row filled is the last one
    // stored.
    const uchar* in = bytes + pixelsAt + qint64(height - 1 - y) * stride;
    auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
    if (bitsPerPixel == 8) {
      for (int x = 0; x < width; ++x) out[x] = colour[in[x]];
    } else {
      for (int x = 0; x < width; ++x, in += 3) out[x] = qRgb(in[2], in[1], in[0]);
    }
  }
  return image;
}

QPixmap ownPicture(const QString& resource) {
  return QPixmap::fromImage(uncompressedBitmap(QResource(resource).uncompressedData()));
}
