#pragma once

class QStandardItemModel;

namespace corvane::test {

// Transfers in every stage the transfer list shows (finished, running,
// failed, connecting, preparing), with the provider's role names, for
// pictures and the accessibility check of that list.
void fillSampleTransfers(QStandardItemModel& model);

} // namespace corvane::test
