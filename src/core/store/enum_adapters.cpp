/*
 * Gives the box adapters of four enumerations their JSON writers: each one turns a value into the
 * text its name function returns, so JSON output carries names.
 */
#include "core/store/enum_adapters.h"

#include <string>

namespace corvane {

void registerEnumAdapters() {
    using store::Adapters;
    using Json = nlohmann::ordered_json;
    Adapters::add<VirtKey>([](const VirtKey& k) { return Json(std::string(virtKeyName(k))); });
    Adapters::add<NetViewType>([](const NetViewType& t) { return Json(std::string(netViewTypeName(t))); });
    Adapters::add<ServerFuncBtn>(
        [](const ServerFuncBtn& b) { return Json(std::string(serverFuncBtnName(b))); });
    Adapters::add<SystemType>([](const SystemType& t) { return Json(std::string(systemTypeName(t))); });
}

} // namespace corvane
