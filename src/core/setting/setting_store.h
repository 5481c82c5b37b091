#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/server/net_view_type.h"
#include "core/setting/window_state.h"
#include "foundation/store/hive_store.h"
#include "foundation/store/props.h"
#include "foundation/store/secure_store.h"

namespace corvane {

// Every user setting, one property per setting, in the box "setting". The
// property name and the stored key differ in places (timeout → "timeOut");
// the stored keys are part of backups and never change.
class SettingStore : public store::HiveStore {
public:
    template <class T> using Prop = store::HivePropDefault<T>;
    using Int = std::int64_t;
    using Texts = std::vector<std::string>;
    using Ints = std::vector<std::int64_t>;

    static constexpr const char* boxName = "setting";
    // The migration level that migrateByLevel() brings the data to.
    static constexpr Int currentLevel = 1206;

    SettingStore();

    Prop<Int> timeout = propertyDefault<Int>("timeOut", 5);
    // SSH keep-alive: a request every keepAliveInterval seconds of silence
    // (0 turns it off); keepAliveCountMax unanswered in a row close the
    // connection, so a server whose network silently drops packets fails
    // instead of looking connected.
    Prop<Int> keepAliveInterval = propertyDefault<Int>("keepAliveInterval", 15);
    Prop<Int> keepAliveCountMax = propertyDefault<Int>("keepAliveCountMax", 3);
    Prop<bool> recordHistory = propertyDefault<bool>("recordHistory", true);
    Prop<bool> serverTabPreferDiskAmount = propertyDefault<bool>("serverTabPreferDiskAmount", false);
    Prop<double> textFactor = propertyDefault<double>("textFactor", 1.0);
    Prop<Int> colorSeed = propertyDefault<Int>("primaryColor", 0xFF880E4F);
    Prop<Int> serverStatusUpdateInterval = propertyDefault<Int>("serverStatusUpdateInterval", 3);
    Prop<Int> maxRetryCount = propertyDefault<Int>("maxRetryCount", 2);
    Prop<Int> themeMode = propertyDefault<Int>("themeMode", 0);
    Prop<std::string> fontPath = propertyDefault<std::string>("fontPath", "");
    Prop<bool> bgRun;
    Prop<Texts> serverOrder = listProperty<std::string>("serverOrder");
    Prop<Texts> snippetOrder = listProperty<std::string>("snippetOrder");
    Prop<Texts> detailCardOrder;
    Prop<double> termFontSize = propertyDefault<double>("termFontSize", 13.0);
    Prop<std::string> locale = propertyDefault<std::string>("locale", "");
    Prop<bool> sshVirtualKeyAutoOff = propertyDefault<bool>("sshVirtualKeyAutoOff", true);
    Prop<double> editorFontSize = propertyDefault<double>("editorFontSize", 12.5);
    Prop<std::string> editorTheme = propertyDefault<std::string>("editorTheme", "a11y-light");
    Prop<std::string> editorDarkTheme = propertyDefault<std::string>("editorDarkTheme", "monokai");
    Prop<bool> fullScreen = propertyDefault<bool>("fullScreen", false);
    Prop<bool> fullScreenJitter = propertyDefault<bool>("fullScreenJitter", true);
    Prop<Ints> sshVirtKeys;
    Prop<NetViewType> netViewType;
    Prop<bool> autoUpdateHomeWidget;
    Prop<bool> autoCheckAppUpdate = propertyDefault<bool>("autoCheckAppUpdate", true);
    Prop<bool> moveServerFuncs = propertyDefault<bool>("moveOutServerTabFuncBtns", false);
    Prop<bool> sftpRmrDir = propertyDefault<bool>("sftpRmrDir", false);
    Prop<bool> useSystemPrimaryColor = propertyDefault<bool>("useSystemPrimaryColor", false);
    Prop<bool> useBioAuth = propertyDefault<bool>("useBioAuth", false);
    Prop<bool> editorHighlight = propertyDefault<bool>("editorHighlight", true);
    Prop<bool> sftpOpenLastPath = propertyDefault<bool>("sftpOpenLastPath", true);
    Prop<bool> sftpShowFoldersFirst = propertyDefault<bool>("sftpShowFoldersFirst", true);
    Prop<bool> showSuspendTip = propertyDefault<bool>("showSuspendTip", true);
    Prop<bool> collapseUIDefault = propertyDefault<bool>("collapseUIDefault", true);
    Prop<Ints> serverFuncBtns;
    Prop<bool> usePodman = propertyDefault<bool>("usePodman", false);
    Prop<bool> containerTrySudo = propertyDefault<bool>("containerTrySudo", true);
    Prop<bool> keepStatusWhenErr = propertyDefault<bool>("keepStatusWhenErr", false);
    Prop<bool> containerParseStat = propertyDefault<bool>("containerParseStat", true);
    Prop<bool> containerAutoRefresh = propertyDefault<bool>("containerAutoRefresh", true);
    Prop<bool> doubleColumnServersPage = propertyDefault<bool>("doubleColumnServersPage", true);
    Prop<bool> rememberPwdInMem = propertyDefault<bool>("rememberPwdInMem", true);
    Prop<Int> termTheme = propertyDefault<Int>("termTheme", 0);
    Prop<Int> lastVer = propertyDefault<Int>("lastVer", 0);
    Prop<bool> cupertinoRoute;
    Prop<bool> hideTitleBar;
    Prop<bool> cpuViewAsProgress = propertyDefault<bool>("cpuViewAsProgress", false);
    Prop<bool> displayCpuIndex = propertyDefault<bool>("displayCpuIndex", true);
    Prop<bool> editorSoftWrap;
    Prop<bool> sshTermHelpShown = propertyDefault<bool>("sshTermHelpShown", false);
    Prop<bool> horizonVirtKey = propertyDefault<bool>("horizonVirtKey", false);
    Prop<bool> generalWakeLock = propertyDefault<bool>("generalWakeLock", false);
    Prop<bool> sshWakeLock = propertyDefault<bool>("sshWakeLock", true);
    Prop<std::string> sshBgImage = propertyDefault<std::string>("sshBgImage", "");
    Prop<double> sshBgOpacity = propertyDefault<double>("sshBgOpacity", 0.3);
    Prop<double> sshBlurRadius = propertyDefault<double>("sshBlurRadius", 0.0);
    Prop<std::string> serverLogoUrl = propertyDefault<std::string>("serverLogoUrl", "");
    Prop<bool> betaTest = propertyDefault<bool>("betaTest", false);
    // No default: nothing is stored until the window first moves or resizes.
    store::HiveProp<WindowState> windowState;
    Prop<Int> introVer = propertyDefault<Int>("introVer", 0);
    Prop<bool> letterCache = propertyDefault<bool>("letterCache", false);
    Prop<std::string> sftpEditor = propertyDefault<std::string>("sftpEditor", "");
    Prop<std::string> desktopTerminal =
        propertyDefault<std::string>("desktopTerminal", "x-terminal-emulator");
    Prop<bool> closeAfterSave = propertyDefault<bool>("closeAfterSave", false);
    // Servers a command runs on at once when it runs on many; the rest wait
    // for a turn.
    Prop<Int> runConcurrency = propertyDefault<Int>("runConcurrency", 16);
    // Lives in the secure store, not in the box; not part of backups.
    store::SecureProp backupasswd{"bakPasswd"};

    // Brings stored data up to currentLevel: adds the "pve" and "custom"
    // detail cards and the systemd button where missing. Run once per start
    // after the stores are open; a no-op from then on.
    void migrateByLevel();

    // Every entry of the box, internal keys included, as a JSON object
    // indented with one tab per level (the raw editor's text).
    std::string toJsonText() const;
    // Replaces the settings with the JSON object `text`: writes all its
    // entries at once without stamps, then deletes every key it lacks.
    // Returns the error text on failure (also logged as "Update json
    // settings failed"), nullopt on success.
    std::optional<std::string> applyJsonText(const std::string& text);
};

} // namespace corvane
