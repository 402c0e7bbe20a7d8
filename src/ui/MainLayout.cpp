#include "ui/MainLayout.h"

#include <cstdint>

void ComputeMainLayout(const platform::Rect recorded[kLayoutRects], int dW, int dH,
                       platform::Rect placed[kLayoutRects])
{
    const platform::Rect& g = recorded[0];
    const platform::Rect& z1 = recorded[1];
    const platform::Rect& z2 = recorded[2];
    const int half = dH / 2; // truncated toward zero, as is every division here

    placed[0] = platform::Rect{g.left, g.top, g.right + dW, g.bottom + half};

    // The low-energy zoom's share of the main graph's width, in 1/1024.
    const int gap = g.Width() - z1.Width() - z2.Width();
    const int ratio = (1024 * z1.Width() + gap / 2) / g.Width();
    // In 64 bits: a window restored from a damaged rectangle can be millions of pixels wide.
    const int grow = static_cast<int>(std::int64_t { ratio } * dW / 1024);
    const int top = z1.top + half;
    const int bottom = z1.bottom + dH;
    const int lowRight = z1.right + grow;
    placed[1] = platform::Rect{z1.left, top, lowRight, bottom};
    placed[2] = platform::Rect{lowRight + gap, top, g.right + dW, bottom};

    for (int i = 3; i < kLayoutRects; ++i)
        placed[i] = platform::Rect{recorded[i].left + dW, recorded[i].top, recorded[i].right + dW, recorded[i].bottom};
}
