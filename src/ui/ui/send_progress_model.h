#pragma once

#include "progress_rows_model.h"

#include <QQmlEngine>

// The sender's progress table as rows, with what its screen shows of each.
class SendProgressModel : public ProgressRowsModel
{
    Q_OBJECT
    QML_ELEMENT
public:
    enum Role {
        FileIdRole = Qt::UserRole + 1,
        FileNameRole,
        FileFormatRole,
        FilePathRole,
        DurationRole,
        SizeTextRole,
        IsAudioRole,
        ThumbnailRole,
        // The status's wire name: "idle", "sending", "pause", "writing", "cancel",
        // "finish" or "fail".
        StatusRole,
        ProgressRole,
        WriteProgressRole,
        // "12.35MB/s" and "45.67%".
        SpeedTextRole,
        ProgressTextRole,
    };
    Q_ENUM(Role)

    explicit SendProgressModel(QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    static QString speedText(double speed);
    static QString progressText(double progress);
};
