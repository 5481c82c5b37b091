#include "core/container/container_store.h"

#include "../store/stores_fixture.h"
#include "core/setting/setting_store.h"

namespace corvane {
namespace {

using ContainerStoreTest = test::StoresTest;

TEST_F(ContainerStoreTest, Host) {
    ContainerStore& store = Stores::container();
    EXPECT_EQ(store.fetch("s1"), std::nullopt);
    store.put("s1", "unix:///run/user/1000/podman/podman.sock");
    EXPECT_EQ(store.fetch("s1"), "unix:///run/user/1000/podman/podman.sock");
    EXPECT_TRUE(store.lastUpdateTs()->count("s1"));
}

struct TypeCase {
    const char* name;
    bool usePodman;
    std::optional<ContainerType> set;  // setType before reading
    std::optional<const char*> stored; // raw engine text before reading
    bool usePodmanAtRead;
    ContainerType expected;
    bool entryStored; // whether a "providerConfig" entry exists afterwards
};

class ContainerStoreType : public test::StoresTest, public ::testing::WithParamInterface<TypeCase> {};

TEST_P(ContainerStoreType, GetAndSet) {
    const TypeCase& c = GetParam();
    ContainerStore& store = Stores::container();
    Stores::setting().usePodman.put(c.usePodman);
    if (c.stored) store.setRaw("providerConfigs1", store::Value(*c.stored));
    if (c.set) store.setType(*c.set, "s1");
    Stores::setting().usePodman.put(c.usePodmanAtRead);
    EXPECT_EQ(store.getType("s1"), c.expected);
    EXPECT_EQ(store.getRaw("providerConfigs1").has_value(), c.entryStored);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ContainerStoreType,
    ::testing::Values(TypeCase{"nothingStoredDocker", false, std::nullopt, std::nullopt, false,
                               ContainerType::docker, false},
                      TypeCase{"nothingStoredPodman", true, std::nullopt, std::nullopt, true,
                               ContainerType::podman, false},
                      TypeCase{"podmanIsDefault", true, ContainerType::podman, std::nullopt, true,
                               ContainerType::podman, false},
                      TypeCase{"defaultFollowsSetting", true, ContainerType::podman, std::nullopt, false,
                               ContainerType::docker, false},
                      TypeCase{"podmanOverDocker", false, ContainerType::podman, std::nullopt, false,
                               ContainerType::podman, true},
                      TypeCase{"setDefaultRemoves", false, ContainerType::docker, "ContainerType.podman",
                               false, ContainerType::docker, false},
                      TypeCase{"unknownEngine", false, std::nullopt, "ContainerType.lxc", false,
                               ContainerType::docker, true},
                      TypeCase{"noPrefix", true, std::nullopt, "docker", true, ContainerType::podman, true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace corvane
