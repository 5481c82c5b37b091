#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/sync/propfind.h"

namespace corvane::webdav {
namespace {

TEST(PropfindTest, Answers) {
    const std::string apache = R"(<?xml version="1.0" encoding="utf-8"?>
<D:multistatus xmlns:D="DAV:"><D:response xmlns:lp1="DAV:"><D:href>/vrel-apps/</D:href>
<D:propstat><D:prop><lp1:resourcetype><D:collection/></lp1:resourcetype></D:prop></D:propstat></D:response>
<D:response xmlns:lp1="DAV:"><D:href>/vrel-apps/corvane_bak.json</D:href><D:propstat><D:prop>
<lp1:resourcetype/></D:prop></D:propstat></D:response>
<D:response><D:href>/vrel-apps/with%20space.json</D:href></D:response></D:multistatus>)";
    // Another server's habits: default namespace, full URLs.
    const std::string other = R"(<multistatus xmlns="DAV:"><response><href>https://h/dav/a.json</href>
<propstat><prop><resourcetype/></prop></propstat></response></multistatus>)";
    struct Case {
        const char* name;
        std::string xml;
        std::optional<std::vector<std::pair<std::string, bool>>> entries; // name, collection
    };
    const std::vector<Case> cases{
        {"apache", apache, {{{"", true}, {"corvane_bak.json", false}, {"with space.json", false}}}},
        {"default namespace", other, {{{"a.json", false}}}},
        {"not DAV", "<multistatus><response/></multistatus>", std::nullopt},
        {"not XML", "<D:multistatus xmlns:D=\"DAV:\">", std::nullopt},
        {"entities", "<!DOCTYPE x [<!ENTITY a \"b\">]><D:multistatus xmlns:D=\"DAV:\">&a;</D:multistatus>",
         std::nullopt},
        {"too deep",
         "<D:multistatus xmlns:D=\"DAV:\">" +
             std::string(40 * 5, ' ')
                 .replace(0, 0,
                          [] {
                              std::string s;
                              for (int i = 0; i < 40; ++i)
                                  s += "<D:x>";
                              for (int i = 0; i < 40; ++i)
                                  s += "</D:x>";
                              return s;
                          }()) +
             "</D:multistatus>",
         std::nullopt},
    };
    for (const auto& c : cases) {
        const auto parsed = parsePropfind(c.xml);
        ASSERT_EQ(parsed.has_value(), c.entries.has_value()) << c.name;
        if (!parsed) continue;
        std::vector<std::pair<std::string, bool>> got;
        for (const auto& e : *parsed)
            got.emplace_back(hrefName(e.href), e.collection);
        EXPECT_EQ(got, *c.entries) << c.name;
    }
}

} // namespace
} // namespace corvane::webdav
