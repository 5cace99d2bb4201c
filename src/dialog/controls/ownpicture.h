#pragma once

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QString>

// The window's own pictures: uncompressed BMP files among its resources,
// 24 bits a pixel or 8 with a palette, as the asset generator writes them.
// They are read here rather than by QImageReader, which would open Qt's
// image plugins first (and, left to find the format itself, load every one
// of them and libjpeg) before the window is shown.
QPixmap ownPicture(const QString& resource);

// The picture a BMP file holds; a null image for any other file.
QImage uncompressedBitmap(const QByteArray& file);
