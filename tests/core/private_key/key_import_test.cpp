#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <filesystem>
#include <fstream>

#include "core/private_key/key_import.h"

namespace corvane::test {
namespace {

void write(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

TEST(KeyImport, LineEndsAndPemShape) {
    struct Case {
        std::string in, normalized;
    };
    for (const Case& c : {Case{"a\r\nb\r\n", "a\nb\n"}, Case{"a\rb\r", "a\nb\n"}, Case{"a\r\r\nb", "a\n\nb"},
                          Case{"a\n\rb", "a\n\nb"}, Case{"plain", "plain"}, Case{"", ""}})
        EXPECT_EQ(normalizeLineEnds(c.in), c.normalized) << c.in;
    EXPECT_EQ(cleanKeyText("  \r\n-----BEGIN X-----\r\nAB\r\n-----END X-----\r\n \t"),
              "-----BEGIN X-----\nAB\n-----END X-----");

    struct Shape {
        std::string text;
        bool pem;
    };
    for (const Shape& s :
         {Shape{"-----BEGIN OPENSSH PRIVATE KEY-----\nx\n-----END OPENSSH PRIVATE KEY-----", true},
          Shape{"\n  -----BEGIN RSA PRIVATE KEY-----\r\nx\r\n-----END RSA PRIVATE KEY-----\n", true},
          Shape{"ssh-ed25519 AAAA user@host", false}, Shape{"-----BEGIN", false},
          Shape{"-----BEGIN X----- trailing", false}, Shape{"", false}})
        EXPECT_EQ(looksLikePem(s.text), s.pem) << s.text;
}

TEST(KeyImport, FileLimitIsTwentyKilobytes) {
    QTemporaryDir dir;
    const std::string base = dir.path().toStdString();
    const std::string atLimit = base + "/at", over = base + "/over", crlf = base + "/crlf";
    write(atLimit, "-----BEGIN X-----\r\n" + std::string(maxKeyFileBytes - 36, 'A') + "\r\n-----END X-----");
    ASSERT_EQ(std::filesystem::file_size(atLimit), static_cast<std::uintmax_t>(maxKeyFileBytes));
    write(over, std::string(maxKeyFileBytes + 1, 'A'));
    write(crlf, "\r\n-----BEGIN X-----\r\nAB\r\n-----END X-----\r\n");

    KeyFileRead r = readKeyFile(atLimit);
    EXPECT_EQ(r.outcome, KeyFileRead::Outcome::ok);
    EXPECT_EQ(r.text.find('\r'), std::string::npos);
    EXPECT_EQ(r.text.size(), static_cast<std::size_t>(maxKeyFileBytes - 2));

    r = readKeyFile(over);
    EXPECT_EQ(r.outcome, KeyFileRead::Outcome::tooLarge);
    EXPECT_EQ(r.size, maxKeyFileBytes + 1);
    EXPECT_TRUE(r.text.empty());

    EXPECT_EQ(readKeyFile(crlf).text, "-----BEGIN X-----\nAB\n-----END X-----");
    EXPECT_EQ(readKeyFile(base + "/none").outcome, KeyFileRead::Outcome::missing);
}

TEST(KeyImport, SystemKeysAreTheOnesWithAPublicHalf) {
    QTemporaryDir home;
    const std::string ssh = home.path().toStdString() + "/.ssh";
    std::filesystem::create_directory(ssh);
    for (const char* name : {"id_rsa", "id_ed25519", "id_ed25519.pub", "work", "work.pub", "known_hosts",
                             "config", "lonely.pub"})
        write(ssh + "/" + name, "x");
    write(ssh + "/huge", std::string(maxKeyFileBytes + 1, 'x'));
    write(ssh + "/huge.pub", "x");
    std::filesystem::create_directory(ssh + "/dir");
    write(ssh + "/dir.pub", "x");

    const auto found = systemKeyFiles(home.path().toStdString());
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0].name, "system");
    EXPECT_EQ(found[0].path, ssh + "/id_rsa");
    EXPECT_EQ(found[1].name, "id_ed25519");
    EXPECT_EQ(found[2].name, "work");
    EXPECT_TRUE(systemKeyFiles(home.path().toStdString() + "/nowhere").empty());
    EXPECT_TRUE(systemKeyFiles("").empty());
}

} // namespace
} // namespace corvane::test
