// SPDX-License-Identifier: MIT
#include "assets.h"

#include "basic/large_pages.h"

#include <QHash>
#include <QImageReader>
#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace {

QString assetName(Asset asset) {
    switch (asset) {
    case Asset::PhoneBackground:
        return QStringLiteral("phone_background");
    case Asset::BottomBand:
        return QStringLiteral("bottom_band");
    case Asset::BatteryFill:
        return QStringLiteral("battery_fill");
    case Asset::CallIcon:
        return QStringLiteral("call_icon");
    case Asset::MissedCallIcon:
        return QStringLiteral("missed_call_icon");
    case Asset::None:
        break;
    }
    return {};
}

// Qt's naming for the finer variants: phone_background@2x.jpg beside phone_background.jpg.
QString assetPath(Asset asset, int scale) {
    const QString suffix = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
    return QStringLiteral(":/assets/%1%2.jpg").arg(assetName(asset), suffix);
}

} // namespace

int assetScaleFor(qreal devicePixelRatio) {
    // Rounds up, less a small tolerance so a ratio like 2.0000001 stays 2: 1.25 gives 2, 0.5 gives
    // 1, and ratios past the largest drawn scale are clamped to it.
    return std::clamp(static_cast<int>(std::ceil(devicePixelRatio - 1e-6)), 1, LargestAssetScale);
}

QImage assetImage(Asset asset, int scale) {
    scale = std::clamp(scale, 1, LargestAssetScale);
    // Kept for the program's life, failed reads included: a missing file is cached as a null image
    // and not read again.
    static QHash<int, QImage> cache;
    // Scale lies in 1 to LargestAssetScale here, so each asset and scale pair gets its own key.
    const int key = static_cast<int>(asset) * (LargestAssetScale + 1) + scale;
    auto it = cache.find(key);
    if (it == cache.end()) {
        QImage image;
        if (asset != Asset::None) {
            // Decoded into the image given it when that has the size and format read.
            QImageReader reader(assetPath(asset, scale));
            // The blank image in large pages is made only for RGB32 files, so the reader can
            // decode straight into it; other formats are converted after reading.
            if (reader.imageFormat() == QImage::Format_RGB32)
                image = imageInLargePages(reader.size(), QImage::Format_RGB32);
            if (!reader.read(&image))
                image = QImage();
            image = image.convertToFormat(QImage::Format_RGB32);
            image.setDevicePixelRatio(scale);
        }
        it = cache.insert(key, image);
    }
    return *it;
}

bool hasDrawnAssets(qreal devicePixelRatio) {
    // True only for a whole ratio the assets are drawn at, such as 2.0; 1.5, or a ratio beyond the
    // largest scale, gives false.
    return devicePixelRatio == assetScaleFor(devicePixelRatio);
}

QImage assetImageAt(Asset asset, qreal devicePixelRatio) {
    const int scale = assetScaleFor(devicePixelRatio);
    const QImage drawn = assetImage(asset, scale);
    if (hasDrawnAssets(devicePixelRatio) || drawn.isNull())
        return drawn;
    static std::map<std::pair<Asset, qreal>, QImage> cache;
    auto it = cache.find({asset, devicePixelRatio});
    if (it == cache.end()) {
        const QSize size = assetImage(asset, 1).size();
        // Scaled down from the next larger drawing to the 1x size times the ratio: a 100×50 asset
        // at 1.5 becomes 150×75 from its @2x image, cached by the exact ratio.
        QImage scaled = drawn.scaled(qRound(size.width() * devicePixelRatio),
                                     qRound(size.height() * devicePixelRatio),
                                     Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        scaled.setDevicePixelRatio(devicePixelRatio);
        it = cache.emplace(std::pair(asset, devicePixelRatio), std::move(scaled)).first;
    }
    return it->second;
}

QIcon programIcon() {
    return QIcon(QStringLiteral(":/assets/window_icon.ico"));
}
