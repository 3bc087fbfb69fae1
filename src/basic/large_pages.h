// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QSize>

// Memory in large pages of 2 MiB where the system has them. On a virtual machine a fault of the
// processor on a page of 4 KiB costs some microseconds, and a program that starts, draws and ends
// spends more time taking its memory than using it: the fonts' tables, the widgets and the
// pictures are megabytes, each written once from end to end.

// A blank image of the given size and format whose pixels lie in large pages: a fresh picture's
// memory, which taken a page of 4 KiB at a time costs about as much as drawing it. Where the system
// has no large pages the memory is still taken in one call; an image too small to fill its large
// pages mostly is an ordinary one. Copies share the pixels as Qt's images do; the memory is
// returned when the last of them goes. A null image if the memory is refused.
QImage imageInLargePages(QSize size, QImage::Format format);

// The heap's next 64 MiB in large pages: called first thing in main, before the fonts and the
// widgets take their memory. Allocations under 32 MiB (glibc's own largest threshold) come from the
// heap and freed memory is kept there for the next, as glibc does on its own once such a block has
// been freed; the reserve is address space, and only the large pages written are memory. Nothing
// happens under another allocator, or where the heap cannot grow.
void takeHeapInLargePages();
