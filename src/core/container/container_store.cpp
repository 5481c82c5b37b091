/*
 * Reads and writes a server's host and its engine choice in one box, the engine key set apart by a
 * prefix. A missing, mistyped or unknown engine entry reads as the default, which is asked again
 * on each call.
 */
#include "core/container/container_store.h"

#include "core/setting/setting_store.h"
#include "core/store/stores.h"

namespace corvane {

ContainerStore::ContainerStore(std::function<bool()> usePodman)
    : HiveStore("docker"), usePodman_(std::move(usePodman)) {
    if (!usePodman_) usePodman_ = [] { return Stores::setting().usePodman.fetch(); };
}

std::optional<std::string> ContainerStore::fetch(const std::string& id) const {
    return get<std::string>(id);
}

void ContainerStore::put(const std::string& id, const std::string& host) {
    set(id, host);
}

ContainerType ContainerStore::defaultType() const {
    return usePodman_() ? ContainerType::podman : ContainerType::docker;
}

ContainerType ContainerStore::getType(const std::string& id) const {
    auto raw = getRaw(typeKeyPrefix + id);
    const std::string* text = raw ? raw->as<std::string>() : nullptr;
    if (text && text->starts_with(typeValuePrefix)) {
        if (auto type = containerTypeFromName(std::string_view(*text).substr(typeValuePrefix.size())))
            return *type;
    }
    return defaultType();
}

void ContainerStore::setType(ContainerType type, const std::string& id) {
    const std::string key = typeKeyPrefix + id;
    // The default is not written down, so the server follows it: choosing docker while usePodman_
    // gives false leaves no entry, and getType returns podman once that turns true.
    if (type == defaultType()) {
        remove(key);
    } else {
        set(key, std::string(typeValuePrefix) + std::string(containerTypeName(type)));
    }
}

} // namespace corvane
