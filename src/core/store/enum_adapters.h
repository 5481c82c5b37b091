#pragma once

#include "core/server/net_view_type.h"
#include "core/server/server_func_btn.h"
#include "core/server/system_type_store.h"
#include "core/terminal/virt_key.h"

namespace corvane {

// Registers the box adapters of VirtKey (4), NetViewType (5), ServerFuncBtn
// (6) and SystemType (9); their JSON form is the value's name.
void registerEnumAdapters();

} // namespace corvane
