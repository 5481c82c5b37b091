#include "status/metrics/dist.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(DistTest, RecognisesTheFirstNameInOrder) {
    struct Case {
        const char* text;
        std::optional<Dist> want;
    };
    const Case cases[] = {
        {"Ubuntu 22.04.4 LTS", Dist::ubuntu},
        {"iStoreOS 22.03", Dist::wrt},
        {"OpenWrt 23.05.3", Dist::wrt},
        {"Gentoo Linux", std::nullopt},
        {"Debian GNU/Linux 12 (bookworm) with ubuntu bits", Dist::debian},
        {"Rocky Linux 9.3 (Blue Onyx)", Dist::rocky},
        {"Arch Linux", Dist::arch},
        {"openSUSE Tumbleweed", Dist::opensuse},
        {"CoreELEC (official): 21.0-Omega", Dist::coreelec},
        {"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dist(c.text), c.want) << c.text;
    EXPECT_EQ(distName(Dist::coreelec), "coreelec");
}

TEST(DistTest, LogoAddress) {
    const std::string tpl = "https://logo.example/{DIST}/{BRIGHT}.png?{DIST}";
    EXPECT_EQ(logoUrl(tpl, "", "Ubuntu 24.04 LTS", true), "https://logo.example/ubuntu/dark.png?{DIST}");
    EXPECT_EQ(logoUrl("", tpl, "Gentoo", false), "https://logo.example/{DIST}/light.png?{DIST}");
    EXPECT_EQ(logoUrl("own", tpl, std::nullopt, false), "own");
    EXPECT_EQ(logoUrl("", "", "Debian", false), std::nullopt);
}

} // namespace
} // namespace corvane
