// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/AppIcon.h"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QtEndian>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

using namespace vellorin;

namespace {

void Append16(QByteArray& out, quint16 value) {
    const quint16 le = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&le), 2);
}

void Append32(QByteArray& out, quint32 value) {
    const quint32 le = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&le), 4);
}

// Returns an icon image as Windows stores it below 256 pixels: a 32-bit DIB with alpha, rows
// bottom-up, followed by the 1-bit mask (set where the image is fully transparent) that older
// readers want.
QByteArray DibImage(const QImage& image) {
    const int side = image.width();
    const int maskStride = ((side + 31) / 32) * 4;
    QByteArray out;
    Append32(out, 40);
    Append32(out, static_cast<quint32>(side));
    Append32(out, static_cast<quint32>(2 * side)); // the image and its mask
    Append16(out, 1);
    Append16(out, 32);
    Append32(out, 0); // BI_RGB
    Append32(out, static_cast<quint32>(side * side * 4 + maskStride * side));
    for (int i = 0; i < 4; ++i)
        Append32(out, 0);
    for (int y = side - 1; y >= 0; --y)
        for (int x = 0; x < side; ++x) {
            const QRgb pixel = image.pixel(x, y);
            out.append(static_cast<char>(qBlue(pixel)));
            out.append(static_cast<char>(qGreen(pixel)));
            out.append(static_cast<char>(qRed(pixel)));
            out.append(static_cast<char>(qAlpha(pixel)));
        }
    for (int y = side - 1; y >= 0; --y) {
        QByteArray row(maskStride, '\0');
        for (int x = 0; x < side; ++x)
            if (qAlpha(image.pixel(x, y)) == 0)
                row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
        out.append(row);
    }
    return out;
}

// Writes a Windows icon file with the icon at 16, 32, 48 (DIB) and 256 pixels (PNG).
bool WriteIco(const QIcon& icon, const QString& path) {
    const std::vector<int> sizes{16, 32, 48, 256};
    std::vector<QByteArray> images;
    for (const int size : sizes) {
        const QImage image = icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
        if (size < 256) {
            images.push_back(DibImage(image));
        } else {
            QByteArray png;
            QBuffer buffer(&png);
            if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) return false;
            images.push_back(png);
        }
    }
    QByteArray out;
    Append16(out, 0);
    Append16(out, 1); // an icon
    Append16(out, static_cast<quint16>(sizes.size()));
    quint32 offset = static_cast<quint32>(6 + 16 * sizes.size());
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        out.append(static_cast<char>(sizes[i] == 256 ? 0 : sizes[i])); // 0 means 256
        out.append(static_cast<char>(sizes[i] == 256 ? 0 : sizes[i]));
        out.append('\0'); // no palette
        out.append('\0');
        Append16(out, 1);  // planes
        Append16(out, 32); // bits per pixel
        Append32(out, static_cast<quint32>(images[i].size()));
        Append32(out, offset);
        offset += static_cast<quint32>(images[i].size());
    }
    for (const QByteArray& image : images)
        out.append(image);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(out) == out.size();
}

// Returns the image with a palette of at most 256 colours, its PNG less than half the size: the
// most frequent colours, and every other pixel in the nearest of them. The drawing is a few flat
// colours, so what is left out are a few edge pixels' blends (at 192 pixels none at all: it has
// 185 colours).
QImage PaletteImage(const QImage& source) {
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    std::vector<std::pair<int, QRgb>> byCount;
    for (const auto& [colour, count] : counts)
        byCount.emplace_back(-count, colour);
    std::sort(byCount.begin(), byCount.end());
    byCount.resize(std::min<std::size_t>(byCount.size(), 256));
    QList<QRgb> palette;
    for (const auto& entry : byCount)
        palette.push_back(entry.second);
    const auto distance = [](QRgb a, QRgb b) {
        const auto square = [](int d) { return d * d; };
        return square(qRed(a) - qRed(b)) + square(qGreen(a) - qGreen(b)) +
               square(qBlue(a) - qBlue(b)) + square(qAlpha(a) - qAlpha(b));
    };
    std::map<QRgb, int> indexOf;
    for (const auto& entry : counts) {
        const QRgb colour = entry.first;
        const auto nearest = std::min_element(palette.begin(), palette.end(), [&](QRgb a, QRgb b) {
            return distance(colour, a) < distance(colour, b);
        });
        indexOf[colour] = static_cast<int>(nearest - palette.begin());
    }
    QImage indexed(image.size(), QImage::Format_Indexed8);
    indexed.setColorTable(palette);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            indexed.setPixel(x, y, static_cast<uint>(indexOf[image.pixel(x, y)]));
    return indexed;
}

// Writes the web page's icons into DIR: icon.svg and icon-<N>.png at the sizes a web app
// manifest asks for, each with a palette (PaletteImage), since every visit downloads them.
bool WriteWebIcons(const QIcon& icon, const QString& dir) {
    if (!QDir().mkpath(dir)) return false;
    for (const int size : {192, 512}) {
        const QImage image = PaletteImage(icon.pixmap(size).toImage());
        if (!image.save(QStringLiteral("%1/icon-%2.png").arg(dir).arg(size))) return false;
    }
    QFile svg(dir + QStringLiteral("/icon.svg"));
    return svg.open(QIODevice::WriteOnly) && svg.write(AppIconSvg().toUtf8()) >= 0;
}

} // namespace

// Writes the application icon into a hicolor theme folder: <dir>/<N>x<N>/apps/vellorin3.png and
// <dir>/scalable/apps/vellorin3.svg, and with a second argument the Windows icon file
// (16, 32, 48 and 256 pixels) there, all from the one drawing of ui/AppIcon.cpp. With --web,
// the web page's icons instead (WriteWebIcons).
// Usage: vellorin3_icon_export HICOLOR_DIR [ICO_FILE] | vellorin3_icon_export --web DIR
int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2 && argc != 3) return 2;
    const QIcon icon = MakeAppIcon();
    if (QByteArray(argv[1]) == "--web")
        return argc == 3 && WriteWebIcons(icon, QString::fromLocal8Bit(argv[2])) ? 0 : 1;
    for (int size : {16, 32, 48}) {
        const QString dir =
            QStringLiteral("%1/%2x%2/apps").arg(QString::fromLocal8Bit(argv[1])).arg(size);
        if (!QDir().mkpath(dir)) return 1;
        if (!icon.pixmap(size).save(dir + QStringLiteral("/vellorin3.png"))) return 1;
    }
    const QString scalable = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/scalable/apps");
    QFile svg(scalable + QStringLiteral("/vellorin3.svg"));
    if (!QDir().mkpath(scalable) || !svg.open(QIODevice::WriteOnly)) return 1;
    svg.write(AppIconSvg().toUtf8());
    if (argc == 3 && !WriteIco(icon, QString::fromLocal8Bit(argv[2]))) return 1;
    return 0;
}
