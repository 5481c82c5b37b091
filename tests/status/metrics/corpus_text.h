#pragma once

#include "fixtures/test_paths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace corvane::test {

// The bytes of a corpus file, by its path under tests/corpus.
inline std::string corpusText(const std::string& relPath) {
    std::ifstream in(std::string(corpusDir) + "/" + relPath, std::ios::binary);
    EXPECT_TRUE(in.good()) << "missing corpus file " << relPath;
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

} // namespace corvane::test
