#pragma once

#include "bean/progress_file_bean.h"

#include <QHash>
#include <QList>

// A progress table: one entry per file id, in the order the batch listed them. A
// repeated id replaces the earlier entry's value and keeps its place.
class ProgressFileMap
{
public:
    void insert(const QString &fileId, const ProgressFileBean &entry);
    bool contains(const QString &fileId) const { return m_index.contains(fileId); }
    // The entry for an id that is in the table.
    ProgressFileBean &operator[](const QString &fileId);
    const ProgressFileBean *find(const QString &fileId) const;
    const QList<ProgressFileBean> &values() const { return m_entries; }
    qsizetype size() const { return m_entries.size(); }
    bool isEmpty() const { return m_entries.isEmpty(); }

private:
    QList<ProgressFileBean> m_entries;
    QHash<QString, qsizetype> m_index;
};
