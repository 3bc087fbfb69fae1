// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QSize>

// A blank image of the given size and format whose pixels lie in memory the system may back with
// large pages. A picture of a screen is megabytes that are written once from end to end; taken in
// pages of 4 KiB, its memory costs one fault of the processor a page, which on a virtual machine
// is most of the time spent on a fresh picture. Where the system has no large pages the memory is
// still taken in one call; an image too small to fill its large pages mostly is an ordinary one.
// Copies share the pixels as Qt's images do; the memory is returned when the last of them goes. A
// null image if the memory is refused.
QImage imageInLargePages(QSize size, QImage::Format format);
