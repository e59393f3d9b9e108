#pragma once
// A holder of one picture that reports its size, or 0 while it holds none.
// The picture is not owned: the image registry keeps every picture for the
// run, and a holder only points at one.
#include "platform/Bitmap.h"

class DVImage {
  public:
    // The number is accepted and not used.
    explicit DVImage(int = 0) {}

    int getWidth() const { return image ? image->width() : 0; }
    int getHeight() const { return image ? image->height() : 0; }

    const platform::Bitmap* image = nullptr;
};
