/*
 * Mirrors a progress table controller as list rows, in the order its progressFiles values give.
 * onChanged either updates one matching row in place or resets all rows from the table.
 */
#include "progress_rows_model.h"

#include "controller/progress_table_controller.h"

ProgressRowsModel::ProgressRowsModel(ProgressTableController &table, QObject *parent)
    : QAbstractListModel(parent)
    , m_table(table)
{
    connect(&m_table, &ProgressTableController::progressFilesChanged, this, &ProgressRowsModel::onChanged);
    m_rows = m_table.progressFiles().values();
}

int ProgressRowsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

void ProgressRowsModel::onChanged(const QString &fileId)
{
    const QList<ProgressFileBean> &now = m_table.progressFiles().values();
    // With four rows and the id of row 2, only row 2 is copied and dataChanged is emitted. An
    // empty id or a different size rebuilds everything.
    if (!fileId.isEmpty() && now.size() == m_rows.size()) {
        for (qsizetype row = 0; row < m_rows.size(); ++row) {
            if (m_rows.at(row).fileBean.fileId != fileId)
                continue;
            // If the id no longer sits at the same row in the new values, the loop falls through
            // to a full reset.
            if (now.at(row).fileBean.fileId != fileId)
                break; // the table moved under us; rebuild
            m_rows[row] = now.at(row);
            Q_EMIT dataChanged(index(int(row)), index(int(row)));
            return;
        }
    }
    const int before = count();
    beginResetModel();
    m_rows = now;
    endResetModel();
    if (count() != before)
        Q_EMIT countChanged();
}
