#pragma once

#include "bean/file_bean.h"

#include <QAbstractListModel>
#include <QQmlEngine>

// The records of the history tab that is selected, newest first; it follows the tab
// and every change of the shown list.
class NoteFilesModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role {
        FileNameRole = Qt::UserRole + 1,
        FilePathRole,
        FileFormatRole,
        DurationRole,
        IsAudioRole,
        IsVideoRole,
        // Desktop: "Size 1.50 GB  Format mp4  Received on 2026-12-15 10:31".
        InfoTextRole,
        // Phone: "1.50 GB  2026-12-15 10:31".
        ShortInfoRole,
    };
    Q_ENUM(Role)

    explicit NoteFilesModel(QObject *parent = nullptr);

    int count() const { return int(m_rows.size()); }
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // "yyyy-MM-dd HH:mm" in local time.
    static QString formatDateTime(const QDateTime &time);

Q_SIGNALS:
    void countChanged();

private:
    void reload();

    bool m_received = true;
    QList<FileBean> m_rows;
};
