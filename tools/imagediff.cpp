// Compares two screenshots pixel by pixel (before and after a change that must not change
// the look).
//
//   sitecrew_imagediff A.png B.png [DIFF.png]
//
// Prints the number of differing pixels, their bounding box and the largest difference of a
// colour channel; DIFF.png shows differing pixels in red over a faded copy of A. Exit code 0
// when the pictures are identical, 1 when they differ, 2 on a usage or file error.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

SDL_Surface* Load(const char* path) {
    SDL_Surface* raw = IMG_Load(path);
    if (!raw) {
        std::fprintf(stderr, "sitecrew_imagediff: cannot read %s: %s\n", path, IMG_GetError());
        return nullptr;
    }
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(raw);
    return s;
}

Uint8* At(SDL_Surface* s, int x, int y) { return static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4; }

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: sitecrew_imagediff A.png B.png [DIFF.png]\n");
        return 2;
    }
    SDL_Surface* a = Load(argv[1]);
    SDL_Surface* b = Load(argv[2]);
    if (!a || !b) return 2;
    if (a->w != b->w || a->h != b->h) {
        std::printf("sizes differ: %d x %d against %d x %d\n", a->w, a->h, b->w, b->h);
        return 1;
    }
    long differing = 0;
    int maxDelta = 0, x0 = a->w, y0 = a->h, x1 = -1, y1 = -1;
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x) {
            Uint8* pa = At(a, x, y);
            const Uint8* pb = At(b, x, y);
            int delta = 0;
            for (int c = 0; c < 4; ++c) delta = std::max(delta, std::abs(pa[c] - pb[c]));
            if (delta > 0) {
                ++differing;
                maxDelta = std::max(maxDelta, delta);
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
            }
            if (argc == 4) {
                if (delta > 0) pa[0] = 255, pa[1] = 0, pa[2] = 0, pa[3] = 255;
                else for (int c = 0; c < 3; ++c) pa[c] = static_cast<Uint8>(pa[c] / 4 + 191);
            }
        }
    if (differing == 0) std::printf("identical\n");
    else
        std::printf("%ld pixels differ, inside x %d..%d, y %d..%d, largest channel difference %d\n", differing, x0, x1,
                    y0, y1, maxDelta);
    if (argc == 4 && IMG_SavePNG(a, argv[3]) != 0) std::fprintf(stderr, "cannot write %s\n", argv[3]);
    return differing == 0 ? 0 : 1;
}
