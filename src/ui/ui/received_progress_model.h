#pragma once

#include "progress_rows_model.h"

#include <QQmlEngine>

// The receiver's progress table as rows, with what its screen shows of each.
class ReceivedProgressModel : public ProgressRowsModel
{
    Q_OBJECT
    QML_ELEMENT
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

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
};
