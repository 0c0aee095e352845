#pragma once

#include "bean/file_bean.h"

#include <QAbstractListModel>
#include <QQmlEngine>

// The files of this device's batch, in the batch's order, as the select screens list
// them. Follows every change of the batch.
class SelectFilesModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role {
        FileIdRole = Qt::UserRole + 1,
        FileNameRole,
        FileFormatRole,
        FileSizeRole,
        FilePathRole,
        DurationRole,
        SizeTextRole,
        IsAudioRole,
        ThumbnailRole,
    };
    Q_ENUM(Role)

    explicit SelectFilesModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    int count() const { return int(m_files.size()); }

Q_SIGNALS:
    void countChanged();

private:
    void reload();

    QList<FileBean> m_files;
};
