/*
 * Filters the source down to one column's rows: with 3 columns, column 1 keeps source rows 1, 4
 * and 7. Keeping columns_ at 1 or more protects the modulo from a zero divisor.
 */
#include "ui/server_list/server_column_model.h"

#include <algorithm>

namespace corvane::ui {

void ServerColumnModel::setColumn(int column) {
    if (column == column_) return;
    column_ = column;
    invalidateRowsFilter();
    Q_EMIT columnChanged();
}

void ServerColumnModel::setColumns(int columns) {
    columns = std::max(1, columns);
    if (columns == columns_) return;
    columns_ = columns;
    invalidateRowsFilter();
    Q_EMIT columnsChanged();
}

bool ServerColumnModel::filterAcceptsRow(int sourceRow, const QModelIndex&) const {
    return sourceRow % columns_ == column_;
}

} // namespace corvane::ui
