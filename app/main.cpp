// The game. Until the window exists this plays the demo scene headless and reports.
#include "app/LevelRunner.h"

#include <iostream>

int main(int argc, char** argv) {
    app::LevelRunner::Options options;
    options.scene = argc > 1 ? argv[1] : "Demo";
    options.frames = 300;
    const app::LevelRunner::Result result = app::LevelRunner::Run(options);
    std::cout << result.Summary(options.scene);
    return result.loaded ? 0 : 1;
}
