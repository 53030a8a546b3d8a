// Puts pictures side by side in a grid: the contact sheet of a world's level starts.
//
//   sitecrew_contactsheet --out FILE.png [--columns N] [--tile-width W] PICTURE.png...
//
// Every picture is scaled to one tile (W wide, its height kept in proportion to the first
// picture) and placed row by row in the order given, on a dark ground with a small gap.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

// Space in pixels between tiles and also around the sheet's edge.
constexpr int kGap = 8;

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Returns the exit code, so main can report and leave in one statement. Unreadable pictures and
// SDL errors end here too, not just bad arguments.
int Usage(const std::string& why) {
    std::cerr << "sitecrew_contactsheet: " << why << "\n"
              << "usage: sitecrew_contactsheet --out FILE.png [--columns N] [--tile-width W] PICTURE.png...\n";
    return 2;
}

// Accepts a whole decimal number within low to high and leaves out untouched otherwise. "12x"
// fails because parsing stops at the x; the empty string needs its own test because there parsing
// ends at the terminator.
bool ParseCount(const std::string& s, int low, int high, int& out) {
    char* end = nullptr;
    const long v = std::strtol(s.c_str(), &end, 10);
    if (s.empty() || !end || *end != '\0' || v < low || v > high) return false;
    out = static_cast<int>(v);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::string out;
    int columns = 4, tileWidth = 480;
    std::vector<std::string> pictures;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Empty when the option comes last: ParseCount then rejects it, and an empty --out is
        // caught after the loop.
        const std::string value = i + 1 < argc ? argv[i + 1] : std::string();
        if (arg == "--out") out = value, ++i;
        else if (arg == "--columns") {
            if (!ParseCount(value, 1, 16, columns)) return Usage("bad --columns");
            ++i;
        } else if (arg == "--tile-width") {
            if (!ParseCount(value, 16, 4096, tileWidth)) return Usage("bad --tile-width");
            ++i;
        } else if (arg.rfind("--", 0) == 0) return Usage("unknown argument " + arg);
        else pictures.push_back(arg);
    }
    if (out.empty() || pictures.empty()) return Usage("--out and at least one picture are required");

    std::vector<SurfacePtr> tiles;
    for (const std::string& path : pictures) {
        SurfacePtr picture(IMG_Load(path.c_str()), SDL_FreeSurface);
        if (!picture) return Usage("cannot read " + path + ": " + IMG_GetError());
        tiles.push_back(std::move(picture));
    }
    // Multiplying before dividing keeps the ratio in whole numbers: a 1280 x 720 first picture at
    // width 480 gives 480 * 720 / 1280 = 270. Later pictures are stretched to this same size.
    const int tileHeight = tileWidth * tiles.front()->h / tiles.front()->w;
    const int count = static_cast<int>(tiles.size());
    // Fewer pictures than columns make a narrower sheet.
    const int cols = count < columns ? count : columns;
    // Rounds up, so 5 pictures in 4 columns take (5 + 3) / 4 = 2 rows.
    const int rows = (count + columns - 1) / columns;
    SurfacePtr sheet(SDL_CreateRGBSurfaceWithFormat(0, kGap + cols * (tileWidth + kGap), kGap + rows * (tileHeight + kGap),
                                                    32, SDL_PIXELFORMAT_RGBA32),
                     SDL_FreeSurface);
    if (!sheet) return Usage(std::string("cannot make the sheet: ") + SDL_GetError());
    // Has to come before the tiles; the gaps and unfilled places in the last row keep this colour.
    SDL_FillRect(sheet.get(), nullptr, SDL_MapRGBA(sheet->format, 40, 40, 40, 255));
    for (int i = 0; i < count; ++i) {
        // With 4 columns and 480 x 270 tiles, picture 5 falls in column 1, row 1, at x = 8 + 488 =
        // 496 and y = 8 + 278 = 286.
        SDL_Rect at{kGap + (i % columns) * (tileWidth + kGap), kGap + (i / columns) * (tileHeight + kGap), tileWidth,
                    tileHeight};
        if (SDL_BlitScaled(tiles[i].get(), nullptr, sheet.get(), &at) != 0) return Usage(pictures[i] + ": " + SDL_GetError());
    }
    if (IMG_SavePNG(sheet.get(), out.c_str()) != 0) return Usage("cannot write " + out + ": " + IMG_GetError());
    std::cout << out << ": " << count << " pictures in " << rows << " x " << cols << "\n";
    return 0;
}
