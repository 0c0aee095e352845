#pragma once

#include "bean/progress_file_bean.h"

#include <QAbstractListModel>
#include <QQmlEngine>

// The receiver's progress table as rows, in batch order. An entry that changes updates
// its row alone; a new table replaces all rows.
class ReceivedProgressModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role {
        FileIdRole = Qt::UserRole + 1,
        FileNameRole,
        FilePathRole,
        FileFormatRole,
        SizeTextRole,
        IsAudioRole,
        DurationRole,
        // The status's wire name: "idle", "sending", "pause", "writing", "cancel",
        // "finish" or "fail".
        StatusRole,
        ProgressRole,
        WriteProgressRole,
        // "12.35MB/s", "45.67%" and, for the writing ring, "45%".
        SpeedTextRole,
        ProgressTextRole,
        WriteTextRole,
    };
    Q_ENUM(Role)

    explicit ReceivedProgressModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    int count() const { return int(m_rows.size()); }

Q_SIGNALS:
    void countChanged();

private:
    void onChanged(const QString &fileId);

    QList<ProgressFileBean> m_rows;
};
