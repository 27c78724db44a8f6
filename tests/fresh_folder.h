#pragma once
// A new, empty folder of the test's own under the test's temporary folder, for a test that
// writes files or runs programs that do; the test removes it when done.

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

namespace tandrel::testing_files {

inline std::filesystem::path freshFolder(const std::string& prefix) {
    const std::filesystem::path dir = std::filesystem::path(testing::TempDir()) /
                                      (prefix + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace tandrel::testing_files
