// corvane-cli containers: the Docker or Podman state of one server, and the
// engine commands on its containers, through the app's container provider.

#include <QCoreApplication>
#include <QObject>
#include <QTimer>

#include <iostream>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/app_session.h"
#include "cli/stored_records.h"
#include "cli/subcommand.h"
#include "core/container/container_provider.h"
#include "core/container/container_store.h"
#include "core/server/gen_client.h"
#include "core/setting/setting_store.h"
#include "core/store/stores.h"
#include "foundation/utils/when_done.h"
#include "ssh/password_prompt.h"

namespace corvane::cli {
namespace {

constexpr std::string_view usage =
    "usage: corvane-cli containers SERVER [--json] [--sudo-stdin] [--verbose]\n"
    "       corvane-cli containers SERVER start|stop|restart|rm|rm-force ID [--sudo-stdin]\n"
    "       corvane-cli containers SERVER host [DOCKER_HOST]\n"
    "       corvane-cli containers SERVER engine docker|podman\n"
    "  SERVER is a server's id or its name. Without a command: the engine, its\n"
    "  version, the containers with their resource usage and the images (--json:\n"
    "  one object with engine, version, containers and images). start, stop,\n"
    "  restart, rm and rm-force run on one container (id or name). host stores\n"
    "  the engine host of the server (none: removes it); engine chooses the\n"
    "  engine. When the engine needs sudo, --sudo-stdin takes the password from\n"
    "  the first line of standard input. The exit status is 1 with the engine's\n"
    "  error when anything fails.\n";

// After parseArgs accepts the arguments without help, words[0] is the server, words[1] the verb if
// one was given and words[2] the verb's value; runContainers indexes them on the strength of the
// counts checked there.
struct ContainerArgs {
    std::vector<std::string> words;
    bool asJson = false;
    bool sudoStdin = false;
    bool verbose = false;
    bool help = false;
};

// Gives the parsed arguments, or the message to print above the usage. Help returns at once,
// possibly with no words at all, so the caller must test help before it touches words[0].
std::variant<ContainerArgs, std::string> parseArgs(Args args) {
    ContainerArgs r;
    // Set by the first "--": from then on every argument is a word, so "-- -web" names a server
    // called -web.
    bool onlyWords = false;
    for (std::string_view a : args) {
        if (!onlyWords && (a == "-h" || a == "--help")) {
            r.help = true;
            return r;
        }
        if (!onlyWords && a == "--") {
            onlyWords = true;
        } else if (!onlyWords && a == "--json") {
            r.asJson = true;
        } else if (!onlyWords && a == "--sudo-stdin") {
            r.sudoStdin = true;
        } else if (!onlyWords && a == "--verbose") {
            r.verbose = true;
        } else if (!onlyWords && a.size() > 1 && a.starts_with('-')) {
            // A lone "-" does not get here, because the size test lets it through as a word.
            return "unknown option " + std::string(a);
        } else {
            r.words.emplace_back(a);
        }
    }
    if (r.words.empty()) return std::string("give a server");
    // A server alone asks for the listing, the one form that accepts --json.
    if (r.words.size() == 1) return r;
    const std::string& verb = r.words[1];
    if (verb == "start" || verb == "stop" || verb == "restart" || verb == "rm" || verb == "rm-force") {
        // The count includes the server and the verb, so three words mean exactly one id. "web rm"
        // has two and is refused, which is why words[2] can be read later without a check.
        if (r.words.size() != 3) return verb + " takes one container id";
    } else if (verb == "host") {
        // Two words are allowed too: host without a value is a command of its own.
        if (r.words.size() > 3) return std::string("host takes at most one value");
    } else if (verb == "engine") {
        if (r.words.size() != 3 || (r.words[2] != "docker" && r.words[2] != "podman"))
            return std::string("engine takes docker or podman");
    } else {
        return "unknown command " + verb;
    }
    // Only commands with a verb reach this line. --sudo-stdin and --verbose are accepted with each
    // of them, whether or not it uses them.
    if (r.asJson) return verb + " takes no --json";
    return r;
}

// sudo's password from the first line of standard input, read once.
class StdinAsker : public ssh::PasswordAsker {
public:
    // The future is already finished when it is returned; the first call blocks in getline until a
    // line or the end of the input arrives.
    QFuture<std::optional<std::string>> askPassword(const ssh::PasswordRequest&) override {
        if (!read_) {
            // Set before the read, so an input that has ended is not tried again: every later
            // request gets the same answer as the first.
            read_ = true;
            std::string line;
            if (std::getline(std::cin, line)) {
                // getline drops only the "\n", so a line ending in "\r\n" would otherwise leave a
                // "\r" at the end of the password.
                if (!line.empty() && line.back() == '\r') line.pop_back();
                pwd_ = line;
            }
        }
        return QtFuture::makeReadyFuture(pwd_);
    }

private:
    bool read_ = false;
    // Stays none when the input ended before any character came; an empty first line gives an
    // empty password instead.
    std::optional<std::string> pwd_;
};

// Runs the event loop until `future` has finished.
template <class T> void await(QFuture<T> future, QObject* context) {
    bool done = false;
    whenDone(future, context, [&done](QFuture<T>, std::exception_ptr) {
        done = true;
        QCoreApplication::quit();
    });
    // If the callback already ran inside whenDone, its quit() came before exec() and has no effect
    // on it; entering the loop then would wait for a quit that never comes.
    if (!done) QCoreApplication::exec();
}

// A missing value becomes null instead of leaving its key out, so each object in the output has
// the same keys.
nlohmann::ordered_json opt(const std::optional<std::string>& v) {
    return v ? nlohmann::ordered_json(*v) : nlohmann::ordered_json(nullptr);
}

// Writes whatever the provider holds at this moment. Containers or images that are none print like
// an empty list, so only the error reported by the caller tells a failed query from an engine with
// nothing on it.
void print(const ContainerProvider& p, bool asJson, std::ostream& out) {
    const std::string engine(containerTypeName(p.type()));
    if (asJson) {
        // The ordered variant keeps the keys in the order they are assigned here; the plain json
        // type would sort them.
        nlohmann::ordered_json j;
        j["engine"] = engine;
        j["version"] = opt(p.version());
        j["containers"] = nlohmann::ordered_json::array();
        for (const auto& c : p.items().value_or(std::vector<ContainerPs>{})) {
            nlohmann::ordered_json e;
            e["id"] = opt(c.id);
            e["name"] = opt(c.name);
            e["image"] = opt(c.image);
            e["state"] = opt(c.state);
            e["running"] = c.running;
            e["cpu"] = opt(c.cpu);
            e["mem"] = opt(c.mem);
            e["net"] = opt(c.net);
            e["disk"] = opt(c.disk);
            j["containers"].push_back(std::move(e));
        }
        j["images"] = nlohmann::ordered_json::array();
        for (const auto& i : p.images().value_or(std::vector<ContainerImg>{})) {
            nlohmann::ordered_json e;
            e["repository"] = opt(i.repository);
            e["tag"] = opt(i.tag);
            e["id"] = i.id;
            e["size"] = opt(i.size);
            e["containers"] = opt(i.containers);
            e["created"] = opt(i.created);
            j["images"].push_back(std::move(e));
        }
        // An indent of -1 puts the whole object on one line. With the replace handler, bytes that
        // are not UTF-8 become replacement characters; the default handler would throw on them.
        out << j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << "\n";
        return;
    }
    out << engine << " " << p.version().value_or("unknown") << "\n";
    for (const auto& c : p.items().value_or(std::vector<ContainerPs>{})) {
        // Columns are separated by tabs and a missing one is "-", so their positions hold. Only
        // the state has a better fallback, the running flag.
        out << c.id.value_or("-") << "\t" << c.name.value_or("-") << "\t" << c.image.value_or("-") << "\t"
            << c.state.value_or(c.running ? "running" : "stopped");
        // The CPU figure decides for both usage columns: without it neither is printed, and with
        // it a missing memory figure shows as "-". Network and disk usage appear in the JSON only.
        if (c.cpu) out << "\tcpu " << *c.cpu << "\tmem " << c.mem.value_or("-");
        out << "\n";
    }
    for (const auto& i : p.images().value_or(std::vector<ContainerImg>{}))
        out << "image\t" << i.repository.value_or("<none>") << ":" << i.tag.value_or("<none>") << "\t" << i.id
            << "\t" << i.size.value_or("-") << "\n";
}

// Argument errors end with the usage and usageExitCode; whatever fails after that ends with 1. The
// verbs host and engine return before a client is made, the others run through the provider and
// wait for its futures with await.
int runContainers(Args args, std::ostream& out, std::ostream& err) {
    auto parsed = parseArgs(args);
    if (auto* msg = std::get_if<std::string>(&parsed)) {
        err << "corvane-cli containers: " << *msg << "\n" << usage;
        return usageExitCode;
    }
    const ContainerArgs& a = std::get<ContainerArgs>(parsed);
    if (a.help) {
        out << usage;
        return 0;
    }
    // Declared ahead of the client and the provider, so it is destroyed after them on every
    // return.
    AppSession session(err, a.verbose);
    const std::optional<Spi> spi = findServer(a.words[0]);
    if (!spi) {
        err << "corvane-cli containers: no server with the id or the one name " << a.words[0] << "\n";
        return 1;
    }
    const std::string verb = a.words.size() > 1 ? a.words[1] : "";
    // The client options keep a pointer to this object and await uses it for its callbacks, so it
    // has to be declared before the client and the provider to outlive both.
    QObject context;
    ContainerProvider::Deps deps;
    // The listing below starts its own refresh and waits for that future, and the other verbs need
    // no listing first.
    deps.refreshAtStart = false;
    // Stored settings: nothing remote happens.
    if (verb == "host" || verb == "engine") {
        if (verb == "engine") {
            // parseArgs let only docker or podman through, so anything but podman is docker here.
            Stores::container().setType(
                a.words[2] == "podman" ? ContainerType::podman : ContainerType::docker, spi->id);
        } else {
            Stores::container().put(spi->id, a.words.size() > 2 ? a.words[2] : "");
        }
        return 0;
    }

    GenClientOptions options = genClientOptionsFrom(Stores::setting());
    options.context = &context;
    std::shared_ptr<ssh::SSHClient> client;
    try {
        client = genClient(*spi, options);
    } catch (const std::exception& e) {
        // A client that cannot be built is reported like any other failure, as one line and status
        // 1.
        err << "corvane-cli containers: " << e.what() << "\n";
        return 1;
    }
    // Stays null without --sudo-stdin; standard input is then left unread. With it, the read waits
    // until a password is asked for.
    std::shared_ptr<ssh::PasswordAsker> asker;
    if (a.sudoStdin) asker = std::make_shared<StdinAsker>();
    deps.asker = asker;
    ContainerProvider provider(client, spi->id, deps);

    int code = 0;
    if (verb.empty()) {
        await(provider.refresh(), &context);
        // Printed before the error is looked at, so a refresh that failed half way still shows
        // what it gathered, with the error on the other stream and status 1.
        print(provider, a.asJson, out);
        if (provider.error()) {
            err << "corvane-cli containers: " << provider.error()->toString() << "\n";
            code = 1;
        }
    } else {
        const std::string& id = a.words[2];
        // parseArgs admits no further verb, so the last branch is rm; it differs from rm-force
        // only in the flag passed.
        QFuture<std::optional<ContainerErr>> f = verb == "start"      ? provider.start(id)
                                                 : verb == "stop"     ? provider.stop(id)
                                                 : verb == "restart"  ? provider.restart(id)
                                                 : verb == "rm-force" ? provider.deleteContainer(id, true)
                                                                      : provider.deleteContainer(id, false);
        await(f, &context);
        // A future that was canceled or finished without a result has nothing for result() to
        // return, so it counts as an unknown error. A result holding none means the command
        // succeeded.
        const std::optional<ContainerErr> failure =
            f.isCanceled() || f.resultCount() == 0 ? std::optional(ContainerErr(ContainerErrType::unknown))
                                                   : f.result();
        // The refresh that follows a command has nothing to show here: it
        // ends with the provider.
        if (failure) {
            // The detail text is preferred, but an empty one would print a bare prefix, so it
            // falls back to the error's own description.
            err << "corvane-cli containers: "
                << (failure->detail() && !failure->detail()->empty() ? *failure->detail()
                                                                     : failure->toString())
                << "\n";
            code = 1;
        }
    }
    // Closed while the provider and the context still exist; they are destroyed only when the
    // function returns.
    client->close();
    return code;
}

const SubcommandRegistration reg{{"containers",
                                  "Docker or Podman containers and images of a server; start, stop, remove",
                                  &runContainers}};

} // namespace
} // namespace corvane::cli
