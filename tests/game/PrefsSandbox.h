// Points the stored preferences at an empty file of the test's own for its lifetime.
#pragma once

#include "engine/storage/PlayerPrefs.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace leveltest {

class PrefsSandbox {
public:
    PrefsSandbox()
        : path_(std::filesystem::temp_directory_path() /
                ("sitecrew-level-test-" + std::to_string(::getpid()) + ".json")) {
        ::setenv("SITECREW_PREFS", path_.c_str(), 1);
        engine::PlayerPrefs::Shutdown();
        engine::PlayerPrefs::DeleteAll();
    }
    ~PrefsSandbox() {
        engine::PlayerPrefs::DeleteAll();
        engine::PlayerPrefs::Shutdown();
        std::filesystem::remove(path_);
        ::unsetenv("SITECREW_PREFS");
    }
    PrefsSandbox(const PrefsSandbox&) = delete;
    PrefsSandbox& operator=(const PrefsSandbox&) = delete;

private:
    std::filesystem::path path_;
};

}  // namespace leveltest
