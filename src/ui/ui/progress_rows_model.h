#pragma once

#include "bean/progress_file_bean.h"

#include <QAbstractListModel>
#include <QQmlEngine>

class ProgressTableController;

// A progress table as rows, in batch order. An entry that changes updates its row
// alone; a new table replaces all rows. Each side adds the roles its screen shows.
class ProgressRowsModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    int rowCount(const QModelIndex &parent = {}) const override;
    int count() const { return int(m_rows.size()); }

Q_SIGNALS:
    void countChanged();

protected:
    ProgressRowsModel(ProgressTableController &table, QObject *parent);
    const ProgressFileBean &rowAt(int row) const { return m_rows.at(row); }

private:
    void onChanged(const QString &fileId);

    ProgressTableController &m_table;
    QList<ProgressFileBean> m_rows;
};
