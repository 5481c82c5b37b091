#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

#include "core/container/container_provider.h"

// How the container page shows what the provider holds: which body, which
// cards in which order, the card subtitles and when cards start open, the
// menu of a container and the texts of its rows. Pure functions of the
// provider's state, so they are tested without a page.
namespace corvane::ui::container {

// The actions of a container's menu, in the order the menu lists them.
enum class ContainerMenu { start, stop, restart, rm, logs, terminal };

// Running: stop, restart, rm, logs, terminal; stopped: start, rm, logs.
std::vector<ContainerMenu> menuFor(bool running);
// The key QML passes back ("start", "stop", "restart", "rm", "logs",
// "terminal").
QString menuKey(ContainerMenu m);
std::optional<ContainerMenu> menuFromKey(const QString& key);
// The label in the current language.
QString menuLabel(ContainerMenu m);

enum class PruneType { images, containers, volumes, system };
inline constexpr PruneType pruneTypes[] = {PruneType::images, PruneType::containers, PruneType::volumes,
                                           PruneType::system};
QString pruneKey(PruneType t);
std::optional<PruneType> pruneFromKey(const QString& key);
QString pruneLabel(PruneType t);

// What the page body shows.
enum class Body { error, loading, cards };
// An error without a container list takes the whole body; until both lists
// arrived (and no error) a progress indicator; else the cards.
Body bodyFor(bool hasError, bool hasItems, bool hasImages);

// The cards, top to bottom: "runLog" while a command runs, "engine",
// "containers" when the list is there, "images", "empty" when both lists
// are empty and no command runs, "prune", "settings".
QStringList cardsFor(bool commandRunning, bool hasItems, int itemCount, int imageCount);

// "N container running." when none is stopped, else "N running, M container
// stopped.".
QString containersSubtitle(int running, int stopped);
QString imagesSubtitle(int count);
// Open at first: fewer than 7 containers, fewer than 4 images.
bool containersStartOpen(int count);
bool imagesStartOpen(int count);

// "Docker" or "Podman".
QString engineLabel(ContainerType type);
ContainerType otherEngine(ContainerType type);

// The grey line of a container: its image, " - " and the state (Podman:
// "Running"/"Stopped"; Docker: the engine's status text). Absent parts read
// "Unknown".
QString containerDetail(const ContainerPs& ps);

// An image row: the repository's last "/"-segment as title (or the whole
// repository, or "Unknown"); as subtitle the repository without that
// segment, the tag and the size, joined by " - ".
QString imageTitle(const ContainerImg& img);
QString imageSubtitle(const ContainerImg& img);

// The error line of the page: its text form, and what may help.
QString errorText(const ContainerErr& err);
QString errorAdvice(ContainerErrType type);

} // namespace corvane::ui::container
