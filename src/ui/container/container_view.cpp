/*
 * Maps container values to keys, translated labels, layout choices and row texts, keeping nothing
 * between calls. Menu and prune actions travel as fixed untranslated keys, and the reverse lookups
 * search by calling the forward mapping, so the two directions cannot disagree. Labels come
 * separately from qtTrId, so they follow the language while the keys stay the same. Optional
 * strings go through two small helpers that settle what an absent value turns into.
 */
#include "ui/container/container_view.h"

#include "ui/l10n/translations.h"

namespace corvane::ui::container {

namespace {

// An absent value becomes a null QString, for which isEmpty() is true, so one test covers both
// absent and empty.
QString q(const std::optional<std::string>& s) {
    return s ? QString::fromStdString(*s) : QString();
}

QString orUnknown(const std::optional<std::string>& s) {
    return s && !s->empty() ? QString::fromStdString(*s) : qtTrId("unknown");
}

} // namespace

std::vector<ContainerMenu> menuFor(bool running) {
    if (running)
        return {ContainerMenu::stop, ContainerMenu::restart, ContainerMenu::rm, ContainerMenu::logs,
                ContainerMenu::terminal};
    return {ContainerMenu::start, ContainerMenu::rm, ContainerMenu::logs};
}

QString menuKey(ContainerMenu m) {
    switch (m) {
    case ContainerMenu::start:
        return QStringLiteral("start");
    case ContainerMenu::stop:
        return QStringLiteral("stop");
    case ContainerMenu::restart:
        return QStringLiteral("restart");
    case ContainerMenu::rm:
        return QStringLiteral("rm");
    case ContainerMenu::logs:
        return QStringLiteral("logs");
    case ContainerMenu::terminal:
        return QStringLiteral("terminal");
    }
    // Reached only for a value that is no enumerator. Without a default case the compiler can warn
    // about an enumerator added later without a key.
    return {};
}

// Compares against the key generated for each listed action, so a new action has to be added here
// as well as to menuKey. The match is exact and case-sensitive: "stop" is found, "Stop" gives
// nullopt.
std::optional<ContainerMenu> menuFromKey(const QString& key) {
    for (ContainerMenu m : {ContainerMenu::start, ContainerMenu::stop, ContainerMenu::restart,
                            ContainerMenu::rm, ContainerMenu::logs, ContainerMenu::terminal}) {
        if (menuKey(m) == key) return m;
    }
    return std::nullopt;
}

QString menuLabel(ContainerMenu m) {
    switch (m) {
    case ContainerMenu::start:
        return qtTrId("start");
    case ContainerMenu::stop:
        return qtTrId("stop");
    case ContainerMenu::restart:
        return qtTrId("restart");
    case ContainerMenu::rm:
        // The text id differs from the key: rm is labelled with "delete" and logs with "log", so a
        // key cannot serve as a text id.
        return qtTrId("delete");
    case ContainerMenu::logs:
        return qtTrId("log");
    case ContainerMenu::terminal:
        return qtTrId("terminal");
    }
    return {};
}

QString pruneKey(PruneType t) {
    switch (t) {
    case PruneType::images:
        return QStringLiteral("images");
    case PruneType::containers:
        return QStringLiteral("containers");
    case PruneType::volumes:
        return QStringLiteral("volumes");
    case PruneType::system:
        return QStringLiteral("system");
    }
    return {};
}

std::optional<PruneType> pruneFromKey(const QString& key) {
    // A type absent from pruneTypes would still get a key but could not be found again from it.
    for (PruneType t : pruneTypes) {
        if (pruneKey(t) == key) return t;
    }
    return std::nullopt;
}

QString pruneLabel(PruneType t) {
    switch (t) {
    case PruneType::images:
        return qtTrId("images");
    case PruneType::containers:
        return qtTrId("containers");
    case PruneType::volumes:
        return qtTrId("volumes");
    case PruneType::system:
        return qtTrId("system");
    }
    return {};
}

Body bodyFor(bool hasError, bool hasItems, bool hasImages) {
    // With a container list present an error no longer decides the body: hasError and hasItems
    // without images gives loading, and with both lists cards.
    if (hasError && !hasItems) return Body::error;
    if (!hasItems || !hasImages) return Body::loading;
    return Body::cards;
}

QStringList cardsFor(bool commandRunning, bool hasItems, int itemCount, int imageCount) {
    QStringList cards;
    if (commandRunning) cards << QStringLiteral("runLog");
    cards << QStringLiteral("engine");
    if (hasItems) cards << QStringLiteral("containers");
    cards << QStringLiteral("images");
    // Goes by the counts and not by hasItems, so an absent container list counted as 0 also brings
    // this card. With an empty list present and nothing running the order is engine, containers,
    // images, empty, prune, settings.
    if (itemCount == 0 && imageCount == 0 && !commandRunning) cards << QStringLiteral("empty");
    cards << QStringLiteral("prune") << QStringLiteral("settings");
    return cards;
}

QString containersSubtitle(int running, int stopped) {
    if (stopped == 0) return texts::dockerStatusRunningFmt(running);
    // The first arg() fills the lowest-numbered place marker, so running has to come before
    // stopped.
    return qtTrId("dockerStatusRunningAndStoppedFmt").arg(running).arg(stopped);
}

QString imagesSubtitle(int count) {
    return qtTrId("dockerImagesFmt").arg(count);
}

bool containersStartOpen(int count) {
    // The limit itself is already too many: 6 containers start open, 7 start closed.
    return count < 7;
}

bool imagesStartOpen(int count) {
    return count < 4;
}

QString engineLabel(ContainerType type) {
    return type == ContainerType::podman ? QStringLiteral("Podman") : QStringLiteral("Docker");
}

ContainerType otherEngine(ContainerType type) {
    return type == ContainerType::podman ? ContainerType::docker : ContainerType::podman;
}

QString containerDetail(const ContainerPs& ps) {
    QString state;
    if (ps.kind == ContainerType::podman)
        state = ps.running ? qtTrId("running") : qtTrId("stopped");
    else
        state = orUnknown(ps.state);
    return orUnknown(ps.image) + QStringLiteral(" - ") + state;
}

QString imageTitle(const ContainerImg& img) {
    const QString repo = q(img.repository);
    if (repo.isEmpty()) return qtTrId("unknown");
    // Section -1 is the part after the last slash: "docker.io/library/nginx" gives "nginx", and a
    // name without a slash comes back whole. A trailing slash gives an empty part, and then the
    // full repository is used.
    const QString last = repo.section(QLatin1Char('/'), -1);
    return last.isEmpty() ? repo : last;
}

QString imageSubtitle(const ContainerImg& img) {
    const QString repo = q(img.repository);
    // The index is -1 without a slash and 0 for a leading one; both fail the test below, so no
    // empty prefix is joined in.
    const int slash = repo.lastIndexOf(QLatin1Char('/'));
    QStringList parts;
    // Podman names local images "localhost/name"; Docker Hub's official
    // images have no prefix at all.
    if (slash > 0) parts << repo.left(slash);
    // Tag and size are added even when absent, so their places stay fixed: "localhost/app" with
    // tag "1.0" and no size reads "localhost - 1.0 - " and the unknown text.
    parts << (img.tag && !img.tag->empty() ? q(img.tag) : qtTrId("unknown"));
    parts << (img.size && !img.size->empty() ? q(img.size) : qtTrId("unknown"));
    return parts.join(QStringLiteral(" - "));
}

QString errorText(const ContainerErr& err) {
    return QString::fromStdString(err.toString());
}

QString errorAdvice(ContainerErrType type) {
    switch (type) {
    case ContainerErrType::notInstalled:
        return qtTrId("containerNotInstalledTip");
    case ContainerErrType::invalidVersion:
    case ContainerErrType::parsePs:
    case ContainerErrType::parseImages:
    case ContainerErrType::parseStats:
    case ContainerErrType::segmentsNotMatch:
        return qtTrId("containerParseTip");
    case ContainerErrType::unknown:
        break;
    }
    // An empty text means there is no advice for this error.
    return {};
}

} // namespace corvane::ui::container
