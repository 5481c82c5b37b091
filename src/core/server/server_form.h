#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/server/spi.h"
#include "foundation/utils/str_map.h"
#include "status/system_type.h"

// The edit screen's form as plain values, and the rules that turn it into a
// server record and back. Kept apart from the screen so that every rule of
// saving can be checked without a window.
namespace corvane {

struct ServerForm {
    // Text fields, exactly as typed.
    std::string name;
    std::string host;
    std::string port;
    std::string user;
    std::string pwd;
    std::string alterUrl;
    std::string pveAddr;
    std::string preferTempDev;
    std::string logoUrl;
    std::string netDev;
    std::string scriptDir;
    std::string wolMac;
    std::string wolIp;
    std::string wolPwd;

    // Index into the stored key list; none logs in with the password, and
    // `noKeySelected` means key login is chosen but no key picked yet.
    static constexpr int noKeySelected = -1;
    std::optional<int> keyIndex;
    bool autoConnect = true;
    std::optional<std::string> jumpId;
    bool pveIgnoreCert = false;
    StrMap envs;
    StrMap cmds;
    // A set kept in the order the tags were added.
    std::vector<std::string> tags;
    std::optional<SystemType> systemType;
    std::vector<std::string> disabledCmdTypes;
    // The id a scanned record brought along; a new server keeps it, so that
    // importing a server that exists already is caught as a duplicate.
    std::string importedId;

    // The form as the screen fills it from a record. `keyIds` is the stored
    // key list in its order; a key id not among them selects no key (-1).
    static ServerForm fromSpi(const Spi& spi, const std::vector<std::string>& keyIds);

    void addTag(const std::string& tag);
    void removeTag(const std::string& tag);
    // Adds the name to the disabled segments or takes it out.
    void setCmdTypeDisabled(const std::string& name, bool disabled);
};

// Why a save stops, in the order the checks run.
enum class FormIssue {
    none,
    emptyHost,  // "Empty Host"
    noPassword, // not a stop: the user is asked whether to go on
    emptyKey,   // key login without a key: "Empty"
    badPort,    // not a whole number from 1 to 65535
    badCmdName, // a custom command name with a line break
    invalidWol, // detail: the validation error
    sameId,     // detail: the id
};

struct FormOutcome {
    FormIssue issue = FormIssue::none;
    std::string detail;
    std::optional<Spi> spi; // set when issue is none
};

// What has to hold before the no-password question: a host.
// Gives emptyHost, noPassword (password login with an empty password) or none.
FormIssue precheckServerForm(const ServerForm& form);

// Fills an empty user with "root" and an empty port with "22", as the screen
// shows them afterwards too.
void applyServerFormDefaults(ServerForm& form);

struct FormContext {
    std::vector<std::string> keyIds;                 // the stored keys, in list order
    std::optional<Spi> editing;                      // the record being changed; none adds
    std::function<bool(const std::string&)> idTaken; // a key of the server store
    std::function<std::string()> newId;              // empty: ShortId::generate
};

// The steps after the question: key chosen, defaults, port, custom options,
// Wake-on-LAN, the record, and for a new server the duplicate id.
// Applies the defaults to `form`.
FormOutcome buildServerRecord(ServerForm& form, const FormContext& ctx);

// A port text as the record's port: a decimal number from 1 to 65535.
std::optional<int> parseServerPort(const std::string& text);

struct JumpChoice {
    std::string id;
    std::string name;
    bool operator==(const JumpChoice&) const = default;
};

// The servers that may serve as jump server: those without one themselves,
// never the server being edited.
std::vector<JumpChoice> jumpServerChoices(const std::vector<Spi>& servers,
                                          const std::optional<std::string>& editedId);

} // namespace corvane
