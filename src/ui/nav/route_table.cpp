/*
 * Holds the fixed list of pages that can be opened by path and turns an entry into a loadable
 * address. The router passes a path to findRoute(), checks the entry's argument rule, and then
 * gives the entry to pageUrl() for the view. The list is built once and never changes, so
 * references and pointers into it stay valid while the program runs.
 */
#include "ui/nav/route_table.h"

namespace corvane::ui {

namespace {
// Copied into the table on the first routeTable() call, so that call must not come from the static
// initialisation of another source file, which may run before this one's.
const QString placeholder = QStringLiteral("nav/PlaceholderPage.qml");
}

const std::vector<RouteDef>& routeTable() {
    // Built on the first call. Keep each path unique: the search stops at the first match, so a
    // second entry with the same path would never be found.
    static const std::vector<RouteDef> table = {
        {"/settings", "nav/SettingsStandInPage.qml", RouteArg::none, "#setting"},
        {"/settings/android", placeholder, RouteArg::none, "Android"},
        {"/settings/ios", placeholder, RouteArg::none, "iOS"},
        {"/settings/order/server", "server/ServerOrderPage.qml", RouteArg::none, "Server order"},
        {"/settings/order/server_detail", "server/DetailCardOrderPage.qml", RouteArg::none,
         "Detail card order"},
        {"/setting/seq/srv_func", placeholder, RouteArg::none, "Function button order"},
        {"/settings/ssh_virt_key", "terminal/VirtKeySettingsPage.qml", RouteArg::none, "#editVirtKeys"},
        {"/servers/edit", "server/ServerEditPage.qml", RouteArg::optional, "Server edit"},
        {"/servers/detail", "server/ServerDetailPage.qml", RouteArg::required, "Server detail"},
        {"/ssh/page", "terminal/SSHPage.qml", RouteArg::required, "SSH"},
        {"/sftp", "sftp/SftpPage.qml", RouteArg::required, "SFTP"},
        {"/sftp/mission", "sftp/SftpMissionPage.qml", RouteArg::none, "#mission"},
        {"/files/local", "files/LocalFilePage.qml", RouteArg::optional, "#file"},
        {"/editor", "editor/EditorPage.qml", RouteArg::required, "Editor"},
        {"/container", "container/ContainerPage.qml", RouteArg::required, "Containers"},
        {"/process", "process/ProcessPage.qml", RouteArg::required, "Processes"},
        {"/systemd", "systemd/SystemdPage.qml", RouteArg::required, "Systemd"},
        {"/iperf", "iperf/IperfPage.qml", RouteArg::required, "iperf"},
        {"/pve", "pve/PvePage.qml", RouteArg::required, "PVE"},
        {"/snippets/edit", "snippet/SnippetEditPage.qml", RouteArg::optional, "#snippet"},
        {"/private_key", "private_key/PrivateKeyListPage.qml", RouteArg::none, "#privateKey"},
        {"/private_key/edit", "private_key/PrivateKeyEditPage.qml", RouteArg::optional, "#privateKey"},
        {"/kv_editor", "server/edit/KvEditorPage.qml", RouteArg::required, "Key-value editor"},
        {"/barcode_scan", "server/edit/BarcodeScanPage.qml", RouteArg::required, "QR scanner"},
        {"/local_auth", "lock/LockPage.qml", RouteArg::required, "#authRequired"},
        {"/debug", "debug/DebugPage.qml", RouteArg::none, "#log"},
        {"/backup", "backup/BackupPage.qml", RouteArg::none, "#backup"},
    };
    return table;
}

// Compares the whole path, case included: "/private_key" does not match "/private_key/edit", and
// "/sftp/" finds nothing. Callers must check for null, the answer for an unknown path.
const RouteDef* findRoute(const QString& path) {
    for (const RouteDef& route : routeTable()) {
        if (route.path == path) return &route;
    }
    return nullptr;
}

// For "/sftp" the page "sftp/SftpPage.qml" becomes "qrc:/qt/qml/Corvane/qml/sftp/SftpPage.qml".
QUrl pageUrl(const RouteDef& route) {
    return QUrl(QStringLiteral("qrc:/qt/qml/Corvane/qml/") + route.page);
}

} // namespace corvane::ui
