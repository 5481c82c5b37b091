/*
 * Converts between a stored server record and the values of the edit form, and checks the form on
 * the way back. fromSpi fills the form, precheckServerForm covers host and password, and
 * buildServerRecord does the remaining checks and assembles the record. buildServerRecord does not
 * repeat the precheck, so a caller has to run that first. Absent optionals become empty texts in
 * the form, and empty texts become absent optionals again in the record.
 */
#include "core/server/server_form.h"

#include <algorithm>
#include <charconv>

#include "foundation/utils/short_id.h"

namespace corvane {

namespace {

// Keeps an untouched text field absent in the record instead of storing an empty string.
std::optional<std::string> nonEmpty(const std::string& text) {
    if (text.empty()) return std::nullopt;
    return text;
}

} // namespace

ServerForm ServerForm::fromSpi(const Spi& spi, const std::vector<std::string>& keyIds) {
    ServerForm f;
    f.name = spi.name;
    f.host = spi.ip;
    f.port = std::to_string(spi.port);
    f.user = spi.user;
    // The password is copied only for a record without a key id, so with a key the form's password
    // stays empty.
    if (spi.pubKeyId) {
        auto it = std::find(keyIds.begin(), keyIds.end(), *spi.pubKeyId);
        // With stored keys a, b and the record's key b the index is 1. An unknown id gives
        // noKeySelected, which buildServerRecord later refuses, so a vanished key does not
        // silently turn into password login.
        f.keyIndex = it == keyIds.end() ? noKeySelected : static_cast<int>(it - keyIds.begin());
    } else {
        f.pwd = spi.pwd.value_or("");
    }
    if (spi.tags)
        for (const auto& tag : *spi.tags)
            f.addTag(tag);
    f.alterUrl = spi.alterUrl.value_or("");
    f.autoConnect = spi.autoConnect;
    f.jumpId = spi.jumpId;
    if (spi.custom) {
        const ServerCustom& c = *spi.custom;
        f.pveAddr = c.pveAddr.value_or("");
        f.pveIgnoreCert = c.pveIgnoreCert;
        if (c.cmds) f.cmds = *c.cmds;
        f.preferTempDev = c.preferTempDev.value_or("");
        f.logoUrl = c.logoUrl.value_or("");
        f.netDev = c.netDev.value_or("");
        f.scriptDir = c.scriptDir.value_or("");
    }
    if (spi.wolCfg) {
        f.wolMac = spi.wolCfg->mac;
        f.wolIp = spi.wolCfg->ip;
        f.wolPwd = spi.wolCfg->pwd.value_or("");
    }
    if (spi.envs) f.envs = *spi.envs;
    f.systemType = spi.customSystemType;
    if (spi.disabledCmdTypes)
        for (const auto& name : *spi.disabledCmdTypes)
            f.setCmdTypeDisabled(name, true);
    // Filled from whichever record is loaded, but buildServerRecord uses it only when no record is
    // being edited.
    f.importedId = spi.id;
    return f;
}

void ServerForm::addTag(const std::string& tag) {
    if (!tag.empty() && std::find(tags.begin(), tags.end(), tag) == tags.end()) tags.push_back(tag);
}

void ServerForm::removeTag(const std::string& tag) {
    std::erase(tags, tag);
}

void ServerForm::setCmdTypeDisabled(const std::string& name, bool disabled) {
    const bool has =
        std::find(disabledCmdTypes.begin(), disabledCmdTypes.end(), name) != disabledCmdTypes.end();
    if (disabled && !has) disabledCmdTypes.push_back(name);
    if (!disabled) std::erase(disabledCmdTypes, name);
}

FormIssue precheckServerForm(const ServerForm& form) {
    if (form.host.empty()) return FormIssue::emptyHost;
    // noKeySelected counts as a set keyIndex, so key login without a picked key passes here and is
    // stopped in buildServerRecord.
    if (!form.keyIndex && form.pwd.empty()) return FormIssue::noPassword;
    return FormIssue::none;
}

void applyServerFormDefaults(ServerForm& form) {
    if (form.user.empty()) form.user = "root";
    if (form.port.empty()) form.port = "22";
}

std::optional<int> parseServerPort(const std::string& text) {
    int port = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, port);
    // from_chars stops at the first character that is no digit, so "22a" parses as 22 and only the
    // comparison with end rejects it. A number too large for int comes back as an error in ec.
    if (ec != std::errc() || ptr != end || text.empty() || text.front() == '-') return std::nullopt;
    if (port < 1 || port > 65535) return std::nullopt;
    return port;
}

FormOutcome buildServerRecord(ServerForm& form, const FormContext& ctx) {
    FormOutcome out;
    // Tested before the defaults are filled in, so this stop leaves the form unchanged.
    if (form.keyIndex == ServerForm::noKeySelected) {
        out.issue = FormIssue::emptyKey;
        return out;
    }
    // Must come before the port is parsed, as an empty port text would otherwise be refused
    // instead of becoming 22.
    applyServerFormDefaults(form);
    const std::optional<int> port = parseServerPort(form.port);
    if (!port) {
        out.issue = FormIssue::badPort;
        out.detail = form.port;
        return out;
    }
    // A name spans one line of the detail screen and keys the command's output
    // in the status script, which cuts its output at line breaks.
    for (const auto& [cmdName, cmd] : form.cmds) {
        if (cmdName.find_first_of("\r\n") != std::string::npos) {
            out.issue = FormIssue::badCmdName;
            out.detail = cmdName;
            return out;
        }
    }

    ServerCustom custom;
    custom.pveAddr = nonEmpty(form.pveAddr);
    custom.pveIgnoreCert = form.pveIgnoreCert;
    if (!form.cmds.empty()) custom.cmds = form.cmds;
    custom.preferTempDev = nonEmpty(form.preferTempDev);
    custom.logoUrl = nonEmpty(form.logoUrl);
    custom.netDev = nonEmpty(form.netDev);
    custom.scriptDir = nonEmpty(form.scriptDir);

    std::optional<WakeOnLanCfg> wol;
    // One filled field is enough to demand a valid configuration; only when all three are empty
    // does the record go without one.
    if (!form.wolMac.empty() || !form.wolIp.empty() || !form.wolPwd.empty()) {
        wol = WakeOnLanCfg{form.wolMac, form.wolIp, nonEmpty(form.wolPwd)};
        const auto check = wol->validate();
        if (!check.valid) {
            out.issue = FormIssue::invalidWol;
            out.detail = check.error.value_or("");
            return out;
        }
    }

    Spi spi;
    spi.name = form.name.empty() ? form.host : form.name;
    spi.ip = form.host;
    spi.port = *port;
    spi.user = form.user;
    spi.pwd = nonEmpty(form.pwd);
    // The index counts within ctx.keyIds, which must have the same order as the list the form was
    // filled from. An index outside it leaves the record without a key id.
    if (form.keyIndex && *form.keyIndex >= 0 && static_cast<std::size_t>(*form.keyIndex) < ctx.keyIds.size())
        spi.pubKeyId = ctx.keyIds[static_cast<std::size_t>(*form.keyIndex)];
    if (!form.tags.empty()) spi.tags = form.tags;
    spi.alterUrl = nonEmpty(form.alterUrl);
    spi.autoConnect = form.autoConnect;
    spi.jumpId = form.jumpId;
    spi.custom = custom;
    spi.wolCfg = wol;
    if (!form.envs.empty()) spi.envs = form.envs;
    // An edited record keeps its id, an imported one brings its own, and only a new one gets a
    // generated id.
    if (ctx.editing) {
        spi.id = ctx.editing->id;
    } else if (!form.importedId.empty()) {
        spi.id = form.importedId;
    } else {
        spi.id = ctx.newId ? ctx.newId() : ShortId::generate();
    }
    spi.customSystemType = form.systemType;
    if (!form.disabledCmdTypes.empty()) spi.disabledCmdTypes = form.disabledCmdTypes;

    // Skipped when editing, because the record's own id is expected to be in the store already.
    if (!ctx.editing && ctx.idTaken && ctx.idTaken(spi.id)) {
        out.issue = FormIssue::sameId;
        out.detail = spi.id;
        return out;
    }
    out.spi = std::move(spi);
    return out;
}

std::vector<JumpChoice> jumpServerChoices(const std::vector<Spi>& servers,
                                          const std::optional<std::string>& editedId) {
    std::vector<JumpChoice> out;
    for (const Spi& spi : servers) {
        // A server that has a jump server is not offered, so a choice made from this list does not
        // extend an existing chain.
        if (spi.jumpId) continue;
        if (editedId && spi.id == *editedId) continue;
        out.push_back({spi.id, spi.name});
    }
    return out;
}

} // namespace corvane
