/*
 * Keeps entries in a list in insertion order, with a hash from each file id to the entry's
 * position. A repeated insert overwrites in place. Both lookups go through the hash.
 */
#include "progress_file_map.h"

#include <stdexcept>

void ProgressFileMap::insert(const QString &fileId, const ProgressFileBean &entry)
{
    const auto it = m_index.constFind(fileId);
    if (it != m_index.cend()) {
        m_entries[*it] = entry;
        return;
    }
    // The current size is the position the appended entry will take.
    m_index.insert(fileId, m_entries.size());
    m_entries << entry;
}

ProgressFileBean &ProgressFileMap::operator[](const QString &fileId)
{
    const auto it = m_index.constFind(fileId);
    // An unknown id throws instead of adding an entry, unlike QHash's operator[].
    if (it == m_index.cend())
        throw std::out_of_range("no progress entry for " + fileId.toStdString());
    return m_entries[*it];
}

const ProgressFileBean *ProgressFileMap::find(const QString &fileId) const
{
    const auto it = m_index.constFind(fileId);
    return it == m_index.cend() ? nullptr : &m_entries[*it];
}
