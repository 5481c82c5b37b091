#include "core/container/container_parse.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "fixtures/test_paths.h"

namespace corvane {
namespace {

using namespace ContainerX;

std::string corpus(const std::string& name) {
    std::ifstream in(std::string(test::corpusDir) + "/container/" + name, std::ios::binary);
    if (!in) throw std::runtime_error("missing corpus file " + name);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

constexpr auto docker = ContainerType::docker;
constexpr auto podman = ContainerType::podman;

struct VersionCase {
    const char* file;
    const char* version;
};

class ContainerVersion : public ::testing::TestWithParam<VersionCase> {};

TEST_P(ContainerVersion, ClientVersion) {
    EXPECT_EQ(parseVersion(corpus(GetParam().file)), GetParam().version);
}

INSTANTIATE_TEST_SUITE_P(Captures, ContainerVersion,
                         ::testing::Values(VersionCase{"docker-cli-28.2.2/version.txt", "28.2.2"},
                                           VersionCase{"docker-cli-20.10.24/version.txt", "20.10.24+dfsg1"},
                                           VersionCase{"podman-4.3.1/version.txt", "4.3.1"},
                                           VersionCase{"synthetic/synthetic_podman5_version.txt", "5.4.2"}));

struct PsRow {
    std::string id, name, image;
    bool running;
    std::optional<std::string> state;
};

struct PsCase {
    const char* file;
    ContainerType type;
    std::vector<PsRow> rows;
};

class ContainerPsList : public ::testing::TestWithParam<PsCase> {};

TEST_P(ContainerPsList, Rows) {
    const auto items = parsePs(GetParam().type, corpus(GetParam().file));
    ASSERT_EQ(items.size(), GetParam().rows.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        const PsRow& want = GetParam().rows[i];
        SCOPED_TRACE(want.name);
        EXPECT_EQ(items[i].kind, GetParam().type);
        EXPECT_EQ(items[i].id, want.id);
        EXPECT_EQ(items[i].name, want.name);
        EXPECT_EQ(items[i].image, want.image);
        EXPECT_EQ(items[i].running, want.running);
        EXPECT_EQ(items[i].state, want.state);
        EXPECT_EQ(items[i].cpu, std::nullopt);
    }
}

const std::vector<PsRow> dockerRows{{"3f4e5d6c7b8a", "web", "nginx:1.27", true, "Up 3 hours"},
                                    {"9a8b7c6d5e4f", "db", "postgres:16", false, "Exited (0) 3 hours ago"}};

INSTANTIATE_TEST_SUITE_P(
    Captures, ContainerPsList,
    ::testing::Values(PsCase{"docker-cli-28.2.2/ps.txt", docker, dockerRows},
                      PsCase{"docker-cli-20.10.24/ps.txt", docker, dockerRows},
                      // Created and never started: "Exited" is false, yet nothing runs.
                      PsCase{"podman-4.3.1/ps.txt",
                             podman,
                             {{"d3d9d2d00138dd9c64026db47987ed61f5b8895fb24240153c81adcf4541ee10", "idle",
                               "localhost/tiny:1.0", false, std::nullopt},
                              {"717342ad66c5bc38ace1b52cc625032df13f8dcee3287fd6b427a0bad1f9569b", "web",
                               "localhost/tiny:1.0", false, std::nullopt}}},
                      PsCase{"podman-4.3.1/ps-empty.txt", podman, {}},
                      PsCase{"synthetic/synthetic_podman5_ps.txt",
                             podman,
                             {{"5b1f0e8c2a7d4f3e9c6b1a0d8e7f6c5b4a392817f6e5d4c3b2a1908f7e6d5c4b", "web",
                               "docker.io/library/nginx:1.27", true, std::nullopt},
                              {"7c2e1f9d3b8a5e4f0d7c2b1e9f8a7d6c5b4a3928170f6e5d4c3b2a1908f7e6d5", "shell",
                               "docker.io/library/alpine:3.20", false, std::nullopt}}}));

TEST(ContainerPs, PodmanTimesAndCommand) {
    const auto items = parsePs(podman, corpus("synthetic/synthetic_podman5_ps.txt"));
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].command, (std::vector<std::string>{"nginx", "-g", "daemon off;"}));
    EXPECT_EQ(items[0].created, 1797560000);
    EXPECT_EQ(items[0].startedAt, 1797560200);
    // Podman 4.3.1: never started is Go's zero time, which means none.
    const auto created = parsePs(podman, corpus("podman-4.3.1/ps.txt"));
    EXPECT_EQ(created[0].created, 1797581932);
    EXPECT_EQ(created[0].startedAt, std::nullopt);
    // Older Podman printed "Created" as a date-time text.
    const auto old =
        parsePs(podman, R"({"Id":"a","Names":["x"],"Created":"2021-03-04T05:06:07.123456789+01:00"})");
    EXPECT_EQ(old[0].created, 1614830767);
}

TEST(ContainerPs, DockerWithoutStateReadsTheStatusText) {
    const auto items = parsePs(docker, R"({"ID":"a1","Names":"one,alias","Image":" img ","Status":"Up 2 days"}
{"ID":"b2","Names":"two","Image":"img","Status":"Exited (0) 3 hours ago"})");
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].name, "one");
    EXPECT_EQ(items[0].image, "img");
    EXPECT_TRUE(items[0].running);
    EXPECT_FALSE(items[1].running);
}

struct ImgRow {
    std::optional<std::string> repository, tag;
    std::string id;
    std::optional<std::string> size, containers;
};

struct ImgCase {
    const char* file;
    ContainerType type;
    std::vector<ImgRow> rows;
};

class ContainerImages : public ::testing::TestWithParam<ImgCase> {};

TEST_P(ContainerImages, Rows) {
    const auto images = parseImages(GetParam().type, corpus(GetParam().file));
    ASSERT_EQ(images.size(), GetParam().rows.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const ImgRow& want = GetParam().rows[i];
        SCOPED_TRACE(want.id);
        EXPECT_EQ(images[i].repository, want.repository);
        EXPECT_EQ(images[i].tag, want.tag);
        EXPECT_EQ(images[i].id, want.id);
        EXPECT_EQ(images[i].size, want.size);
        EXPECT_EQ(images[i].containers, want.containers);
        EXPECT_TRUE(images[i].created.has_value());
    }
}

const std::vector<ImgRow> dockerImages{{"nginx", "1.27", "b1c2d3e4f5a6", "192MB", "N/A"},
                                       {"postgres", "16", "c1d2e3f4a5b6", "438MB", "N/A"},
                                       {"postgres", "latest", "c1d2e3f4a5b6", "438MB", "N/A"}};
const std::vector<ImgRow> podman4Images{
    {std::nullopt, std::nullopt, "c097810f43d0a39110dcd628395ea7f3daf94fdeeac130af700022b3bb991538",
     "11.1 KB", "0"},
    {"localhost/tiny", "1.0", "0d335d090c7ad534b8efd1dbbd2efa9bb4cddcc424eee626c5feae9778c305e0", "761.1 KB",
     "2"},
    // Listed once per name, each time with both names.
    {"docker.io/library/tiny", "latest", "0d335d090c7ad534b8efd1dbbd2efa9bb4cddcc424eee626c5feae9778c305e0",
     "761.1 KB", "2"}};

INSTANTIATE_TEST_SUITE_P(
    Captures, ContainerImages,
    ::testing::Values(
        ImgCase{"docker-cli-28.2.2/images.txt", docker, dockerImages},
        ImgCase{"docker-cli-20.10.24/images.txt", docker, dockerImages},
        ImgCase{"podman-4.3.1/images.txt", podman, podman4Images},
        ImgCase{"podman-4.3.1/images-format-json.txt", podman, podman4Images},
        ImgCase{"podman-4.3.1/images-empty.txt", podman, {}},
        ImgCase{"synthetic/synthetic_podman5_images.txt",
                podman,
                {{"docker.io/library/nginx", "1.27",
                  "b1c2d3e4f5a63333333333333333333333333333333333333333333333333333", "182.8 MB", "1"},
                 // The colon of a registry's port is not a tag's.
                 {"localhost:5000/tools/alpine", "3.20",
                  "c1d2e3f4a5b64444444444444444444444444444444444444444444444444444", "7.4 MB", "1"}}}));

// One JSON array and one object per line are the same images.
TEST(ContainerImages, ArrayAndLinesAgree) {
    const std::string array = corpus("podman-4.3.1/images.txt");
    std::string lines;
    for (const auto& e : nlohmann::json::parse(array))
        lines += e.dump() + "\n";
    EXPECT_EQ(parseImages(podman, array), parseImages(podman, lines));
}

TEST(ContainerImages, DockerNeedsCreatedAt) {
    EXPECT_THROW(parseImages(docker, R"({"ID":"x","Repository":"r","Tag":"t"})"), std::exception);
}

struct StatsCase {
    const char* name;
    const char* psFile;
    ContainerType type;
    const char* statsFile;
    // Figures of the first container; the others get none unless listed.
    std::vector<std::array<std::optional<std::string>, 4>> figures;
};

class ContainerStats : public ::testing::TestWithParam<StatsCase> {};

TEST_P(ContainerStats, Figures) {
    const StatsCase& c = GetParam();
    auto items = parsePs(c.type, corpus(c.psFile));
    applyStats(corpus(c.statsFile), items);
    ASSERT_EQ(items.size(), c.figures.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(items[i].cpu, c.figures[i][0]);
        EXPECT_EQ(items[i].mem, c.figures[i][1]);
        EXPECT_EQ(items[i].net, c.figures[i][2]);
        EXPECT_EQ(items[i].disk, c.figures[i][3]);
    }
}

using Fig = std::array<std::optional<std::string>, 4>;
const Fig none{};
const Fig dockerWeb{"25.00%", "20MiB / 2GiB", "1.54kB / 648B", "8.39MB / 4.19MB"};
const Fig podman4Zero{"0.00% / Avg: 0.00%", "0B / 0B", "0B / 0B", "0B / 0B"};

INSTANTIATE_TEST_SUITE_P(
    Captures, ContainerStats,
    ::testing::Values(
        StatsCase{
            "docker28", "docker-cli-28.2.2/ps.txt", docker, "docker-cli-28.2.2/stats.txt", {dockerWeb, none}},
        StatsCase{"docker20",
                  "docker-cli-20.10.24/ps.txt",
                  docker,
                  "docker-cli-20.10.24/stats.txt",
                  {dockerWeb, none}},
        // Short ids in the stats, full ones in the list.
        StatsCase{
            "podman4", "podman-4.3.1/ps.txt", podman, "podman-4.3.1/stats.txt", {podman4Zero, podman4Zero}},
        StatsCase{
            "podman4Empty", "podman-4.3.1/ps.txt", podman, "podman-4.3.1/stats-empty.txt", {none, none}},
        StatsCase{"podman5",
                  "synthetic/synthetic_podman5_ps.txt",
                  podman,
                  "synthetic/synthetic_podman5_stats.txt",
                  {Fig{"12.3% / Avg: 4.5%", "20 MB / 2 GB", "↓ 1.5 KB / ↑ 648 B", "Read 8 MB / Write 4 MB"},
                   none}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ContainerStats, MatchedByIdPrefixOnly) {
    // The second line's id holds the first five characters of "abcdef..."
    // in its middle; only the exact prefix counts.
    std::vector<ContainerPs> items(2);
    items[0].id = "abcdef0123456789";
    items[1].id = "1234";
    applyStats(R"({"ID":"99abcdefff","CPUPerc":"9%"}
{"ID":"abcdef012345","CPUPerc":"1%"}
{"ID":"123","CPUPerc":"2%"})",
               items);
    EXPECT_EQ(items[0].cpu, "1%");
    EXPECT_EQ(items[1].cpu, "2%");
}

TEST(ContainerIds, Match) {
    struct Case {
        const char* container;
        const char* stats;
        bool match;
    };
    for (const Case& c : {Case{"abcdef0123", "abcdef", true}, Case{"abc", "abcdef", true},
                          Case{"abcdef", "abcdef", true}, Case{"abcdef", "xabcdef", false},
                          Case{"abcdef", "", false}, Case{"", "abc", false}, Case{"abcd", "abce", false}})
        EXPECT_EQ(idsMatch(c.container, c.stats), c.match) << c.container << " / " << c.stats;
}

TEST(ContainerText, NotInstalled) {
    struct Case {
        const char* output;
        bool missing;
    };
    for (const Case& c :
         {Case{"sh: 1: docker: not found", false}, // the exit code 127 tells this one
          Case{"bash: docker: command not found", true}, Case{"sudo: docker: command not found", true},
          Case{"Error: Unknown command \"stats\"", true},
          Case{"Command 'docker' not found, but can be installed with:", true},
          Case{"Command '' not found", false}, Case{"Command 'a b' not found", false},
          Case{"{\"Client\":{\"Version\":\"27.0.1\"}}", false}})
        EXPECT_EQ(isNotInstalled(c.output), c.missing) << c.output;
}

TEST(ContainerText, Segments) {
    EXPECT_EQ(segments("a\nCorvaneSep\nb\nCorvaneSep\n\nCorvaneSep\nd").size(), 4u);
    EXPECT_EQ(segments("").size(), 1u);
}

TEST(ContainerText, BadTextThrows) {
    for (const char* text : {"{", "[1,2]", "\"text\"", "{\"a\":1}\nnot json", "[{\"Id\":1}, 3]"}) {
        EXPECT_THROW(parsePs(podman, text), std::exception) << text;
        EXPECT_THROW(parseImages(podman, text), std::exception) << text;
    }
    std::string deep(100000, '[');
    EXPECT_THROW(parsePs(docker, deep + std::string(100000, ']')), std::exception);
    EXPECT_THROW(parseVersion(R"({"Client":{}})"), std::exception);
    EXPECT_THROW(parseVersion("null"), std::exception);
}

TEST(ContainerCommands, Texts) {
    EXPECT_EQ(combined(docker, engine(docker, false), true),
              "docker version --format \"{{json .}}\"\necho CorvaneSep\n"
              "docker ps -a --format \"{{json .}}\"\necho CorvaneSep\n"
              "docker stats --no-stream --format \"{{json .}}\"\necho CorvaneSep\n"
              "docker image ls --format \"{{json .}}\"");
    EXPECT_EQ(cmdText(ContainerCmdType::stats, podman, engine(podman, false), false), "echo PASS");
    EXPECT_EQ(wrap("docker ps", ""), "export LANG=en_US.UTF-8 && docker ps");
    EXPECT_EQ(wrap("docker ps", "unix:///run/user/1000/docker.sock"),
              "export DOCKER_HOST=unix:///run/user/1000/docker.sock && export LANG=en_US.UTF-8 && docker ps");
    // One shell word whatever the user typed.
    EXPECT_EQ(
        wrap("x", "tcp://h:2375 && rm -rf ~ '$(id)'"),
        R"(export DOCKER_HOST='tcp://h:2375 && rm -rf ~ '\''$(id)'\''' && export LANG=en_US.UTF-8 && x)");
    // sudo drops DOCKER_HOST from the environment: the host goes as -H.
    EXPECT_EQ(engine(docker, true, "unix:///a b.sock"), "sudo -S docker -H 'unix:///a b.sock'");
    EXPECT_EQ(engine(docker, true), "sudo -S docker");
}

} // namespace
} // namespace corvane
