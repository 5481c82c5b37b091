/*
 * Both functions run the same check on the two fields and read different alternatives of the
 * variant it returns: command() the target, problem() the reason there is none.
 */
#include "ui/iperf/iperf_form.h"

#include "core/iperf/iperf_command.h"

namespace corvane::ui {

QString IperfForm::command(const QString& host, const QString& port) {
    const auto checked = IperfCommand::check(host.toStdString(), port.toStdString());
    if (const auto* target = std::get_if<IperfCommand::Target>(&checked))
        return QString::fromStdString(IperfCommand::command(*target));
    return {};
}

QString IperfForm::problem(const QString& host, const QString& port) {
    const auto checked = IperfCommand::check(host.toStdString(), port.toStdString());
    const auto* problem = std::get_if<IperfCommand::Problem>(&checked);
    if (!problem) return {};
    switch (*problem) {
    case IperfCommand::Problem::emptyHost:
    case IperfCommand::Problem::emptyPort:
        return qtTrId("empty");
    case IperfCommand::Problem::badHost:
        return qtTrId("iperfBadHost").arg(host.trimmed());
    case IperfCommand::Problem::badPort:
        return qtTrId("iperfBadPort");
    }
    // The switch has no default, so a Problem value without a case would end here and look like no
    // problem while command() stays empty.
    return {};
}

} // namespace corvane::ui
